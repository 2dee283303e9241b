#include "LVOCTestObject.h"
#include "StepCases.h"
#include "StepTestHelpers.h"
#include "TestEnvironment.h"

#include <gtest/gtest.h>

namespace lvocsteptest {

using stepcases::ReadAs;
using steptest::Read;
using steptest::RoundTrip;

const std::string kLine
    = "LVOC, AVA, 1.0000, 1.0000k, M, 1, 2, 3, 4, 0.0000, 500.00m, 1.5000, +, **********";

TEST(LVOC, WritesTheLineOfItsValues)
{
    CLVOCTestObject step;
    step.m_strKeyword = "LVOC";
    step.m_cMeasurementType = 'A';
    step.m_cLimitMode = 'V';
    step.m_cUserOffsetMode = 'A';
    step.m_cIntegration = 'M';
    step.m_cPolarity = '+';
    step.m_fLevel = 1;
    step.m_fFrequency = 1000;
    step.m_strTerminal1 = "1";
    step.m_strTerminal2 = "2";
    step.m_strTerminal3 = "3";
    step.m_strTerminal4 = "4";
    step.m_fLowerLimit = 0.5f;
    step.m_fUpperLimit = 1.5f;
    EXPECT_EQ(steptest::Write(step), kLine);
    step.m_cLimitMode = 'P';
    step.m_fNominal = 1;
    step.m_fMinusTolerance = 5;
    step.m_fPlusTolerance = 5;
    EXPECT_EQ(
        steptest::Write(step),
        "LVOC, APA, 1.0000, 1.0000k, M, 1, 2, 3, 4, 0.0000, 1.0000, -05.00, 05.00, +, **********");
}

TEST(LVOC, LinesRoundTripInEveryTypeModeAndLetter)
{
    const std::string lines[] = {
        kLine,
        "LVOC, AVN, 1.0000, 1.0000k, M, 1, 2, 3, 4, 0.0000, 500.00m, 1.5000, -, **********",
        "LVOC, DVA, 5.0000, 3.0000M, S, T1, T2, T3, T4, -900.00, 100.00u, 900.00, +, **********",
        "LVOC, APN, 1.0000m, 20.000, L, 1, 2, 3, 4, 0.0000, 1.0000, -05.00, 10.00, +, **********",
        "LVOC, DPA, 1.0000, 1.0000k, M, 1, 2, 3, 4, 12.000m, 1.0000, -99.99, 00.00, X, **********",
        "LVOC, AGN, 1.0000, 1.0000k, M, 1, 2, 3, 4, 0.0000, 100.00u, -, **********",
        "LVOC, DGA, 1.0000, 1.0000k, S, 1, 2, 3, 4, -1.0000, 100.00u, +, **********",
        "LVOC, ALN, 1.0000, 1.0000k, L, 1, 2, 3, 4, 0.0000, 650.00, +, **********",
        "LVOC, DLA, 1.0000, 1.0000k, M, 1, 2, 3, 4, 1.0000, 900.00, *, **********",
        // An odd user-offset letter is kept and means none.
        "LVOC, AVZ, 1.0000, 1.0000k, M, 1, 2, 3, 4, 0.0000, 500.00m, 1.5000, +, **********",
    };
    for (const std::string &line : lines)
        EXPECT_EQ(RoundTrip("LVOC", line), line);
    // The minus tolerance may lack its sign; blanks after the commas are optional.
    EXPECT_EQ(
        RoundTrip("LVOC", "LVOC,APN,1.0000m,20.000,L,1,2,3,4,0.0000,1.0000,05.00,10.00,+,*****"),
        "LVOC, APN, 1.0000m, 20.000, L, 1, 2, 3, 4, 0.0000, 1.0000, -05.00, 10.00, +, **********");
}

TEST(LVOC, OlderLinesGainTheUserOffset)
{
    struct Case
    {
        std::string older;
        std::string current;
    };
    const Case cases[] = {
        {"LVOC, AV, 1.0000, 1.0000k, M, 1, 2, 3, 4, 500.00m, 1.5000, +, **********",
         "LVOC, AVN, 1.0000, 1.0000k, M, 1, 2, 3, 4, 0.0000, 500.00m, 1.5000, +, **********"},
        {"LVOC, DP, 1.0000, 1.0000k, M, 1, 2, 3, 4, 1.0000, 05.00, 05.00, -, **********",
         "LVOC, DPN, 1.0000, 1.0000k, M, 1, 2, 3, 4, 0.0000, 1.0000, -05.00, 05.00, -, **********"},
        {"LVOC, AG, 1.0000, 1.0000k, M, 1, 2, 3, 4, 500.00m, +, **********",
         "LVOC, AGN, 1.0000, 1.0000k, M, 1, 2, 3, 4, 0.0000, 500.00m, +, **********"},
        {"LVOC, AL, 1.0000, 1.0000k, M, 1, 2, 3, 4, 500.00m, +, *",
         "LVOC, ALN, 1.0000, 1.0000k, M, 1, 2, 3, 4, 0.0000, 500.00m, +, **********"},
    };
    for (const Case &k : cases) {
        const auto step = ReadAs<CLVOCTestObject>("LVOC", k.older);
        EXPECT_EQ(step.m_cUserOffsetMode, 'N');
        EXPECT_EQ(step.m_fUserOffset, 0.0f);
        EXPECT_EQ(steptest::Write(step), k.current);
    }
}

TEST(LVOC, LimitsOutsideTheModeStayZero)
{
    const auto lower = ReadAs<CLVOCTestObject>(
        "LVOC", "LVOC, AGN, 1.0000, 1.0000k, M, 1, 2, 3, 4, 0.0000, 100.00u, -, **********");
    EXPECT_FLOAT_EQ(lower.m_fLowerLimit, 100e-6f);
    EXPECT_EQ(lower.m_fUpperLimit, 0.0f);
    const auto upper = ReadAs<CLVOCTestObject>(
        "LVOC", "LVOC, ALN, 1.0000, 1.0000k, M, 1, 2, 3, 4, 0.0000, 100.00u, -, **********");
    EXPECT_EQ(upper.m_fLowerLimit, 0.0f);
    EXPECT_FLOAT_EQ(upper.m_fUpperLimit, 100e-6f);
}

TEST(LVOC, RefusedLines)
{
    const std::string refused[] = {
        "LVOC, A, 1.0000, 1.0000k, M, 1, 2, 3, 4, 0.0000, 500.00m, 1.5000, +, **********",
        "LVOC, AVNN, 1.0000, 1.0000k, M, 1, 2, 3, 4, 0.0000, 500.00m, 1.5000, +, **********",
        "LVOC, RVN, 1.0000, 1.0000k, M, 1, 2, 3, 4, 0.0000, 500.00m, 1.5000, +, **********",
        "LVOC, ADN, 1.0000, 1.0000k, M, 1, 2, 3, 4, 0.0000, 500.00m, 1.5000, +, **********",
        "LVOC, AVN, 1.0000, 1.0000k, X, 1, 2, 3, 4, 0.0000, 500.00m, 1.5000, +, **********",
        "LVOC, AVN, 1.0000, 1.0000k, M, 1, 2, 3, 4567890, 0.0000, 500.00m, 1.5000, +, **********",
        "LVOC, AVN, 1.0000, 1.0000k, M, 1, 2, 3, 4, 0.0000, 1234.5678m, 1.5000, +, **********",
        "LVOC, APN, 1.0000, 1.0000k, M, 1, 2, 3, 4, 0.0000, 1.0000, -005.000, 05.00, +, **********",
        "LVOC, AVN, 1.0000, 1.0000k, M, 1, , 3, 4, 0.0000, 500.00m, 1.5000, +, **********",
        "LVOC, AVN, 1.0000, 1.0000k, M, 1, 2, 3, 4, 0.0000, 500.00m, 1.5000, +, ",
        "LVOC, AVN, 1.0000, 1.0000k, M, 1, 2, 3, 4, 0.0000, 500.00m, 1.5000, +",
        "LVOC, AVN, 1.0000, 1.0000k, M, 1, 2, 3, 4, 500.00m, 1.5000, +, **********",
        "LVOC",
        "",
    };
    for (const std::string &line : refused)
        EXPECT_EQ(Read("LVOC", line), nullptr) << line;
}

TEST(LVOC, RangeCheckAtAndPastEachBound)
{
    using S = CLVOCTestObject;
    auto valid = [](const std::string &code, const std::string &limits) {
        return ReadAs<S>("LVOC",
                         "LVOC, " + code + ", 1.0000, 1.0000k, M, 1, 2, 3, 4, 0.0000, " + limits
                             + "+, **********");
    };
    stepcases::BoundCheck<S> typeA(valid("AVA", "500.00m, 1.5000, "));
    typeA.AtAndPast(&S::m_fLevel, 0.001f, 5.0f, "level");
    typeA.AtAndPast(&S::m_fFrequency, 20.0f, 3e6f, "frequency");
    typeA.AtAndPast(&S::m_fUserOffset, -900.0f, 900.0f, "user offset");
    typeA.AtAndPast(&S::m_fLowerLimit, 1e-4f, 650.0f, "lower limit");
    typeA.AtAndPast(&S::m_fUpperLimit, 1e-4f, 650.0f, "upper limit");
    typeA.Expect(&S::m_fUpperLimit, 700.0f, false, "upper limit");

    stepcases::BoundCheck<S> typeD(valid("DVA", "500.00m, 1.5000, "));
    typeD.AtAndPast(&S::m_fUpperLimit, 1e-4f, 900.0f, "upper limit");
    typeD.Expect(&S::m_fUpperLimit, 700.0f, true, "upper limit");

    // The nominal at its bounds with tolerances of 0: the limits the
    // tolerances give are held to the range as well.
    stepcases::BoundCheck<S> nominal(valid("APN", "1.0000, -00.00, 00.00, "));
    nominal.AtAndPast(&S::m_fNominal, 1e-4f, 650.0f, "nominal");
    // A tolerance is not refused for its size, only for the limit it gives.
    nominal.Expect(&S::m_fPlusTolerance, 500.0f, true, "plus tolerance");
    nominal.Expect(&S::m_fPlusTolerance, 65000.0f, false, "plus tolerance");
    nominal.Expect(&S::m_fMinusTolerance, -1.0f, true, "minus tolerance");

    stepcases::BoundCheck<S> lower(valid("DGN", "1.0000, "));
    lower.AtAndPast(&S::m_fLowerLimit, 1e-4f, 900.0f, "lower limit");
    lower.Expect(&S::m_fLowerLimit, 0.0f, false, "lower limit");

    stepcases::BoundCheck<S> upper(valid("ALN", "1.0000, "));
    upper.AtAndPast(&S::m_fUpperLimit, 1e-4f, 650.0f, "upper limit");
    upper.Expect(&S::m_fLowerLimit, -5.0f, true, "lower limit");
}

TEST(LVOC, GettersAnswerTheStoredValuesWhateverTheMode)
{
    auto step = ReadAs<CLVOCTestObject>("LVOC", kLine);
    step.m_fNominal = 2.0f;
    step.m_fPlusTolerance = 7.0f;
    EXPECT_EQ(step.GetLimitMinimum(), 0.5f);
    EXPECT_EQ(step.GetLimitMaximum(), 1.5f);
    EXPECT_EQ(step.GetLimitNominal(), 2.0f);
    EXPECT_EQ(step.GetLimitPlusTolerance(), 7.0f);
    EXPECT_EQ(step.GetMeasureType(), 'A');
    EXPECT_EQ(step.GetFrequency(), 1000.0f);
    EXPECT_EQ(step.GetTestVoltage(), -1.0f);
    EXPECT_EQ(step.GetPolarity(), static_cast<char>(0xFF));

    CStringArray terminals;
    step.GetTerminals(terminals);
    EXPECT_EQ(terminals, (CStringArray{"1", "2", "3", "4"}));
    step.GetSourceTerminals(terminals);
    EXPECT_EQ(terminals, (CStringArray{"1", "2"}));
}

TEST(LVOC, Listing)
{
    testenv::LoadEnglish();
    const auto step = Read(
        "LVOC",
        "LVOC, DPN, 1.0000, 1.0000k, S, 1, 2, 3, 4, 0.0000, 1.0000, -05.00, 05.00, X, **********");
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(steptest::Listing(*step),
              "1.\tLow-Level Voltage Test\n"
              "\tTest Voltage : 1.0000 V\n"
              "\tFrequency : 1.0000 kHz\n"
              "\tMeasurement:  DC\n"
              "\tSpeed:  Short\n"
              "\tTerminals:\n"
              "\t  Source High: 1\tSource Low: 2\n"
              "\t  Measure High: 3\tMeasure Low: 4\n"
              "\tUser Offset: 0.0000 V\n"
              "\tNominal: 1.0000 V\n"
              "\tMinus Tolerance: -05.00%\tPlus Tolerance: 05.00%\n"
              "\tPolarity: Not Checked\n");
    EXPECT_EQ(steptest::Listing(CLVOCTestObject()), "");
}

TEST(LVOC, ListingOfEachModeAndPolarity)
{
    testenv::LoadEnglish();
    struct Case
    {
        std::string line;
        std::string part;
    };
    const Case cases[] = {
        {kLine, "\tMeasurement:  AC\n\tSpeed:  Medium\n"},
        {kLine,
         "\tUser Offset: 0.0000 V\n\tLower Limit: 500.00 mV\tUpper Limit: 1.5000 V\n"
         "\tPolarity: In Phase\n"},
        {"LVOC, AGN, 1.0000, 1.0000k, L, 1, 2, 3, 4, 0.0000, 100.00u, -, **********",
         "\tSpeed:  Long\n"},
        {"LVOC, AGN, 1.0000, 1.0000k, L, 1, 2, 3, 4, 0.0000, 100.00u, -, **********",
         "\tLower Limit: 100.00 uV\n\tPolarity: Inverted\n"},
        {"LVOC, ALN, 1.0000, 1.0000k, M, 1, 2, 3, 4, 0.0000, 100.00u, -, **********",
         "\tUpper Limit: 100.00 uV\n\tPolarity: Inverted\n"},
    };
    for (const Case &k : cases) {
        const auto step = Read("LVOC", k.line);
        ASSERT_NE(step, nullptr) << k.line;
        const std::string listing = steptest::Listing(*step);
        EXPECT_NE(listing.find(k.part), std::string::npos) << listing;
    }
}

} // namespace lvocsteptest
