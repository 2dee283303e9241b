/*
 * Tests the LBAL step, whose line holds a two-letter code, five terminals, a user offset and the
 * limits. Terminal E is written third, between the input and output pairs. The tests cover
 * writing, round trips, older one-letter lines, clearing of the unused one-sided limit, refused
 * lines, per-mode range checks, the English listing, and terminal order.
 */
#include "LBALTestObject.h"
#include "StepCases.h"
#include "StepTestHelpers.h"
#include "TestEnvironment.h"

#include <gtest/gtest.h>

namespace lbalsteptest {

using stepcases::Bound;
using steptest::Read;
using steptest::RoundTrip;

// The terminal fields read "1, 2, 5, 3, 4" because E, set to "5", is written between B and C.
const std::string kLine
    = "LBAL, VA, 1.0000, 1.0000k, M, 1, 2, 5, 3, 4, 0.0000, 40.000, 60.000, **********";

TEST(LBAL, WritesTheLineOfItsValues)
{
    CLBALTestObject step;
    step.m_strKeyword = "LBAL";
    step.m_cUserOffsetMode = 'A';
    step.m_fVoltage = 1;
    step.m_fFrequency = 1000;
    step.m_strTerminalA = "1";
    step.m_strTerminalB = "2";
    step.m_strTerminalC = "3";
    step.m_strTerminalD = "4";
    step.m_strTerminalE = "5";
    // The Limits are set as mode V, upper 60, lower 40, but the line writes lower before upper,
    // giving "40.000, 60.000".
    step.m_Limits = {'V', 60, 40, 0, 0, 0};
    EXPECT_EQ(steptest::Write(step), kLine);
}

TEST(LBAL, LinesRoundTrip)
{
    // A D line carries nominal and two deviations, while G and L lines carry one limit after the
    // user offset.
    const std::string lines[] = {
        kLine,
        "LBAL, DN, 500.00m, 20.000, S, A, B, E, C, D, 0.0000, 50.000, 01.50, 20.00, **********",
        "LBAL, GA, 5.0000, 3.0000M, L, T1, T2, T5, T3, T4, -2.5000, 40.000, **********",
        "LBAL, LZ, 1.0000, 1.0000k, M, 1, 2, 5, 3, 4, 0.0000, 100.00, **********",
    };
    for (const std::string &line : lines)
        EXPECT_EQ(RoundTrip("LBAL", line), line);
}

TEST(LBAL, OlderLinesReadWithoutUserOffsetAndGainIt)
{
    const std::string head = "LBAL, %, 1.0000, 1.0000k, M, 1, 2, 5, 3, 4, ";
    stepcases::ExpectOlderLinesGainUserOffset("LBAL",
                                              head,
                                              {{'V', "40.000, 60.000, "},
                                               {'D', "50.000, 01.50, 01.50, "},
                                               {'G', "40.000, "},
                                               {'L', "60.000, "}});
    // This older G line has no user offset and ends in a short star field. The single value
    // becomes lower, upper stays 0, and the user offset mode becomes 'N'.
    const auto lower = Read("LBAL", "LBAL, G, 1.0000, 1.0000k, M, 1, 2, 5, 3, 4, 40.000, ***");
    ASSERT_NE(lower, nullptr);
    const auto &lbal = static_cast<const CLBALTestObject &>(*lower);
    EXPECT_EQ(lbal.m_Limits.m_fLower, 40.0f);
    EXPECT_EQ(lbal.m_Limits.m_fUpper, 0.0f);
    EXPECT_EQ(lbal.m_fUserOffset, 0.0f);
    EXPECT_EQ(lbal.m_cUserOffsetMode, 'N');
}

TEST(LBAL, OneSidedModesClearTheOtherLimitWhateverTheStepHeld)
{
    // One step is reused for both reads. Upper 60 is left over from setup and lower 40 is set by
    // hand, so each read must clear a limit that already held a value.
    CLBALTestObject step;
    step.m_Limits = {'V', 60, 40, 0, 0, 0};
    ASSERT_TRUE(step.ReadLine("LBAL, GN, 1.0000, 1.0000k, M, 1, 2, 5, 3, 4, 0.0000, 30.000, **"));
    EXPECT_EQ(step.m_Limits.m_fLower, 30.0f);
    EXPECT_EQ(step.m_Limits.m_fUpper, 0.0f);
    step.m_Limits.m_fLower = 40;
    ASSERT_TRUE(step.ReadLine("LBAL, LN, 1.0000, 1.0000k, M, 1, 2, 5, 3, 4, 0.0000, 70.000, **"));
    EXPECT_EQ(step.m_Limits.m_fUpper, 70.0f);
    EXPECT_EQ(step.m_Limits.m_fLower, 0.0f);
}

TEST(LBAL, RefusedLines)
{
    const std::string tail
        = ", 1.0000, 1.0000k, M, 1, 2, 5, 3, 4, 0.0000, 40.000, 60.000, **********";
    // The faults are, in order: a three-letter code, an empty code, mode P, an older one-letter P
    // line, speed K, a seven-character terminal, the voltage "0.0010000", an empty terminal, a
    // missing star field, a line ending with no comma or stars, and an older V line with only one
    // limit.
    const std::string refused[] = {
        "LBAL, VAN" + tail,
        "LBAL, " + tail,
        "LBAL, PA" + tail,
        "LBAL, P, 1.0000, 1.0000k, M, 1, 2, 5, 3, 4, 40.000, 60.000, **********",
        "LBAL, VA, 1.0000, 1.0000k, K, 1, 2, 5, 3, 4, 0.0000, 40.000, 60.000, **********",
        "LBAL, VA, 1.0000, 1.0000k, M, 1, 2, 5555555, 3, 4, 0.0000, 40.000, 60.000, **********",
        "LBAL, VA, 0.0010000, 1.0000k, M, 1, 2, 5, 3, 4, 0.0000, 40.000, 60.000, **********",
        "LBAL, VA, 1.0000, 1.0000k, M, 1, 2, , 3, 4, 0.0000, 40.000, 60.000, **********",
        "LBAL, VA, 1.0000, 1.0000k, M, 1, 2, 5, 3, 4, 0.0000, 40.000, 60.000, ",
        "LBAL, VA, 1.0000, 1.0000k, M, 1, 2, 5, 3, 4, 0.0000, 40.000, 60.000",
        "LBAL, V, 1.0000, 1.0000k, M, 1, 2, 5, 3, 4, 40.000, **********",
    };
    for (const std::string &line : refused)
        EXPECT_EQ(Read("LBAL", line), nullptr) << line;
}

TEST(LBAL, RangeCheckAtAndPastEachBound)
{
    CLBALTestObject step;
    step.m_fVoltage = 1;
    step.m_fFrequency = 1000;
    // Nominal and deviations are set in range now, so the later D check moves one field at a time.
    step.m_Limits = {'V', 60, 40, 50, 1, 1};
    using B = Bound<CLBALTestObject>;
    const B lower{"lower", 159, [](CLBALTestObject &s, float v) { s.m_Limits.m_fLower = v; }};
    const B upper{"upper", 159, [](CLBALTestObject &s, float v) { s.m_Limits.m_fUpper = v; }};
    // In mode V, the checks cover voltage, frequency, user offset and both limits. Nominal and the
    // deviations are left to the D check below.
    stepcases::ExpectBounds(
        step,
        {B{"voltage", 157, [](CLBALTestObject &s, float v) { s.m_fVoltage = v; }},
         B{"frequency", 158, [](CLBALTestObject &s, float v) { s.m_fFrequency = v; }},
         B{"user offset", 161, [](CLBALTestObject &s, float v) { s.m_fUserOffset = v; }},
         lower,
         upper});
    step.m_Limits.m_cMode = 'D';
    stepcases::ExpectBounds(
        step,
        {B{"nominal", 159, [](CLBALTestObject &s, float v) { s.m_Limits.m_fNominal = v; }},
         B{"minus", 160, [](CLBALTestObject &s, float v) { s.m_Limits.m_fMinusDeviation = v; }},
         B{"plus", 160, [](CLBALTestObject &s, float v) { s.m_Limits.m_fPlusDeviation = v; }}});
    step.m_Limits.m_cMode = 'G';
    stepcases::ExpectBounds(step, {lower});
    step.m_Limits.m_cMode = 'L';
    stepcases::ExpectBounds(step, {upper});
}

TEST(LBAL, Listing)
{
    testenv::LoadEnglish();
    const auto step = Read("LBAL", kLine);
    ASSERT_NE(step, nullptr);
    // Index 99 lists as "100.". Terminal E gets its own line between the input and output terminal
    // lines.
    EXPECT_EQ(steptest::Listing(*step, 99),
              "100.\tLongitudinal Balance Test\n"
              "\tTest Voltage: 1.0000 V\n"
              "\tFrequency: 1.0000 kHz\n"
              "\tSpeed:  Medium\n"
              "\tHigh Input Terminal: 1\tLow Input Terminal: 2\n"
              "\tTerminal E: 5\n"
              "\tHigh Output Terminal: 3\tLow Output Terminal: 4\n"
              "\tUser Offset: 0.0000 dB\n"
              "\tLower Limit: 40.000 dB\tUpper Limit: 60.000 dB\n");
    EXPECT_EQ(steptest::Listing(CLBALTestObject()), "");
}

TEST(LBAL, TerminalsAndFrequency)
{
    const auto step = Read("LBAL", kLine);
    ASSERT_NE(step, nullptr);
    CStringArray terminals;
    step->GetTerminals(terminals);
    // GetTerminals follows line order, with E third. Only the input pair A and B counts as source
    // terminals.
    EXPECT_EQ(terminals, (CStringArray{"1", "2", "5", "3", "4"}));
    step->GetSourceTerminals(terminals);
    EXPECT_EQ(terminals, (CStringArray{"1", "2"}));
    EXPECT_EQ(step->GetFrequency(), 1000.0f);
    EXPECT_EQ(CLBALTestObject().m_cIntegration, 'M');
}

} // namespace lbalsteptest
