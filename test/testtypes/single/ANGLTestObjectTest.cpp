#include "ANGLTestObject.h"
#include "StepCases.h"
#include "StepTestHelpers.h"
#include "TestEnvironment.h"

#include <gtest/gtest.h>

namespace anglsteptest {

using stepcases::Bound;
using steptest::Read;
using steptest::RoundTrip;

const std::string kLine
    = "ANGL, CVA, 10.000m, 1.0000k, S, 1, 2, 0.0000, -10.000, 10.000, **********";

TEST(ANGL, WritesTheLineOfItsValues)
{
    CANGLTestObject step;
    step.m_strKeyword = "ANGL";
    step.m_cDrive = 'C';
    step.m_Limits = {'V', 10, -10, 0, 0, 0};
    step.m_cUserOffsetMode = 'A';
    step.m_fLevel = 0.01f;
    step.m_fFrequency = 1000;
    step.m_cIntegration = 'S';
    step.m_strHighTerminal = "1";
    step.m_strLowTerminal = "2";
    EXPECT_EQ(steptest::Write(step), kLine);
}

TEST(ANGL, LinesRoundTrip)
{
    const std::string lines[] = {
        kLine,
        "ANGL, VDN, 1.0000, 50.000, M, H, L, 0.0000, -45.000, 02.50, 90.00, **********",
        "ANGL, CDA, 100.00u, 3.0000M, L, AB, CD, -12.000, 45.000, 00.00, 02.50, **********",
        "ANGL, VVZ, 5.0000, 20.000, M, HIGH, LOW, 0.0000, -360.00, 360.00, **********",
    };
    for (const std::string &line : lines)
        EXPECT_EQ(RoundTrip("ANGL", line), line);
}

TEST(ANGL, OlderLinesReadWithoutUserOffsetAndGainIt)
{
    EXPECT_EQ(RoundTrip("ANGL", "ANGL, VV, 1.0000, 1.0000k, M, 1, 2, -10.000, 10.000, *****"),
              "ANGL, VVN, 1.0000, 1.0000k, M, 1, 2, 0.0000, -10.000, 10.000, **********");
    EXPECT_EQ(RoundTrip("ANGL", "ANGL, CD, 10.000m, 1.0000k, L, 1, 2, -45.000, 02.50, 01.00, **"),
              "ANGL, CDN, 10.000m, 1.0000k, L, 1, 2, 0.0000, -45.000, 02.50, 01.00, **********");
    const auto step
        = Read("ANGL", "ANGL, CD, 10.000m, 1.0000k, L, 1, 2, -45.000, 02.50, 01.00, **");
    ASSERT_NE(step, nullptr);
    const auto &angl = static_cast<const CANGLTestObject &>(*step);
    EXPECT_EQ(angl.m_cUserOffsetMode, 'N');
    EXPECT_EQ(angl.m_Limits.m_fNominal, -45.0f);
    EXPECT_EQ(angl.m_Limits.m_fMinusDeviation, 2.5f);
    EXPECT_EQ(angl.m_Limits.m_fPlusDeviation, 1.0f);
}

TEST(ANGL, RefusedLines)
{
    const std::string tail = ", 1.0000, 1.0000k, M, 1, 2, 0.0000, -10.000, 10.000, **********";
    const std::string refused[] = {
        "ANGL, V" + tail,
        "ANGL, VVNN" + tail,
        "ANGL, XVN" + tail,
        "ANGL, VPN" + tail,
        "ANGL, VGN" + tail,
        "ANGL, VLN" + tail,
        "ANGL, VVN, 1.0000, 1.0000k, Q, 1, 2, 0.0000, -10.000, 10.000, **********",
        "ANGL, VVN, 1.0000, 1.0000k, M, 1234567, 2, 0.0000, -10.000, 10.000, **********",
        "ANGL, VVN, 1.0000, 1.0000k, M, 1, 2, 0.0000, -10.000, -10.00000, **********",
        "ANGL, VVN, 1.0000, 1.0000k, M, 1,  , 0.0000, -10.000, 10.000, **********",
        "ANGL, VVN, 1.0000, 1.0000k, M, 1, 2, 0.0000, -10.000, 10.000, ",
        "ANGL, VDN, 1.0000, 1.0000k, M, 1, 2, 0.0000, -10.000, 10.000, **********",
    };
    for (const std::string &line : refused)
        EXPECT_EQ(Read("ANGL", line), nullptr) << line;
}

TEST(ANGL, RangeCheckAtAndPastEachBound)
{
    CANGLTestObject step;
    step.m_fLevel = 0.01f;
    step.m_fFrequency = 1000;
    step.m_Limits = {'V', 10, -10, -45, 5, 5};
    using B = Bound<CANGLTestObject>;
    const B level{"level", 181, [](CANGLTestObject &s, float v) { s.m_fLevel = v; }};
    const B frequency{"frequency", 183, [](CANGLTestObject &s, float v) { s.m_fFrequency = v; }};
    const B offset{"user offset", 186, [](CANGLTestObject &s, float v) { s.m_fUserOffset = v; }};
    const B lower{"lower", 184, [](CANGLTestObject &s, float v) { s.m_Limits.m_fLower = v; }};
    const B upper{"upper", 184, [](CANGLTestObject &s, float v) { s.m_Limits.m_fUpper = v; }};
    const B nominal{"nominal", 184, [](CANGLTestObject &s, float v) { s.m_Limits.m_fNominal = v; }};
    const B minus{
        "minus", 185, [](CANGLTestObject &s, float v) { s.m_Limits.m_fMinusDeviation = v; }};
    const B plus{"plus", 185, [](CANGLTestObject &s, float v) { s.m_Limits.m_fPlusDeviation = v; }};

    stepcases::ExpectBounds(step, {level, frequency, offset, lower, upper});
    step.m_cDrive = 'C';
    stepcases::ExpectBounds(step, {B{"current", 182, level.set}});
    step.m_Limits.m_cMode = 'D';
    stepcases::ExpectBounds(step, {nominal, minus, plus});
    // Any letter other than V checks the nominal and the deviations.
    step.m_Limits.m_cMode = 'G';
    stepcases::ExpectBounds(step, {nominal, minus, plus});

    const steptest::DefaultContainer c;
    step.m_fLevel = 0.2f;
    EXPECT_FALSE(step.CheckLimits(&c));
    step.m_cDrive = 'V';
    EXPECT_TRUE(step.CheckLimits(&c));
}

TEST(ANGL, Listing)
{
    testenv::LoadEnglish();
    const auto step = Read("ANGL", kLine);
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(steptest::Listing(*step),
              "1.\tAngle Test\n"
              "\tTest Current: 10.000 mA\n"
              "\tFrequency: 1.0000 kHz\n"
              "\tSpeed:  Short\n"
              "\tHigh Terminal: 1\tLow Terminal: 2\n"
              "\tUser Offset: 0.0000 \xB0\n"
              "\tLower Limit: -10.000 \xB0\tUpper Limit: 10.000 \xB0\n");
    EXPECT_EQ(steptest::Listing(CANGLTestObject()), "");
}

TEST(ANGL, ListingOfAVoltageDriveWithDeviations)
{
    testenv::LoadEnglish();
    const auto step = Read(
        "ANGL", "ANGL, VDA, 1.0000, 50.000, L, H, L, 1.5000, -45.000, 02.50, 90.00, **********");
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(steptest::Listing(*step, 1),
              "2.\tAngle Test\n"
              "\tTest Voltage: 1.0000 V\n"
              "\tFrequency: 50.000 Hz\n"
              "\tSpeed:  Long\n"
              "\tHigh Terminal: H\tLow Terminal: L\n"
              "\tUser Offset: 1.5000 \xB0\n"
              "\tNominal: -45.000 \xB0\n"
              "\tMinus Tolerance: -2.5000\xB0\tPlus Tolerance: 90.000\xB0\n");
}

TEST(ANGL, TerminalsAndFrequency)
{
    const auto step = Read("ANGL", kLine);
    ASSERT_NE(step, nullptr);
    CStringArray terminals;
    step->GetTerminals(terminals);
    EXPECT_EQ(terminals, (CStringArray{"1", "2"}));
    step->GetSourceTerminals(terminals);
    EXPECT_EQ(terminals, (CStringArray{"1", "2"}));
    EXPECT_EQ(step->GetFrequency(), 1000.0f);
    EXPECT_EQ(step->GetTestVoltage(), -1.0f);
    EXPECT_EQ(step->GetMeasureType(), '?');
}

TEST(ANGL, UnsetLettersStartWithAFixedValue)
{
    const CANGLTestObject step;
    EXPECT_EQ(step.m_cDrive, 'V');
    EXPECT_EQ(step.m_cIntegration, 'M');
}

} // namespace anglsteptest
