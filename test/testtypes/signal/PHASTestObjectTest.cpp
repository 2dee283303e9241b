/*
 * Tests the PHAS step, whose six terminals are held in one array and whose limits are in degrees.
 * The tests cover writing, round trips, older one-letter lines gaining a zero user offset, refused
 * lines, range checks, listing, and terminals. Only V and D lines are accepted by Read, yet the
 * range check for mode L runs the same deviation checks as D.
 */
#include "PHASTestObject.h"
#include "StepCases.h"
#include "StepTestHelpers.h"
#include "TestEnvironment.h"

#include <gtest/gtest.h>

namespace phassteptest {

using stepcases::Bound;
using steptest::Read;
using steptest::RoundTrip;

// DA with user offset 0, nominal -90, and minus and plus deviations of 5, written as "05.00".
const std::string kLine
    = "PHAS, DA, 1.0000, 1.0000k, M, 1, 2, 3, 4, 5, 6, 0.0000, -90.000, 05.00, 05.00, "
      "**********";

TEST(PHAS, WritesTheLineOfItsValues)
{
    CPHASTestObject step;
    step.m_strKeyword = "PHAS";
    step.m_cUserOffsetMode = 'A';
    step.m_fVoltage = 1;
    step.m_fFrequency = 1000;
    // The array holds the six terminals in line order: source, primary and secondary pairs.
    step.m_strTerminals = {"1", "2", "3", "4", "5", "6"};
    step.m_Limits = {'D', 0, 0, -90, 5, 5};
    EXPECT_EQ(steptest::Write(step), kLine);
}

TEST(PHAS, LinesRoundTrip)
{
    // The VZ line shows that V lines take two limits, here 10 and 20, after the user offset.
    const std::string lines[] = {
        kLine,
        "PHAS, VN, 500.00m, 20.000, S, A, B, C, D, E, F, 0.0000, -360.00, 360.00, **********",
        "PHAS, VZ, 5.0000, 3.0000M, L, P1, P2, R1, R2, M1, M2, 0.0000, 10.000, 20.000, **********",
        "PHAS, DN, 1.0000, 1.0000k, S, 1, 2, 3, 4, 5, 6, 0.0000, 45.000, 00.00, 90.00, **********",
    };
    for (const std::string &line : lines)
        EXPECT_EQ(RoundTrip("PHAS", line), line);
}

TEST(PHAS, OlderLinesReadWithoutUserOffsetAndGainIt)
{
    // An older one-letter line gains the letter N and a "0.0000" user offset field when written
    // again. Its single '*' comes back as ten stars.
    EXPECT_EQ(
        RoundTrip("PHAS", "PHAS, V, 1.0000, 1.0000k, M, 1, 2, 3, 4, 5, 6, -10.000, 10.000, *"),
        "PHAS, VN, 1.0000, 1.0000k, M, 1, 2, 3, 4, 5, 6, 0.0000, -10.000, 10.000, **********");
    EXPECT_EQ(RoundTrip("PHAS",
                        "PHAS, D, 1.0000, 1.0000k, M, 1, 2, 3, 4, 5, 6, -90.000, 05.00, 02.50, *"),
              "PHAS, DN, 1.0000, 1.0000k, M, 1, 2, 3, 4, 5, 6, 0.0000, -90.000, 05.00, 02.50, "
              "**********");
}

TEST(PHAS, RefusedLines)
{
    const std::string tail
        = ", 1.0000, 1.0000k, M, 1, 2, 3, 4, 5, 6, 0.0000, -10.000, 10.000, **********";
    // The faults are, in order: a three-letter code, an empty code, modes P, G and L, speed Z, a
    // seven-character terminal, an over-long value, an empty terminal, a missing star field, and a
    // D line with only two limit values.
    const std::string refused[] = {
        "PHAS, VNN" + tail,
        "PHAS, " + tail,
        "PHAS, PN" + tail,
        "PHAS, GN" + tail,
        "PHAS, LN" + tail,
        "PHAS, VN, 1.0000, 1.0000k, Z, 1, 2, 3, 4, 5, 6, 0.0000, -10.000, 10.000, **********",
        "PHAS, VN, 1.0000, 1.0000k, M, 1, 2, 3, 4, 5, 6666666, 0.0000, -10.000, 10.000, **********",
        "PHAS, VN, 1.0000, 1.0000k, M, 1, 2, 3, 4, 5, 6, 0.0000, -10.000, 10.000000, **********",
        "PHAS, VN, 1.0000, 1.0000k, M, 1, 2, 3, , 5, 6, 0.0000, -10.000, 10.000, **********",
        "PHAS, VN, 1.0000, 1.0000k, M, 1, 2, 3, 4, 5, 6, 0.0000, -10.000, 10.000, ",
        "PHAS, DN, 1.0000, 1.0000k, M, 1, 2, 3, 4, 5, 6, 0.0000, -10.000, 10.000, **********",
    };
    for (const std::string &line : refused)
        EXPECT_EQ(Read("PHAS", line), nullptr) << line;
}

TEST(PHAS, RangeCheckAtAndPastEachBound)
{
    CPHASTestObject step;
    step.m_fVoltage = 1;
    step.m_fFrequency = 1000;
    // Limits are upper 10, lower -10, nominal -90 and deviations 5, all in range, so each check
    // moves only its own field.
    step.m_Limits = {'V', 10, -10, -90, 5, 5};
    using B = Bound<CPHASTestObject>;
    stepcases::ExpectBounds(
        step,
        {B{"voltage", 176, [](CPHASTestObject &s, float v) { s.m_fVoltage = v; }},
         B{"frequency", 177, [](CPHASTestObject &s, float v) { s.m_fFrequency = v; }},
         B{"user offset", 180, [](CPHASTestObject &s, float v) { s.m_fUserOffset = v; }},
         B{"lower", 178, [](CPHASTestObject &s, float v) { s.m_Limits.m_fLower = v; }},
         B{"upper", 178, [](CPHASTestObject &s, float v) { s.m_Limits.m_fUpper = v; }}});
    // The deviation checks are kept in one list so the same checks run for both D and L.
    const std::initializer_list<B> deviationBounds
        = {B{"nominal", 178, [](CPHASTestObject &s, float v) { s.m_Limits.m_fNominal = v; }},
           B{"minus", 179, [](CPHASTestObject &s, float v) { s.m_Limits.m_fMinusDeviation = v; }},
           B{"plus", 179, [](CPHASTestObject &s, float v) { s.m_Limits.m_fPlusDeviation = v; }}};
    step.m_Limits.m_cMode = 'D';
    stepcases::ExpectBounds(step, deviationBounds);
    step.m_Limits.m_cMode = 'L';
    stepcases::ExpectBounds(step, deviationBounds);
}

TEST(PHAS, Listing)
{
    testenv::LoadEnglish();
    const auto step = Read("PHAS", kLine);
    ASSERT_NE(step, nullptr);
    // The user offset, nominal and deviations all list in degrees. The 5 deviations list as
    // -5.0000 and 5.0000 with no space before the unit.
    EXPECT_EQ(steptest::Listing(*step),
              "1.\tPhase Test\n"
              "\tTest Voltage: 1.0000 V\n"
              "\tFrequency: 1.0000 kHz\n"
              "\tSpeed:  Medium\n"
              "\tTerminals:\n"
              "\t  Source High: 1\tSource Low: 2\n"
              "\t  Primary High: 3\tPrimary Low: 4\n"
              "\t  Secondary High: 5\tSecondary Low: 6\n"
              "\tUser Offset: 0.0000 \xB0\n"
              "\tNominal: -90.000 \xB0\n"
              "\tMinus Tolerance: -5.0000\xB0\tPlus Tolerance: 5.0000\xB0\n");
    EXPECT_EQ(steptest::Listing(CPHASTestObject()), "");
    // A V line lists both limits on one final line.
    stepcases::ExpectListingTail(
        "PHAS",
        "PHAS, VN, 1.0000, 1.0000k, M, 1, 2, 3, 4, 5, 6, 0.0000, -10.000, 10.000, **",
        "\tLower Limit: -10.000 \xB0\tUpper Limit: 10.000 \xB0\n");
}

TEST(PHAS, TerminalsAndFrequency)
{
    const auto step = Read("PHAS", kLine);
    ASSERT_NE(step, nullptr);
    CStringArray terminals;
    step->GetTerminals(terminals);
    EXPECT_EQ(terminals, (CStringArray{"1", "2", "3", "4", "5", "6"}));
    step->GetSourceTerminals(terminals);
    // Only the first pair of terminals, source high and low, counts as source terminals.
    EXPECT_EQ(terminals, (CStringArray{"1", "2"}));
    EXPECT_EQ(step->GetFrequency(), 1000.0f);
    EXPECT_EQ(CPHASTestObject().m_cIntegration, 'M');
}

} // namespace phassteptest
