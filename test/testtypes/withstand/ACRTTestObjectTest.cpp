/*
 * Checks the ACRT step's one-line text form and the checks built on it: writing a step's fields,
 * reading a line and writing it back, refusing malformed lines, range checks at each bound, and
 * the printed listing. Every case goes through the shared helpers Read, RoundTrip, Write and
 * Listing. Read gives nullptr for a line it refuses, and the refusal tests judge by that. kLine
 * links the tests: it is the line the hand-built step must write, and the range test starts from
 * the step read from it.
 */
#include "ACRTTestObject.h"
#include "StepCases.h"
#include "StepTestHelpers.h"
#include "TestEnvironment.h"

#include <gtest/gtest.h>

namespace acrtsteptest {

using steptest::Read;
using steptest::RoundTrip;

// Fields in order: keyword, two-letter code, voltage, frequency, time, high terminals, low
// terminals, user offset, current limit, then a run of ten stars. Numbers are written with five
// digits and a prefix, so 1500 becomes 1.5000k and 0.005 becomes 5.0000m. Each terminal name is
// followed by a blank.
const std::string kLine
    = "ACRT, XN, 1.5000k, 50.000, 2.0000, 1 2 , 3 , 0.0000, 5.0000m, **********";

TEST(ACRT, WritesTheLineOfItsValues)
{
    // The code letter N and the 0.0000 offset are never set here, so the expected line shows they
    // are what a new step holds.
    CACRTTestObject step;
    step.m_strKeyword = "ACRT";
    step.m_fVoltage = 1500;
    step.m_fFrequency = 50;
    step.m_fTime = 2;
    step.m_arHighTerminals = {"1", "2"};
    step.m_arLowTerminals = {"3"};
    step.m_fCurrentLimit = 0.005f;
    EXPECT_EQ(steptest::Write(step), kLine);
}

TEST(ACRT, LinesRoundTrip)
{
    // The second line has mode A and a negative offset, so the offset is read and written back
    // unchanged.
    const std::string lines[] = {
        kLine,
        "ACRT, XA, 500.00, 1.0000k, 30.000, H1 H2 H3 H4 H5 , L1 , -12.000, 10.000u, **********",
    };
    for (const std::string &line : lines)
        EXPECT_EQ(RoundTrip("ACRT", line), line);
    // Blanks after the commas are optional; the code's first letter is not examined.
    EXPECT_EQ(RoundTrip("ACRT", "ACRT,QA,1.5000k,50.000,2.0000,1 2 ,3 ,1.0000,5.0000m,*****"),
              "ACRT, XA, 1.5000k, 50.000, 2.0000, 1 2 , 3 , 1.0000, 5.0000m, **********");
}

TEST(ACRT, EmptyTerminalListsAreWrittenAsAStarAndReadBack)
{
    // An empty field would be refused on reading, so the saved program would never open again.
    const std::string line = "ACRT, XN, 1.5000k, 50.000, 2.0000, *, *, 0.0000, 5.0000m, **********";
    const auto step = Read("ACRT", line);
    ASSERT_NE(step, nullptr);
    CStringArray terminals;
    step->GetTerminals(terminals);
    EXPECT_TRUE(terminals.empty());
    EXPECT_EQ(steptest::Write(*step), line);
    EXPECT_EQ(RoundTrip("ACRT", steptest::Write(CACRTTestObject())),
              steptest::Write(CACRTTestObject()));
}

TEST(ACRT, UserOffsetIsReadOnlyWhenApplied)
{
    const auto applied
        = Read("ACRT", "ACRT, XA, 1.5000k, 50.000, 2.0000, 1 , 3 , 12.000, 5.0000m, **********");
    const auto none
        = Read("ACRT", "ACRT, XN, 1.5000k, 50.000, 2.0000, 1 , 3 , 12.000, 5.0000m, **********");
    const auto odd
        = Read("ACRT", "ACRT, XZ, 1.5000k, 50.000, 2.0000, 1 , 3 , 12.000, 5.0000m, **********");
    ASSERT_TRUE(applied && none && odd);
    EXPECT_EQ(applied->m_fUserOffset, 12.0f);
    EXPECT_EQ(none->m_fUserOffset, 0.0f);
    EXPECT_EQ(odd->m_fUserOffset, 0.0f);
    // An unknown mode letter is kept as read and written back, but the offset beside it is dropped
    // and written as 0.0000.
    EXPECT_EQ(odd->m_cUserOffsetMode, 'Z');
    EXPECT_EQ(steptest::Write(*odd),
              "ACRT, XZ, 1.5000k, 50.000, 2.0000, 1 , 3 , 0.0000, 5.0000m, **********");
}

TEST(ACRT, RefusedLines)
{
    // One character past the widest list field.
    const std::string list141(141, 'A');
    // Refused in turn: codes of one and three letters, a ten-character voltage, a high list of 141
    // characters, an empty last field, a missing last field, an empty low list, eleven stars, the
    // keyword alone, and an empty line.
    const std::string refused[] = {
        "ACRT, X, 1.5000k, 50.000, 2.0000, 1 , 3 , 0.0000, 5.0000m, **********",
        "ACRT, XNN, 1.5000k, 50.000, 2.0000, 1 , 3 , 0.0000, 5.0000m, **********",
        "ACRT, XN, 1234.5678k, 50.000, 2.0000, 1 , 3 , 0.0000, 5.0000m, **********",
        "ACRT, XN, 1.5000k, 50.000, 2.0000, " + list141 + ", 3 , 0.0000, 5.0000m, **********",
        "ACRT, XN, 1.5000k, 50.000, 2.0000, 1 , 3 , 0.0000, 5.0000m, ",
        "ACRT, XN, 1.5000k, 50.000, 2.0000, 1 , 3 , 0.0000, 5.0000m",
        "ACRT, XN, 1.5000k, 50.000, 2.0000, 1 , , 0.0000, 5.0000m, **********",
        "ACRT, XN, 1.5000k, 50.000, 2.0000, 1 , 3 , 0.0000, 5.0000m, ***********",
        "ACRT",
        "",
    };
    for (const std::string &line : refused)
        EXPECT_EQ(Read("ACRT", line), nullptr) << line;
    // 140 characters is the widest list.
    EXPECT_NE(Read("ACRT",
                   "ACRT, XN, 1.5000k, 50.000, 2.0000," + std::string(140, 'A')
                       + ", 3 , 0.0000, 5.0000m, **********"),
              nullptr);
}

TEST(ACRT, RangeCheckAtAndPastEachBound)
{
    const auto base = Read("ACRT", kLine);
    ASSERT_NE(base, nullptr);
    // Each entry names a member, a value and whether the check should pass. The cast reaches the
    // ACRT members through the base type Read hands back. The bounds seen are: voltage 100 to
    // 5000, frequency 50 to 1000, time 1 to 30, current limit 1e-5 to 0.005, and user offset up to
    // 5000 either way. 0.005000005 and 0.999999e-5 pass because at five digits they write as
    // 5.0000m and 10.000u, on the bounds. 0.98e-5 writes as 9.8000u and fails.
    stepcases::ExpectRangeCases<CACRTTestObject>(
        static_cast<CACRTTestObject &>(*base),
        {
            {&CACRTTestObject::m_fVoltage, 100.0f, true},
            {&CACRTTestObject::m_fVoltage, 99.9f, false},
            {&CACRTTestObject::m_fVoltage, 5000.0f, true},
            {&CACRTTestObject::m_fVoltage, 5000.5f, false},
            {&CACRTTestObject::m_fFrequency, 50.0f, true},
            {&CACRTTestObject::m_fFrequency, 49.9f, false},
            {&CACRTTestObject::m_fFrequency, 1000.0f, true},
            {&CACRTTestObject::m_fFrequency, 1001.0f, false},
            {&CACRTTestObject::m_fTime, 1.0f, true},
            {&CACRTTestObject::m_fTime, 0.9f, false},
            {&CACRTTestObject::m_fTime, 30.0f, true},
            {&CACRTTestObject::m_fTime, 30.1f, false},
            {&CACRTTestObject::m_fCurrentLimit, 0.005f, true},
            {&CACRTTestObject::m_fCurrentLimit, 0.005000005f, true},
            {&CACRTTestObject::m_fCurrentLimit, 0.999999e-5f, true},
            {&CACRTTestObject::m_fCurrentLimit, 0.0051f, false},
            {&CACRTTestObject::m_fCurrentLimit, 0.98e-5f, false},
            {&CTestObject::m_fUserOffset, 5000.0f, true},
            {&CTestObject::m_fUserOffset, -5000.0f, true},
            {&CTestObject::m_fUserOffset, 5001.0f, false},
        });
}

TEST(ACRT, Listing)
{
    // Loads the English texts the expected listing is written in.
    testenv::LoadEnglish();
    const auto step
        = Read("ACRT",
               "ACRT, XN, 1.5000k, 50.000, 2.0000, H1 H2 H3 H4 H5 , L1 , 0.0000, 5.0000m, "
               "**********");
    ASSERT_NE(step, nullptr);
    // Index 2 prints as step 3. Terminals are set out four to a row, each name padded to eight
    // characters and the high side to 32, with a tab before the low side. The fifth high terminal
    // starts a second row whose low side is empty.
    EXPECT_EQ(steptest::Listing(*step, 2),
              "3.\tAC Withstand Test\n"
              "\tTest Voltage: 1.5000 kV\n"
              "\tFrequency: 50.000 Hz\n"
              "\tTest Time: 2.0000 s\n"
              "\tUser Offset: 0.0000 V\n"
              "\tTerminals:\n"
              "\t  High:\tLow:\n"
              "\t  H1      H2      H3      H4      \tL1      \n"
              "\t  H5                              \t\n"
              "\tMaximum Current: 5.0000 mA\n");
    // A new step gives no listing at all.
    EXPECT_EQ(steptest::Listing(CACRTTestObject()), "");
}

TEST(ACRT, TerminalTableRowsOfFour)
{
    CACRTTestObject step;
    step.m_strKeyword = "ACRT";
    step.m_arHighTerminals = {"A", "B", "C"};
    step.m_arLowTerminals = {"1", "2", "3", "4", "5", "6"};
    const std::string listing = steptest::Listing(step);
    // The three high names are padded by one empty eight-character slot to 32. The six low names
    // run onto a second row, whose high side is 32 blanks.
    EXPECT_NE(
        listing.find("\t  A       B       C               \t1       2       3       4       \n"
                     "\t                                  \t5       6       \n"),
        std::string::npos)
        << listing;
}

} // namespace acrtsteptest
