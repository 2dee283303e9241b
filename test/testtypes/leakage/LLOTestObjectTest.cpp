/*
 * Tests how an LLO step is written to, read from and listed as a comma-separated line. The line
 * holds a three-letter code of drive, user-offset and limit-mode letters, then the level,
 * frequency, integration letter, four terminals, a blank-separated list of additional low
 * terminals, an offset field only under offset letter 'A', the limit fields the mode needs, and a
 * closing star field. Each test builds a step by setting members or through Read/ReadAs, then
 * compares Write, RoundTrip or Listing output with literal text. Read gives null for a refused
 * line. kLine is the written form of the first test's values and is reused as input later on.
 */
#include "LLOTestObject.h"
#include "StepCases.h"
#include "StepTestHelpers.h"
#include "TestEnvironment.h"

#include <gtest/gtest.h>

namespace llosteptest {

using stepcases::ReadAs;
using steptest::Read;
using steptest::RoundTrip;

// Voltage drive, offset letter 'N' and limit mode 'V', so the lower and upper limits follow the
// terminal list directly and there is no offset field; 1e-6 is written as 1.0000u.
const std::string kLine
    = "LLO, VNV, 1.0000, 1.0000k, M, 1, 2, 3, 4, 5 6 , 1.0000u, 2.0000u, **********";

TEST(LLO, WritesTheLineOfItsValues)
{
    CLLOTestObject step;
    step.m_strKeyword = "LLO";
    step.m_cDrive = 'V';
    step.m_cLimitMode = 'V';
    step.m_cIntegration = 'M';
    step.m_fLevel = 1;
    // Values are written with five significant digits and an SI prefix, so 1000 becomes 1.0000k.
    step.m_fFrequency = 1000;
    step.m_strFirstTerminal = "1";
    step.m_strSecondTerminal = "2";
    step.m_strThirdTerminal = "3";
    step.m_strFourthTerminal = "4";
    // Each name is written followed by a blank, which gives the field " 5 6 " before the comma.
    step.m_arAdditionalLowTerminals = {"5", "6"};
    step.m_fLowerLimit = 1e-6f;
    step.m_fUpperLimit = 2e-6f;
    EXPECT_EQ(steptest::Write(step), kLine);

    // Applied, the user offset stands between the additional low terminals and the limits.
    step.m_cUserOffsetMode = 'A';
    // The offset member was never set, so it appears as 0.0000, with no prefix for zero.
    EXPECT_EQ(
        steptest::Write(step),
        "LLO, VAV, 1.0000, 1.0000k, M, 1, 2, 3, 4, 5 6 , 0.0000, 1.0000u, 2.0000u, **********");
}

TEST(LLO, LinesRoundTripInEveryModeAndLetter)
{
    // One line for each limit mode (V, P, G, L), each with offset letter 'N' and then 'A'. Mode P
    // carries a nominal and two percentage tolerances, G only a lower limit and L only an upper
    // limit.
    const std::string lines[] = {
        kLine,
        "LLO, VAV, 1.0000, 1.0000k, M, 1, 2, 3, 4, 5 6 , -500.00m, 1.0000u, 2.0000u, **********",
        "LLO, CNP, 10.000m, 10.000k, S, P1, P2, S1, S2, , 10.000u, -05.00, 10.00, **********",
        "LLO, CAP, 10.000m, 10.000k, L, P1, P2, S1, S2, X , 100.00n, 10.000u, -05.00, 10.00, "
        "**********",
        "LLO, VNG, 5.0000, 3.0000M, S, A, B, C, D, E F G H I , 1.0000n, **********",
        "LLO, VAG, 5.0000, 20.000, L, A, B, C, D, E , 1.0000, 1.0000n, **********",
        "LLO, CNL, 20.000u, 20.000, M, A, B, C, D, , 1.0000k, **********",
        "LLO, CAL, 100.00m, 20.000, M, A, B, C, D, , -1.0000, 1.0000k, **********",
        // Neither the drive letter nor the user-offset letter is examined;
        // any user-offset letter but 'A' means no offset field.
        "LLO, XZV, 1.0000, 1.0000k, M, 1, 2, 3, 4, , 1.0000u, 2.0000u, **********",
    };
    // Each line must be reproduced character for character, so the writer's number format and
    // field order must match these texts exactly.
    for (const std::string &line : lines)
        EXPECT_EQ(RoundTrip("LLO", line), line);

    // Only the first three characters of the code count; blanks after the commas are optional.
    EXPECT_EQ(RoundTrip("LLO", "LLO,VNVX,1.0000,1.0000k,M,1,2,3,4,5 6 ,1.0000u,2.0000u,*****"),
              kLine);
}

// The fields are taken by position according to the offset letter, whatever values the line
// actually holds.
TEST(LLO, UserOffsetLetterAloneDecidesTheFields)
{
    // An offset present against 'N' shifts into the lower limit.
    const auto shifted = ReadAs<CLLOTestObject>(
        "LLO", "LLO, VNV, 1.0000, 1.0000k, M, 1, 2, 3, 4, , 7.0000m, 1.0000u, 2.0000u, **********");
    // Under 'N' the first number after the terminals, 7.0000m, becomes the lower limit and 1.0000u
    // the upper limit, while the offset stays 0.
    EXPECT_EQ(shifted.m_fUserOffset, 0.0f);
    EXPECT_FLOAT_EQ(shifted.m_fLowerLimit, 7e-3f);
    EXPECT_FLOAT_EQ(shifted.m_fUpperLimit, 1e-6f);

    // An offset missing against 'A' leaves the stars for a limit: refused.
    EXPECT_EQ(
        Read("LLO", "LLO, VAV, 1.0000, 1.0000k, M, 1, 2, 3, 4, , 1.0000u, 2.0000u, **********"),
        nullptr);

    // Under 'A' the same line puts 7.0000m into the offset, and the limits land in their own
    // places.
    const auto applied = ReadAs<CLLOTestObject>(
        "LLO", "LLO, VAV, 1.0000, 1.0000k, M, 1, 2, 3, 4, , 7.0000m, 1.0000u, 2.0000u, **********");
    EXPECT_FLOAT_EQ(applied.m_fUserOffset, 7e-3f);
    EXPECT_FLOAT_EQ(applied.m_fLowerLimit, 1e-6f);
}

// The field is split on blanks. A field that is exactly "*" means no names, while a star after a
// blank is kept as a name.
TEST(LLO, AdditionalLowTerminalsKeepTheirOwnEmptyForm)
{
    struct Case
    {
        std::string field;
        CStringArray names;
    };
    const Case cases[] = {
        {" ", {}},
        {" 5 6 ", {"5", "6"}},
        {"  5  6", {"5", "6"}},
        {"*", {}},     // a bare star stands for none
        {" *", {"*"}}, // after the blank it is a name
    };
    for (const Case &k : cases) {
        const auto step = ReadAs<CLLOTestObject>(
            "LLO", "LLO, VNG, 1.0000, 1.0000k, M, 1, 2, 3, 4," + k.field + ", 1.0000u, **********");
        EXPECT_EQ(step.m_arAdditionalLowTerminals, k.names) << '"' << k.field << '"';
    }
    // An empty list is written as an empty field, which reads back empty.
    const std::string empty = "LLO, VNG, 1.0000, 1.0000k, M, 1, 2, 3, 4, , 1.0000u, **********";
    EXPECT_EQ(RoundTrip("LLO", empty), empty);
}

TEST(LLO, RefusedLines)
{
    // Each line breaks one rule: a short code, an unknown limit letter D, an unknown integration
    // letter X, a seven-character terminal, a number with too many digits, a 141-character
    // additional field, an empty field with no blank, an empty or eleven-star closing field, mode
    // P missing its plus tolerance, a wrong keyword, a bare keyword, and an empty line.
    const std::string refused[] = {
        // A two-letter code brings the comma into the mode letter.
        "LLO, VN, 1.0000, 1.0000k, M, 1, 2, 3, 4, , 1.0000u, 2.0000u, **********",
        "LLO, VND, 1.0000, 1.0000k, M, 1, 2, 3, 4, , 1.0000u, 2.0000u, **********",
        "LLO, VNV, 1.0000, 1.0000k, X, 1, 2, 3, 4, , 1.0000u, 2.0000u, **********",
        "LLO, VNV, 1.0000, 1.0000k, M, 1234567, 2, 3, 4, , 1.0000u, 2.0000u, **********",
        "LLO, VNV, 1.0000, 1.0000k, M, 1, 2, 3, 4, , 1234.5678u, 2.0000u, **********",
        "LLO, VNV, 1.0000, 1.0000k, M, 1, 2, 3, 4," + std::string(141, 'A')
            + ", 1.0000u, 2.0000u, **********",
        "LLO, VNV, 1.0000, 1.0000k, M, 1, 2, 3, 4,, 1.0000u, 2.0000u, **********",
        "LLO, VNV, 1.0000, 1.0000k, M, 1, 2, 3, 4, , 1.0000u, 2.0000u, ",
        "LLO, VNV, 1.0000, 1.0000k, M, 1, 2, 3, 4, , 1.0000u, 2.0000u, ***********",
        "LLO, VNP, 1.0000, 1.0000k, M, 1, 2, 3, 4, , 1.0000u, -05.00, **********",
        "LL, VNV, 1.0000, 1.0000k, M, 1, 2, 3, 4, , 1.0000u, 2.0000u, **********",
        "LLO",
        "",
    };
    for (const std::string &line : refused)
        EXPECT_EQ(Read("LLO", line), nullptr) << line;
    // A 140-character field is accepted, so the length limit on the additional field lies between
    // 140 and 141.
    EXPECT_NE(Read("LLO",
                   "LLO, VNV, 1.0000, 1.0000k, M, 1, 2, 3, 4," + std::string(140, 'A')
                       + ", 1.0000u, 2.0000u, **********"),
              nullptr);
}

TEST(LLO, MinusToleranceReadsAsItsMagnitude)
{
    // The minus tolerance is stored as a positive percentage whether or not the line writes its
    // sign, so both spellings give 5.
    for (const char *minus : {"-05.00", "05.00"}) {
        const auto step
            = ReadAs<CLLOTestObject>("LLO",
                                     std::string("LLO, VNP, 1.0000, 1.0000k, M, 1, 2, 3, "
                                                 "4, , 10.000u, ")
                                         + minus + ", 10.00, **********");
        EXPECT_EQ(step.m_fMinusTolerance, 5.0f) << minus;
        EXPECT_EQ(step.m_fPlusTolerance, 10.0f);
        EXPECT_FLOAT_EQ(step.m_fNominal, 10e-6f);
    }
}

// Each BoundCheck starts from a step read from a valid line. AtAndPast takes a member and its
// lower and upper bounds, and Expect takes a member, a value and whether the step should pass with
// it.
TEST(LLO, RangeCheckAtAndPastEachBound)
{
    using S = CLLOTestObject;
    // The shared level 10.000m is 0.01, which lies inside both the voltage range 0.001 to 5 and
    // the current range 2e-5 to 0.1, so one base line serves every drive.
    auto valid = [](const std::string &code, const std::string &limits) {
        return ReadAs<S>("LLO",
                         "LLO, " + code + ", 10.000m, 1.0000k, M, 1, 2, 3, 4, , " + limits
                             + "**********");
    };
    stepcases::BoundCheck<S> voltage(valid("VNV", "1.0000u, 2.0000u, "));
    voltage.AtAndPast(&S::m_fLevel, 0.001f, 5.0f, "voltage level");
    voltage.AtAndPast(&S::m_fFrequency, 20.0f, 3e6f, "frequency");
    // LLO allows a user offset only from -1 to 1, and the Expect below shows that 2 fails.
    voltage.AtAndPast(&S::m_fUserOffset, -1.0f, 1.0f, "user offset");
    voltage.AtAndPast(&S::m_fLowerLimit, 1e-9f, 1000.0f, "lower limit");
    voltage.AtAndPast(&S::m_fUpperLimit, 1e-9f, 1000.0f, "upper limit");
    voltage.Expect(&S::m_fUserOffset, 2.0f, false, "user offset");
    // The nominal and tolerances are not used by mode V.
    voltage.Expect(&S::m_fNominal, 0.0f, true, "nominal");

    stepcases::BoundCheck<S> current(valid("CNV", "1.0000u, 2.0000u, "));
    current.AtAndPast(&S::m_fLevel, 2e-5f, 0.1f, "current level");

    // Any drive letter but 'C' is checked as a voltage.
    stepcases::BoundCheck<S> other(valid("XNV", "1.0000u, 2.0000u, "));
    other.AtAndPast(&S::m_fLevel, 0.001f, 5.0f, "level of drive X");

    // The nominal alone at its bounds: the limits its tolerances give are
    // held to the range too.
    stepcases::BoundCheck<S>(valid("VNP", "10.000u, -00.00, 00.00, "))
        .AtAndPast(&S::m_fNominal, 1e-9f, 1000.0f, "nominal");
    stepcases::BoundCheck<S> nominal(valid("VNP", "10.000u, -05.00, 05.00, "));
    nominal.AtAndPast(
        &S::m_fMinusTolerance, 0.0f, 99.99f, "minus tolerance", stepcases::Written::Percent);
    nominal.AtAndPast(
        &S::m_fPlusTolerance, 0.0f, 99.99f, "plus tolerance", stepcases::Written::Percent);
    // Mode P does not use the lower-limit field, so 0 passes there.
    nominal.Expect(&S::m_fLowerLimit, 0.0f, true, "lower limit");

    stepcases::BoundCheck<S> lower(valid("VNG", "1.0000u, "));
    lower.AtAndPast(&S::m_fLowerLimit, 1e-9f, 1000.0f, "lower limit");
    lower.Expect(&S::m_fUpperLimit, 0.0f, true, "upper limit");

    stepcases::BoundCheck<S> upper(valid("VNL", "1.0000u, "));
    upper.AtAndPast(&S::m_fUpperLimit, 1e-9f, 1000.0f, "upper limit");
    upper.Expect(&S::m_fLowerLimit, 0.0f, true, "lower limit");
}

// GetTerminals replaces the array's contents instead of appending, as the stale entry shows. It
// lists the four named terminals first and then the additional ones in order.
TEST(LLO, TerminalsAreTheFourThenTheAdditionalOnes)
{
    const auto step = Read("LLO", kLine);
    ASSERT_NE(step, nullptr);
    CStringArray terminals = {"stale"};
    step->GetTerminals(terminals);
    EXPECT_EQ(terminals, (CStringArray{"1", "2", "3", "4", "5", "6"}));
    step->GetSourceTerminals(terminals);
    EXPECT_EQ(terminals.size(), 6u);
    EXPECT_EQ(step->GetFrequency(), 1000.0f);
    // The test expects an LLO step to report -1 as its test voltage, even though its drive letter
    // is 'V'.
    EXPECT_EQ(step->GetTestVoltage(), -1.0f);
}

TEST(LLO, Listing)
{
    // The listing text depends on the English strings being loaded first.
    testenv::LoadEnglish();
    const auto step = Read("LLO",
                           "LLO, CAP, 10.000m, 1.0000k, S, 1, 2, 3, 4, A1 A2 B C D E , 1.5000u, "
                           "10.000u, -05.00, 10.00, **********");
    ASSERT_NE(step, nullptr);
    // Additional terminal names are laid out four to a row in eight-character cells, so "A1" is
    // followed by six blanks.
    EXPECT_EQ(steptest::Listing(*step),
              "1.\tLeakage Inductance Test (No Load Compensation)\n"
              "\tTest Current: 10.000 mA\n"
              "\tFrequency: 1.0000 kHz\n"
              "\tSpeed:  Short\n"
              "\tTerminals:\n"
              "\t  Primary High: 1\tPrimary Low: 2\n"
              "\t  Secondary High: 3\tSecondary Low: 4\n"
              "\tAdditional Low Terminals:\n"
              "\t  A1      A2      B       C\n"
              "\t  D       E\n"
              "\tUser Offset: 1.5000 uH\n"
              "\tNominal Inductance: 10.000 uH\n"
              "\tMinus Tolerance: -05.00%\tPlus Tolerance: 10.00%\n");
    // A default-built step lists as an empty string.
    EXPECT_EQ(steptest::Listing(CLLOTestObject()), "");
}

TEST(LLO, ListingOfEachModeAndDrive)
{
    testenv::LoadEnglish();
    struct Case
    {
        std::string line;
        std::string part;
    };
    // Each case looks for one fragment inside the listing, so the same line appears twice to check
    // two separate fragments.
    const Case cases[] = {
        // Without additional low terminals the label is followed by an empty line.
        {"LLO, VNV, 1.0000, 1.0000k, L, 1, 2, 3, 4, , 1.0000u, 2.0000u, **********",
         "\tTest Voltage: 1.0000 V\n\tFrequency: 1.0000 kHz\n\tSpeed:  Long\n"},
        {"LLO, VNV, 1.0000, 1.0000k, L, 1, 2, 3, 4, , 1.0000u, 2.0000u, **********",
         "\tAdditional Low Terminals:\n\n\tUser Offset: 0.0000 H\n"
         "\tMinimum Inductance: 1.0000 uH\tMaximum Inductance: 2.0000 uH\n"},
        // Any drive letter but 'V' lists as a current.
        {"LLO, XNG, 1.0000, 1.0000k, M, 1, 2, 3, 4, LONGNAME9 , 1.0000u, **********",
         "\tTest Current: 1.0000 A\n"},
        {"LLO, XNG, 1.0000, 1.0000k, M, 1, 2, 3, 4, ABCDEFGHI J , 1.0000u, **********",
         "\t  ABCDEFGHIJ\n\tUser Offset: 0.0000 H\n\tMinimum Inductance: 1.0000 uH\n"},
        {"LLO, VNL, 1.0000, 1.0000k, M, 1, 2, 3, 4, A , 1.0000u, **********",
         "\t  A\n\tUser Offset: 0.0000 H\n\tMaximum Inductance: 1.0000 uH\n"},
    };
    for (const Case &k : cases) {
        const auto step = Read("LLO", k.line);
        ASSERT_NE(step, nullptr) << k.line;
        const std::string listing = steptest::Listing(*step);
        EXPECT_NE(listing.find(k.part), std::string::npos) << listing;
    }
}

} // namespace llosteptest
