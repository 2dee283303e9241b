/*
 * Tests the LLU step, whose four-letter code holds the drive, secondary, user-offset and
 * limit-mode letters. After the primary terminals its line carries a two-digit hexadecimal relay
 * mask, then the secondary terminals only under secondary letter 'S', then the offset only under
 * offset letter 'A', then the limit fields. Steps come from set members or from Read/ReadAs, and
 * Write, RoundTrip, GetTerminals and Listing results are checked against literal text; Read gives
 * null when a line is refused. The last test, in a second block of the same namespace, checks
 * blanks before commas for LLU, LLO and LL lines together.
 */
#include "LLUTestObject.h"
#include "StepCases.h"
#include "StepTestHelpers.h"

#include "TestEnvironment.h"

#include <gtest/gtest.h>

namespace llusteptest {

using stepcases::ReadAs;
using steptest::Read;
using steptest::RoundTrip;

// Current drive, secondary 'S', offset letter 'N' and mode 'V': the mask 2A sits between the
// primary and secondary terminals, and the limits follow with no offset field.
const std::string kLine
    = "LLU, CSNV, 10.000m, 1.0000k, M, 1, 2, 2A, 3, 4, 1.0000u, 2.0000u, **********";

TEST(LLU, WritesTheLineOfItsValues)
{
    CLLUTestObject step;
    step.m_strKeyword = "LLU";
    step.m_cDrive = 'C';
    step.m_cSecondary = 'S';
    step.m_cLimitMode = 'V';
    step.m_cIntegration = 'M';
    step.m_fLevel = 0.01f;
    step.m_fFrequency = 1000;
    step.m_strPrimaryHigh = "1";
    step.m_strPrimaryLow = "2";
    step.m_strSecondaryHigh = "3";
    step.m_strSecondaryLow = "4";
    // 0x2A is written as the two upper-case hexadecimal digits 2A.
    step.m_nRelayMask = 0x2A;
    step.m_fLowerLimit = 1e-6f;
    step.m_fUpperLimit = 2e-6f;
    EXPECT_EQ(steptest::Write(step), kLine);

    // Without the secondary and with the offset applied.
    step.m_cSecondary = 'N';
    step.m_cUserOffsetMode = 'A';
    // With 'N' the secondary terminals are left out, even though the members still hold "3" and
    // "4".
    EXPECT_EQ(steptest::Write(step),
              "LLU, CNAV, 10.000m, 1.0000k, M, 1, 2, 2A, 0.0000, 1.0000u, 2.0000u, **********");
}

TEST(LLU, LinesRoundTripInEveryModeAndLetter)
{
    // Every combination of secondary letter (S, N), offset letter (A, N) and limit mode (V, P, G,
    // L) is covered, with the fields placed as the letters dictate.
    const std::string lines[] = {
        kLine,
        "LLU, CSAV, 10.000m, 1.0000k, M, 1, 2, 00, 3, 4, -12.000m, 1.0000u, 2.0000u, **********",
        "LLU, CNNV, 10.000m, 1.0000k, M, 1, 2, 3F, 1.0000u, 2.0000u, **********",
        "LLU, CNAV, 10.000m, 1.0000k, M, 1, 2, 2A, 0.0000, 1.0000u, 2.0000u, **********",
        "LLU, VSAP, 1.0000, 10.000k, S, P1, P2, 01, S1, S2, 1.0000u, 10.000u, -05.00, 10.00, "
        "**********",
        "LLU, VNAP, 1.0000, 10.000k, S, P1, P2, 20, 1.0000u, 10.000u, -05.00, 10.00, **********",
        "LLU, VSNP, 1.0000, 10.000k, L, P1, P2, 10, S1, S2, 10.000u, -99.99, 00.00, **********",
        "LLU, VNNP, 1.0000, 10.000k, L, P1, P2, 08, 10.000u, -05.00, 10.00, **********",
        "LLU, VSAG, 5.0000, 3.0000M, S, A, B, 04, C, D, 1.0000, 1.0000n, **********",
        "LLU, VNAG, 5.0000, 3.0000M, S, A, B, 02, 1.0000, 1.0000n, **********",
        "LLU, VSNG, 5.0000, 3.0000M, S, A, B, 3F, C, D, 1.0000n, **********",
        "LLU, VNNG, 5.0000, 3.0000M, S, A, B, 3F, 1.0000n, **********",
        "LLU, CSAL, 20.000u, 20.000, M, A, B, 15, C, D, -1.0000, 1.0000k, **********",
        "LLU, CNAL, 20.000u, 20.000, M, A, B, 15, -1.0000, 1.0000k, **********",
        "LLU, CSNL, 20.000u, 20.000, M, A, B, 15, C, D, 1.0000k, **********",
        "LLU, CNNL, 20.000u, 20.000, M, A, B, 15, 1.0000k, **********",
        // Neither the drive nor the secondary letter is examined; an odd
        // user-offset letter is kept and means none. Masks beyond the six
        // relays still fit the field.
        "LLU, XQZV, 1.0000, 1.0000k, M, 1, 2, FF, 1.0000u, 2.0000u, **********",
    };
    for (const std::string &line : lines)
        EXPECT_EQ(RoundTrip("LLU", line), line);

    // Only the first four characters of the code count; blanks after the commas are optional.
    EXPECT_EQ(RoundTrip("LLU", "LLU,CSNVQ,10.000m,1.0000k,M,1,2,2A,3,4,1.0000u,2.0000u,*****"),
              kLine);
}

// The field is read as hexadecimal in either case, with leading zeros or a 0x prefix allowed, and
// it is kept only if it fits in 0 to FF. A sign, any non-hexadecimal character, or a value above
// FF is refused.
TEST(LLU, RelayMaskIsABoundedHexadecimalRead)
{
    struct Case
    {
        std::string field;
        int mask; // -1: refused
    };
    const Case cases[] = {
        {"2a", 0x2A},
        {"0", 0},
        {"0000002A", 0x2A},
        {"0x3f", 0x3F},
        {"ff", 0xFF},
        // What the two-digit field cannot hold is refused, however long.
        {"100", -1},
        {"FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF", -1},
        {"-1", -1},
        {"ZZ", -1},
        {"2AZ", -1},
    };
    for (const Case &k : cases) {
        const std::string line
            = "LLU, CNNV, 10.000m, 1.0000k, M, 1, 2, " + k.field + ", 1.0000u, 2.0000u, **********";
        const auto step = Read("LLU", line);
        if (k.mask < 0) {
            EXPECT_EQ(step, nullptr) << k.field;
            continue;
        }
        ASSERT_NE(step, nullptr) << k.field;
        // Read returns the general step type, so a cast is needed to reach the mask member.
        EXPECT_EQ(static_cast<const CLLUTestObject &>(*step).m_nRelayMask, k.mask) << k.field;
    }
    // Lower-case digits are written back in upper case.
    EXPECT_EQ(
        RoundTrip("LLU", "LLU, CNNV, 10.000m, 1.0000k, M, 1, 2, 2a, 1.0000u, 2.0000u, **********"),
        "LLU, CNNV, 10.000m, 1.0000k, M, 1, 2, 2A, 1.0000u, 2.0000u, **********");
}

TEST(LLU, CodeLettersAloneDecideTheFields)
{
    // An offset present against 'N' shifts into the lower limit.
    const auto shifted = ReadAs<CLLUTestObject>(
        "LLU", "LLU, CNNV, 10.000m, 1.0000k, M, 1, 2, 2A, 7.0000m, 1.0000u, 2.0000u, **********");
    // The 7.0000m that sits in the offset's position is read as the lower limit under 'N'.
    EXPECT_EQ(shifted.m_fUserOffset, 0.0f);
    EXPECT_FLOAT_EQ(shifted.m_fLowerLimit, 7e-3f);
    EXPECT_FLOAT_EQ(shifted.m_fUpperLimit, 1e-6f);

    // Secondary terminals against 'N' shift into the limits.
    const auto secondary = ReadAs<CLLUTestObject>(
        "LLU", "LLU, CNNV, 10.000m, 1.0000k, M, 1, 2, 2A, 3, 4, 1.0000u, 2.0000u, **********");
    // Under secondary letter 'N', "3" and "4" are read as numbers, giving lower and upper limits
    // of 3 and 4, and the 1.0000u and 2.0000u fields after them are left over.
    EXPECT_EQ(secondary.m_fLowerLimit, 3.0f);
    EXPECT_EQ(secondary.m_fUpperLimit, 4.0f);
    EXPECT_EQ(secondary.m_strSecondaryHigh, "");

    // Missing against 'S', or an offset missing against 'A': the count falls short.
    EXPECT_EQ(Read("LLU", "LLU, CSNV, 10.000m, 1.0000k, M, 1, 2, 2A, 1.0000u, 2.0000u, **********"),
              nullptr);
    EXPECT_EQ(Read("LLU", "LLU, CNAV, 10.000m, 1.0000k, M, 1, 2, 2A, 1.0000u, 2.0000u, **********"),
              nullptr);

    // Without 'S' the secondary terminals stay empty.
    const auto primary = ReadAs<CLLUTestObject>(
        "LLU", "LLU, CNNG, 10.000m, 1.0000k, M, 1, 2, 2A, 1.0000u, **********");
    EXPECT_EQ(primary.m_strSecondaryHigh, "");
    EXPECT_EQ(primary.m_strSecondaryLow, "");
}

TEST(LLU, RefusedLines)
{
    // Each line breaks one rule: a short code, an unknown limit letter D, an unknown integration
    // letter X, a seven-character primary or secondary terminal, a frequency with too many digits,
    // an empty mask, an empty or eleven-star closing field, mode P missing its plus tolerance, the
    // LL keyword, a bare keyword, and an empty line.
    const std::string refused[] = {
        // A three-letter code brings the comma into the mode letter.
        "LLU, CSN, 10.000m, 1.0000k, M, 1, 2, 2A, 3, 4, 1.0000u, 2.0000u, **********",
        "LLU, CSND, 10.000m, 1.0000k, M, 1, 2, 2A, 3, 4, 1.0000u, 2.0000u, **********",
        "LLU, CSNV, 10.000m, 1.0000k, X, 1, 2, 2A, 3, 4, 1.0000u, 2.0000u, **********",
        "LLU, CSNV, 10.000m, 1.0000k, M, 1234567, 2, 2A, 3, 4, 1.0000u, 2.0000u, **********",
        "LLU, CSNV, 10.000m, 1.0000k, M, 1, 2, 2A, 3, 4567890, 1.0000u, 2.0000u, **********",
        "LLU, CSNV, 10.000m, 1234.5678k, M, 1, 2, 2A, 3, 4, 1.0000u, 2.0000u, **********",
        "LLU, CSNV, 10.000m, 1.0000k, M, 1, 2, , 3, 4, 1.0000u, 2.0000u, **********",
        "LLU, CSNV, 10.000m, 1.0000k, M, 1, 2, 2A, 3, 4, 1.0000u, 2.0000u, ",
        "LLU, CSNV, 10.000m, 1.0000k, M, 1, 2, 2A, 3, 4, 1.0000u, 2.0000u, ***********",
        "LLU, CSNP, 10.000m, 1.0000k, M, 1, 2, 2A, 3, 4, 1.0000u, -05.00, **********",
        "LL, CSNV, 10.000m, 1.0000k, M, 1, 2, 2A, 3, 4, 1.0000u, 2.0000u, **********",
        "LLU",
        "",
    };
    for (const std::string &line : refused)
        EXPECT_EQ(Read("LLU", line), nullptr) << line;
}

TEST(LLU, RangeCheckAtAndPastEachBound)
{
    using S = CLLUTestObject;
    // The base line's level 10.000m is 0.01, inside the current range of 2e-5 to 0.1.
    auto valid = [](const std::string &code, const std::string &limits) {
        return ReadAs<S>(
            "LLU", "LLU, " + code + ", 10.000m, 1.0000k, M, 1, 2, 2A, " + limits + "**********");
    };
    stepcases::BoundCheck<S> current(valid("CNNV", "1.0000u, 2.0000u, "));
    current.AtAndPast(&S::m_fLevel, 2e-5f, 0.1f, "current level");
    current.AtAndPast(&S::m_fFrequency, 20.0f, 3e6f, "frequency");
    // LLU shares LLO's offset range of -1 to 1, so 2 fails below.
    current.AtAndPast(&S::m_fUserOffset, -1.0f, 1.0f, "user offset");
    current.AtAndPast(&S::m_fLowerLimit, 1e-9f, 1000.0f, "lower limit");
    current.AtAndPast(&S::m_fUpperLimit, 1e-9f, 1000.0f, "upper limit");
    current.Expect(&S::m_fUserOffset, 2.0f, false, "user offset");

    // Any drive letter but 'C' is checked as a voltage.
    for (const char *code : {"VNNV", "XNNV"}) {
        const S step = valid(code, "1.0000u, 2.0000u, ");
        S level = step;
        level.m_fLevel = 1.0f;
        stepcases::BoundCheck<S>(level).AtAndPast(&S::m_fLevel, 0.001f, 5.0f, code);
    }

    // The nominal alone at its bounds: the limits its tolerances give are
    // held to the range too.
    stepcases::BoundCheck<S>(valid("CNNP", "10.000u, -00.00, 00.00, "))
        .AtAndPast(&S::m_fNominal, 1e-9f, 1000.0f, "nominal");
    stepcases::BoundCheck<S> nominal(valid("CNNP", "10.000u, -05.00, 05.00, "));
    nominal.AtAndPast(
        &S::m_fMinusTolerance, 0.0f, 99.99f, "minus tolerance", stepcases::Written::Percent);
    nominal.AtAndPast(
        &S::m_fPlusTolerance, 0.0f, 99.99f, "plus tolerance", stepcases::Written::Percent);

    stepcases::BoundCheck<S> lower(valid("CNNG", "1.0000u, "));
    lower.AtAndPast(&S::m_fLowerLimit, 1e-9f, 1000.0f, "lower limit");
    // Mode G does not use the upper limit, so 0 passes there, and the same holds for the lower
    // limit in mode L.
    lower.Expect(&S::m_fUpperLimit, 0.0f, true, "upper limit");

    stepcases::BoundCheck<S> upper(valid("CNNL", "1.0000u, "));
    upper.AtAndPast(&S::m_fUpperLimit, 1e-9f, 1000.0f, "upper limit");
    upper.Expect(&S::m_fLowerLimit, 0.0f, true, "lower limit");
}

// GetTerminals replaces the array's contents, going from four entries here down to two below.
TEST(LLU, SecondaryTerminalsOnlyWithTheirLetter)
{
    CStringArray terminals;
    const auto both = Read("LLU", kLine);
    ASSERT_NE(both, nullptr);
    both->GetTerminals(terminals);
    EXPECT_EQ(terminals, (CStringArray{"1", "2", "3", "4"}));

    auto primary = ReadAs<CLLUTestObject>(
        "LLU", "LLU, CNNV, 10.000m, 1.0000k, M, 1, 2, 2A, 1.0000u, 2.0000u, **********");
    primary.m_strSecondaryHigh = "3"; // a stale name does not count without 'S'
    primary.GetTerminals(terminals);
    EXPECT_EQ(terminals, (CStringArray{"1", "2"}));
    // GetSourceTerminals also leaves out the secondary terminals when the letter is not 'S'.
    primary.GetSourceTerminals(terminals);
    EXPECT_EQ(terminals, (CStringArray{"1", "2"}));
}

TEST(LLU, Listing)
{
    ASSERT_TRUE(testenv::LoadEnglish());
    const auto step = Read("LLU", kLine);
    ASSERT_NE(step, nullptr);
    // The mask 2A is binary 101010, so relays 1, 3 and 5 list as On and 0, 2 and 4 as Off. Only
    // six relays are listed.
    EXPECT_EQ(steptest::Listing(*step),
              "1.\tLeakage Inductance (User Port s/c)\n"
              "\tTest Current: 10.000 mA\n"
              "\tTest Frequency: 1.0000 kHz\n"
              "\tSpeed:  Medium\n"
              "\tTerminals:\n"
              "\t  Primary High: 1\tPrimary Low: 2\n"
              "\t  Secondary High: 3\tSecondary Low: 4\n"
              "\tSecondary Short Circuit:\n"
              "\t  Relay:    0     1     2     3     4     5\n"
              "\t  State:   Off    On   Off    On   Off    On   \n"
              "\tUser Offset: 0.0000 H\n"
              "\tMinimum Inductance: 1.0000 uH\tMaximum Inductance: 2.0000 uH\n");
    // A default-built step lists as an empty string.
    EXPECT_EQ(steptest::Listing(CLLUTestObject()), "");
}

TEST(LLU, ListingOfEachModeDriveAndMask)
{
    ASSERT_TRUE(testenv::LoadEnglish());
    struct Case
    {
        std::string line;
        std::string part;
    };
    // Without 'S' the secondary labels still appear, with empty names. A mask of 00 lists every
    // relay as Off and 3F every relay as On. In mode P the tolerances are labelled Minimum Error
    // and Maximum Error.
    const Case cases[] = {
        {"LLU, XNNP, 1.0000, 10.000k, L, P1, P2, 00, 10.000u, -05.00, 10.00, **********",
         "\tTest Voltage: 1.0000 V\n\tTest Frequency: 10.000 kHz\n\tSpeed:  Long\n"
         "\tTerminals:\n\t  Primary High: P1\tPrimary Low: P2\n"
         "\t  Secondary High: \tSecondary Low: \n"},
        {"LLU, XNNP, 1.0000, 10.000k, L, P1, P2, 00, 10.000u, -05.00, 10.00, **********",
         "\t  State:   Off   Off   Off   Off   Off   Off   \n"
         "\tUser Offset: 0.0000 H\n"
         "\tNominal Inductance: 10.000 uH\n"
         "\tMinimum Error: -05.00%\tMaximum Error: 10.00%\n"},
        {"LLU, VNAG, 1.0000, 10.000k, S, P1, P2, 3F, 1.0000m, 1.0000u, **********",
         "\tSpeed:  Short\n"},
        {"LLU, VNAG, 1.0000, 10.000k, S, P1, P2, 3F, 1.0000m, 1.0000u, **********",
         "\t  State:    On    On    On    On    On    On   \n"
         "\tUser Offset: 1.0000 mH\n"
         "\tMinimum Inductance: 1.0000 uH\n"},
        {"LLU, VNNL, 1.0000, 10.000k, S, P1, P2, 01, 1.0000u, **********",
         "\tUser Offset: 0.0000 H\n\tMaximum Inductance: 1.0000 uH\n"},
    };
    for (const Case &k : cases) {
        const auto step = Read("LLU", k.line);
        ASSERT_NE(step, nullptr) << k.line;
        const std::string listing = steptest::Listing(*step);
        EXPECT_NE(listing.find(k.part), std::string::npos) << listing;
    }
}

} // namespace llusteptest

namespace llusteptest {

TEST(LeakageReaders, LowerAndUpperLinesMayHoldBlanksBeforeTheirCommas)
{
    // As written by hand; the program writes them back in its own form.
    const std::pair<std::string, std::string> cases[] = {
        {"LLU, CNNV , 10.000m , 1.0000k , M , 1 , 2 , 2A , 1.0000u , 2.0000u , **********",
         "LLU, CNNV, 10.000m, 1.0000k, M, 1, 2, 2A, 1.0000u, 2.0000u, **********"},
        {"LLU, CNNG, 10.000m, 1.0000k, M, 1, 2, 2A , 1.0000u, **********",
         "LLU, CNNG, 10.000m, 1.0000k, M, 1, 2, 2A, 1.0000u, **********"},
        {"LLO, VNV , 1.0000 , 1.0000k , M , 1 , 2 , 3 , 4 ,5 6 , 1.0000u , 2.0000u , **********",
         "LLO, VNV, 1.0000, 1.0000k, M, 1, 2, 3, 4, 5 6 , 1.0000u, 2.0000u, **********"},
        {"LL, VVN , 1.0000 , 1.0000k , M , 1 , 2 , 3 , 4 ,5 6 , 0.0000 , 1.0000u , 2.0000u, "
         "0.0000, **********",
         "LL, VVN, 1.0000, 1.0000k, M, 1, 2, 3, 4, 5 6 , 0.0000, 1.0000u, 2.0000u, 0.0000, "
         "**********"},
    };
    // KeywordOf picks the keyword out of each line, so one loop can cover all three step kinds.
    for (const auto &[line, written] : cases)
        EXPECT_EQ(steptest::RoundTrip(steptest::KeywordOf(line), line), written) << line;
    // Outside the lower-and-upper mode a blank before a comma is refused, as before.
    EXPECT_EQ(
        steptest::RoundTrip(
            "LLO", "LLO, VNP , 1.0000, 1.0000k, M, 1, 2, 3, 4, 5 6 , 1.0000u, -05.00, 05.00, **"),
        "");
}

} // namespace llusteptest
