/*
 * Runs the STRW and STRX stress steps, which share one line layout, through the same cases. Each
 * line is written once with the placeholder KW, and withKeyword puts in the keyword of the current
 * parameter. The parameterized suite covers round trips, refused lines and star terminals for both
 * keywords. Separate tests then compare what differs between the two: the test voltage answer, the
 * listing title, and range bounds, where STRX allows wider values.
 */
#include "STRWTestObject.h"
#include "STRXTestObject.h"
#include "StepCases.h"
#include "TestEnvironment.h"

#include <gtest/gtest.h>

namespace stresssteptest {

using namespace stepcases;
using steptest::Read;

// The twins share every line; "KW" stands for the keyword.
std::string withKeyword(std::string text, const std::string &keyword)
{
    // Each search starts again from the front after the previous replacement; with STRW, "KW, XN"
    // becomes "STRW, XN".
    for (size_t pos = text.find("KW"); pos != std::string::npos; pos = text.find("KW"))
        text.replace(pos, 2, keyword);
    return text;
}

class StressLines : public testing::TestWithParam<const char *>
{
protected:
    // GetParam gives the keyword of the running instance, STRW or STRX.
    std::string kw() const { return GetParam(); }
    std::string line(const std::string &text) const { return withKeyword(text, kw()); }
};

TEST_P(StressLines, RoundTripOverEveryVersion)
{
    // A line without blanks and a last field such as END or "**" are both accepted, and the last
    // field is written back as ten stars.
    const std::vector<LineCase> cases = {
        {line("KW, XN, 100.00, 50.000, 2.0000, 1, 2, 0.0000, 10.000, **********"), ""},
        {line("KW, XA, 270.00, 1.5000k, 180.00, HV1, LV1, -2.5000, 40.000, **********"), ""},
        // The older line: code "X" alone and no user offset.
        {line("KW, X, 100.00, 50.000, 2.0000, 1, 2, 10.000, **********"),
         line("KW, XN, 100.00, 50.000, 2.0000, 1, 2, 0.0000, 10.000, **********")},
        // The first code letter is not examined and is written as X.
        {line("KW, QA, 100.00, 50.000, 2.0000, 1, 2, 1.0000, 10.000, **********"),
         line("KW, XA, 100.00, 50.000, 2.0000, 1, 2, 1.0000, 10.000, **********")},
        // Without the letter 'A' the offset reads as 0.
        {line("KW, XN, 100.00, 50.000, 2.0000, 1, 2, 5.0000, 10.000, **"),
         line("KW, XN, 100.00, 50.000, 2.0000, 1, 2, 0.0000, 10.000, **********")},
        // Blanks before a terminal's comma belong to its name.
        {line("KW, XN, 100.00, 50.000, 2.0000, 1 , 2  , 0.0000, 10.000, **********"), ""},
        {line("KW,XN,100.00,50.000,2.0000,1,2,0.0000,10.000,END"),
         line("KW, XN, 100.00, 50.000, 2.0000, 1, 2, 0.0000, 10.000, **********")},
    };
    ExpectRoundTrips(kw(), cases);

    // The blank kept in "1 " shows in both lists, and the source terminals are the same two
    // terminals.
    const auto step = Read(kw(), line("KW, XN, 100.00, 50.000, 2.0000, 1 , 2, 0.0000, 10.000, **"));
    ASSERT_NE(step, nullptr);
    CStringArray terminals;
    step->GetTerminals(terminals);
    EXPECT_EQ(terminals, (CStringArray{"1 ", "2"}));
    step->GetSourceTerminals(terminals);
    EXPECT_EQ(terminals, (CStringArray{"1 ", "2"}));
    EXPECT_EQ(step->GetFrequency(), 50.0f);
}

TEST_P(StressLines, RefusedLines)
{
    // In order, the lines fail on a three-letter code, an empty code, a seven-character terminal,
    // an empty or eleven-star last field, a nine-character number, an empty terminal, a blank
    // before or after the keyword, and an empty line.
    ExpectRefused(
        kw(),
        {
            line("KW, XNN, 100.00, 50.000, 2.0000, 1, 2, 0.0000, 10.000, **********"),
            line("KW, , 100.00, 50.000, 2.0000, 1, 2, 0.0000, 10.000, **********"),
            line("KW, XN, 100.00, 50.000, 2.0000, 1234567, 2, 0.0000, 10.000, **********"),
            line("KW, XN, 100.00, 50.000, 2.0000, 1, 2, 0.0000, 10.000, "),
            line("KW, XN, 100.00, 50.000, 2.0000, 1, 2, 0.0000, 10.000, ***********"),
            line("KW, XN, 1234.5678, 50.000, 2.0000, 1, 2, 0.0000, 10.000, **********"),
            line("KW, XN, 100.00, 50.000, 2.0000, 1, , 0.0000, 10.000, **********"),
            line(" KW, XN, 100.00, 50.000, 2.0000, 1, 2, 0.0000, 10.000, **********"),
            line("KW , XN, 100.00, 50.000, 2.0000, 1, 2, 0.0000, 10.000, **********"),
            "",
        });
    // Each twin refuses the other's line.
    const std::string other = kw() == "STRW" ? "STRX" : "STRW";
    // The keyword in the line must match the one asked for.
    EXPECT_EQ(
        Read(kw(), withKeyword("KW, XN, 100.00, 50.000, 2.0000, 1, 2, 0.0000, 10.000, **", other)),
        nullptr);
}

TEST_P(StressLines, EmptyTerminalNamesAreWrittenAsAStarAndReadBack)
{
    // A newly created step writes zeros in every number and stars for its two unnamed terminals;
    // reading that text gives two empty names and writes the same text again.
    const auto created = CTestContainer::CreateTestObject(kw());
    ASSERT_NE(created, nullptr);
    const std::string written = steptest::Write(*created);
    EXPECT_EQ(written, line("KW, XN, 0.0000, 0.0000, 0.0000, *, *, 0.0000, 0.0000, **********"));
    const auto step = Read(kw(), written);
    ASSERT_NE(step, nullptr);
    CStringArray terminals;
    step->GetTerminals(terminals);
    EXPECT_EQ(terminals, (CStringArray{"", ""}));
    EXPECT_EQ(steptest::Write(*step), written);
}

// Every TEST_P above runs once with STRW and once with STRX.
INSTANTIATE_TEST_SUITE_P(Twins, StressLines, testing::Values("STRW", "STRX"));

TEST(STRW, TestVoltageOnlyFromTheExternalSourceTwin)
{
    // Only STRX answers with its voltage, 100, while STRW answers -1. STRX's polarity is 0xFF, and
    // its run-time class name is checked to tell the twins apart.
    const auto strw = Read("STRW", "STRW, XN, 100.00, 50.000, 2.0000, 1, 2, 0.0000, 10.000, **");
    const auto strx = Read("STRX", "STRX, XN, 100.00, 50.000, 2.0000, 1, 2, 0.0000, 10.000, **");
    ASSERT_TRUE(strw && strx);
    EXPECT_EQ(strw->GetTestVoltage(), -1.0f);
    EXPECT_EQ(strx->GetTestVoltage(), 100.0f);
    EXPECT_EQ(strx->GetPolarity(), static_cast<char>(0xFF));
    EXPECT_STREQ(strx->GetRuntimeClass()->m_lpszClassName, "CSTRXTestObject");
}

TEST(STRW, Listing)
{
    testenv::LoadEnglish();
    const auto strw = Read("STRW", "STRW, XA, 100.00, 50.000, 2.0000, 1, 2, 1.5000, 10.000, **");
    ASSERT_NE(strw, nullptr);
    // Index 4 lists as "5.", and with the offset letter A the offset 1.5000 is listed with the
    // unit W.
    EXPECT_EQ(steptest::Listing(*strw, 4),
              "5.\tStress Test\n"
              "\tTest Voltage: 100.00 V\n"
              "\tFrequency: 50.000 Hz\n"
              "\tDwell Time: 2.0000 s\n"
              "\tHigh Terminal: 1\tLow Terminal: 2\n"
              "\tUser Offset: 1.5000 W\n"
              "\tMaximum Power: 10.000 W\n");
    // The twin lists the same lines under its own title.
    const auto strx = Read("STRX", "STRX, XA, 100.00, 50.000, 2.0000, 1, 2, 1.5000, 10.000, **");
    ASSERT_NE(strx, nullptr);
    std::string expected = steptest::Listing(*strw, 4);
    // In "5.\tStress Test\n" the title starts at offset 3 and is 11 characters long, so only the
    // title is swapped for the twin's.
    expected.replace(3, 11, "Stress Test (External Source)");
    EXPECT_EQ(steptest::Listing(*strx, 4), expected);
    // A step made without a line lists nothing.
    EXPECT_EQ(steptest::Listing(CSTRWTestObject()), "");
}

TEST(STRW, RangeCheckAtAndPastEachBound)
{
    const auto read = Read("STRW", "STRW, XN, 100.00, 50.000, 2.0000, 1, 2, 0.0000, 10.000, **");
    ASSERT_NE(read, nullptr);
    using S = CSTRWTestObject;
    // STRW bounds are voltage 1 to 270, frequency 20 to 1500, dwell 0.5 to 180, maximum power
    // 0.001 to 40, and offset within 40 either way. The value 0.000999999 passes at the lower
    // power bound, while 0.000998 fails.
    ExpectRangeCases<S>(static_cast<S &>(*read),
                        {
                            {&S::m_fVoltage, 1.0f, true},
                            {&S::m_fVoltage, 0.99f, false},
                            {&S::m_fVoltage, 270.0f, true},
                            {&S::m_fVoltage, 270.5f, false},
                            {&S::m_fFrequency, 20.0f, true},
                            {&S::m_fFrequency, 19.9f, false},
                            {&S::m_fFrequency, 1500.0f, true},
                            {&S::m_fFrequency, 1501.0f, false},
                            {&S::m_fTime, 0.5f, true},
                            {&S::m_fTime, 0.49f, false},
                            {&S::m_fTime, 180.0f, true},
                            {&S::m_fTime, 180.1f, false},
                            // Judged as its five digits: 40.00003 is written 40.000.
                            {&S::m_fMaxPower, 40.0f, true},
                            {&S::m_fMaxPower, 40.00003f, true},
                            {&S::m_fMaxPower, 40.001f, false},
                            {&S::m_fMaxPower, 0.000999999f, true},
                            {&S::m_fMaxPower, 0.000998f, false},
                            {&S::m_fUserOffset, 40.0f, true},
                            {&S::m_fUserOffset, -40.0f, true},
                            {&S::m_fUserOffset, 40.1f, false},
                        });
}

TEST(STRX, RangeCheckAtAndPastEachBound)
{
    const auto read = Read("STRX", "STRX, XN, 100.00, 50.000, 2.0000, 1, 2, 0.0000, 10.000, **");
    ASSERT_NE(read, nullptr);
    using S = CSTRXTestObject;
    // STRX allows voltage 0.001 to 600 and frequency up to 1e6, refuses a dwell of 0.4, and lets
    // maximum power and offset reach 10000. 10000.02 still passes, judged by its written digits as
    // 40.00003 is for STRW.
    ExpectRangeCases<S>(static_cast<S &>(*read),
                        {
                            {&S::m_fVoltage, 0.001f, true},
                            {&S::m_fVoltage, 0.00099f, false},
                            {&S::m_fVoltage, 600.0f, true},
                            {&S::m_fVoltage, 600.5f, false},
                            {&S::m_fFrequency, 1e6f, true},
                            {&S::m_fFrequency, 1000100.0f, false},
                            {&S::m_fTime, 180.0f, true},
                            {&S::m_fTime, 0.4f, false},
                            {&S::m_fMaxPower, 10000.0f, true},
                            {&S::m_fMaxPower, 10000.02f, true},
                            {&S::m_fMaxPower, 10001.0f, false},
                            {&S::m_fUserOffset, -10000.0f, true},
                            {&S::m_fUserOffset, 10001.0f, false},
                        });
}

} // namespace stresssteptest
