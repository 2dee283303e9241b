/*
 * Tests the ILOS step, whose line holds a two-letter code (limit mode then user offset mode), four
 * terminals, two resistances, a user offset and the limits. The tests cover writing from fields
 * and round-tripping lines. They also cover accepting older one-letter lines that have no user
 * offset, refusing malformed lines, range-checking each value per mode, English listing, and
 * terminal reporting.
 */
#include "ILOSTestObject.h"
#include "StepCases.h"
#include "StepTestHelpers.h"
#include "TestEnvironment.h"

#include <gtest/gtest.h>

namespace ilossteptest {

using stepcases::Bound;
using steptest::Read;
using steptest::RoundTrip;

// DA means mode D with user offset mode A. It is followed by user offset 0, nominal -3, and minus
// and plus deviations of 0.5 each, written as "00.50".
const std::string kLine
    = "ILOS, DA, 1.0000, 1.0000k, M, 1, 2, 3, 4, 600.00, 600.00, 0.0000, -3.0000, "
      "00.50, 00.50, **********";

TEST(ILOS, WritesTheLineOfItsValues)
{
    CILOSTestObject step;
    step.m_strKeyword = "ILOS";
    step.m_cUserOffsetMode = 'A';
    step.m_fVoltage = 1;
    step.m_fFrequency = 1000;
    step.m_strTerminalA = "1";
    step.m_strTerminalB = "2";
    step.m_strTerminalC = "3";
    step.m_strTerminalD = "4";
    step.m_fFirstResistance = 600;
    step.m_fSecondResistance = 600;
    // The fields are mode, upper, lower, nominal, minus and plus. Mode D writes only nominal and
    // the two deviations, so upper and lower are left at 0.
    step.m_Limits = {'D', 0, 0, -3, 0.5f, 0.5f};
    EXPECT_EQ(steptest::Write(step), kLine);
}

// Second letters N, A and Z all survive the round trip. The resistances 0.001 and 1000000 are
// written with the suffixes m and M.
TEST(ILOS, LinesRoundTrip)
{
    const std::string lines[] = {
        kLine,
        "ILOS, VN, 500.00m, 20.000, S, A, B, C, D, 1.0000m, 1.0000M, 0.0000, -100.00, 100.00, "
        "**********",
        "ILOS, GA, 5.0000, 3.0000M, L, T1, T2, T3, T4, 50.000, 75.000, -1.5000, -20.000, "
        "**********",
        "ILOS, LZ, 1.0000, 1.0000k, M, 1, 2, 3, 4, 600.00, 600.00, 0.0000, 10.000, **********",
    };
    for (const std::string &line : lines)
        EXPECT_EQ(RoundTrip("ILOS", line), line);
}

// Each pair gives a mode letter for the '%' in head, plus the limit fields an older line carries
// for that mode, with no user offset field before them.
TEST(ILOS, OlderLinesReadWithoutUserOffsetAndGainIt)
{
    const std::string head = "ILOS, %, 1.0000, 1.0000k, M, 1, 2, 3, 4, 600.00, 600.00, ";
    stepcases::ExpectOlderLinesGainUserOffset("ILOS",
                                              head,
                                              {{'V', "-10.000, 10.000, "},
                                               {'D', "-3.0000, 00.50, 01.00, "},
                                               {'G', "-10.000, "},
                                               {'L', "10.000, "}});
}

// The faults are, in order: a three-letter code, an empty code, mode P, an older one-letter P
// line, speed X, a seven-character terminal, an over-long value, an empty terminal, a missing star
// field, a DA line with no user offset, and an empty line.
TEST(ILOS, RefusedLines)
{
    const std::string refused[] = {
        "ILOS, DAA, 1.0000, 1.0000k, M, 1, 2, 3, 4, 600.00, 600.00, 0.0000, -3.0000, 00.50, 00.50, "
        "**********",
        "ILOS, , 1.0000, 1.0000k, M, 1, 2, 3, 4, 600.00, 600.00, 0.0000, -3.0000, 00.50, 00.50, "
        "**********",
        "ILOS, PA, 1.0000, 1.0000k, M, 1, 2, 3, 4, 600.00, 600.00, 0.0000, -3.0000, 00.50, 00.50, "
        "**********",
        "ILOS, P, 1.0000, 1.0000k, M, 1, 2, 3, 4, 600.00, 600.00, -3.0000, 00.50, 00.50, "
        "**********",
        "ILOS, DA, 1.0000, 1.0000k, X, 1, 2, 3, 4, 600.00, 600.00, 0.0000, -3.0000, 00.50, 00.50, "
        "**********",
        "ILOS, DA, 1.0000, 1.0000k, M, 1234567, 2, 3, 4, 600.00, 600.00, 0.0000, -3.0000, 00.50, "
        "00.50, **",
        "ILOS, DA, 1.0000, 1.0000k, M, 1, 2, 3, 4, 600.00, 600.00000, 0.0000, -3.0000, 00.50, "
        "00.50, **",
        "ILOS, DA, 1.0000, 1.0000k, M, 1, 2, , 4, 600.00, 600.00, 0.0000, -3.0000, 00.50, 00.50, "
        "**********",
        "ILOS, DA, 1.0000, 1.0000k, M, 1, 2, 3, 4, 600.00, 600.00, 0.0000, -3.0000, 00.50, 00.50, ",
        "ILOS, DA, 1.0000, 1.0000k, M, 1, 2, 3, 4, 600.00, 600.00, -3.0000, 00.50, 00.50, "
        "**********",
        "",
    };
    for (const std::string &line : refused)
        EXPECT_EQ(Read("ILOS", line), nullptr) << line;
}

TEST(ILOS, RangeCheckAtAndPastEachBound)
{
    const auto read = Read("ILOS", kLine);
    ASSERT_NE(read, nullptr);
    // The copy starts in mode D from the reference line, with lower -10 and upper 10 set in range
    // before the later mode switches. That way each check moves only its own field.
    CILOSTestObject step = static_cast<const CILOSTestObject &>(*read);
    step.m_Limits.m_fLower = -10;
    step.m_Limits.m_fUpper = 10;
    using B = Bound<CILOSTestObject>;
    const B lower{"lower", 154, [](CILOSTestObject &s, float v) { s.m_Limits.m_fLower = v; }};
    const B upper{"upper", 154, [](CILOSTestObject &s, float v) { s.m_Limits.m_fUpper = v; }};
    // In mode D, the checks cover voltage, frequency, user offset, both resistances, nominal and
    // both deviations.
    stepcases::ExpectBounds(
        step,
        {B{"voltage", 151, [](CILOSTestObject &s, float v) { s.m_fVoltage = v; }},
         B{"frequency", 152, [](CILOSTestObject &s, float v) { s.m_fFrequency = v; }},
         B{"user offset", 156, [](CILOSTestObject &s, float v) { s.m_fUserOffset = v; }},
         B{"first resistance", 153, [](CILOSTestObject &s, float v) { s.m_fFirstResistance = v; }},
         B{"second resistance",
           153,
           [](CILOSTestObject &s, float v) { s.m_fSecondResistance = v; }},
         B{"nominal", 154, [](CILOSTestObject &s, float v) { s.m_Limits.m_fNominal = v; }},
         B{"minus", 155, [](CILOSTestObject &s, float v) { s.m_Limits.m_fMinusDeviation = v; }},
         B{"plus", 155, [](CILOSTestObject &s, float v) { s.m_Limits.m_fPlusDeviation = v; }}});
    // Mode V checks both limits, G checks only lower, and L checks only upper.
    step.m_Limits.m_cMode = 'V';
    stepcases::ExpectBounds(step, {lower, upper});
    step.m_Limits.m_cMode = 'G';
    stepcases::ExpectBounds(step, {lower});
    step.m_Limits.m_cMode = 'L';
    stepcases::ExpectBounds(step, {upper});
}

TEST(ILOS, Listing)
{
    testenv::LoadEnglish();
    const auto step = Read("ILOS", kLine);
    ASSERT_NE(step, nullptr);
    // Index 11 lists as "12.", one more than the index passed in. The "00.50" minus deviation
    // lists as -500.00mdB.
    EXPECT_EQ(steptest::Listing(*step, 11),
              "12.\tInsertion Loss Test\n"
              "\tTest Voltage: 1.0000 V\n"
              "\tFrequency: 1.0000 kHz\n"
              "\tSpeed:  Medium\n"
              "\tHigh Input Terminal: 1\tLow Input Terminal: 2\n"
              "\tHigh Output Terminal: 3\tLow Output Terminal: 4\n"
              "\tSource Resistance: 600.00 Ohms\tLoad Resistance: 600.00 Ohm\n"
              "\tUser Offset: 0.0000 dB\n"
              "\tNominal: -3.0000 dB\n"
              "\tMinus Tolerance: -500.00mdB\tPlus Tolerance: 500.00mdB\n");
    EXPECT_EQ(steptest::Listing(CILOSTestObject()), "");
}

TEST(ILOS, TerminalsAndFrequency)
{
    const auto step = Read("ILOS", kLine);
    ASSERT_NE(step, nullptr);
    CStringArray terminals;
    step->GetTerminals(terminals);
    // ILOS reports the same four terminals, in line order, both as all terminals and as source
    // terminals.
    EXPECT_EQ(terminals, (CStringArray{"1", "2", "3", "4"}));
    step->GetSourceTerminals(terminals);
    EXPECT_EQ(terminals, (CStringArray{"1", "2", "3", "4"}));
    EXPECT_EQ(step->GetFrequency(), 1000.0f);
}

TEST(ILOS, UnsetValuesStartFixed)
{
    // A default step starts with integration 'M' and zero resistances, so its listing and written
    // line are defined.
    const CILOSTestObject step;
    EXPECT_EQ(step.m_cIntegration, 'M');
    EXPECT_EQ(step.m_fFirstResistance, 0.0f);
    EXPECT_EQ(step.m_fSecondResistance, 0.0f);
}

} // namespace ilossteptest
