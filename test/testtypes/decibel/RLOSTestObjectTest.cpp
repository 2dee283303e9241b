/*
 * Tests the RLOS step. Lines of each limit mode must round-trip, and older lines whose code is the
 * limit mode alone are rewritten with the user-offset letter N and a zero offset. Each mode reads
 * into its own limit fields, malformed lines are refused and an empty terminal is written as a
 * star. The listing follows the mode, and the range check accepts each value up to its bounds and
 * refuses it just past them. kLine, a mode V line with both limits, is the passing step for
 * several tests.
 */
#include "RLOSTestObject.h"
#include "StepCases.h"
#include "TestEnvironment.h"

#include <gtest/gtest.h>

namespace rlossteptest {

using namespace stepcases;
using steptest::Read;

// Mode V with user-offset letter N and offset 0.0000. Both the older "RLOS, V" line and the line
// carrying a nonzero offset are written back as exactly this text.
const std::string kLine
    = "RLOS, VN, 1.0000, 1.0000k, M, 1, 2, 600.00, -600.00, 0.0000, -20.000, -10.000, **********";

TEST(RLOS, LinesRoundTripOverEveryVersionAndMode)
{
    // Besides the older codes, the rewrites show the mode D deviations written as two-digit
    // percent texts (2.5 becomes 02.50). A short "**" tail is written as ten stars.
    ExpectRoundTrips(
        "RLOS",
        {
            {kLine, ""},
            {"RLOS, DA, 500.00m, 10.000k, S, HI, LO, 75.000, 75.000, 1.5000, -15.000, 02.50, "
             "03.00, **********",
             ""},
            {"RLOS, GN, 1.0000, 1.0000k, L, 1, 2, 600.00, 0.0000, 0.0000, -20.000, **********", ""},
            {"RLOS, LA, 1.0000, 1.0000k, M, 1, 2, 50.000, 50.000, -2.0000, 10.000, **********", ""},
            // Older lines: the limit mode alone as code, no user offset.
            {"RLOS, V, 1.0000, 1.0000k, M, 1, 2, 600.00, -600.00, -20.000, -10.000, **********",
             kLine},
            {"RLOS, D, 1.0000, 1.0000k, M, 1, 2, 600.00, -600.00, -15.000, 2.5, 3, **********",
             "RLOS, DN, 1.0000, 1.0000k, M, 1, 2, 600.00, -600.00, 0.0000, -15.000, 02.50, 03.00, "
             "**********"},
            {"RLOS, G, 1.0000, 1.0000k, S, 1, 2, 600.00, -600.00, -20.000, **",
             "RLOS, GN, 1.0000, 1.0000k, S, 1, 2, 600.00, -600.00, 0.0000, -20.000, **********"},
            {"RLOS, L, 1.0000, 1.0000k, L, 1, 2, 600.00, -600.00, -10.000, **",
             "RLOS, LN, 1.0000, 1.0000k, L, 1, 2, 600.00, -600.00, 0.0000, -10.000, **********"},
        });
}

TEST(RLOS, ModesReadTheirOwnLimits)
{
    // The limits are preset so that reading a mode D line can be seen to leave them alone.
    CRLOSTestObject step;
    step.m_fLowerLimit = -30.0f;
    step.m_fUpperLimit = -5.0f;
    // The deviations are engineering texts, the minus one taken as it stands.
    ASSERT_TRUE(step.ReadLine(
        "RLOS, DN, 1.0000, 1.0000k, M, 1, 2, 600.00, -600.00, 0.0000, -15.000, -2.5, 3m, **"));
    EXPECT_EQ(step.m_fNominal, -15.0f);
    EXPECT_EQ(step.m_fMinusTolerance, -2.5f);
    EXPECT_FLOAT_EQ(step.m_fPlusTolerance, 0.003f);
    EXPECT_EQ(step.m_fLowerLimit, -30.0f);
    EXPECT_EQ(step.m_fUpperLimit, -5.0f);

    // Mode G sets the lower limit from the line and the upper one to 0. Mode L below does the
    // converse, after the upper limit is moved away from 0 so that the change shows.
    ASSERT_TRUE(
        step.ReadLine("RLOS, GN, 1.0000, 1.0000k, M, 1, 2, 600.00, -600.00, 0.0000, -20.000, **"));
    EXPECT_EQ(step.m_fLowerLimit, -20.0f);
    EXPECT_EQ(step.m_fUpperLimit, 0.0f);
    step.m_fUpperLimit = -5.0f;
    ASSERT_TRUE(
        step.ReadLine("RLOS, LN, 1.0000, 1.0000k, M, 1, 2, 600.00, -600.00, 0.0000, -6.0000, **"));
    EXPECT_EQ(step.m_fLowerLimit, 0.0f);
    EXPECT_EQ(step.m_fUpperLimit, -6.0f);
    // The nominal still holds -15 from the mode D line, so reading G or L leaves it alone.
    EXPECT_EQ(step.m_fNominal, -15.0f);
}

TEST(RLOS, UserOffsetReadsOnlyWhenApplied)
{
    const auto none
        = Read("RLOS",
               "RLOS, VN, 1.0000, 1.0000k, M, 1, 2, 600.00, -600.00, 3.0000, -20.000, -10.000, **");
    ASSERT_NE(none, nullptr);
    // The offset 3.0000 is not kept because the letter N marks it as not applied; the step then
    // writes kLine with 0.0000.
    EXPECT_EQ(none->m_fUserOffset, 0.0f);
    EXPECT_EQ(steptest::Write(*none), kLine);
}

TEST(RLOS, RefusedLines)
{
    // Each line departs from a readable one in one place: a three-letter code, an empty code, mode
    // P, speed X, the first terminal 1234567, an impedance with four decimals, a missing star
    // field, and the keyword RLP.
    ExpectRefused(
        "RLOS",
        {
            "RLOS, VNN, 1.0000, 1.0000k, M, 1, 2, 600.00, -600.00, 0.0000, -20.000, -10.000, "
            "**********",
            "RLOS, , 1.0000, 1.0000k, M, 1, 2, 600.00, -600.00, 0.0000, -20.000, -10.000, "
            "**********",
            "RLOS, PN, 1.0000, 1.0000k, M, 1, 2, 600.00, -600.00, 0.0000, -20.000, 02.00, 02.00, "
            "**",
            "RLOS, VN, 1.0000, 1.0000k, X, 1, 2, 600.00, -600.00, 0.0000, -20.000, -10.000, "
            "**********",
            "RLOS, VN, 1.0000, 1.0000k, M, 1234567, 2, 600.00, -600.00, 0.0000, -20.000, -10.000, "
            "**",
            "RLOS, VN, 1.0000, 1.0000k, M, 1, 2, 600.00, -600.0000, 0.0000, -20.000, -10.000, **",
            "RLOS, VN, 1.0000, 1.0000k, M, 1, 2, 600.00, -600.00, 0.0000, -20.000, -10.000, ",
            "RLP, VN, 1.0000, 1.0000k, M, 1, 2, 600.00, -600.00, 0.0000, -20.000, -10.000, "
            "**********",
        });
}

TEST(RLOS, EmptyTerminalNamesAreWrittenAsAStarAndReadBack)
{
    const std::string line
        = "RLOS, LN, 1.0000, 1.0000k, M, *, 2, 600.00, -600.00, 0.0000, -6.0000, **********";
    const auto step = Read("RLOS", line);
    ASSERT_NE(step, nullptr);
    CStringArray terminals;
    step->GetSourceTerminals(terminals);
    // The star is read as an empty name and written back as a star.
    EXPECT_EQ(terminals, (CStringArray{"", "2"}));
    EXPECT_EQ(steptest::Write(*step), line);
}

TEST(RLOS, Listing)
{
    testenv::LoadEnglish();
    // Mode D with offset letter A, so the offset 1.5 is listed. The deviations read from 02.50 and
    // 03.00 list as -2.5000dB and 3.0000dB.
    const auto step = Read("RLOS",
                           "RLOS, DA, 500.00m, 10.000k, S, HI, LO, 75.000, -75.000, 1.5000, "
                           "-15.000, 02.50, 03.00, **");
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(steptest::Listing(*step),
              "1.\tReturn Loss Test\n"
              "\tTest Voltage: 500.00 mV\n"
              "\tFrequency: 10.000 kHz\n"
              "\tSpeed:  Short\n"
              "\tHigh Terminal: HI\tLow Terminal: LO\n"
              "\tUser Offset: 1.5000 dB\n"
              "\tImpedance 1: 75.000 Ohm\tImpedance 2: -75.000 Ohm\n"
              "\tNominal: -15.000 dB\n"
              "\tMinus Tolerance: -2.5000dB\tPlus Tolerance: 3.0000dB\n");
    auto &rlos = static_cast<CRLOSTestObject &>(*step);
    const std::pair<char, const char *> modes[] = {
        {'V', "\tLower Limit: 0.0000 dB\tUpper Limit: 0.0000 dB\n"},
        {'G', "\tLower Limit: 0.0000 dB\n"},
        {'L', "\tUpper Limit: 0.0000 dB\n"},
    };
    // Only the text after the impedance line changes with the mode. The limits list as 0 because
    // the mode D line never set them.
    for (const auto &[mode, text] : modes) {
        rlos.m_cLimitMode = mode;
        const std::string listing = steptest::Listing(rlos);
        EXPECT_EQ(listing.substr(listing.find("Ohm\n") + 4), text) << mode;
    }
    // A step that has read no line lists nothing.
    EXPECT_EQ(steptest::Listing(CRLOSTestObject()), "");
}

TEST(RLOS, RangeCheckAtAndPastEachBound)
{
    const auto read = Read("RLOS", kLine);
    ASSERT_NE(read, nullptr);
    using S = CRLOSTestObject;
    const S &step = static_cast<const S &>(*read);
    // In mode V the nominal is not checked, so 500 passes. Impedance 1 refuses 0 but takes 0.001,
    // and the negative impedance 2 passes down to -1e6 and fails at -1000100.
    ExpectRangeCases<S>(step,
                        {
                            {&S::m_fLevel, 0.001f, true},
                            {&S::m_fLevel, 0.00099f, false},
                            {&S::m_fLevel, 5.0f, true},
                            {&S::m_fLevel, 5.0001f, false},
                            {&S::m_fFrequency, 20.0f, true},
                            {&S::m_fFrequency, 3e6f, true},
                            {&S::m_fFrequency, 3000100.0f, false},
                            {&S::m_fImpedance1, 0.0f, false},
                            {&S::m_fImpedance1, 0.001f, true},
                            {&S::m_fImpedance1, 1e6f, true},
                            {&S::m_fImpedance1, 1000100.0f, false},
                            {&S::m_fImpedance2, -600.0f, true},
                            {&S::m_fImpedance2, -1e6f, true},
                            {&S::m_fImpedance2, -1000100.0f, false},
                            {&S::m_fLowerLimit, -100.0f, true},
                            {&S::m_fLowerLimit, -100.5f, false},
                            {&S::m_fUpperLimit, 100.0f, true},
                            {&S::m_fUpperLimit, 100.5f, false},
                            {&S::m_fNominal, 500.0f, true}, // not used in mode V
                            {&S::m_fUserOffset, 100.0f, true},
                            {&S::m_fUserOffset, -100.5f, false},
                        });
    // Mode D: the deviations against their own pair, 0 to 20 dB.
    S deviations = step;
    // Mode D checks the nominal and the two deviations instead of the limits. So an upper limit of
    // 500 passes here, while a nominal of 100.5 fails.
    deviations.m_cLimitMode = 'D';
    deviations.m_fNominal = -15.0f;
    deviations.m_fMinusTolerance = 2.5f;
    deviations.m_fPlusTolerance = 3.0f;
    ExpectRangeCases<S>(deviations,
                        {
                            {&S::m_fNominal, 100.5f, false},
                            {&S::m_fMinusTolerance, 0.0f, true},
                            {&S::m_fMinusTolerance, -0.1f, false},
                            {&S::m_fPlusTolerance, 20.0f, true},
                            {&S::m_fPlusTolerance, 20.5f, false},
                            {&S::m_fUpperLimit, 500.0f, true},
                        });
}

} // namespace rlossteptest
