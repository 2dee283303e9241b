/*
 * Checks the VOC and VOCX voltage steps through the shared step-case helpers. Lines of each
 * accepted version are read and written back, read lines are compared member by member, and
 * malformed lines are refused. Listings are compared with expected English text, and each range
 * bound is probed just inside and just outside. Read builds a step from a keyword and a line, and
 * Write, Listing and CheckLimits then work on that step, so most tests start from a line that must
 * parse. VOC carries a four-letter code and a second level, while VOCX carries a three-letter code
 * without a source letter or second level; older two-letter codes of both are read with defaults
 * and written back in the current form.
 */
#include "StepCases.h"
#include "TestEnvironment.h"
#include "VOCTestObject.h"
#include "VOCXTestObject.h"

#include <gtest/gtest.h>

namespace voltagesteptest {

using namespace stepcases;
using steptest::Read;

// Each pair gives a line and the text it is expected to be written as; an empty second text marks
// a current line that is written back as read. Older lines gain the source letter V, the offset
// letter N, a second level of 0.0000 and a user offset of 0.0000, so "VOC, AV, 10.000, ..." comes
// back as "VOC, AVVN, 10.000, 0.0000, ...". A short trailing star field, as in the AL line, is
// written with ten stars.
TEST(VOC, LinesRoundTripOverEveryVersionAndLetter)
{
    ExpectRoundTrips(
        "VOC",
        {
            {"VOC, AVVN, 10.000, 0.0000, 1.0000k, M, 1, 2, 3, 4, 0.0000, 100.00, 120.00, +, "
             "**********",
             ""},
            {"VOC, DPCA, 10.000m, 50.000, 1.0000k, M, 1, 2, 3, 4, 500.00m, 110.00, -05.00, 05.00, "
             "X, "
             "**********",
             ""},
            {"VOC, RGVN, 5.0000, 0.0000, 50.000, S, A, B, C, D, 0.0000, 1.0000, -, **********", ""},
            {"VOC, ALVA, 5.0000, 0.0000, 50.000, L, A, B, C, D, -1.5000, 200.00, +, **********",
             ""},
            // Drive and polarity letters are taken as they come.
            {"VOC, AVQN, 5.0000, 1.0000, 50.000, S, A, B, C, D, 0.0000, 1.0000, 2.0000, ?, "
             "**********",
             ""},
            // Older lines: two-letter code, no second level and no user offset.
            {"VOC, AV, 10.000, 1.0000k, M, 1, 2, 3, 4, 100.00, 120.00, +, **********",
             "VOC, AVVN, 10.000, 0.0000, 1.0000k, M, 1, 2, 3, 4, 0.0000, 100.00, 120.00, +, "
             "**********"},
            {"VOC, DP, 10.000, 1.0000k, M, 1, 2, 3, 4, 110.00, 05.00, 05.00, X, **********",
             "VOC, DPVN, 10.000, 0.0000, 1.0000k, M, 1, 2, 3, 4, 0.0000, 110.00, -05.00, 05.00, X, "
             "**********"},
            {"VOC, RG, 10.000, 1.0000k, S, 1, 2, 3, 4, 100.00, -, **********",
             "VOC, RGVN, 10.000, 0.0000, 1.0000k, S, 1, 2, 3, 4, 0.0000, 100.00, -, **********"},
            {"VOC, AL, 10.000, 1.0000k, L, 1, 2, 3, 4, 120.00, +, **",
             "VOC, ALVN, 10.000, 0.0000, 1.0000k, L, 1, 2, 3, 4, 0.0000, 120.00, +, **********"},
            // Blanks after the commas are optional.
            {"VOC,AVVN,10.000,0.0000,1.0000k,M,1,2,3,4,0.0000,100.00,120.00,+,**********",
             "VOC, AVVN, 10.000, 0.0000, 1.0000k, M, 1, 2, 3, 4, 0.0000, 100.00, 120.00, +, "
             "**********"},
        });
}

// VOCX codes lack the source letter, so the older "AV" is read as measure A and limit mode V and
// is written back as "AVN", with a user offset of 0.0000 put before the limits.
TEST(VOCX, LinesRoundTripOverEveryVersionAndLetter)
{
    ExpectRoundTrips(
        "VOCX",
        {
            {"VOCX, AVN, 10.000, 1.0000k, M, 1, 2, 3, 4, 0.0000, 100.00, 120.00, +, **********",
             ""},
            {"VOCX, DPA, 10.000, 1.0000k, M, 1, 2, 3, 4, 500.00m, 110.00, -05.00, 05.00, X, "
             "**********",
             ""},
            {"VOCX, RGN, 5.0000, 50.000, S, A, B, C, D, 0.0000, 1.0000, -, **********", ""},
            {"VOCX, ALA, 5.0000, 50.000, L, A, B, C, D, -1.5000, 200.00, +, **********", ""},
            {"VOCX, AV, 10.000, 1.0000k, M, 1, 2, 3, 4, 100.00, 120.00, +, **********",
             "VOCX, AVN, 10.000, 1.0000k, M, 1, 2, 3, 4, 0.0000, 100.00, 120.00, +, **********"},
            {"VOCX, DP, 10.000, 1.0000k, M, 1, 2, 3, 4, 110.00, -05.00, 05.00, X, **********",
             "VOCX, DPN, 10.000, 1.0000k, M, 1, 2, 3, 4, 0.0000, 110.00, -05.00, 05.00, X, "
             "**********"},
            {"VOCX, RG, 10.000, 1.0000k, S, 1, 2, 3, 4, 100.00, -, **********",
             "VOCX, RGN, 10.000, 1.0000k, S, 1, 2, 3, 4, 0.0000, 100.00, -, **********"},
            {"VOCX, AL, 10.000, 1.0000k, L, 1, 2, 3, 4, 120.00, +, **********",
             "VOCX, ALN, 10.000, 1.0000k, L, 1, 2, 3, 4, 0.0000, 120.00, +, **********"},
        });
}

TEST(VOC, ReadsEachVersionIntoItsMembers)
{
    // The older DP line has no source or offset letter, so the reader fills in V and N and a
    // second level of 0; its tolerances, both given as 05.00, read as 5.
    const auto older
        = Read("VOC", "VOC, DP, 10.000, 1.0000k, M, 1, 2, 3, 4, 110.00, -05.00, 05.00, X, **");
    ASSERT_NE(older, nullptr);
    const auto &voc = static_cast<const CVOCTestObject &>(*older);
    EXPECT_EQ(voc.m_cUserOffsetMode, 'N');
    EXPECT_EQ(voc.m_cSourceType, 'V');
    EXPECT_EQ(voc.m_fSecondLevel, 0.0f);
    EXPECT_EQ(voc.m_fMinusTolerance, 5.0f);
    EXPECT_EQ(voc.m_fPlusTolerance, 5.0f);
    EXPECT_EQ(voc.m_cMeasureType, 'D');
    EXPECT_EQ(voc.m_cPolarity, 'X');

    // With the code DPCA the third letter C makes the first number a current, and the suffix m
    // scales it: 10.000m reads as 0.01, and the offset 500.00m, present because of the fourth
    // letter A, reads as 0.5.
    const auto current = Read("VOC",
                              "VOC, DPCA, 10.000m, 50.000, 1.0000k, M, 1, 2, 3, 4, 500.00m, "
                              "110.00, -05.00, 05.00, X, **");
    ASSERT_NE(current, nullptr);
    const auto &c = static_cast<const CVOCTestObject &>(*current);
    EXPECT_EQ(c.m_cSourceType, 'C');
    EXPECT_FLOAT_EQ(c.m_fLevel, 0.01f);
    EXPECT_EQ(c.m_fSecondLevel, 50.0f);
    EXPECT_FLOAT_EQ(c.m_fUserOffset, 0.5f);

    // The step has four terminals, and the first two of them are the source pair.
    CStringArray terminals;
    c.GetTerminals(terminals);
    EXPECT_EQ(terminals, (CStringArray{"1", "2", "3", "4"}));
    c.GetSourceTerminals(terminals);
    EXPECT_EQ(terminals, (CStringArray{"1", "2"}));
}

// A line sets only the limits its mode letter uses. Mode G reads its one value, 100, into the
// lower limit and leaves the preset upper limit 8 and nominal 9; mode P then reads 110 into the
// nominal with its tolerances and still leaves the lower limit at 100.
TEST(VOC, LimitsOfOtherModesKeepTheirValues)
{
    CVOCTestObject step;
    step.m_fLowerLimit = 7.0f;
    step.m_fUpperLimit = 8.0f;
    step.m_fNominal = 9.0f;
    ASSERT_TRUE(
        step.ReadLine("VOC, AGVN, 10.000, 0.0000, 1.0000k, M, 1, 2, 3, 4, 0.0000, 100.00, +, **"));
    EXPECT_EQ(step.m_fLowerLimit, 100.0f);
    EXPECT_EQ(step.m_fUpperLimit, 8.0f);
    EXPECT_EQ(step.m_fNominal, 9.0f);
    ASSERT_TRUE(step.ReadLine(
        "VOC, APVN, 10.000, 0.0000, 1.0000k, M, 1, 2, 3, 4, 0.0000, 110.00, 05.00, 05.00, +, **"));
    EXPECT_EQ(step.m_fLowerLimit, 100.0f);
    EXPECT_EQ(step.m_fNominal, 110.0f);
}

TEST(VOC, RefusedLines)
{
    // In order, the VOC lines fail on a three-letter code, a one-letter code, a lower-case measure
    // letter, measure B, limit modes K and D, speed X, a seven-character terminal, the
    // nine-character number 1234.5678, the tolerance -005.000, a blank before the comma of the
    // code or of a number, an empty last field, a current layout under an older code, and a VOCX
    // line.
    ExpectRefused(
        "VOC",
        {
            "VOC, AVV, 10.000, 0.0000, 1.0000k, M, 1, 2, 3, 4, 0.0000, 100.00, 120.00, +, "
            "**********",
            "VOC, A, 10.000, 1.0000k, M, 1, 2, 3, 4, 100.00, +, **********",
            "VOC, aVVN, 10.000, 0.0000, 1.0000k, M, 1, 2, 3, 4, 0.0000, 100.00, 120.00, +, "
            "**********",
            "VOC, BVVN, 10.000, 0.0000, 1.0000k, M, 1, 2, 3, 4, 0.0000, 100.00, 120.00, +, "
            "**********",
            "VOC, AKVN, 10.000, 0.0000, 1.0000k, M, 1, 2, 3, 4, 0.0000, 100.00, +, **********",
            "VOC, ADVN, 10.000, 0.0000, 1.0000k, M, 1, 2, 3, 4, 0.0000, 100.00, 05.00, 05.00, +, "
            "**",
            "VOC, AVVN, 10.000, 0.0000, 1.0000k, X, 1, 2, 3, 4, 0.0000, 100.00, 120.00, +, "
            "**********",
            "VOC, AVVN, 10.000, 0.0000, 1.0000k, M, 1234567, 2, 3, 4, 0.0000, 100.00, 120.00, +, "
            "**",
            "VOC, AVVN, 10.000, 0.0000, 1.0000k, M, 1, 2, 3, 4, 0.0000, 1234.5678, 120.00, +, **",
            "VOC, APVN, 10.000, 0.0000, 1.0000k, M, 1, 2, 3, 4, 0.0000, 110.00, -005.000, 05.00, "
            "+, **",
            "VOC, AVVN , 10.000, 0.0000, 1.0000k, M, 1, 2, 3, 4, 0.0000, 100.00, 120.00, +, "
            "**********",
            "VOC, AVVN, 10.000 , 0.0000, 1.0000k, M, 1, 2, 3, 4, 0.0000, 100.00, 120.00, +, "
            "**********",
            "VOC, AVVN, 10.000, 0.0000, 1.0000k, M, 1, 2, 3, 4, 0.0000, 100.00, 120.00, +, ",
            // A current line under an older code, and a VOCX line.
            "VOC, AV, 10.000, 0.0000, 1.0000k, M, 1, 2, 3, 4, 0.0000, 100.00, 120.00, +, "
            "**********",
            "VOCX, AVN, 10.000, 1.0000k, M, 1, 2, 3, 4, 0.0000, 100.00, 120.00, +, **********",
        });
    // VOCX refuses a code of VOC length, a one-letter code, measure Q, speed Q, a line without its
    // last field, and a VOC line.
    ExpectRefused(
        "VOCX",
        {
            "VOCX, AVVN, 10.000, 1.0000k, M, 1, 2, 3, 4, 0.0000, 100.00, 120.00, +, **********",
            "VOCX, A, 10.000, 1.0000k, M, 1, 2, 3, 4, 100.00, +, **********",
            "VOCX, QVN, 10.000, 1.0000k, M, 1, 2, 3, 4, 0.0000, 100.00, 120.00, +, **********",
            "VOCX, AVN, 10.000, 1.0000k, Q, 1, 2, 3, 4, 0.0000, 100.00, 120.00, +, **********",
            "VOCX, AVN, 10.000, 1.0000k, M, 1, 2, 3, 4, 0.0000, 100.00, 120.00, +",
            "VOC, AVVN, 10.000, 0.0000, 1.0000k, M, 1, 2, 3, 4, 0.0000, 100.00, 120.00, +, **",
        });
}

TEST(VOC, EmptyTerminalNamesAreWrittenAsAStarAndReadBack)
{
    // A star in a terminal field reads as an empty name, and writing puts the star back, so the
    // line survives unchanged.
    const std::string line
        = "VOC, APVN, 10.000, 0.0000, 1.0000k, M, *, *, 3, 4, 0.0000, 110.00, -05.00, "
          "05.00, +, **********";
    const auto step = Read("VOC", line);
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(static_cast<const CVOCTestObject &>(*step).m_strTerminal1, "");
    EXPECT_EQ(steptest::Write(*step), line);
}

TEST(VOCX, AnswersTestVoltageAndPolarityForTheSourceCheck)
{
    // Only the VOCX step answers these queries from its own fields: 10 V, polarity '-', a
    // frequency of 1.0000k read as 1000, and terminals 1 and 2 as the source pair. The VOC step,
    // whose first number may be a current, answers -1 and the character 0xFF instead.
    const auto vocx
        = Read("VOCX", "VOCX, AVN, 10.000, 1.0000k, M, 1, 2, 3, 4, 0.0000, 100.00, 120.00, -, **");
    const auto voc = Read(
        "VOC", "VOC, AVVN, 10.000, 0.0000, 1.0000k, M, 1, 2, 3, 4, 0.0000, 100.00, 120.00, -, **");
    ASSERT_TRUE(vocx && voc);
    EXPECT_EQ(vocx->GetTestVoltage(), 10.0f);
    EXPECT_EQ(vocx->GetPolarity(), '-');
    EXPECT_EQ(vocx->GetFrequency(), 1000.0f);
    CStringArray source;
    vocx->GetSourceTerminals(source);
    EXPECT_EQ(source, (CStringArray{"1", "2"}));
    EXPECT_EQ(voc->GetTestVoltage(), -1.0f);
    EXPECT_EQ(voc->GetPolarity(), static_cast<char>(0xFF));
}

TEST(VOC, Listing)
{
    testenv::LoadEnglish();
    // LoadEnglish sets the texts the listing is built from. Because the source letter is C, the
    // first level is listed as Test Current in mA and the second level as a Voltage Limit; measure
    // D lists as DC, speed M as Medium and polarity X as Not Checked.
    const auto voc = Read("VOC",
                          "VOC, DPCA, 10.000m, 50.000, 1.0000k, M, 1, 2, 3, 4, 500.00m, 110.00, "
                          "-05.00, 05.00, X, **");
    ASSERT_NE(voc, nullptr);
    EXPECT_EQ(steptest::Listing(*voc),
              "1.\tVoltage Test\n"
              "\tTest Current: 10.000 mA\n"
              "\tVoltage Limit: 50.000 V\n"
              "\tFrequency : 1.0000 kHz\n"
              "\tMeasurement:  DC\n"
              "\tSpeed:  Medium\n"
              "\tTerminals:\n"
              "\t  Source High: 1\tSource Low: 2\n"
              "\t  Measure High: 3\tMeasure Low: 4\n"
              "\tUser Offset: 500.00 mV\n"
              "\tNominal: 110.00 V\n"
              "\tMinus Tolerance: -05.00%\tPlus Tolerance: 05.00%\n"
              "\tPolarity: Not Checked\n");
    // A step made without a line lists nothing.
    EXPECT_EQ(steptest::Listing(CVOCTestObject()), "");
}

TEST(VOCX, Listing)
{
    testenv::LoadEnglish();
    const auto vocx
        = Read("VOCX", "VOCX, RVN, 10.000, 1.0000k, S, 1, 2, 3, 4, 0.0000, 100.00, 120.00, +, **");
    ASSERT_NE(vocx, nullptr);
    // The index passed is zero-based, so 9 lists as "10.". Measure R lists as Mean, speed S as
    // Short and polarity '+' as In Phase, and mode V lists both limits on one line.
    EXPECT_EQ(steptest::Listing(*vocx, 9),
              "10.\tVoltage Test (External Source)\n"
              "\tTest Voltage : 10.000 V\n"
              "\tFrequency : 1.0000 kHz\n"
              "\tMeasurement:  Mean\n"
              "\tSpeed:  Short\n"
              "\tTerminals:\n"
              "\t  Source High: 1\tSource Low: 2\n"
              "\t  Measure High: 3\tMeasure Low: 4\n"
              "\tUser Offset: 0.0000 V\n"
              "\tLower Limit: 100.00 V\tUpper Limit: 120.00 V\n"
              "\tPolarity: In Phase\n");

    // The limit lines by mode letter: the nominal for any letter but V, G and L.
    auto &step = static_cast<CVOCXTestObject &>(*vocx);
    // Each text is searched for inside the listing rather than matched whole, so only the limit
    // lines and their neighbours are compared. The mode Q listing shows the nominal and tolerances
    // at zero because the VOCX line set none of them.
    const std::pair<char, const char *> modes[] = {
        {'L', "\tUser Offset: 0.0000 V\n\tUpper Limit: 120.00 V\n\tPolarity"},
        {'G', "\tUser Offset: 0.0000 V\n\tLower Limit: 100.00 V\n\tPolarity"},
        {'Q',
         "\tUser Offset: 0.0000 V\n\tNominal: 0.0000 V\n\tMinus Tolerance: -00.00%\tPlus "
         "Tolerance: 00.00%\n"},
    };
    for (const auto &[mode, text] : modes) {
        step.m_cLimitMode = mode;
        EXPECT_NE(steptest::Listing(step).find(text), std::string::npos) << mode;
    }
    // Polarity '-' lists as Inverted.
    step.m_cPolarity = '-';
    EXPECT_NE(steptest::Listing(step).find("\tPolarity: Inverted\n"), std::string::npos);
}

TEST(VOC, RangeCheckAtAndPastEachBound)
{
    const auto read = Read(
        "VOC", "VOC, AVVN, 10.000, 0.0000, 1.0000k, M, 1, 2, 3, 4, 0.0000, 100.00, 120.00, +, **");
    ASSERT_NE(read, nullptr);
    using S = CVOCTestObject;
    const S &voltage = static_cast<const S &>(*read);
    // With a voltage drive the level runs from 1 to 270 and the frequency from 20 to 1500. The
    // lower limit starts at 1e-4, the upper limit goes up to 650 for measure A, and the offset
    // stays within 270 either way.
    ExpectRangeCases<S>(voltage,
                        {
                            {&S::m_fLevel, 1.0f, true},
                            {&S::m_fLevel, 0.99f, false},
                            {&S::m_fLevel, 270.0f, true},
                            {&S::m_fLevel, 270.5f, false},
                            {&S::m_fSecondLevel, 5000.0f, true}, // not a current drive
                            {&S::m_fFrequency, 20.0f, true},
                            {&S::m_fFrequency, 19.9f, false},
                            {&S::m_fFrequency, 1500.0f, true},
                            {&S::m_fFrequency, 1501.0f, false},
                            {&S::m_fLowerLimit, 1e-4f, true},
                            {&S::m_fLowerLimit, 0.9e-4f, false},
                            {&S::m_fUpperLimit, 650.0f, true},
                            {&S::m_fUpperLimit, 800.0f, false},
                            {&S::m_fNominal, 800.0f, true}, // not used in mode V
                            {&S::m_fUserOffset, 270.0f, true},
                            {&S::m_fUserOffset, -270.5f, false},
                        });

    // A current drive: the level in amperes, the second level in volts.
    S current = voltage;
    // For a current drive the level bounds become 0.01 to 2, and the second level passes at 270
    // but fails at 0.5.
    current.m_cSourceType = 'C';
    current.m_fLevel = 0.5f;
    current.m_fSecondLevel = 50.0f;
    ExpectRangeCases<S>(current,
                        {
                            {&S::m_fLevel, 0.01f, true},
                            {&S::m_fLevel, 0.0099f, false},
                            {&S::m_fLevel, 2.0f, true},
                            {&S::m_fLevel, 2.01f, false},
                            {&S::m_fSecondLevel, 270.0f, true},
                            {&S::m_fSecondLevel, 0.5f, false},
                        });
    // Any other drive letter is checked as a voltage drive.
    S odd = voltage;
    // A level of 100 lies inside the 1 to 270 voltage bounds but far above the current bound of 2,
    // so the pass shows which set of bounds is applied.
    odd.m_cSourceType = 'Q';
    odd.m_fLevel = 100.0f;
    steptest::DefaultContainer c;
    EXPECT_TRUE(odd.CheckLimits(&c));

    // Each measurement type has its limits pair, as the window holds them:
    // 'A' and 'R' up to 650 V, 'D' up to 900 V.
    for (const auto &[type, max] :
         {std::pair('A', 650.0f), std::pair('D', 900.0f), std::pair('R', 650.0f)}) {
        // Each copy differs only in its measure letter, so the upper limit alone decides, just at
        // max and just past it as written.
        S typed = voltage;
        typed.m_cMeasureType = type;
        ExpectRangeCases<S>(typed,
                            {{&S::m_fUpperLimit, max, true},
                             {&S::m_fUpperLimit, steptest::WrittenPast(max, true), false}});
    }

    // The tolerances are not checked for their own size (a negative one,
    // one past 99.99), only for the limits they give.
    S nominal = voltage;
    // In mode P the limits come from the nominal and tolerances. A nominal of 260 passes with a
    // plus tolerance of 150 while 800 fails, an upper limit of 800 is ignored, and a minus
    // tolerance of 100 is refused.
    nominal.m_cLimitMode = 'P';
    nominal.m_cMeasureType = 'D';
    nominal.m_fNominal = 110.0f;
    nominal.m_fMinusTolerance = -3.0f;
    nominal.m_fPlusTolerance = 150.0f;
    ExpectRangeCases<S>(nominal,
                        {
                            {&S::m_fNominal, 260.0f, true},
                            {&S::m_fNominal, 800.0f, false},
                            {&S::m_fUpperLimit, 800.0f, true},
                            {&S::m_fMinusTolerance, 100.0f, false},
                        });
    // With both tolerances at 0, a nominal of 650 passes under measure D.
    nominal.m_fMinusTolerance = nominal.m_fPlusTolerance = 0.0f;
    ExpectRangeCases<S>(nominal, {{&S::m_fNominal, 650.0f, true}});
    S other = voltage;
    // Mode Q uses no upper limit, so 800 set in it does not fail the check.
    other.m_cLimitMode = 'Q';
    other.m_fUpperLimit = 800.0f;
    EXPECT_TRUE(other.CheckLimits(&c));
}

TEST(VOCX, RangeCheckAtAndPastEachBound)
{
    // The VOCX bounds are wider: the level runs from 0.001 to 600, the frequency goes up to 1e6
    // (1000100 fails), and the offset stays within 900 either way (901 fails). In mode L only the
    // upper limit, up to 650, is checked.
    const auto read
        = Read("VOCX", "VOCX, ALN, 10.000, 1.0000k, M, 1, 2, 3, 4, 0.0000, 120.00, +, **");
    ASSERT_NE(read, nullptr);
    using S = CVOCXTestObject;
    ExpectRangeCases<S>(static_cast<const S &>(*read),
                        {
                            {&S::m_fLevel, 0.001f, true},
                            {&S::m_fLevel, 0.00099f, false},
                            {&S::m_fLevel, 600.0f, true},
                            {&S::m_fLevel, 600.5f, false},
                            {&S::m_fFrequency, 1e6f, true},
                            {&S::m_fFrequency, 1000100.0f, false},
                            {&S::m_fUpperLimit, 650.0f, true},
                            {&S::m_fUpperLimit, 800.0f, false},
                            {&S::m_fLowerLimit, 800.0f, true}, // not used in mode L
                            {&S::m_fUserOffset, -900.0f, true},
                            {&S::m_fUserOffset, 901.0f, false},
                        });
}

} // namespace voltagesteptest
