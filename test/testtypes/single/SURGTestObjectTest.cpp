/*
 * Tests the SURG step, whose code letter selects the limits: V has a lower and an upper limit, G
 * only a lower limit, and P a nominal with minus and plus tolerances, followed by a second letter
 * N or A. Lines are read in the newest layout, with or without its trailing load compensation, and
 * in the older layout without an offset. The cases also cover refused lines, the listing for each
 * mode, the impulse count text, range checks and the base queries.
 */
#include "SURGTestObject.h"
#include "StepCases.h"
#include "TestEnvironment.h"

#include <gtest/gtest.h>

#include <limits>

namespace surgsteptest {

using namespace stepcases;
using steptest::Read;

// Newest mode-V layout: voltage, impulse count, inductance, two terminals, user offset, lower and
// upper limit, load compensation, then the terminator.
const std::string kV
    = "SURG, VN, 1.0000k, 05.00, 0.0000, 1, 2, 0.0000, 10.000m, 20.000m, 0.0000, **********";
// In mode G the single 10.000m is the lower limit and 2.5000m is the load compensation.
const std::string kG
    = "SURG, GA, 5.0000k, 99.00, 1.0000m, HI, LO, -1.0000m, 10.000m, 2.5000m, **********";
// In mode P the values are a nominal of 1.0000, a minus tolerance of -05.00 and a plus tolerance
// of 10.00.
const std::string kP
    = "SURG, PN, 100.00, 01.00, 3.0000k, 1, 2, 0.0000, 1.0000, -05.00, 10.00, 0.0000, **********";

TEST(SURG, LinesRoundTripOverEveryVersionAndMode)
{
    // Older lines gain the letter N and a 0.0000 offset; the old G line's count "5" is written as
    // 05.00; the old P line's unsigned minus tolerance 05.00 comes back as -05.00; and a missing
    // load compensation is written as 0.0000.
    ExpectRoundTrips(
        "SURG",
        {
            {kV, ""},
            {kG, ""},
            {kP, ""},
            // The newest line without its load compensation.
            {"SURG, VN, 1.0000k, 05.00, 0.0000, 1, 2, 0.0000, 10.000m, 20.000m, **********", kV},
            {"SURG, GN, 1.0000k, 05.00, 0.0000, 1, 2, 0.0000, 10.000m, **********",
             "SURG, GN, 1.0000k, 05.00, 0.0000, 1, 2, 0.0000, 10.000m, 0.0000, **********"},
            {"SURG, PN, 100.00, 01.00, 3.0000k, 1, 2, 0.0000, 1.0000, -05.00, 10.00, **", kP},
            // Older lines: the limit mode alone, no user offset, no load compensation.
            {"SURG, V, 1.0000k, 05.00, 0.0000, 1, 2, 10.000m, 20.000m, **********", kV},
            {"SURG, G, 1.0000k, 5, 0.0000, 1, 2, 10.000m, **********",
             "SURG, GN, 1.0000k, 05.00, 0.0000, 1, 2, 0.0000, 10.000m, 0.0000, **********"},
            {"SURG, P, 100.00, 01.00, 3.0000k, 1, 2, 1.0000, 05.00, 10.00, **********", kP},
        });
}

TEST(SURG, ReadsLoadCompensationAndUserOffset)
{
    const auto step = Read(
        "SURG", "SURG, VA, 1.0000k, 05.00, 0.0000, 1, 2, 2.0000m, 10.000m, 20.000m, 1.5000m, **");
    ASSERT_NE(step, nullptr);
    // The load compensation is the field after the limits (1.5m), and the user offset is the field
    // after the terminals (2m).
    EXPECT_FLOAT_EQ(step->m_fLoadCompensation, 0.0015f);
    EXPECT_FLOAT_EQ(step->m_fUserOffset, 0.002f);
    EXPECT_EQ(
        steptest::Write(*step),
        "SURG, VA, 1.0000k, 05.00, 0.0000, 1, 2, 2.0000m, 10.000m, 20.000m, 1.5000m, **********");

    // Without a terminator the load compensation stands in for it, and only
    // the texts of the layout that was read are taken.
    const auto unended
        = Read("SURG", "SURG, VA, 1.0000k, 05.00, 0.0000, 1, 2, 0.0000, 10.000m, 20.000m, 1.5000m");
    ASSERT_NE(unended, nullptr);
    EXPECT_EQ(unended->m_fLoadCompensation, 0.0f);

    // A mode-G line keeps the upper limit; P keeps lower and upper.
    CSURGTestObject surg;
    surg.m_fUpperLimit = 7.0f;
    ASSERT_TRUE(surg.ReadLine(kG));
    // Mode G has no upper limit field, so the 7 set before reading stays.
    EXPECT_EQ(surg.m_fUpperLimit, 7.0f);
    ASSERT_TRUE(surg.ReadLine(kP));
    // The 0.01 lower limit is left over from the kG read, and "-05.00" is stored as a positive 5.
    EXPECT_FLOAT_EQ(surg.m_fLowerLimit, 0.01f);
    EXPECT_EQ(surg.m_fMinusTolerance, 5.0f);
    EXPECT_EQ(surg.m_fPlusTolerance, 10.0f);
}

TEST(SURG, RefusedLines)
{
    // Refused lines: mode L, a three-letter code, an empty code, an empty impulse count, a line
    // ending after the lower limit, a seven-character terminal, a tolerance with three digits and
    // three decimals, and a blank before the keyword.
    ExpectRefused(
        "SURG",
        {
            "SURG, LN, 1.0000k, 05.00, 0.0000, 1, 2, 0.0000, 10.000m, 0.0000, **********",
            "SURG, VNN, 1.0000k, 05.00, 0.0000, 1, 2, 0.0000, 10.000m, 20.000m, 0.0000, **********",
            "SURG, , 1.0000k, 05.00, 0.0000, 1, 2, 0.0000, 10.000m, 20.000m, 0.0000, **********",
            "SURG, VN, 1.0000k, , 0.0000, 1, 2, 0.0000, 10.000m, 20.000m, 0.0000, **********",
            "SURG, VN, 1.0000k, 05.00, 0.0000, 1, 2, 0.0000, 10.000m, ",
            "SURG, VN, 1.0000k, 05.00, 0.0000, 1234567, 2, 0.0000, 10.000m, 20.000m, 0.0000, **",
            "SURG, PN, 100.00, 01.00, 3.0000k, 1, 2, 0.0000, 1.0000, -005.000, 10.00, 0.0000, **",
            " SURG, VN, 1.0000k, 05.00, 0.0000, 1, 2, 0.0000, 10.000m, 20.000m, 0.0000, **********",
        });
}

TEST(SURG, Listing)
{
    testenv::LoadEnglish();
    const auto v = Read("SURG", kV);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(steptest::Listing(*v),
              "1.\tSurge Test\n"
              "\tTest Voltage: 1.0000 kV\n"
              "\tNumber of Impulses: 5\n"
              "\tInductance: None\n"
              "\tHigh Terminal: 1\tLow Terminal: 2\n"
              "\tUser Offset: 0.0000 Vs\n"
              "\tLoad Compensation: None\n"
              "\tLower Limit: 10.000 mVs\tUpper Limit: 20.000 mVs\n");
    const auto p = Read(
        "SURG", "SURG, PA, 100.00, 7.9, 3.0000k, 1, 2, 1.0000, 1.0000, -05.00, 10.00, 2.5000m, **");
    ASSERT_NE(p, nullptr);
    // The count 7.9 is listed as 7, and mode P lists the nominal and tolerances in place of
    // limits.
    EXPECT_EQ(steptest::Listing(*p, 1),
              "2.\tSurge Test\n"
              "\tTest Voltage: 100.00 V\n"
              "\tNumber of Impulses: 7\n"
              "\tInductance: 3.0000 kH\n"
              "\tHigh Terminal: 1\tLow Terminal: 2\n"
              "\tUser Offset: 1.0000 Vs\n"
              "\tLoad Compensation: 2.5000 mVs\n"
              "\tNominal: 1.0000 Vs\n"
              "\tMinus Tolerance: -05.00%\tPlus Tolerance: 10.00%\n");
    const auto g = Read("SURG", kG);
    ASSERT_NE(g, nullptr);
    const std::string listing = steptest::Listing(*g);
    // A mode-G listing ends on the lower limit alone.
    EXPECT_EQ(listing.substr(listing.rfind("\tLower")), "\tLower Limit: 10.000 mVs\n");
    EXPECT_EQ(steptest::Listing(CSURGTestObject()), "");
}

TEST(SURG, ImpulseCountTextIsNotCutToFourDigits)
{
    CSURGTestObject step;
    // The text truncates toward zero (7.9 to 7, -3.5 to -3), prints large counts in full with no
    // exponent, and gives "0" for NaN.
    const std::pair<float, const char *> cases[] = {
        {5.0f, "5"},
        {7.9f, "7"},
        {9999.0f, "9999"},
        {123456.0f, "123456"},
        {-3.5f, "-3"},
        {1e30f, "1000000015047466219876688855040"},
        {std::numeric_limits<float>::quiet_NaN(), "0"},
    };
    for (const auto &[count, text] : cases) {
        step.m_fImpulseCount = count;
        EXPECT_EQ(step.ImpulseCountText(), text) << count;
    }
    // What the writer gives for a count past the percent text's five characters reads back.
    step.m_strKeyword = "SURG";
    step.m_cLimitMode = 'V';
    // A count of 150 is wider than the written 05.00 form, yet its line still reads back
    // unchanged.
    step.m_fImpulseCount = 150.0f;
    EXPECT_EQ(steptest::RoundTrip("SURG", steptest::Write(step)), steptest::Write(step));
}

TEST(SURG, RangeCheckAtAndPastEachBound)
{
    const auto read = Read("SURG", kV);
    ASSERT_NE(read, nullptr);
    using S = CSURGTestObject;
    const S &step = static_cast<const S &>(*read);
    // Bounds tried: voltage 100 to 5000, impulses 1 to 99, inductance 1e-6 to 3000, lower limit
    // from 1e-5, and upper limit up to 10000; an offset of -10000 passes and 10001 fails.
    ExpectRangeCases<S>(step,
                        {
                            {&S::m_fVoltage, 100.0f, true},
                            {&S::m_fVoltage, 99.9f, false},
                            {&S::m_fVoltage, 5000.0f, true},
                            {&S::m_fVoltage, 5000.5f, false},
                            {&S::m_fImpulseCount, 1.0f, true},
                            {&S::m_fImpulseCount, 0.9f, false},
                            {&S::m_fImpulseCount, 99.0f, true},
                            {&S::m_fImpulseCount, 99.5f, false},
                            {&S::m_fInductance, 1e-6f, true},
                            {&S::m_fInductance, 5e-7f, false},
                            {&S::m_fInductance, 3000.0f, true},
                            {&S::m_fInductance, 3001.0f, false},
                            {&S::m_fLowerLimit, 1e-5f, true},
                            {&S::m_fLowerLimit, 0.9e-5f, false},
                            {&S::m_fUpperLimit, 10000.0f, true},
                            {&S::m_fUpperLimit, 10001.0f, false},
                            {&S::m_fUserOffset, -10000.0f, true},
                            {&S::m_fUserOffset, 10001.0f, false},
                            // The load compensation is not checked.
                            {&S::m_fLoadCompensation, -1e9f, true},
                        });
    // The tolerances are not checked for their own size (a negative one,
    // one past 99.99), only for the limits they give.
    S nominal = step;
    // Under mode P the upper limit field is not checked, while a nominal of 0.9e-5, a plus
    // tolerance of 1e6 or a minus tolerance of 100 fails.
    nominal.m_cLimitMode = 'P';
    nominal.m_fNominal = 1.0f;
    nominal.m_fPlusTolerance = 500.0f;
    nominal.m_fMinusTolerance = -5.0f;
    ExpectRangeCases<S>(nominal,
                        {
                            {&S::m_fNominal, 0.9e-5f, false},
                            {&S::m_fUpperLimit, 1e9f, true},
                            {&S::m_fPlusTolerance, 1e6f, false},
                            {&S::m_fMinusTolerance, 100.0f, false},
                        });
    S lower = step;
    // Mode G ignores the upper limit but checks the lower, so a lower limit of 1e9 fails.
    lower.m_cLimitMode = 'G';
    ExpectRangeCases<S>(lower, {{&S::m_fUpperLimit, 1e9f, true}, {&S::m_fLowerLimit, 1e9f, false}});
    S other = step;
    // Under the unknown mode Q, a lower limit of 1e9 still passes.
    other.m_cLimitMode = 'Q';
    ExpectRangeCases<S>(other, {{&S::m_fLowerLimit, 1e9f, true}});
}

TEST(SURG, AnswersTheBaseQueries)
{
    // A SURG step answers with no compensation needs, a frequency of 0 and a test voltage of -1,
    // and its terminals are the high and low names.
    testenv::ResetApp();
    const auto step = Read("SURG", kG);
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->GetCompensationNeeds(), 0);
    EXPECT_EQ(step->GetFrequency(), 0.0f);
    EXPECT_EQ(step->GetTestVoltage(), -1.0f);
    CStringArray terminals;
    step->GetTerminals(terminals);
    EXPECT_EQ(terminals, (CStringArray{"HI", "LO"}));
}

} // namespace surgsteptest
