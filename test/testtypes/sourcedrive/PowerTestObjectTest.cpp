/*
 * Tests the two power steps. The WATT code carries a limit mode, a source letter V or C and an
 * offset letter; the WATX code carries only a limit mode and an offset letter. The cases cover
 * round-trips from older layouts, which fields reading clears, refused lines, "*" terminals, the
 * test voltage that only WATX reports, the listings, and range checks under each limit mode and
 * source letter.
 */
#include "StepCases.h"
#include "TestEnvironment.h"
#include "WATTTestObject.h"
#include "WATXTestObject.h"

#include <gtest/gtest.h>

namespace powersteptest {

using namespace stepcases;
using steptest::Read;

// kWatt holds code VVN, level 10, second level 0, frequency 1k, speed M, two terminals, offset 0,
// lower limit 1 and upper limit 5.
const std::string kWatt
    = "WATT, VVN, 10.000, 0.0000, 1.0000k, M, 1, 2, 0.0000, 1.0000, 5.0000, **********";
// WATX has no second level field, so its level directly precedes the frequency.
const std::string kWatx = "WATX, VN, 10.000, 1.0000k, M, 1, 2, 0.0000, 1.0000, 5.0000, **********";

TEST(WATT, LinesRoundTripOverEveryVersionAndLetter)
{
    // An older line gains source letter V, offset letter N and 0.0000 for the second level and the
    // offset. Mode L lines carry a single limit, the upper one, as in the old "5.0000" line and
    // the LCA line, whose current source has a level of 100m and a second level of 20.
    ExpectRoundTrips(
        "WATT",
        {
            {kWatt, ""},
            {"WATT, LCA, 100.00m, 20.000, 50.000, S, 1, 2, 10.000m, 2.5000, **********", ""},
            {"WATT, VQN, 10.000, 3.0000, 1.0000k, L, HI, LO, 0.0000, 1.0000, 5.0000, **********",
             ""},
            // The oldest line: the limit mode alone as code, no second level, no user offset.
            {"WATT, V, 10.000, 1.0000k, M, 1, 2, 1.0000, 5.0000, **********", kWatt},
            {"WATT, L, 10.000, 1.0000k, L, 1, 2, 5.0000, **********",
             "WATT, LVN, 10.000, 0.0000, 1.0000k, L, 1, 2, 0.0000, 5.0000, **********"},
            // Blanks are accepted before the commas as well as after them.
            {"WATT, VVN , 10.000 , 0.0000, 1.0000k , M , 1 , 2 , 0.0000 , 1.0000 , 5.0000 , "
             "**********",
             kWatt},
            {"WATT,VVN,10.000,0.0000,1.0000k,M,1,2,0.0000,1.0000,5.0000,**********", kWatt},
            // A newest code ending in 'E' selects the oldest layout, keeping its drive letter.
            {"WATT, VCE, 10.000, 1.0000k, M, 1, 2, 1.0000, 5.0000, **********",
             "WATT, VCN, 10.000, 0.0000, 1.0000k, M, 1, 2, 0.0000, 1.0000, 5.0000, **********"},
        });
}

TEST(WATX, LinesRoundTripOverEveryVersionAndLetter)
{
    // A WATX line in the old one-letter layout is written back with N and a zero offset inserted
    // before its limits.
    ExpectRoundTrips("WATX",
                     {
                         {kWatx, ""},
                         {"WATX, LA, 10.000, 50.000, S, 1, 2, 10.000m, 2.5000, **********", ""},
                         {"WATX, V, 10.000, 1.0000k, M, 1, 2, 1.0000, 5.0000, **********", kWatx},
                         {"WATX, L, 10.000, 1.0000k, L, 1, 2, 5.0000, **********",
                          "WATX, LN, 10.000, 1.0000k, L, 1, 2, 0.0000, 5.0000, **********"},
                     });
}

TEST(WATT, ReadingClearsTheLimitsFirst)
{
    // The preset lower limit and second level show that the reader zeroes fields the line does not
    // carry, instead of keeping their old values; the missing letters become N and V.
    CWATTTestObject step;
    step.m_fLowerLimit = 3.0f;
    step.m_fSecondLevel = 4.0f;
    ASSERT_TRUE(step.ReadLine("WATT, L, 10.000, 1.0000k, L, 1, 2, 5.0000, **********"));
    EXPECT_EQ(step.m_fLowerLimit, 0.0f);
    EXPECT_EQ(step.m_fSecondLevel, 0.0f);
    EXPECT_EQ(step.m_cUserOffsetMode, 'N');
    EXPECT_EQ(step.m_cSourceType, 'V');

    CWATXTestObject watx;
    watx.m_fLowerLimit = 3.0f;
    // This mode-L line has no lower limit, so the preset 3 is cleared, and 10.000m gives an offset
    // of 0.01.
    ASSERT_TRUE(watx.ReadLine("WATX, LA, 10.000, 50.000, S, 1, 2, 10.000m, 2.5000, **********"));
    EXPECT_EQ(watx.m_fLowerLimit, 0.0f);
    EXPECT_FLOAT_EQ(watx.m_fUserOffset, 0.01f);
}

TEST(WATT, RefusedLines)
{
    // Refused WATT lines: a two-letter code, a four-letter code, limit mode P, mode G even with
    // one limit, speed X, a seven-character terminal, a limit of 1234.5678, no terminator, and a
    // WATX line.
    ExpectRefused(
        "WATT",
        {
            "WATT, VV, 10.000, 0.0000, 1.0000k, M, 1, 2, 0.0000, 1.0000, 5.0000, **********",
            "WATT, VVNN, 10.000, 0.0000, 1.0000k, M, 1, 2, 0.0000, 1.0000, 5.0000, **********",
            "WATT, PVN, 10.000, 0.0000, 1.0000k, M, 1, 2, 0.0000, 1.0000, 5.0000, **********",
            "WATT, GVN, 10.000, 0.0000, 1.0000k, M, 1, 2, 0.0000, 1.0000, **********",
            "WATT, VVN, 10.000, 0.0000, 1.0000k, X, 1, 2, 0.0000, 1.0000, 5.0000, **********",
            "WATT, VVN, 10.000, 0.0000, 1.0000k, M, 1234567, 2, 0.0000, 1.0000, 5.0000, **********",
            "WATT, VVN, 10.000, 0.0000, 1.0000k, M, 1, 2, 0.0000, 1234.5678, 5.0000, **********",
            "WATT, VVN, 10.000, 0.0000, 1.0000k, M, 1, 2, 0.0000, 1.0000, 5.0000, ",
            // The fields of the newest layout under a code ending in 'E'.
            "WATT, VVE, 10.000, 0.0000, 1.0000k, M, 1, 2, 0.0000, 1.0000, 5.0000, **********",
            "WATX, VN, 10.000, 1.0000k, M, 1, 2, 0.0000, 1.0000, 5.0000, **********",
        });
    // Refused WATX lines: a three-letter code, mode P, speed Q, a blank before a comma, and no
    // terminator.
    ExpectRefused("WATX",
                  {
                      "WATX, VVN, 10.000, 1.0000k, M, 1, 2, 0.0000, 1.0000, 5.0000, **********",
                      "WATX, PN, 10.000, 1.0000k, M, 1, 2, 0.0000, 1.0000, 5.0000, **********",
                      "WATX, VN, 10.000, 1.0000k, Q, 1, 2, 0.0000, 1.0000, 5.0000, **********",
                      // Unlike WATT, no blank before a comma.
                      "WATX, VN, 10.000 , 1.0000k, M, 1, 2, 0.0000, 1.0000, 5.0000, **********",
                      "WATX, VN, 10.000, 1.0000k, M, 1, 2, 0.0000, 1.0000, 5.0000",
                  });
}

TEST(WATT, EmptyTerminalNamesAreWrittenAsAStarAndReadBack)
{
    // The "*" terminals read as empty names and are written back as "*".
    const std::string line = "WATX, LN, 10.000, 1.0000k, L, *, *, 0.0000, 5.0000, **********";
    const auto step = Read("WATX", line);
    ASSERT_NE(step, nullptr);
    CStringArray terminals;
    step->GetTerminals(terminals);
    EXPECT_EQ(terminals, (CStringArray{"", ""}));
    EXPECT_EQ(steptest::Write(*step), line);
}

TEST(WATX, AnswersTheTestVoltageForTheSourceCheck)
{
    const auto watx = Read("WATX", kWatx);
    const auto watt = Read("WATT", kWatt);
    ASSERT_TRUE(watx && watt);
    // WATX reports its level as the test voltage along with its frequency, while WATT answers -1;
    // the WATX source terminals are its high and low terminals.
    EXPECT_EQ(watx->GetTestVoltage(), 10.0f);
    EXPECT_EQ(watx->GetFrequency(), 1000.0f);
    EXPECT_EQ(watt->GetTestVoltage(), -1.0f);
    CStringArray source;
    watx->GetSourceTerminals(source);
    EXPECT_EQ(source, (CStringArray{"1", "2"}));
}

TEST(WATT, Listing)
{
    testenv::LoadEnglish();
    const auto watt
        = Read("WATT", "WATT, LCA, 100.00m, 20.000, 50.000, S, 1, 2, 10.000m, 2.5000, **");
    ASSERT_NE(watt, nullptr);
    // With source C, the level is listed in mA as the test current and the second level as a
    // voltage limit; mode L lists only the upper limit, and the offset is shown in mW.
    EXPECT_EQ(steptest::Listing(*watt),
              "1.\tPower Test\n"
              "\tTest Current: 100.00 mA\n"
              "\tVoltage Limit: 20.000 V\n"
              "\tFrequency : 50.000 Hz\n"
              "\tSpeed:  Short\n"
              "\tHigh Terminal: 1\tLow Terminal: 2\n"
              "\tUser Offset: 10.000 mW\n"
              "\tUpper Limit: 2.5000 W\n");
    const auto voltage = Read("WATT", kWatt);
    ASSERT_NE(voltage, nullptr);
    // The first 38 characters are the 14 of the title line plus the 24 of the test voltage line,
    // which is shown for source V.
    EXPECT_EQ(steptest::Listing(*voltage).substr(0, 38),
              "1.\tPower Test\n\tTest Voltage: 10.000 V\n");
    EXPECT_EQ(steptest::Listing(CWATTTestObject()), "");
}

TEST(WATX, Listing)
{
    testenv::LoadEnglish();
    const auto watx = Read("WATX", kWatx);
    ASSERT_NE(watx, nullptr);
    // Index 1 gives the heading "2.", and the WATX labels carry a blank before their colons.
    EXPECT_EQ(steptest::Listing(*watx, 1),
              "2.\tPower Test (External Source)\n"
              "\tTest Voltage : 10.000 V\n"
              "\tFrequency : 1.0000 kHz\n"
              "\tSpeed:  Medium\n"
              "\tHigh Terminal: 1\tLow Terminal: 2\n"
              "\tUser Offset: 0.0000 W\n"
              "\tLower Limit: 1.0000 W\tUpper Limit: 5.0000 W\n");
}

TEST(WATT, RangeCheckAtAndPastEachBound)
{
    const auto read = Read("WATT", kWatt);
    ASSERT_NE(read, nullptr);
    using S = CWATTTestObject;
    const S &voltage = static_cast<const S &>(*read);
    // With a voltage source: level 1 to 270, frequency 20 to 1500, lower limit from 0.001, upper
    // limit up to 40, and an offset of -40 passes while 40.5 fails; a lower limit above the upper
    // limit still passes.
    ExpectRangeCases<S>(voltage,
                        {
                            {&S::m_fLevel, 1.0f, true},
                            {&S::m_fLevel, 0.99f, false},
                            {&S::m_fLevel, 270.0f, true},
                            {&S::m_fLevel, 270.5f, false},
                            {&S::m_fFrequency, 20.0f, true},
                            {&S::m_fFrequency, 19.9f, false},
                            {&S::m_fFrequency, 1500.0f, true},
                            {&S::m_fFrequency, 1501.0f, false},
                            {&S::m_fLowerLimit, 0.001f, true},
                            {&S::m_fLowerLimit, 0.00099f, false},
                            {&S::m_fLowerLimit, 40.0f, true}, // above the upper limit
                            {&S::m_fUpperLimit, 40.0f, true},
                            {&S::m_fUpperLimit, 40.5f, false},
                            {&S::m_fUserOffset, -40.0f, true},
                            {&S::m_fUserOffset, 40.5f, false},
                        });
    S upperOnly = voltage;
    // In mode L the lower limit is not checked, so 100 passes, while the upper limit keeps its
    // bound of 40.
    upperOnly.m_cLimitMode = 'L';
    ExpectRangeCases<S>(upperOnly,
                        {
                            {&S::m_fLowerLimit, 100.0f, true},
                            {&S::m_fUpperLimit, 40.5f, false},
                        });
    S current = voltage;
    // With source C the level range is 0.01 to 2; a second level of 1 passes and 270.5 fails.
    current.m_cSourceType = 'C';
    current.m_fLevel = 0.5f;
    current.m_fSecondLevel = 20.0f;
    ExpectRangeCases<S>(current,
                        {
                            {&S::m_fLevel, 0.01f, true},
                            {&S::m_fLevel, 0.0099f, false},
                            {&S::m_fLevel, 2.0f, true},
                            {&S::m_fLevel, 2.1f, false},
                            {&S::m_fSecondLevel, 1.0f, true},
                            {&S::m_fSecondLevel, 270.5f, false},
                        });
}

TEST(WATX, RangeCheckAtAndPastEachBound)
{
    const auto read = Read("WATX", kWatx);
    ASSERT_NE(read, nullptr);
    using S = CWATXTestObject;
    // WATX bounds: level up to 600, a frequency of 1e6 passes and 19 fails, limits go up to 10000
    // with a lower limit of 0.0009 failing, and an offset of 10000 passes while -10001 fails.
    ExpectRangeCases<S>(static_cast<const S &>(*read),
                        {
                            {&S::m_fLevel, 0.001f, true},
                            {&S::m_fLevel, 600.0f, true},
                            {&S::m_fLevel, 600.5f, false},
                            {&S::m_fFrequency, 1e6f, true},
                            {&S::m_fFrequency, 19.0f, false},
                            {&S::m_fUpperLimit, 10000.0f, true},
                            {&S::m_fUpperLimit, 10001.0f, false},
                            {&S::m_fLowerLimit, 0.0009f, false},
                            {&S::m_fUserOffset, 10000.0f, true},
                            {&S::m_fUserOffset, -10001.0f, false},
                        });
}

} // namespace powersteptest
