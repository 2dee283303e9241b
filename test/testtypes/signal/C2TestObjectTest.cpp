/*
 * Tests for the C2 capacitance-ratio step. It holds four terminal lists (high and low for X and
 * for Y), a user offset, a nominal ratio and two percentage tolerances. Lines are built with
 * Write, parsed with Read and checked with RoundTrip. Empty terminal lists are written as "*" and
 * read back empty. Older lines with a one-letter code and no offset field are read with offset N
 * and 0, and rewritten in the current form. CheckLimits looks at voltage, frequency, user offset
 * and nominal, and not at the tolerances.
 */
#include "C2TestObject.h"
#include "StepCases.h"
#include "StepTestHelpers.h"
#include "TestEnvironment.h"

#include <gtest/gtest.h>

namespace c2steptest {

using stepcases::Bound;
using steptest::Read;
using steptest::RoundTrip;

// Each terminal list ends with a blank before its comma, and tolerances are written signed with
// two digits, so 5 gives -05.00 and 05.00.
const std::string kLine
    = "C2, XN, 1.0000, 1.0000k, M, 1 , 2 , 3 , 4 , 0.0000, 1.0000, -05.00, 05.00, **********";

TEST(C2, WritesTheLineOfItsValues)
{
    // The code letter X is not set here; it is written as XN from the step's own code and default
    // offset letter.
    CC2TestObject step;
    step.m_strKeyword = "C2";
    step.m_fVoltage = 1;
    step.m_fFrequency = 1000;
    step.m_cIntegration = 'M';
    step.m_arHighTerminalsX = {"1"};
    step.m_arLowTerminalsX = {"2"};
    step.m_arHighTerminalsY = {"3"};
    step.m_arLowTerminalsY = {"4"};
    step.m_fNominal = 1;
    step.m_fMinusTolerance = 5;
    step.m_fPlusTolerance = 5;
    EXPECT_EQ(steptest::Write(step), kLine);
}

TEST(C2, LinesRoundTrip)
{
    // The second line shows lists with several terminals, and the third shows "*" for empty high-Y
    // and low-X lists and a 1.0000k nominal.
    const std::string lines[] = {
        kLine,
        "C2, XA, 500.00m, 20.000, S, A B , C , D E F G H , I , -12.500, 12.500, -00.50, 10.00, "
        "**********",
        "C2, XN, 5.0000, 3.0000M, L, 1 , *, *, 4 , 0.0000, 1.0000k, -99.99, 00.00, **********",
    };
    for (const std::string &line : lines)
        EXPECT_EQ(RoundTrip("C2", line), line);
    // The code's first letter is not examined; the user-offset letter is kept.
    EXPECT_EQ(
        RoundTrip("C2",
                  "C2, QZ, 1.0000, 1.0000k, M, 1 , 2 , 3 , 4 , 9.0000, 1.0000, -05.00, 05.00, *"),
        "C2, XZ, 1.0000, 1.0000k, M, 1 , 2 , 3 , 4 , 0.0000, 1.0000, -05.00, 05.00, **********");
}

TEST(C2, EmptyTerminalListsAreWrittenAsAStarAndReadBack)
{
    // Only low Y is given, so the other three lists are written as "*"; the tolerances of 0 appear
    // as -00.00 and 00.00.
    CC2TestObject step;
    step.m_strKeyword = "C2";
    step.m_cIntegration = 'L';
    step.m_arLowTerminalsY = {"4"};
    const std::string line = steptest::Write(step);
    EXPECT_EQ(line,
              "C2, XN, 0.0000, 0.0000, L, *, *, *, 4 , 0.0000, 0.0000, -00.00, 00.00, **********");
    EXPECT_EQ(RoundTrip("C2", line), line);
}

TEST(C2, OlderLineReadsWithoutUserOffsetAndGainsIt)
{
    const auto step
        = Read("C2", "C2, X, 1.0000, 1.0000k, S, 1 , 2 , 3 , 4 , 2.5000, -05.00, 07.50, *****");
    ASSERT_NE(step, nullptr);
    const auto &c2 = static_cast<const CC2TestObject &>(*step);
    EXPECT_EQ(c2.m_cUserOffsetMode, 'N');
    EXPECT_EQ(c2.m_fUserOffset, 0.0f);
    EXPECT_EQ(c2.m_fNominal, 2.5f);
    EXPECT_EQ(c2.m_fMinusTolerance, 5.0f);
    EXPECT_EQ(c2.m_fPlusTolerance, 7.5f);
    EXPECT_EQ(
        steptest::Write(*step),
        "C2, XN, 1.0000, 1.0000k, S, 1 , 2 , 3 , 4 , 0.0000, 2.5000, -05.00, 07.50, **********");
}

TEST(C2, RefusedLines)
{
    // Refused: code Y on an older line, a three-letter code, integration Q, a tolerance with too
    // many digits, a 141-character terminal field, an empty terminal, an empty star field, a
    // current code with the older field count, and the wrong keyword.
    const std::string refused[] = {
        // An older line must carry the code X.
        "C2, Y, 1.0000, 1.0000k, S, 1 , 2 , 3 , 4 , 2.5000, -05.00, 07.50, **********",
        "C2, XNN, 1.0000, 1.0000k, M, 1 , 2 , 3 , 4 , 0.0000, 1.0000, -05.00, 05.00, **********",
        "C2, XN, 1.0000, 1.0000k, Q, 1 , 2 , 3 , 4 , 0.0000, 1.0000, -05.00, 05.00, **********",
        "C2, XN, 1.0000, 1.0000k, M, 1 , 2 , 3 , 4 , 0.0000, 1.0000, -005.0000, 05.00, **********",
        "C2, XN, 1.0000, 1.0000k, M, 1 , 2 , " + std::string(141, 'A')
            + ", 4 , 0.0000, 1.0000, -05.00, 05.00, **********",
        "C2, XN, 1.0000, 1.0000k, M, 1 , 2 , 3 , , 0.0000, 1.0000, -05.00, 05.00, **********",
        "C2, XN, 1.0000, 1.0000k, M, 1 , 2 , 3 , 4 , 0.0000, 1.0000, -05.00, 05.00, ",
        "C2, XN, 1.0000, 1.0000k, M, 1 , 2 , 3 , 4 , 1.0000, -05.00, 05.00, **********",
        "C, XN, 1.0000, 1.0000k, M, 1 , 2 , 3 , 4 , 0.0000, 1.0000, -05.00, 05.00, **********",
        "",
    };
    // The keyword is fixed at C2 here, so the line starting with C fails on its keyword alone.
    for (const std::string &line : refused)
        EXPECT_EQ(Read("C2", line), nullptr) << line;
}

TEST(C2, RangeCheckAtAndPastEachBound)
{
    const auto step = Read("C2", kLine);
    ASSERT_NE(step, nullptr);
    const auto &c2 = static_cast<const CC2TestObject &>(*step);
    using B = Bound<CC2TestObject>;
    // Each Bound pairs a label and a number with a setter for the one field that ExpectBounds
    // moves across its bounds.
    stepcases::ExpectBounds(
        c2,
        {B{"voltage", 122, [](CC2TestObject &s, float v) { s.m_fVoltage = v; }},
         B{"frequency", 123, [](CC2TestObject &s, float v) { s.m_fFrequency = v; }},
         B{"user offset", 125, [](CC2TestObject &s, float v) { s.m_fUserOffset = v; }},
         B{"nominal", 124, [](CC2TestObject &s, float v) { s.m_fNominal = v; }}});

    // The tolerances are not checked.
    const steptest::DefaultContainer c;
    // A copy of the valid step with tolerances of 150 and -20, both out of any sensible range,
    // still passes CheckLimits.
    CC2TestObject loose = c2;
    loose.m_fMinusTolerance = 150;
    loose.m_fPlusTolerance = -20;
    EXPECT_TRUE(loose.CheckLimits(&c));
}

TEST(C2, Listing)
{
    testenv::LoadEnglish();
    const auto step = Read("C2",
                           "C2, XA, 1.0000, 1.0000k, S, 1 2 3 4 5 , 6 , 7 , 8 9 , 250.00m, 12.500, "
                           "-05.00, 07.50, **********");
    ASSERT_NE(step, nullptr);
    // High-X terminals are padded to eight columns, four to a row, so the fifth wraps onto a
    // second row; the offset shows only its suffix, and the ratio shows no trailing zeros.
    EXPECT_EQ(steptest::Listing(*step, 0),
              "1.\tCapacitance Ratio Test\n"
              "\tTest Voltage: 1.0000 V\n"
              "\tFrequency: 1.0000 kHz\n"
              "\tSpeed:  Short\n"
              "\tTerminals:\n"
              "\t  High X:\tLow X:\n"
              "\t  1       2       3       4       \t6       \n"
              "\t  5                               \t\n"
              "\t  High Y:\tLow Y:\n"
              "\t  7                               \t8       9       \n"
              "\tUser Offset: 250.00 m\n"
              "\tRatio: 12.5\n"
              "\tMinus Tolerance: -05.00%\tPlus Tolerance: 07.50%\n");
    EXPECT_EQ(steptest::Listing(CC2TestObject()), "");
}

TEST(C2, ListingShowsTheNominalWithoutTrailingZeros)
{
    testenv::LoadEnglish();
    CC2TestObject step;
    step.m_strKeyword = "C2";
    // Examples: 0.5 lists as "0.5", 100 as "100", 1e-7 rounds to "0", and -2.25 keeps its sign.
    for (auto [nominal, text] : {std::pair{0.5f, "0.5"},
                                 std::pair{100.0f, "100"},
                                 std::pair{0.0000001f, "0"},
                                 std::pair{-2.25f, "-2.25"}}) {
        step.m_fNominal = nominal;
        EXPECT_NE(steptest::Listing(step).find(std::string("\tRatio: ") + text + "\n"),
                  std::string::npos)
            << text;
    }
}

TEST(C2, TerminalsAndFrequency)
{
    const auto step = Read("C2", kLine);
    ASSERT_NE(step, nullptr);
    CStringArray terminals;
    step->GetTerminals(terminals);
    // The order is high X, high Y, low X, low Y, which is why "1", "3", "2", "4" comes from the
    // line's 1, 2, 3, 4.
    EXPECT_EQ(terminals, (CStringArray{"1", "3", "2", "4"}));
    step->GetSourceTerminals(terminals);
    EXPECT_EQ(terminals, (CStringArray{"1", "3", "2", "4"}));
    EXPECT_EQ(step->GetFrequency(), 1000.0f);
    // C2 has no nominal for the limit queries and answers -1.
    EXPECT_EQ(step->GetLimitNominal(), -1.0f);
}

} // namespace c2steptest
