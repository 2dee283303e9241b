/*
 * Tests for the MAGI and MAGX magnetising-current steps, which go through the steptest helpers:
 * Write turns a step into its line, Read parses a line into a step or returns null, and RoundTrip
 * reads a line and writes it back. The second field is a three-letter code made of measurement
 * type, limit mode and user-offset letter. Older two-letter codes are still read; they get offset
 * letter N and offset 0, and they are written back in the current form. Range checks go through
 * stepcases::BoundCheck. Listings need the English texts loaded first.
 */
#include "MAGITestObject.h"
#include "MAGXTestObject.h"
#include "StepCases.h"
#include "StepTestHelpers.h"
#include "TestEnvironment.h"

#include <gtest/gtest.h>

namespace magnetisingsteptest {

using stepcases::ReadAs;
using steptest::Read;
using steptest::RoundTrip;

// The user-offset letter is never set here, yet it is written as N with an offset of 0.0000 ahead
// of the limits, so a fresh step carries no offset.
TEST(MAGI, WritesTheLineOfItsValues)
{
    CMAGITestObject step;
    step.m_strKeyword = "MAGI";
    step.m_cMeasurementType = 'R';
    step.m_cLimitMode = 'V';
    step.m_cIntegration = 'M';
    step.m_fVoltage = 230;
    step.m_fFrequency = 50;
    step.m_strHighTerminal = "1";
    step.m_strLowTerminal = "2";
    step.m_fLowerLimit = 1e-3f;
    step.m_fUpperLimit = 10e-3f;
    // Numbers are written with five significant digits and an engineering suffix: 230 gives
    // 230.00, 50 gives 50.000 and 1e-3 gives 1.0000m.
    EXPECT_EQ(steptest::Write(step),
              "MAGI, RVN, 230.00, 50.000, M, 1, 2, 0.0000, 1.0000m, 10.000m, **********");
    // In mode L only the upper limit is written, so the 1.0000m lower-limit field drops out and
    // the line has one field fewer.
    step.m_cLimitMode = 'L';
    EXPECT_EQ(steptest::Write(step),
              "MAGI, RLN, 230.00, 50.000, M, 1, 2, 0.0000, 10.000m, **********");
}

TEST(Magnetising, LinesRoundTripInEveryTypeModeAndLetter)
{
    // Together these cover both measurement types R and M, modes V and L, offset letters N and A,
    // and both keywords with their wider MAGX values such as 1.0000M Hz and -10.000k.
    const std::string lines[] = {
        "MAGI, RVN, 230.00, 50.000, M, 1, 2, 0.0000, 1.0000m, 10.000m, **********",
        "MAGI, RVA, 230.00, 50.000, S, 1, 2, -1.5000m, 1.0000m, 10.000m, **********",
        "MAGI, MVN, 1.0000, 20.000, L, H1, L1, 0.0000, 1.0000u, 2.0000, **********",
        "MAGI, MLA, 270.00, 1.5000k, M, H1, L1, 2.0000, 2.0000, **********",
        "MAGI, RLN, 230.00, 50.000, M, 1, 2, 0.0000, 10.000m, **********",
        // An odd user-offset letter is kept and means none.
        "MAGI, RLZ, 230.00, 50.000, M, 1, 2, 0.0000, 10.000m, **********",
        "MAGX, RVN, 600.00, 1.0000M, S, 1, 2, 0.0000, 10.000u, 10.000k, **********",
        "MAGX, RVA, 1.0000m, 20.000, M, 1, 2, -10.000k, 10.000u, 10.000k, **********",
        "MAGX, RLA, 110.00, 400.00, L, 1, 2, 5.0000, 3.0000, **********",
    };
    // KeywordOf supplies the keyword from each line, so one list drives both step types.
    for (const std::string &line : lines)
        EXPECT_EQ(RoundTrip(steptest::KeywordOf(line), line), line);
    // Fields without blanks and a short five-star tail are accepted; writing puts back the ", "
    // separators and ten stars.
    EXPECT_EQ(RoundTrip("MAGI", "MAGI,RLN,230.00,50.000,M,1,2,0.0000,10.000m,*****"),
              "MAGI, RLN, 230.00, 50.000, M, 1, 2, 0.0000, 10.000m, **********");
}

TEST(Magnetising, OlderLinesGainTheUserOffset)
{
    struct Case
    {
        std::string older;
        std::string current;
    };
    // An older line has no offset field, so its numbers are the limits: in "RV" 1.0000m and
    // 10.000m become lower and upper, and N plus 0.0000 are put in front of them.
    const Case cases[] = {
        {"MAGI, RV, 230.00, 50.000, M, 1, 2, 1.0000m, 10.000m, **********",
         "MAGI, RVN, 230.00, 50.000, M, 1, 2, 0.0000, 1.0000m, 10.000m, **********"},
        {"MAGI, ML, 230.00, 50.000, M, 1, 2, 10.000m, **********",
         "MAGI, MLN, 230.00, 50.000, M, 1, 2, 0.0000, 10.000m, **********"},
        {"MAGX, RL, 230.00, 50.000, M, 1, 2, 10.000m, **********",
         "MAGX, RLN, 230.00, 50.000, M, 1, 2, 0.0000, 10.000m, **********"},
    };
    for (const Case &k : cases) {
        // ASSERT rather than EXPECT, so a refused line stops the case before the pointer is
        // dereferenced.
        const auto step = Read(steptest::KeywordOf(k.older), k.older);
        ASSERT_NE(step, nullptr) << k.older;
        EXPECT_EQ(step->m_cUserOffsetMode, 'N');
        EXPECT_EQ(step->m_fUserOffset, 0.0f);
        EXPECT_EQ(steptest::Write(*step), k.current);
    }

    // In mode L the lower limit stays 0.
    const auto upperOnly = ReadAs<CMAGITestObject>(
        "MAGI", "MAGI, RLA, 230.00, 50.000, M, 1, 2, 1.0000m, 10.000m, **********");
    // In a current RLA line the first number after the terminals is the user offset, so 1.0000m
    // lands in m_fUserOffset and the lower limit keeps 0.
    EXPECT_EQ(upperOnly.m_fLowerLimit, 0.0f);
    EXPECT_FLOAT_EQ(upperOnly.m_fUpperLimit, 10e-3f);
    EXPECT_FLOAT_EQ(upperOnly.m_fUserOffset, 1e-3f);
}

TEST(Magnetising, RefusedLines)
{
    // Refusals cover a code of one or four letters, type X, mode G, integration X, a
    // seven-character terminal, a limit with too many digits, a missing or empty star field, an
    // empty terminal, and field counts that do not match the code.
    const std::string refused[] = {
        "MAGI, R, 230.00, 50.000, M, 1, 2, 0.0000, 1.0000m, 10.000m, **********",
        "MAGI, RVNN, 230.00, 50.000, M, 1, 2, 0.0000, 1.0000m, 10.000m, **********",
        "MAGI, XVN, 230.00, 50.000, M, 1, 2, 0.0000, 1.0000m, 10.000m, **********",
        "MAGI, RGN, 230.00, 50.000, M, 1, 2, 0.0000, 1.0000m, **********",
        "MAGI, RG, 230.00, 50.000, M, 1, 2, 1.0000m, **********",
        "MAGI, RVN, 230.00, 50.000, X, 1, 2, 0.0000, 1.0000m, 10.000m, **********",
        "MAGI, RVN, 230.00, 50.000, M, 1234567, 2, 0.0000, 1.0000m, 10.000m, **********",
        "MAGI, RVN, 230.00, 50.000, M, 1, 2, 0.0000, 1234.5678m, 10.000m, **********",
        "MAGI, RVN, 230.00, 50.000, M, 1, 2, 0.0000, 1.0000m, 10.000m, ",
        "MAGI, RVN, 230.00, 50.000, M, 1, 2, 0.0000, 1.0000m, 10.000m",
        "MAGI, RVN, 230.00, 50.000, M, 1, , 0.0000, 1.0000m, 10.000m, **********",
        // An older line's fields against a current code.
        "MAGI, RVN, 230.00, 50.000, M, 1, 2, 1.0000m, 10.000m, **********",
        // MAGX measures the RMS type only.
        "MAGX, MVN, 230.00, 50.000, M, 1, 2, 0.0000, 1.0000m, 10.000m, **********",
        "MAGX, RVN, 230.00, 50.000, M, 1, 2, 0.0000, 1.0000m, 10.000m",
        "MAGI",
        "",
    };
    // The failing line is streamed into the message so the refused case can be told apart.
    for (const std::string &line : refused)
        EXPECT_EQ(Read(steptest::KeywordOf(line), line), nullptr) << line;
    // Each keyword reads only its own lines.
    EXPECT_EQ(
        Read("MAGX", "MAGI, RVN, 230.00, 50.000, M, 1, 2, 0.0000, 1.0000m, 10.000m, **********"),
        nullptr);
}

TEST(MAGI, RangeCheckAtAndPastEachBound)
{
    using S = CMAGITestObject;
    // The starting line must pass, so every bound is tried from a valid step; each call names the
    // member, its low and high bound and a label for messages.
    stepcases::BoundCheck<S> both(ReadAs<S>(
        "MAGI", "MAGI, RVA, 230.00, 50.000, M, 1, 2, 0.0000, 1.0000m, 10.000m, **********"));
    both.AtAndPast(&S::m_fVoltage, 1.0f, 270.0f, "test voltage");
    both.AtAndPast(&S::m_fFrequency, 20.0f, 1500.0f, "frequency");
    both.AtAndPast(&S::m_fUserOffset, -2.0f, 2.0f, "user offset");
    both.AtAndPast(&S::m_fLowerLimit, 1e-6f, 2.0f, "lower limit");
    both.AtAndPast(&S::m_fUpperLimit, 1e-6f, 2.0f, "upper limit");
    // These whole steps past the top bounds, 271 V and 1501 Hz, must also fail.
    both.Expect(&S::m_fVoltage, 271.0f, false, "test voltage");
    both.Expect(&S::m_fFrequency, 1501.0f, false, "frequency");

    // Mode L does not look at the lower limit.
    stepcases::BoundCheck<S> upper(
        ReadAs<S>("MAGI", "MAGI, RLN, 230.00, 50.000, M, 1, 2, 0.0000, 10.000m, **********"));
    upper.AtAndPast(&S::m_fUpperLimit, 1e-6f, 2.0f, "upper limit");
    // A lower limit of 100, far past the bound of 2, still passes because mode L does not look at
    // it.
    upper.Expect(&S::m_fLowerLimit, 100.0f, true, "lower limit");
}

TEST(MAGX, RangeCheckAtAndPastEachBound)
{
    using S = CMAGXTestObject;
    stepcases::BoundCheck<S> both(ReadAs<S>(
        "MAGX", "MAGX, RVA, 230.00, 50.000, M, 1, 2, 0.0000, 1.0000m, 10.000m, **********"));
    // MAGX allows much wider ranges than MAGI: 0.001 to 600 V, up to 1 MHz, an offset of ±10000
    // and limits from 1e-5 to 10000.
    both.AtAndPast(&S::m_fVoltage, 0.001f, 600.0f, "test voltage");
    both.AtAndPast(&S::m_fFrequency, 20.0f, 1e6f, "frequency");
    both.AtAndPast(&S::m_fUserOffset, -10000.0f, 10000.0f, "user offset");
    both.AtAndPast(&S::m_fLowerLimit, 1e-5f, 10000.0f, "lower limit");
    both.AtAndPast(&S::m_fUpperLimit, 1e-5f, 10000.0f, "upper limit");

    stepcases::BoundCheck<S> upper(
        ReadAs<S>("MAGX", "MAGX, RLN, 230.00, 50.000, M, 1, 2, 0.0000, 10.000m, **********"));
    // A lower limit of 0, under the 1e-5 bound, passes in mode L.
    upper.Expect(&S::m_fLowerLimit, 0.0f, true, "lower limit");
}

TEST(Magnetising, GettersAndTerminals)
{
    const auto magi
        = Read("MAGI", "MAGI, RLN, 230.00, 50.000, M, H, L, 0.0000, 10.000m, **********");
    const auto magx
        = Read("MAGX", "MAGX, RLN, 230.00, 50.000, M, H, L, 0.0000, 10.000m, **********");
    ASSERT_TRUE(magi && magx);
    // Only the external-source step reports its voltage to the source checks.
    EXPECT_EQ(magi->GetTestVoltage(), -1.0f);
    EXPECT_EQ(magx->GetTestVoltage(), 230.0f);
    EXPECT_EQ(magi->GetFrequency(), 50.0f);
    EXPECT_EQ(magx->GetFrequency(), 50.0f);
    EXPECT_EQ(magi->GetMeasureType(), '?');
    EXPECT_EQ(magi->GetBiasCurrent(), -1.0f);
    CStringArray terminals;
    // Terminals come back high then low, and MAGX gives the same pair as its source terminals.
    magx->GetTerminals(terminals);
    EXPECT_EQ(terminals, (CStringArray{"H", "L"}));
    magx->GetSourceTerminals(terminals);
    EXPECT_EQ(terminals, (CStringArray{"H", "L"}));
}

TEST(Magnetising, Listing)
{
    // The listing texts come from the loaded English strings, so this must run before any Listing
    // call.
    testenv::LoadEnglish();
    const auto magi
        = Read("MAGI", "MAGI, MVA, 230.00, 50.000, L, 1, 2, 1.0000m, 1.0000m, 10.000m, **********");
    ASSERT_NE(magi, nullptr);
    // The index argument is shown plus one: 4 lists as "5.", and the default gives "1.".
    EXPECT_EQ(steptest::Listing(*magi, 4),
              "5.\tMagnetising Current Test\n"
              "\tTest Voltage : 230.00 V\n"
              "\tFrequency : 50.000 Hz\n"
              "\tMeasurement: Mean\n"
              "\tSpeed:  Long\n"
              "\tHigh Terminal: 1\tLow Terminal: 2\n"
              "\tUser Offset: 1.0000 mA\n"
              "\tLower Limit: 1.0000 mA\tUpper Limit: 10.000 mA\n");

    const auto magx
        = Read("MAGX", "MAGX, RLN, 600.00, 1.0000M, S, H, L, 0.0000, 10.000, **********");
    ASSERT_NE(magx, nullptr);
    // MAGX lists no Measurement line, mode L shows only the upper limit, and 1e6 Hz appears as
    // 1.0000 MHz.
    EXPECT_EQ(steptest::Listing(*magx),
              "1.\tMagnetising Current Test (External Source)\n"
              "\tTest Voltage : 600.00 V\n"
              "\tFrequency : 1.0000 MHz\n"
              "\tSpeed:  Short\n"
              "\tHigh Terminal: H\tLow Terminal: L\n"
              "\tUser Offset: 0.0000 A\n"
              "\tUpper Limit: 10.000 A\n");

    const auto rms
        = Read("MAGI", "MAGI, RLN, 230.00, 50.000, M, 1, 2, 0.0000, 10.000m, **********");
    ASSERT_NE(rms, nullptr);
    // Type R lists as RMS and integration M as Medium.
    EXPECT_NE(steptest::Listing(*rms).find("\tMeasurement: RMS\n\tSpeed:  Medium\n"),
              std::string::npos);
    // A default-constructed step with no keyword lists as empty text.
    EXPECT_EQ(steptest::Listing(CMAGITestObject()), "");
}

} // namespace magnetisingsteptest
