// The tester's range rule: a value is judged as the program file and the
// instrument line hold it, so that its verdict survives a save and a reopen.
#include "RangeCheck.h"
#include "EngNumber.h"
#include "ModelLimits.h"
#include "PercentValue.h"
#include "StepTestHelpers.h"
#include "TesterLimits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace rangechecktest {

// What a reopened file holds of a value.
float throughTheFile(float value)
{
    return CEngNumber(CEngNumber(value).GetText()).GetValue();
}

} // namespace rangechecktest

// Every bound of the table is a five-digit number that reads back as itself:
// a value saved on a bound is on it after a reopen.
TEST(RangeRule, EveryBoundOfTheTableReadsBackAsItself)
{
    using rangechecktest::throughTheFile;
    const auto &pairs = CTesterLimits::Defaults();
    for (size_t p = 0; p < pairs.size(); ++p) {
        EXPECT_EQ(throughTheFile(pairs[p].min), pairs[p].min) << "pair " << p;
        EXPECT_EQ(throughTheFile(pairs[p].max), pairs[p].max) << "pair " << p;
        EXPECT_TRUE(range::InBounds(pairs[p].min, pairs[p].min, pairs[p].max)) << p;
        EXPECT_TRUE(range::InBounds(pairs[p].max, pairs[p].min, pairs[p].max)) << p;
    }
}

// Around every bound of the table, a value gets the verdict the value the
// file gives back for it gets, and that value reads back as itself.
TEST(RangeRule, AValueKeepsItsVerdictThroughTheFile)
{
    using rangechecktest::throughTheFile;
    const auto &pairs = CTesterLimits::Defaults();
    for (size_t p = 0; p < pairs.size(); ++p) {
        const TesterRange r = pairs[p];
        for (const float bound : {r.min, r.max}) {
            // Past the half of a five-digit step either way (5e-5 at most).
            for (int k = -120; k <= 120; ++k) {
                const float v
                    = float(double(bound) * (1.0 + k * 1e-6)) + (bound == 0.0f ? k * 1e-7f : 0.0f);
                const float back = throughTheFile(v);
                ASSERT_EQ(range::InBounds(v, r.min, r.max), range::InBounds(back, r.min, r.max))
                    << "pair " << p << " value " << v << " written " << CEngNumber(v).GetText();
                ASSERT_EQ(throughTheFile(back), back) << CEngNumber(v).GetText();
            }
        }
    }
}

TEST(RangeRule, ValuesAreJudgedAsTheirFiveDigits)
{
    const struct
    {
        double value;
        float lo;
        float hi;
        bool in;
    } cases[] = {
        {99.99995, 100.0f, 7000.0f, true}, // written 100.00
        {99.999, 100.0f, 7000.0f, false},
        {-10.000005, -10.0f, 10.0f, true},
        {-10.001, -10.0f, 10.0f, false},
        {5000.004, 100.0f, 5000.0f, true},
        {5000.2, 100.0f, 5000.0f, false}, // written 5.0002k
        // A henry past the tester's 1 MH by half a henry is written 1.0000M:
        // what the instrument would be sent is the bound.
        {1000000.5, 1e-9f, 1e6f, true},
        {1000100.0, 1e-9f, 1e6f, false},
        {0.01, 1e-13f, 0.01f, true}, // 10 mF, the capacitance bound
        {0.0100001, 1e-13f, 0.01f, true},
        {0.010001, 1e-13f, 0.01f, false},
        {0.0, 0.0f, 1000.0f, true},
        {-1e-30, 0.0f, 1000.0f, false},                               // written -1.0000a
        {std::numeric_limits<double>::quiet_NaN(), 0.0f, 1.0f, true}, // written 0.0000
        {std::numeric_limits<double>::quiet_NaN(), 1e-13f, 0.01f, false},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(range::InBounds(c.value, c.lo, c.hi), c.in) << c.value;
        EXPECT_EQ(range::BelowMinimum(c.value, c.lo) || range::AboveMaximum(c.value, c.hi), !c.in)
            << c.value;
    }
}

// A percentage is held as its two-decimal text: the tolerances and SURG's
// impulse count.
TEST(RangeRule, PercentagesAreJudgedAsTheirPercentText)
{
    EXPECT_TRUE(range::ToleranceInRange(0.0f));
    EXPECT_TRUE(range::ToleranceInRange(99.99f));
    EXPECT_TRUE(range::ToleranceInRange(99.994f));  // written 99.99
    EXPECT_FALSE(range::ToleranceInRange(99.996f)); // written 100.00
    EXPECT_FALSE(range::ToleranceInRange(100.0f));
    EXPECT_FALSE(range::ToleranceInRange(-0.01f));
    EXPECT_TRUE(range::PercentInBounds(99.004, 1.0f, 99.0f));
    EXPECT_FALSE(range::PercentInBounds(99.01, 1.0f, 99.0f));
}

// The smaller models' limits hold a value by the same rule.
TEST(RangeRule, TheSmallerModelsLimitsFollowIt)
{
    const double ohms = CModelLimits::kSmallModelIrResistance;
    EXPECT_FALSE(CModelLimits::Exceeds(ohms, ohms));
    EXPECT_FALSE(CModelLimits::Exceeds(ohms * 1.000004, ohms)); // written 10.000G
    EXPECT_TRUE(CModelLimits::Exceeds(steptest::WrittenPast(float(ohms), true), ohms));
    // The nominal's upper limit of 4 V and 25 % is 5 V, as the file holds the two.
    EXPECT_DOUBLE_EQ(range::NominalUpper(4.0f, 25.0f), 5.0);
    EXPECT_FALSE(CModelLimits::Exceeds(range::NominalUpper(4.0f, 25.0f), CModelLimits::kKMeLevelA));
    EXPECT_TRUE(CModelLimits::Exceeds(range::NominalUpper(4.0f, 25.01f), CModelLimits::kKMeLevelA));
}

// The effective limits are what the file's nominal and tolerances give: a
// plus tolerance of 0.005 % is written 00.00, so nominal 5 keeps its upper
// limit on a bound of 5, and 0.006 % (written 00.01) does not.
TEST(RangeRule, EffectiveLimitsAreThoseOfTheFile)
{
    const struct
    {
        float nominal;
        float tolerance;
        double upper;
        double lower;
        bool upperAbove5;
        bool lowerBelow5;
    } cases[] = {
        {5.0f, 0.005f, 5.0, 5.0, false, false},
        {5.0f, 0.006f, 5.0005, 4.9995, true, true},
        {4.99999f, 0.0f, 5.0, 5.0, false, false}, // the nominal written 5.0000
        {100.0f, 10.0f, 110.0, 90.0, true, false},
        {-10.0f, 10.0f, -11.0, -9.0, false, true},
    };
    for (const auto &c : cases) {
        EXPECT_NEAR(range::NominalUpper(c.nominal, c.tolerance), c.upper, 1e-9) << c.tolerance;
        EXPECT_NEAR(range::NominalLower(c.nominal, c.tolerance), c.lower, 1e-9) << c.tolerance;
        EXPECT_EQ(range::AboveMaximum(range::NominalUpper(c.nominal, c.tolerance), 5.0f),
                  c.upperAbove5)
            << c.nominal << " " << c.tolerance;
        EXPECT_EQ(range::BelowMinimum(range::NominalLower(c.nominal, c.tolerance), 5.0f),
                  c.lowerBelow5)
            << c.nominal << " " << c.tolerance;
    }
}

// A nominal with percentage tolerances is within the range when the nominal
// and both its effective limits are; the first that is not is named, the
// nominal before the upper limit before the lower, as a window tells them.
TEST(RangeRule, NominalWithPercentagesNamesWhatLiesOutside)
{
    using F = range::NominalFault;
    const struct
    {
        float nominal;
        float minus;
        float plus;
        F fault;
    } cases[] = {
        {1e6f, 0.0f, 0.0f, F::Within},   // on the maximum
        {1e6f, 0.0f, 5.0f, F::Upper},    // an LS step of 1.0000M and 5 %
        {1e6f, 0.0f, 0.005f, F::Within}, // written 00.00
        {8e5f, 0.0f, 25.0f, F::Within},  // the upper limit on the maximum
        {8e5f, 0.0f, 25.01f, F::Upper},
        {2e-9f, 50.0f, 0.0f, F::Within}, // the lower limit on the minimum
        {2e-9f, 50.01f, 0.0f, F::Lower},
        {1e6f, 50.01f, 5.0f, F::Upper}, // the upper limit first
        {1.0001e6f, 0.0f, 0.0f, F::Nominal},
        {1.0001e6f, 99.0f, 5.0f, F::Nominal}, // the nominal first
    };
    for (const auto &c : cases) {
        EXPECT_EQ(range::NominalPercentFault(c.nominal, c.minus, c.plus, 1e-9f, 1e6f), c.fault)
            << c.nominal << " -" << c.minus << " +" << c.plus;
    }
}

// A bound a message states is one the rule takes, and the nearest such:
// a maximum rounded down and a minimum up at five digits, a bound that is
// a five-digit number itself as it is.
TEST(RangeRule, ShownBoundsAreTaken)
{
    const struct
    {
        float bound;
        float maximum; // as a maximum shows
        float minimum; // as a minimum shows
    } cases[] = {
        {7000.0f * 1e-5f / (1e-5f + 5e-5f), 1166.6f, 1166.7f}, // SURG at 10 uH
        {7000.0f * 1e-4f / (1e-4f + 5e-5f), 4666.6f, 4666.7f}, // and at 100 uH
        {5000.0f, 5000.0f, 5000.0f},
        {1e-13f, 1e-13f, 1e-13f},
        {0.0f, 0.0f, 0.0f},
        {-0.003f, -0.003f, -0.003f},
        {999.996f, 999.99f, 1000.0f},    // the nearest text a decade up
        {-999.996f, -1000.0f, -999.99f}, // and down
        {1.23456e-7f, 1.2345e-7f, 1.2346e-7f},
        {-1.23456e-7f, -1.2346e-7f, -1.2345e-7f},
        {1234567.0f, 1.2345e6f, 1.2346e6f},
    };
    for (const auto &c : cases) {
        const float max = range::ShownMaximum(c.bound);
        const float min = range::ShownMinimum(c.bound);
        EXPECT_FLOAT_EQ(max, c.maximum) << c.bound;
        EXPECT_FLOAT_EQ(min, c.minimum) << c.bound;
        // Taken as the message writes it, and as its text reads back.
        const float lowest = -std::numeric_limits<float>::max();
        const float highest = std::numeric_limits<float>::max();
        EXPECT_TRUE(
            range::InBounds(CEngNumber(CEngNumber(max).GetText()).GetValue(), lowest, c.bound))
            << c.bound;
        EXPECT_TRUE(
            range::InBounds(CEngNumber(CEngNumber(min).GetText()).GetValue(), c.bound, highest))
            << c.bound;
    }
    // Every bound of the table shows as itself.
    for (const TesterRange &r : CTesterLimits::Defaults()) {
        EXPECT_EQ(range::ShownMinimum(r.min), r.min);
        EXPECT_EQ(range::ShownMaximum(r.max), r.max);
    }
}
