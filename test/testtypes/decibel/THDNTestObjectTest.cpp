/*
 * Tests the THDN step against its line format and its checks: reading and writing each limit mode,
 * refusing malformed lines, the listing text, and the range check at and past each bound. Read
 * builds a step from a keyword and a line. The StepCases helpers run a table of cases each. The
 * listing tests load the English texts first, and the compensation check resets the application
 * state before it asks.
 */
#include "THDNTestObject.h"
#include "StepCases.h"
#include "TestEnvironment.h"

#include <gtest/gtest.h>

namespace thdnsteptest {

using namespace stepcases;
using steptest::Read;

// The reference V-mode line, with a lower limit of -80 and an upper limit of -40. It is also the
// expected written form of the VNA case below, so editing it changes both tests.
const std::string kLine = "THDN, V, 1.0000, 1.0000k, M, 1, 2, 3, 4, -80.000, -40.000, **********";

TEST(THDN, LinesRoundTripOverEveryMode)
{
    // The lines cover the four modes by their fields: V carries two limits, D a nominal and two
    // tolerances, G one lower limit and L one upper limit.
    ExpectRoundTrips(
        "THDN",
        {
            {kLine, ""},
            {"THDN, D, 500.00m, 10.000k, S, A, B, C, D, -60.000, 02.50, 03.00, **********", ""},
            {"THDN, G, 1.0000, 1.0000k, L, 1, 2, 3, 4, -80.000, **********", ""},
            {"THDN, L, 1.0000, 1.0000k, M, 1, 2, 3, 4, -40.000, **********", ""},
            // Only the first letter of the code counts.
            {"THDN, VNA, 1.0000, 1.0000k, M, 1, 2, 3, 4, -80.000, -40.000, **", kLine},
            // An empty terminal name is written as "*" and reads back as none.
            {"THDN, L, 1.0000, 1.0000k, M, *, 2, 3, 4, -40.000, **********", ""},
        });
}

TEST(THDN, ModesReadTheirOwnLimitsWithoutAUserOffset)
{
    // The step starts with limits and an offset already set, so the test shows which fields each
    // read replaces and which it leaves alone.
    CTHDNTestObject step;
    step.m_fLowerLimit = -90.0f;
    step.m_fUpperLimit = -30.0f;
    step.m_fUserOffset = 2.0f;
    ASSERT_TRUE(step.ReadLine("THDN, D, 1.0000, 1.0000k, M, 1, 2, 3, 4, -60.000, -2.5, 3, **"));
    // The minus tolerance keeps the sign it was written with.
    EXPECT_EQ(step.m_fMinusTolerance, -2.5f);
    // A D line sets only its nominal and tolerances, so the old limits survive the read.
    EXPECT_EQ(step.m_fLowerLimit, -90.0f);
    EXPECT_EQ(step.m_fUpperLimit, -30.0f);
    // A THDN line has no user-offset field, so the preset 2.0 survives every read.
    EXPECT_EQ(step.m_fUserOffset, 2.0f);
    ASSERT_TRUE(step.ReadLine("THDN, G, 1.0000, 1.0000k, M, 1, 2, 3, 4, -80.000, **"));
    // G reads its single value into the lower limit and zeroes the upper one.
    EXPECT_EQ(step.m_fUpperLimit, 0.0f);
    ASSERT_TRUE(step.ReadLine("THDN, L, 1.0000, 1.0000k, M, 1, 2, 3, 4, -40.000, **"));
    EXPECT_EQ(step.m_fLowerLimit, 0.0f);
    EXPECT_EQ(step.m_fUpperLimit, -40.0f);

    CStringArray terminals;
    step.GetSourceTerminals(terminals);
    EXPECT_EQ(terminals, (CStringArray{"1", "2", "3", "4"}));
    // The frequency field "1.0000k" reads as 1000.
    EXPECT_EQ(step.GetFrequency(), 1000.0f);
    // The compensation needs are checked only after the application state is reset.
    testenv::ResetApp();
    EXPECT_EQ(step.GetCompensationNeeds(), 0);
}

TEST(THDN, RefusedLines)
{
    // The lines are refused for these reasons: the unknown mode P, an empty code, a bare keyword,
    // the unknown speed X, a missing star field, a limit wider than its field, and a
    // seven-character terminal.
    ExpectRefused("THDN",
                  {
                      "THDN, P, 1.0000, 1.0000k, M, 1, 2, 3, 4, -60.000, 02.50, 03.00, **********",
                      "THDN, , 1.0000, 1.0000k, M, 1, 2, 3, 4, -80.000, -40.000, **********",
                      "THDN,",
                      "THDN, V, 1.0000, 1.0000k, X, 1, 2, 3, 4, -80.000, -40.000, **********",
                      "THDN, V, 1.0000, 1.0000k, M, 1, 2, 3, 4, -80.000, -40.000, ",
                      "THDN, V, 1.0000, 1.0000k, M, 1, 2, 3, 4, -80.000, -40.000000, **********",
                      "THDN, V, 1.0000, 1.0000k, M, 1, 2, 3, 4567890, -80.000, -40.000, **********",
                  });
}

TEST(THDN, Listing)
{
    ASSERT_TRUE(testenv::LoadEnglish());
    const auto step
        = Read("THDN", "THDN, D, 500.00m, 10.000k, S, A, B, C, D, -60.000, 02.50, 03.00, **");
    ASSERT_NE(step, nullptr);
    // The index 11 is listed as "12.", one more than the index passed.
    EXPECT_EQ(steptest::Listing(*step, 11),
              "12.\tTotal Harmonic Distortion + Noise\n"
              "\tTest Voltage: 500.00 mV\n"
              "\tTest Frequency: 10.000 kHz\n"
              "\tSpeed:  Short\n"
              "\tHigh Input Terminal: A\tLow Input Terminal: B\n"
              "\tHigh Output Terminal: C\tLow Output Terminal: D\n"
              "\tNominal Value: -60.000 dB\n"
              "\tMinimum Error: -2.5000dB\tMaximum Error: 3.0000dB\n");
    auto &thdn = static_cast<CTHDNTestObject &>(*step);
    // The D line left both limits at zero, so each mode lists 0.0000. The unknown mode Q lists
    // only a maximum, as L does.
    const std::pair<char, const char *> modes[] = {
        {'V', "\tMinimum Value: 0.0000 dB\tMaximum Value: 0.0000 dB\n"},
        {'G', "\tMinimum Value: 0.0000 dB\n"},
        {'Q', "\tMaximum Value: 0.0000 dB\n"},
    };
    for (const auto &[mode, text] : modes) {
        thdn.m_cLimitMode = mode;
        const std::string listing = steptest::Listing(thdn);
        // The first "D\n" ends the "Low Output Terminal: D" line, so skipping two characters past
        // it leaves only the limit lines.
        EXPECT_EQ(listing.substr(listing.find("D\n") + 2), text) << mode;
    }
    thdn.m_cIntegration = 'L';
    EXPECT_NE(steptest::Listing(thdn).find("\tSpeed:  Long\n"), std::string::npos);
    // A default step with no keyword lists nothing.
    EXPECT_EQ(steptest::Listing(CTHDNTestObject()), "");
}

TEST(THDN, RangeCheckAtAndPastEachBound)
{
    const auto read = Read("THDN", kLine);
    ASSERT_NE(read, nullptr);
    using S = CTHDNTestObject;
    const S &step = static_cast<const S &>(*read);
    // Each entry names a member, a value set on the read V step, and whether the range check
    // passes. The level runs from 0.001 to 5, the frequency from 20 Hz, and the limits from -100
    // to 100.
    ExpectRangeCases<S>(step,
                        {
                            {&S::m_fLevel, 0.001f, true},
                            {&S::m_fLevel, 5.0f, true},
                            {&S::m_fLevel, 5.0001f, false},
                            {&S::m_fFrequency, 20.0f, true},
                            {&S::m_fFrequency, 19.9f, false},
                            {&S::m_fFrequency, 3e6f, true},
                            {&S::m_fLowerLimit, -100.0f, true},
                            {&S::m_fLowerLimit, -100.5f, false},
                            {&S::m_fUpperLimit, 100.0f, true},
                            {&S::m_fUpperLimit, 100.5f, false},
                            // No user offset to check.
                            {&S::m_fUserOffset, 1e9f, true},
                        });
    // A copy switched to D mode with a nominal of -60, so that the nominal and both tolerances are
    // checked. A tolerance of 20 passes, while -0.5 and 20.5 fail.
    S deviations = step;
    deviations.m_cLimitMode = 'D';
    deviations.m_fNominal = -60.0f;
    ExpectRangeCases<S>(deviations,
                        {
                            {&S::m_fNominal, -100.5f, false},
                            {&S::m_fMinusTolerance, 20.0f, true},
                            {&S::m_fMinusTolerance, -0.5f, false},
                            {&S::m_fPlusTolerance, 20.5f, false},
                        });
}

} // namespace thdnsteptest
