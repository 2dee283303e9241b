/*
 * Tests for the C capacitance step. The first code letter picks the limit mode: V holds lower and
 * upper limits, P a nominal with minus and plus tolerances, G a lower limit only, and L an upper
 * limit only. The second letter is the user-offset letter. Lines go through Write, Read and
 * RoundTrip. Older one-letter codes are read with offset N and 0, and rewritten in the current
 * form. CheckLimits is tested per mode, so only the fields of the chosen mode count, and listings
 * are compared once the English texts are loaded.
 */
#include "CCTestObject.h"
#include "StepCases.h"
#include "StepTestHelpers.h"
#include "TestEnvironment.h"

#include <gtest/gtest.h>

namespace ccsteptest {

using stepcases::Bound;
using steptest::Read;
using steptest::RoundTrip;

const std::string kLine
    = "C, PN, 1.0000, 1.0000k, M, 1 , 2 , 0.0000, 100.00n, -10.00, 10.00, **********";

// Gives a read step as CCTestObject to reach the C-only fields; callers pass only steps read with
// keyword C.
CCTestObject &AsC(const std::unique_ptr<CTestObject> &step)
{
    return static_cast<CCTestObject &>(*step);
}

TEST(C, WritesTheLineOfItsValues)
{
    CCTestObject step;
    step.m_strKeyword = "C";
    step.m_cLimitMode = 'P';
    step.m_fVoltage = 1;
    step.m_fFrequency = 1000;
    step.m_cIntegration = 'M';
    step.m_arHighTerminals = {"1"};
    step.m_arLowTerminals = {"2"};
    // 100e-9 is written as 100.00n, and tolerances of 10 appear as -10.00 and 10.00.
    step.m_fNominal = 100e-9f;
    step.m_fMinusTolerance = 10;
    step.m_fPlusTolerance = 10;
    EXPECT_EQ(steptest::Write(step), kLine);
}

TEST(C, LinesRoundTrip)
{
    // The lines cover all four modes, offset letters N, A and Z, five high terminals, a negative
    // pico offset and "*" for both lists.
    const std::string lines[] = {
        kLine,
        "C, VN, 1.0000, 1.0000k, S, 1 , 2 , 0.0000, 10.000n, 20.000n, **********",
        "C, VA, 500.00m, 10.000k, L, H1 H2 H3 H4 H5 , L1 , -1.5000p, 10.000n, 20.000n, **********",
        "C, GA, 5.0000, 20.000, S, 1 , 2 , 2.0000p, 4.7000u, **********",
        "C, LN, 10.000m, 3.0000M, M, A B , C , 0.0000, 10.000m, **********",
        "C, PZ, 1.0000, 1.0000k, L, 1 , 2 , 0.0000, 1.0000u, -99.99, 00.00, **********",
        "C, VN, 1.0000, 1.0000k, M, *, *, 0.0000, 10.000n, 20.000n, **********",
    };
    for (const std::string &line : lines)
        EXPECT_EQ(RoundTrip("C", line), line);
}

TEST(C, EmptyTerminalListsAreWrittenAsAStarAndReadBack)
{
    // An empty field would be refused on reading, so the saved program would never open again.
    CCTestObject step;
    // Mode L with no terminals gives one limit field and "*" for each list.
    step.m_strKeyword = "C";
    step.m_cLimitMode = 'L';
    step.m_cIntegration = 'S';
    const std::string line = steptest::Write(step);
    EXPECT_EQ(line, "C, LN, 0.0000, 0.0000, S, *, *, 0.0000, 0.0000, **********");
    const auto back = Read("C", line);
    ASSERT_NE(back, nullptr);
    // The array starts with a stale entry, so an empty result shows that GetTerminals replaces the
    // contents rather than appending.
    CStringArray terminals{"stale"};
    back->GetTerminals(terminals);
    EXPECT_TRUE(terminals.empty());
}

TEST(C, OlderLinesReadWithoutUserOffsetAndGainIt)
{
    struct Case
    {
        std::string older;
        std::string current;
    };
    // Each older code gains N and a 0.0000 offset, and the short five-star tail is rewritten as
    // ten stars.
    const Case cases[] = {
        {"C, V, 1.0000, 1.0000k, S, 1 , 2 , 10.000n, 20.000n, **********",
         "C, VN, 1.0000, 1.0000k, S, 1 , 2 , 0.0000, 10.000n, 20.000n, **********"},
        {"C, P, 1.0000, 1.0000k, M, 1 , 2 , 100.00n, -05.00, 07.50, **********",
         "C, PN, 1.0000, 1.0000k, M, 1 , 2 , 0.0000, 100.00n, -05.00, 07.50, **********"},
        {"C, G, 1.0000, 1.0000k, L, 1 , 2 , 10.000n, **********",
         "C, GN, 1.0000, 1.0000k, L, 1 , 2 , 0.0000, 10.000n, **********"},
        {"C, L, 1.0000, 1.0000k, M, 1 , 2 , 20.000n, *****",
         "C, LN, 1.0000, 1.0000k, M, 1 , 2 , 0.0000, 20.000n, **********"},
    };
    for (const Case &k : cases)
        EXPECT_EQ(RoundTrip("C", k.older), k.current) << k.older;

    const auto step = Read("C", cases[0].older);
    ASSERT_NE(step, nullptr);
    // In the older V line, the two numbers after the terminals are the lower and upper limits.
    EXPECT_EQ(AsC(step).m_fLowerLimit, 10e-9f);
    EXPECT_EQ(AsC(step).m_fUpperLimit, 20e-9f);
    EXPECT_EQ(step->m_cUserOffsetMode, 'N');
    EXPECT_EQ(step->m_fUserOffset, 0.0f);
}

TEST(C, ReadsTheValuesOfTheLine)
{
    // The line has no blanks, a double blank between H1 and H2, and three stars; it still gives
    // two terminals, a minus tolerance of 10 from -10.00, and a lower limit of 0, since P carries
    // none.
    const auto step
        = Read("C", "C,PA,1.0000,1.0000k,M,H1  H2 ,2 ,-1.5000p,100.00n,-10.00,12.50,***");
    ASSERT_NE(step, nullptr);
    const CCTestObject &c = AsC(step);
    EXPECT_EQ(c.m_strKeyword, "C");
    EXPECT_EQ(c.m_arHighTerminals, (CStringArray{"H1", "H2"}));
    EXPECT_EQ(c.m_fUserOffset, -1.5e-12f);
    EXPECT_EQ(c.m_fMinusTolerance, 10.0f);
    EXPECT_EQ(c.m_fPlusTolerance, 12.5f);
    EXPECT_EQ(c.m_fLowerLimit, 0.0f);
    EXPECT_EQ(c.GetFrequency(), 1000.0f);
}

TEST(C, RefusedLines)
{
    // Refused: a three-letter or empty code, mode D, integration X, a voltage with too many
    // digits, a 141-character terminal field, an empty terminal, an empty or eleven-star tail,
    // field counts that do not match the code, and the keyword C2.
    const std::string refused[] = {
        "C, VNN, 1.0000, 1.0000k, S, 1 , 2 , 0.0000, 10.000n, 20.000n, **********",
        "C, , 1.0000, 1.0000k, S, 1 , 2 , 0.0000, 10.000n, 20.000n, **********",
        "C, DN, 1.0000, 1.0000k, S, 1 , 2 , 0.0000, 10.000n, 20.000n, **********",
        "C, VN, 1.0000, 1.0000k, X, 1 , 2 , 0.0000, 10.000n, 20.000n, **********",
        "C, VN, 1234.5678k, 1.0000k, S, 1 , 2 , 0.0000, 10.000n, 20.000n, **********",
        "C, VN, 1.0000, 1.0000k, S, " + std::string(141, 'A')
            + ", 2 , 0.0000, 10.000n, 20.000n, **********",
        "C, VN, 1.0000, 1.0000k, S, 1 , , 0.0000, 10.000n, 20.000n, **********",
        "C, VN, 1.0000, 1.0000k, S, 1 , 2 , 0.0000, 10.000n, 20.000n, ",
        "C, VN, 1.0000, 1.0000k, S, 1 , 2 , 0.0000, 10.000n, 20.000n, ***********",
        "C, VN, 1.0000, 1.0000k, S, 1 , 2 , 10.000n, 20.000n, **********",
        "C, PN, 1.0000, 1.0000k, M, 1 , 2 , 0.0000, 100.00n, -10.00, **********",
        "C2, VN, 1.0000, 1.0000k, S, 1 , 2 , 0.0000, 10.000n, 20.000n, **********",
        "C",
        "",
    };
    for (const std::string &line : refused)
        EXPECT_EQ(Read("C", line), nullptr) << line;
    // 140 characters are accepted where 141 are refused, so the terminal field is bounded at 140.
    EXPECT_NE(Read("C",
                   "C, VN, 1.0000, 1.0000k, S, " + std::string(140, 'A')
                       + ", 2 , 0.0000, 10.000n, 20.000n, **********"),
              nullptr);
}

TEST(C, RangeCheckAtAndPastEachBound)
{
    CCTestObject step;
    step.m_fVoltage = 1;
    step.m_fFrequency = 1000;
    step.m_fLowerLimit = 10e-9f;
    step.m_fUpperLimit = 20e-9f;
    step.m_fNominal = 100e-9f;
    using B = Bound<CCTestObject>;
    // Turns a member pointer into the setter that a Bound needs.
    auto set = [](float CCTestObject::*member) {
        return [member](CCTestObject &s, float v) { s.*member = v; };
    };
    const B signal[] = {
        {"voltage", 44, set(&CCTestObject::m_fVoltage)},
        {"frequency", 45, set(&CCTestObject::m_fFrequency)},
        {"user offset", 47, [](CCTestObject &s, float v) { s.m_fUserOffset = v; }},
    };
    // Voltage, frequency and offset are bounded the same way in every mode, so each is checked
    // under all four.
    for (char mode : {'V', 'P', 'G', 'L'}) {
        step.m_cLimitMode = mode;
        for (const B &b : signal)
            stepcases::ExpectBounds(step, {b});
    }
    // Each mode is then checked only for the limit fields it uses: both limits in V, the nominal
    // in P, the lower in G and the upper in L.
    step.m_cLimitMode = 'V';
    stepcases::ExpectBounds(step,
                            {B{"lower", 46, set(&CCTestObject::m_fLowerLimit)},
                             B{"upper", 46, set(&CCTestObject::m_fUpperLimit)}});
    step.m_cLimitMode = 'P';
    stepcases::ExpectBounds(step, {B{"nominal", 46, set(&CCTestObject::m_fNominal)}});
    step.m_cLimitMode = 'G';
    stepcases::ExpectBounds(step, {B{"lower", 46, set(&CCTestObject::m_fLowerLimit)}});
    step.m_cLimitMode = 'L';
    stepcases::ExpectBounds(step, {B{"upper", 46, set(&CCTestObject::m_fUpperLimit)}});
}

TEST(C, RangeCheckUsesOnlyTheLimitsOfItsMode)
{
    const steptest::DefaultContainer c;
    CCTestObject step;
    step.m_fVoltage = 1;
    step.m_fFrequency = 1000;
    // A lower limit of 20n over an upper of 10n passes in mode V, because the two are not
    // compared.
    step.m_fLowerLimit = 20e-9f; // above the upper limit: not checked
    step.m_fUpperLimit = 10e-9f;
    step.m_cLimitMode = 'V';
    EXPECT_TRUE(step.CheckLimits(&c));
    // An upper limit of 0 fails in V and L, but G ignores the upper limit and passes.
    step.m_fUpperLimit = 0;
    EXPECT_FALSE(step.CheckLimits(&c));
    step.m_cLimitMode = 'G';
    EXPECT_TRUE(step.CheckLimits(&c));
    step.m_cLimitMode = 'L';
    EXPECT_FALSE(step.CheckLimits(&c));

    step.m_cLimitMode = 'P';
    step.m_fNominal = 100e-9f;
    struct Case
    {
        float minus;
        float plus;
        bool passes;
    };
    // Tolerances of 0 and 99.99 pass, while 100 and -1 fail, on either side.
    for (const Case &k : {Case{0, 99.99f, true},
                          Case{99.99f, 0, true},
                          Case{100, 10, false},
                          Case{10, 100, false},
                          Case{10, -1, false},
                          Case{-1, 10, false}}) {
        step.m_fMinusTolerance = k.minus;
        step.m_fPlusTolerance = k.plus;
        EXPECT_EQ(step.CheckLimits(&c), k.passes) << k.minus << " " << k.plus;
    }
}

TEST(C, Listing)
{
    testenv::LoadEnglish();
    const auto step = Read("C", kLine);
    ASSERT_NE(step, nullptr);
    // P mode lists the nominal 1e-7 as 100.00 nF with both tolerances; the zero offset shows the
    // bare unit F.
    EXPECT_EQ(steptest::Listing(*step, 4),
              "5.\tCapacitance Test\n"
              "\tTest Voltage: 1.0000 V\n"
              "\tFrequency: 1.0000 kHz\n"
              "\tSpeed:  Medium\n"
              "\tTerminals:\n"
              "\t  High:\tLow:\n"
              "\t  1                               \t2       \n"
              "\tUser Offset: 0.0000 F\n"
              "\tNominal Capacitance: 100.00 nF\n"
              "\tMinus Tolerance: -10.00%\tPlus Tolerance: 10.00%\n");
    EXPECT_EQ(steptest::Listing(CCTestObject()), "");
}

TEST(C, ListingOfEachLimitMode)
{
    testenv::LoadEnglish();
    struct Case
    {
        std::string line;
        std::string tail;
    };
    const Case cases[] = {
        {"C, VN, 1.0000, 1.0000k, S, 1 , 2 , 0.0000, 10.000n, 20.000n, **********",
         "\tSpeed:  Short\n"
         "\tTerminals:\n\t  High:\tLow:\n\t  1                               \t2       \n"
         "\tUser Offset: 0.0000 F\n"
         "\tLower Limit: 10.000 nF\tUpper Limit: 20.000 nF\n"},
        {"C, GN, 1.0000, 1.0000k, L, 1 , 2 , 0.0000, 10.000n, **********",
         "\tSpeed:  Long\n"
         "\tTerminals:\n\t  High:\tLow:\n\t  1                               \t2       \n"
         "\tUser Offset: 0.0000 F\n"
         "\tLower Limit: 10.000 nF\n"},
        {"C, LA, 1.0000, 1.0000k, M, 1 , 2 , 1.0000p, 20.000n, **********",
         "\tSpeed:  Medium\n"
         "\tTerminals:\n\t  High:\tLow:\n\t  1                               \t2       \n"
         "\tUser Offset: 1.0000 pF\n"
         "\tUpper Limit: 20.000 nF\n"},
    };
    // ExpectListingTail checks only the end of each listing, from the Speed line on, where the
    // modes differ.
    for (const Case &k : cases)
        stepcases::ExpectListingTail("C", k.line, k.tail);
}

TEST(C, TerminalsAndTestVoltage)
{
    const auto step
        = Read("C", "C, VN, 1.0000, 1.0000k, S, H1 H2 , L1 , 0.0000, 10.000n, 20.000n, ***");
    ASSERT_NE(step, nullptr);
    CStringArray terminals{"stale"};
    step->GetTerminals(terminals);
    // Terminals come back high list first, then low, and the source terminals are the same; C
    // reports -1 for test voltage.
    EXPECT_EQ(terminals, (CStringArray{"H1", "H2", "L1"}));
    step->GetSourceTerminals(terminals);
    EXPECT_EQ(terminals, (CStringArray{"H1", "H2", "L1"}));
    EXPECT_EQ(step->GetTestVoltage(), -1.0f);
}

} // namespace ccsteptest
