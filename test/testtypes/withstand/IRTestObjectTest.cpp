/*
 * Tests the insulation resistance step's one-line text form and its queries. A step is filled
 * field by field and written, and lines are read and rewritten through RoundTrip. Malformed lines
 * must read as null, and each numeric member is checked at and past its bounds. A read step must
 * answer its voltage, limit and terminals, and produce its printed listing.
 */
#include "IRTestObject.h"
#include "StepCases.h"
#include "StepTestHelpers.h"
#include "TestEnvironment.h"

#include <gtest/gtest.h>

namespace irsteptest {

using steptest::Read;
using steptest::RoundTrip;

// Several tests start from this line: voltage 500.00, speed M, high terminals then low terminals
// each closed by " ,", user offset 0.0000, limit 100.00M, then a star field.
const std::string kLine = "IR, XN, 500.00, M, 1 2 , 3 , 0.0000, 100.00M, **********";

TEST(IR, WritesTheLineOfItsValues)
{
    CIRTestObject step;
    step.m_fVoltage = 500;
    step.m_cIntegration = 'M';
    step.m_arHighTerminals = {"1", "2"};
    step.m_arLowTerminals = {"3"};
    step.m_fResistanceLimit = 100e6f;
    // The writer uses engineering suffixes, so 100e6f comes out as "100.00M".
    EXPECT_EQ(steptest::Write(step), kLine);
}

TEST(IR, LinesRoundTrip)
{
    const std::string lines[] = {
        kLine,
        "IR, XA, 7.0000k, S, H1 H2 H3 H4 H5 , L1 , -1.0000M, 100.00G, **********",
        "IR, XN, 100.00, L, *, *, 0.0000, 1.0000M, **********",
        "IR, X?, 1.0000k, M, A , B , 0.0000, 10.000M, **********",
    };
    // These lines are already in written form, so reading and writing each must give it back
    // unchanged.
    for (const std::string &line : lines)
        EXPECT_EQ(RoundTrip("IR", line), line);

    struct Case
    {
        const char *in;
        const char *out;
    };
    // Accepted lines that come back normalised: the seven-field form with a bare X reads as XN
    // with offset 0.0000, QA with no spaces becomes XA keeping 2.0000M, and with XN an offset of
    // 2.0000M is written as 0.0000.
    const Case cases[] = {
        // The line from before the user offset.
        {"IR, X, 500.00, M, 1 2 , 3 , 100.00M, **********",
         "IR, XN, 500.00, M, 1 2 , 3 , 0.0000, 100.00M, **********"},
        {"IR,QA,500.00,S,1 2,3,2.0000M,100.00M,*****",
         "IR, XA, 500.00, S, 1 2 , 3 , 2.0000M, 100.00M, **********"},
        {"IR, XN, 500.00, M, 1 2 , 3 , 2.0000M, 100.00M, **********",
         "IR, XN, 500.00, M, 1 2 , 3 , 0.0000, 100.00M, **********"},
    };
    for (const Case &k : cases)
        EXPECT_EQ(RoundTrip("IR", k.in), k.out) << k.in;

    // A new step writes a line that opens again.
    const std::string fresh = steptest::Write(CIRTestObject());
    // A default step writes zero values and star terminal lists, and that line must itself read
    // back.
    EXPECT_EQ(fresh, "IR, XN, 0.0000, M, *, *, 0.0000, 0.0000, **********");
    EXPECT_EQ(RoundTrip("IR", fresh), fresh);
}

TEST(IR, RefusedLines)
{
    // Refused lines include a three-letter or empty code, an unknown, lower-case or two-letter
    // speed, too many digits, a 141-character terminal, an empty low list, eleven stars, a missing
    // last field, the seven-field form with XN rather than bare X, and a wrong step name.
    const std::string refused[] = {
        "IR, XNN, 500.00, M, 1 2 , 3 , 0.0000, 100.00M, **********",
        "IR, , 500.00, M, 1 2 , 3 , 0.0000, 100.00M, **********",
        "IR, XN, 500.00, X, 1 2 , 3 , 0.0000, 100.00M, **********",
        "IR, X, 500.00, s, 1 2 , 3 , 100.00M, **********",
        "IR, XN, 500.00, MS, 1 2 , 3 , 0.0000, 100.00M, **********",
        "IR, XN, 1234.5678k, M, 1 2 , 3 , 0.0000, 100.00M, **********",
        "IR, XN, 500.00, M, 1 2 , " + std::string(141, 'L') + ", 0.0000, 100.00M, **********",
        "IR, XN, 500.00, M, 1 2 , , 0.0000, 100.00M, **********",
        "IR, XN, 500.00, M, 1 2 , 3 , 0.0000, 100.00M, ***********",
        "IR, XN, 500.00, M, 1 2 , 3 , 0.0000, 100.00M",
        "IR, XN, 500.00, M, 1 2 , 3 , 100.00M, **********",
        "IRX, XN, 500.00, M, 1 2 , 3 , 0.0000, 100.00M, **********",
    };
    for (const std::string &line : refused)
        EXPECT_EQ(Read("IR", line), nullptr) << line;
}

TEST(IR, RangeCheckAtAndPastEachBound)
{
    using T = CWithstandTestObject;
    const stepcases::PairBound pairs[] = {
        {T::Member(&CIRTestObject::m_fVoltage), 70},
        {T::Member(&CIRTestObject::m_fResistanceLimit), 71},
        {&T::m_fUserOffset, 72},
    };
    for (const auto &b : pairs)
        stepcases::ExpectBounds("IR", kLine, b);

    const auto limit = T::Member(&CIRTestObject::m_fResistanceLimit);
    const auto voltage = T::Member(&CIRTestObject::m_fVoltage);
    // The checks pass for a limit of 1e11 and a voltage of 7000, and fail for a limit of 999990
    // and a voltage of 99.
    EXPECT_TRUE(stepcases::CheckWith("IR", kLine, limit, 1e11f));
    EXPECT_FALSE(stepcases::CheckWith("IR", kLine, limit, 999990.0f));
    EXPECT_FALSE(stepcases::CheckWith("IR", kLine, voltage, 99.0f));
    EXPECT_TRUE(stepcases::CheckWith("IR", kLine, voltage, 7000.0f));
}

TEST(IR, AnswersItsTestVoltageAndResistanceLimit)
{
    const auto step = Read("IR", "IR, XN, 500.00, M, 1 2 , 3 , 0.0000, 100.00M, **********");
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->GetTestVoltage(), 500.0f);
    EXPECT_EQ(step->GetResistanceLimit(), 100e6f);
    // An IR step reports frequency 0, and its terminals come back high first, then low.
    EXPECT_EQ(step->GetFrequency(), 0.0f);
    CStringArray terminals;
    step->GetTerminals(terminals);
    EXPECT_EQ(terminals, (CStringArray{"1", "2", "3"}));
}

TEST(IR, Listing)
{
    // The listing text is language-dependent, so English is loaded first.
    testenv::LoadEnglish();
    const auto step
        = Read("IR", "IR, XA, 500.00, S, H1 H2 H3 H4 H5 , L1 , 2.0000M, 100.00M, **********");
    ASSERT_NE(step, nullptr);
    // Index 4 is printed as "5.", and the terminal columns hold four names per row, so H5 wraps
    // onto a second row.
    EXPECT_EQ(steptest::Listing(*step, 4),
              "5.\tInsulation Resistance Test\n"
              "\tTest Voltage: 500.00 V\n"
              "\tSpeed:  Short\n"
              "\tTerminals:\n"
              "\t  High:\tLow:\n"
              "\t  H1      H2      H3      H4      \tL1      \n"
              "\t  H5                              \t\n"
              "\tUser Offset: 2.0000 MOhm\n"
              "\tMinimum Resistance: 100.00 MOhm\n");
    // A default step has no listing at all.
    EXPECT_EQ(steptest::Listing(CIRTestObject()), "");
}

} // namespace irsteptest
