/*
 * Tests the RESP step. Its list field holds sweep frequencies, each followed by a blank, which are
 * read into at most 20 entries; a zero entry ends the part of the list in use. The cases cover
 * round-trips across the code versions, refused lines including the longest list field, the
 * listing of one, several or no frequencies, and range checks on the fields and on the entries in
 * use.
 */
#include "RESPTestObject.h"
#include "StepCases.h"
#include "TestEnvironment.h"

#include <gtest/gtest.h>

namespace respsteptest {

using namespace stepcases;
using steptest::Read;

// "RESP, <code>, 1.0000, 1.0000k, <list>, M, 1, 2, 3, 4, [<offset>, ]-3.0000, 3.0000, **********"
std::string line(const std::string &code,
                 const std::string &list,
                 const std::string &offset = "0.0000, ")
{
    // An empty offset gives the older layout with no user offset; for example, line("XN", "*") is
    // "RESP, XN, 1.0000, 1.0000k, *, M, 1, 2, 3, 4, 0.0000, -3.0000, 3.0000, **********".
    return "RESP, " + code + ", 1.0000, 1.0000k, " + list + ", M, 1, 2, 3, 4, " + offset
           + "-3.0000, 3.0000, **********";
}

// For example, repeated("100.00 ", 3) gives "100.00 100.00 100.00 ".
std::string repeated(const std::string &text, int times)
{
    std::string out;
    for (int k = 0; k < times; ++k)
        out += text;
    return out;
}

TEST(RESP, LinesRoundTripOverEveryVersion)
{
    // Each pair holds a line and the text expected when it is written back; an empty second text
    // is used for lines that come back as given.
    ExpectRoundTrips("RESP",
                     {
                         {line("XN", "100.00 10.000k 20.000k "), ""},
                         {"RESP, XA, 500.00m, 1.0000k, 2.0000k , S, A, B, C, D, -1.5000, -100.00, "
                          "100.00, **********",
                          ""},
                         {line("XN", "*"), ""},
                         // The older line: code "X" alone, no user offset.
                         {line("X", "100.00 10.000k ", ""), line("XN", "100.00 10.000k ")},
                         // A last value without a blank after it is not taken.
                         {line("XN", "100.00 10.000k"), line("XN", "100.00 ")},
                         // Two blanks in a row give an entry of 0, which ends the list in use.
                         {line("XN", "1.0000k  2.0000k "), line("XN", "1.0000k ")},
                         // At most 20 entries are taken from a longer list.
                         {line("XN", repeated("100.00 ", 25)), line("XN", repeated("100.00 ", 20))},
                     });
}

TEST(RESP, AStepWithoutListEntriesIsWrittenSoThatItReadsBack)
{
    // Built field by field with no list entries, the step writes "*" for the list, and that line
    // reads back with no frequencies in use.
    CRESPTestObject step;
    step.m_strKeyword = "RESP";
    step.m_fLevel = 1.0f;
    step.m_fFrequency = 1000.0f;
    step.m_cIntegration = 'M';
    step.m_strHighInputTerminal = "1";
    step.m_strLowInputTerminal = "2";
    step.m_strHighOutputTerminal = "3";
    step.m_strLowOutputTerminal = "4";
    step.m_fLowerLimit = -3.0f;
    step.m_fUpperLimit = 3.0f;
    const std::string written = steptest::Write(step);
    EXPECT_EQ(written, line("XN", "*"));
    const auto read = Read("RESP", written);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(static_cast<const CRESPTestObject &>(*read).FrequencyCount(), 0);
    EXPECT_EQ(steptest::Write(*read), written);
}

TEST(RESP, ReadsTheFrequencyList)
{
    CRESPTestObject step;
    // Entry 3 is preset to show that the reader writes only the entries it parses: "1.0000k 0
    // 2.0000k " fills entries 0 to 2 and leaves 9 in entry 3.
    step.m_afFrequencyList[3] = 9.0f;
    ASSERT_TRUE(step.ReadLine(line("XN", "1.0000k 0 2.0000k ")));
    EXPECT_EQ(step.m_afFrequencyList[0], 1000.0f);
    EXPECT_EQ(step.m_afFrequencyList[1], 0.0f);
    EXPECT_EQ(step.m_afFrequencyList[2], 2000.0f);
    EXPECT_EQ(step.m_afFrequencyList[3], 9.0f); // past the last entry taken
    // FrequencyCount stops at the first zero, which is entry 1, so it returns 1 even though entry
    // 2 holds 2000.
    EXPECT_EQ(step.FrequencyCount(), 1);
    // The first letter of the code XN is kept as the setting.
    EXPECT_EQ(step.m_cSetting, 'X');
    EXPECT_EQ(step.GetFrequency(), 1000.0f);

    CStringArray terminals;
    step.GetTerminals(terminals);
    EXPECT_EQ(terminals, (CStringArray{"1", "2", "3", "4"}));
    // GetSourceTerminals replaces the array's contents with the input pair alone.
    step.GetSourceTerminals(terminals);
    EXPECT_EQ(terminals, (CStringArray{"1", "2"}));
}

TEST(RESP, RefusedLines)
{
    // Refused lines: an empty list field, code Y in both layouts, a three-letter code, a list
    // field of 200 characters (28 × 7 + 4), speed X, no terminator, a limit with six decimals, and
    // a seven-character terminal.
    ExpectRefused(
        "RESP",
        {
            line("XN", ""),
            line("Y", "100.00 ", ""),
            line("XAA", "100.00 "),
            line("YN", "100.00 "),
            // A list field of 200 characters.
            line("XN", repeated("100.00 ", 28) + "1.00"),
            "RESP, XN, 1.0000, 1.0000k, 100.00 , X, 1, 2, 3, 4, 0.0000, -3.0000, 3.0000, "
            "**********",
            "RESP, XN, 1.0000, 1.0000k, 100.00 , M, 1, 2, 3, 4, 0.0000, -3.0000, 3.0000, ",
            "RESP, XN, 1.0000, 1.0000k, 100.00 , M, 1, 2, 3, 4, 0.0000, -3.000000, 3.0000, **",
            "RESP, XN, 1.0000, 1.0000k, 100.00 , M, 1, 2, 3, 4567890, 0.0000, -3.0000, 3.0000, **",
        });
    // 199 characters is the longest list.
    EXPECT_NE(Read("RESP", line("XN", repeated("100.00 ", 28) + "1.0")), nullptr);
}

TEST(RESP, Listing)
{
    testenv::LoadEnglish();
    const auto step
        = Read("RESP", line("XA", "100.00 200.00 300.00 400.00 500.00 600.00 ", "-1.5000, "));
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(steptest::Listing(*step),
              "1.\tFrequency Response Test\n"
              "\tTest Voltage: 1.0000 V\n"
              "\tTest Frequency: 1.0000 kHz\n"
              "\tSpeed:  Medium\n"
              "\tHigh Input Terminal: 1\tLow Input Terminal: 2\n"
              "\tHigh Output Terminal: 3\tLow Output Terminal: 4\n"
              "\tSweep Frequencies: 100.00Hz, 200.00Hz, 300.00Hz, 400.00Hz, 500.00Hz, \n"
              "\t                  600.00Hz\n"
              "\tLower Limit: -3.0000 dB\tUpper Limit: 3.0000 dB\n"
              "\tUser Offset: -1.5000 dB\n");

    auto &resp = static_cast<CRESPTestObject &>(*step);
    // With entry 1 zeroed, only one frequency is in use and the singular label is listed; with
    // entry 0 zeroed too, the plural label is left with a bare "Hz".
    resp.m_afFrequencyList[1] = 0.0f;
    EXPECT_NE(steptest::Listing(resp).find("\tSweep Frequency: 100.00Hz\n"), std::string::npos);
    resp.m_afFrequencyList[0] = 0.0f;
    EXPECT_NE(steptest::Listing(resp).find("\tSweep Frequencies: Hz\n"), std::string::npos);
    EXPECT_EQ(steptest::Listing(CRESPTestObject()), "");
}

TEST(RESP, RangeCheckAtAndPastEachBound)
{
    const auto read = Read("RESP", line("XN", "100.00 10.000k "));
    ASSERT_NE(read, nullptr);
    using S = CRESPTestObject;
    const S &step = static_cast<const S &>(*read);
    // Each case moves one field to a value at or just past its bound and expects CheckLimits to
    // pass or fail as flagged: level 0.001 to 5, frequency 20 to 3e6, and the limits and offset
    // within 100 either way.
    ExpectRangeCases<S>(step,
                        {
                            {&S::m_fLevel, 0.001f, true},
                            {&S::m_fLevel, 0.00099f, false},
                            {&S::m_fLevel, 5.0f, true},
                            {&S::m_fLevel, 5.0001f, false},
                            {&S::m_fFrequency, 20.0f, true},
                            {&S::m_fFrequency, 19.9f, false},
                            {&S::m_fFrequency, 3e6f, true},
                            {&S::m_fFrequency, 3000100.0f, false},
                            {&S::m_fLowerLimit, -100.0f, true},
                            {&S::m_fLowerLimit, -100.5f, false},
                            {&S::m_fUpperLimit, 100.0f, true},
                            {&S::m_fUpperLimit, 100.5f, false},
                            {&S::m_fUserOffset, -100.0f, true},
                            {&S::m_fUserOffset, 100.5f, false},
                        });
    steptest::DefaultContainer c;
    S list = step;
    // List entries in use are held to the same 20 to 3e6 span as the frequency, so 10 fails and
    // 3e6 passes.
    list.m_afFrequencyList[1] = 10.0f;
    EXPECT_FALSE(list.CheckLimits(&c));
    list.m_afFrequencyList[1] = 3e6f;
    EXPECT_TRUE(list.CheckLimits(&c));
    // Entries after the list in use are not checked.
    list.m_afFrequencyList[2] = 0.0f;
    // A zero in entry 2 leaves two entries in use, so the 10 in entry 3 is skipped.
    list.m_afFrequencyList[3] = 10.0f;
    EXPECT_TRUE(list.CheckLimits(&c));
}

} // namespace respsteptest
