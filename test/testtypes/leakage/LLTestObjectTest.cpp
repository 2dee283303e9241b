/*
 * Tests the LL step, whose code puts the limit-mode letter second and the user-offset letter
 * third. Its written line holds a user offset before the limits and a load compensation after
 * them, even when the offset letter is 'N'. Steps are made by setting members or with Read/ReadAs,
 * and Write, RoundTrip and Listing results are compared with literal text; Read gives null for a
 * refused line. Older two-letter codes that lack both fields are still read, and they are written
 * back in the three-letter form with both values zero.
 */
#include "LLTestObject.h"
#include "StepCases.h"
#include "StepTestHelpers.h"
#include "TestEnvironment.h"

#include <gtest/gtest.h>

namespace llsteptest {

using stepcases::ReadAs;
using steptest::Read;
using steptest::RoundTrip;

// Voltage drive, limit mode 'V' and offset letter 'N': a 0.0000 offset comes before the limits and
// a 0.0000 load compensation after them.
const std::string kLine
    = "LL, VVN, 1.0000, 1.0000k, M, 1, 2, 3, 4, 5 6 , 0.0000, 1.0000u, 2.0000u, 0.0000, **********";

TEST(LL, WritesTheLineOfItsValues)
{
    CLLTestObject step;
    step.m_strKeyword = "LL";
    step.m_cDrive = 'V';
    step.m_cLimitMode = 'V';
    step.m_cIntegration = 'M';
    step.m_fLevel = 1;
    step.m_fFrequency = 1000;
    step.m_strFirstTerminal = "1";
    step.m_strSecondTerminal = "2";
    step.m_strThirdTerminal = "3";
    step.m_strFourthTerminal = "4";
    step.m_arAdditionalLowTerminals = {"5", "6"};
    step.m_fLowerLimit = 1e-6f;
    step.m_fUpperLimit = 2e-6f;
    // The user offset and the load compensation are written even when unused.
    EXPECT_EQ(steptest::Write(step), kLine);
}

TEST(LL, LinesRoundTripInEveryModeAndLetter)
{
    // Each limit mode (V, P, G, L) appears with offset letter 'N' and again with 'A'. LL keeps its
    // offset field under 'N' as well, which is why 0.0000 shows up even without an offset.
    const std::string lines[] = {
        kLine,
        "LL, VVA, 1.0000, 1.0000k, M, 1, 2, 3, 4, 5 6 , 12.000u, 1.0000u, 2.0000u, 1.5000u, "
        "**********",
        "LL, CPN, 10.000m, 10.000k, S, P1, P2, S1, S2, , 0.0000, 10.000u, -05.00, 10.00, 0.0000, "
        "**********",
        "LL, CPA, 10.000m, 10.000k, L, P1, P2, S1, S2, X , -100.00n, 10.000u, -05.00, 10.00, "
        "20.000n, **********",
        "LL, VGN, 5.0000, 3.0000M, S, A, B, C, D, E F G H I , 0.0000, 1.0000n, 1.0000k, **********",
        "LL, VGA, 5.0000, 20.000, L, A, B, C, D, E , 1.0000, 1.0000n, 0.0000, **********",
        "LL, CLN, 20.000u, 20.000, M, A, B, C, D, , 0.0000, 1.0000k, 0.0000, **********",
        "LL, CLA, 100.00m, 20.000, M, A, B, C, D, , -1.0000k, 1.0000k, 3.0000m, **********",
        // The drive letter is not examined; an odd user-offset letter is kept and means none.
        "LL, XVZ, 1.0000, 1.0000k, M, 1, 2, 3, 4, , 0.0000, 1.0000u, 2.0000u, 0.0000, **********",
    };
    for (const std::string &line : lines)
        EXPECT_EQ(RoundTrip("LL", line), line);
}

// Each older line has a two-letter code and no offset or load-compensation field, and one of them
// ends in only five stars.
TEST(LL, OlderLinesAreWrittenBackInTheCurrentForm)
{
    struct Case
    {
        std::string older;
        std::string current;
    };
    const Case cases[] = {
        {"LL, VV, 1.0000, 1.0000k, M, 1, 2, 3, 4, 5 6 , 1.0000u, 2.0000u, **********", kLine},
        {"LL, CP, 10.000m, 10.000k, S, 1, 2, 3, 4, , 10.000u, -05.00, 10.00, **********",
         "LL, CPN, 10.000m, 10.000k, S, 1, 2, 3, 4, , 0.0000, 10.000u, -05.00, 10.00, 0.0000, "
         "**********"},
        {"LL, CG, 10.000m, 10.000k, S, 1, 2, 3, 4, , 10.000u, **********",
         "LL, CGN, 10.000m, 10.000k, S, 1, 2, 3, 4, , 0.0000, 10.000u, 0.0000, **********"},
        {"LL, CL, 10.000m, 10.000k, S, 1, 2, 3, 4, , 10.000u, *****",
         "LL, CLN, 10.000m, 10.000k, S, 1, 2, 3, 4, , 0.0000, 10.000u, 0.0000, **********"},
    };
    // Reading an older line sets the offset letter to 'N' and leaves the offset and load
    // compensation at zero. Write then adds the third letter, both zero fields and the full run of
    // ten stars.
    for (const Case &k : cases) {
        const auto step = ReadAs<CLLTestObject>("LL", k.older);
        EXPECT_EQ(step.m_cUserOffsetMode, 'N');
        EXPECT_EQ(step.m_fUserOffset, 0.0f);
        EXPECT_EQ(step.m_fLoadCompensation, 0.0f);
        EXPECT_EQ(steptest::Write(step), k.current);
    }
}

TEST(LL, LoadCompensationIsReadWhenPresentAndZeroWhenMissing)
{
    // Code VVA gives offset 1.0000u, lower and upper limits 1.0000u and 2.0000u, and load
    // compensation 1.5000u.
    const auto with = ReadAs<CLLTestObject>("LL",
                                            "LL, VVA, 1.0000, 1.0000k, M, 1, 2, 3, 4, , 1.0000u, "
                                            "1.0000u, 2.0000u, 1.5000u, **********");
    EXPECT_FLOAT_EQ(with.m_fLoadCompensation, 1.5e-6f);
    EXPECT_FLOAT_EQ(with.m_fUserOffset, 1e-6f);
    EXPECT_FLOAT_EQ(with.m_fUpperLimit, 2e-6f);

    // A current line may end after its limits; it is written back with the field.
    for (const char *stars : {"**********", "*****"}) {
        // The stars follow the upper limit directly, and either length of star run is accepted.
        const auto without = ReadAs<CLLTestObject>(
            "LL",
            std::string("LL, VVA, 1.0000, 1.0000k, M, 1, 2, 3, 4, , 1.0000u, 1.0000u, 2.0000u, ")
                + stars);
        EXPECT_EQ(without.m_fLoadCompensation, 0.0f) << stars;
        EXPECT_EQ(without.m_fUpperLimit, 2e-6f) << stars;
        EXPECT_EQ(steptest::Write(without),
                  "LL, VVA, 1.0000, 1.0000k, M, 1, 2, 3, 4, , 1.0000u, 1.0000u, 2.0000u, 0.0000, "
                  "**********");
    }
}

TEST(LL, RefusedLines)
{
    // Each line breaks one rule: a one-letter or a four-letter code, an unknown limit letter D, an
    // unknown integration letter X, a seven-character terminal, a load compensation with too many
    // digits, a 141-character additional field, an empty closing field (in both the current and
    // the older form), mode V with only one limit, and the LLO keyword.
    const std::string refused[] = {
        "LL, V, 1.0000, 1.0000k, M, 1, 2, 3, 4, , 0.0000, 1.0000u, 2.0000u, 0.0000, **********",
        "LL, VVNN, 1.0000, 1.0000k, M, 1, 2, 3, 4, , 0.0000, 1.0000u, 2.0000u, 0.0000, **********",
        "LL, VDN, 1.0000, 1.0000k, M, 1, 2, 3, 4, , 0.0000, 1.0000u, 2.0000u, 0.0000, **********",
        "LL, VVN, 1.0000, 1.0000k, X, 1, 2, 3, 4, , 0.0000, 1.0000u, 2.0000u, 0.0000, **********",
        "LL, VVN, 1.0000, 1.0000k, M, 1, 2, 3, 4567890, , 0.0000, 1.0000u, 2.0000u, 0.0000, "
        "**********",
        "LL, VVN, 1.0000, 1.0000k, M, 1, 2, 3, 4, , 0.0000, 1.0000u, 2.0000u, 1.000000000, "
        "**********",
        "LL, VVN, 1.0000, 1.0000k, M, 1, 2, 3, 4," + std::string(141, 'A')
            + ", 0.0000, 1.0000u, 2.0000u, 0.0000, **********",
        "LL, VVN, 1.0000, 1.0000k, M, 1, 2, 3, 4, , 0.0000, 1.0000u, 2.0000u, ",
        "LL, VVN, 1.0000, 1.0000k, M, 1, 2, 3, 4, , 0.0000, 1.0000u, **********",
        "LL, VV, 1.0000, 1.0000k, M, 1, 2, 3, 4, , 1.0000u, 2.0000u, ",
        "LLO, VVN, 1.0000, 1.0000k, M, 1, 2, 3, 4, , 0.0000, 1.0000u, 2.0000u, 0.0000, **********",
    };
    for (const std::string &line : refused)
        EXPECT_EQ(Read("LL", line), nullptr) << line;
}

TEST(LL, RangeCheckAtAndPastEachBound)
{
    using S = CLLTestObject;
    // The base line places 0.0000 before the limits for the offset and 0.0000 after them for the
    // load compensation.
    auto valid = [](const std::string &code, const std::string &limits) {
        return ReadAs<S>("LL",
                         "LL, " + code + ", 10.000m, 1.0000k, M, 1, 2, 3, 4, , 0.0000, " + limits
                             + "0.0000, **********");
    };
    stepcases::BoundCheck<S> voltage(valid("VVN", "1.0000u, 2.0000u, "));
    voltage.AtAndPast(&S::m_fLevel, 0.001f, 5.0f, "voltage level");
    voltage.AtAndPast(&S::m_fFrequency, 20.0f, 3e6f, "frequency");
    // LL allows the user offset from -1000 to 1000, much wider than LLO's -1 to 1.
    voltage.AtAndPast(&S::m_fUserOffset, -1000.0f, 1000.0f, "user offset");
    voltage.AtAndPast(&S::m_fLoadCompensation, 0.0f, 1000.0f, "load compensation");
    voltage.AtAndPast(&S::m_fLowerLimit, 1e-9f, 1000.0f, "lower limit");
    voltage.AtAndPast(&S::m_fUpperLimit, 1e-9f, 1000.0f, "upper limit");
    // LLO's tighter offset pair does not apply.
    voltage.Expect(&S::m_fUserOffset, 2.0f, true, "user offset");
    // The load compensation cannot go below 0, so -1e-6 fails.
    voltage.Expect(&S::m_fLoadCompensation, -1e-6f, false, "load compensation");

    stepcases::BoundCheck<S> current(valid("CVN", "1.0000u, 2.0000u, "));
    current.AtAndPast(&S::m_fLevel, 2e-5f, 0.1f, "current level");

    // The nominal alone at its bounds: the limits its tolerances give are
    // held to the range too.
    stepcases::BoundCheck<S>(valid("VPN", "10.000u, -00.00, 00.00, "))
        .AtAndPast(&S::m_fNominal, 1e-9f, 1000.0f, "nominal");
    stepcases::BoundCheck<S> nominal(valid("VPN", "10.000u, -05.00, 05.00, "));
    nominal.AtAndPast(
        &S::m_fMinusTolerance, 0.0f, 99.99f, "minus tolerance", stepcases::Written::Percent);
    nominal.AtAndPast(
        &S::m_fPlusTolerance, 0.0f, 99.99f, "plus tolerance", stepcases::Written::Percent);

    stepcases::BoundCheck<S> lower(valid("VGN", "1.0000u, "));
    lower.AtAndPast(&S::m_fLowerLimit, 1e-9f, 1000.0f, "lower limit");

    stepcases::BoundCheck<S> upper(valid("VLN", "1.0000u, "));
    upper.AtAndPast(&S::m_fUpperLimit, 1e-9f, 1000.0f, "upper limit");
}

TEST(LL, Listing)
{
    testenv::LoadEnglish();
    const auto step = Read("LL", kLine);
    ASSERT_NE(step, nullptr);
    // The index passed to Listing is numbered from zero in the output, so an index of 1 prints
    // "2.".
    EXPECT_EQ(steptest::Listing(*step, 1),
              "2.\tLeakage Inductance Test\n"
              "\tTest Voltage: 1.0000 V\n"
              "\tFrequency: 1.0000 kHz\n"
              "\tSpeed:  Medium\n"
              "\tTerminals:\n"
              "\t  Primary High: 1\tPrimary Low: 2\n"
              "\t  Secondary High: 3\tSecondary Low: 4\n"
              "\tAdditional Low Terminals:\n"
              "\t  5       6\n"
              "\tUser Offset: 0.0000 H\n"
              "\tLoad Compensation: None\n"
              "\tMinimum Inductance: 1.0000 uH\tMaximum Inductance: 2.0000 uH\n");

    // Code VGA gives offset 1.0000u, lower limit 1.0000u and load compensation 1.5000u. In the
    // first listing a zero load compensation prints as "None" instead of a value.
    const auto compensated = Read(
        "LL", "LL, VGA, 1.0000, 1.0000k, M, 1, 2, 3, 4, , 1.0000u, 1.0000u, 1.5000u, **********");
    ASSERT_NE(compensated, nullptr);
    EXPECT_NE(steptest::Listing(*compensated)
                  .find("\tAdditional Low Terminals:\n\n\tUser Offset: 1.0000 uH\n"
                        "\tLoad Compensation: 1.5000 uH\n\tMinimum Inductance: 1.0000 uH\n"),
              std::string::npos)
        << steptest::Listing(*compensated);
}

} // namespace llsteptest
