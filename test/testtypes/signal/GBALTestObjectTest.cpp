/*
 * Checks that a GBAL step writes its fields as one comma-separated line and reads such lines back
 * unchanged. It also checks that malformed lines are refused, that values are range-checked by
 * limit mode, that the step lists itself in English, and that it reports its terminals and
 * frequency. Each test builds a step in one of two ways: by setting fields directly, or through
 * steptest::Read, which returns null for a refused line. The result is then compared against
 * literal text.
 */
#include "GBALTestObject.h"
#include "StepCases.h"
#include "StepTestHelpers.h"
#include "TestEnvironment.h"

#include <gtest/gtest.h>

namespace gbalsteptest {

using stepcases::Bound;
using steptest::Read;
using steptest::RoundTrip;

// Reference line shared by several tests. It uses mode V with lower 40 and upper 60, voltage 1 and
// frequency 1000. Each group is written as a space-separated high-terminal list followed by three
// single terminals.
const std::string kLine
    = "GBAL, V, 1.0000, 1.0000k, M, 1 2 , 3, 4, 5, 6 , 7, 8, 9, 0.0000, 40.000, 60.000, **********";

// Gives access to GBAL-only fields of a step returned by Read. The pointer is dereferenced
// unconditionally, so callers must first assert it is non-null.
const CGBALTestObject &AsGBAL(const std::unique_ptr<CTestObject> &step)
{
    return static_cast<const CGBALTestObject &>(*step);
}

// The frequency 1000 must come out as "1.0000k", so values are written with an engineering suffix
// rather than as plain numbers.
TEST(GBAL, WritesTheLineOfItsValues)
{
    CGBALTestObject step;
    step.m_strKeyword = "GBAL";
    step.m_Limits.m_cMode = 'V';
    step.m_fVoltage = 1;
    step.m_fFrequency = 1000;
    // A group is the high-terminal list followed by three single terminals, in the order they
    // appear on the line. The listing names them source high, source low, measure high and measure
    // low.
    step.m_Group1 = {{"1", "2"}, "3", "4", "5"};
    step.m_Group2 = {{"6"}, "7", "8", "9"};
    step.m_Limits.m_fLower = 40;
    step.m_Limits.m_fUpper = 60;
    EXPECT_EQ(steptest::Write(step), kLine);
}

// Each line must come back byte for byte after a read and a write. The D line carries three limit
// values after the dB setting (nominal, minus and plus deviation), while the G line carries one.
// The VN case also shows that compact separators and a single '*' are accepted, and are rewritten
// with the standard spacing and ten stars.
TEST(GBAL, LinesRoundTrip)
{
    const std::string lines[] = {
        kLine,
        "GBAL, D, 500.00m, 20.000, S, A , B, C, D, E F , G, H, I, -12.000, 50.000, 00.50, 02.00, "
        "**********",
        "GBAL, G, 5.0000, 3.0000M, L, 1 , 2, 3, 4, *, 5, 6, 7, 100.00, 0.0000, **********",
        "GBAL, L, 1.0000, 1.0000k, M, *, 2, 3, 4, 5 , 6, 7, 8, -100.00, 60.000, **********",
    };
    for (const std::string &line : lines)
        EXPECT_EQ(RoundTrip("GBAL", line), line);
    // Only the code's first letter counts.
    EXPECT_EQ(
        RoundTrip("GBAL", "GBAL,VN,1.0000,1.0000k,M,1 2 ,3,4,5,6 ,7,8,9,0.0000,40.000,60.000,*"),
        kLine);
}

// An empty high-terminal list is written as "*", and unset voltage and frequency are written as
// "0.0000". Reading "*" must give the empty list again, or the second comparison would fail.
TEST(GBAL, EmptyTerminalListsAreWrittenAsAStarAndReadBack)
{
    CGBALTestObject step;
    step.m_strKeyword = "GBAL";
    step.m_Limits.m_cMode = 'G';
    step.m_Group1 = {{}, "3", "4", "5"};
    step.m_Group2 = {{}, "7", "8", "9"};
    const std::string line = steptest::Write(step);
    EXPECT_EQ(line,
              "GBAL, G, 0.0000, 0.0000, M, *, 3, 4, 5, *, 7, 8, 9, 0.0000, 0.0000, **********");
    EXPECT_EQ(RoundTrip("GBAL", line), line);
}

// G and L lines carry one limit value each, ending in a short star field. The value lands in lower
// for G and in upper for L, and the other limit reads as zero.
TEST(GBAL, OneSidedModesClearTheOtherLimit)
{
    const auto lower
        = Read("GBAL", "GBAL, G, 1.0000, 1.0000k, M, 1 , 2, 3, 4, 5 , 6, 7, 8, 0.0000, 40.000, **");
    const auto upper
        = Read("GBAL", "GBAL, L, 1.0000, 1.0000k, M, 1 , 2, 3, 4, 5 , 6, 7, 8, 0.0000, 60.000, **");
    ASSERT_TRUE(lower && upper);
    EXPECT_EQ(AsGBAL(lower).m_Limits.m_fLower, 40.0f);
    EXPECT_EQ(AsGBAL(lower).m_Limits.m_fUpper, 0.0f);
    EXPECT_EQ(AsGBAL(upper).m_Limits.m_fUpper, 60.0f);
    EXPECT_EQ(AsGBAL(upper).m_Limits.m_fLower, 0.0f);
    // GBAL has no user offset.
    EXPECT_EQ(AsGBAL(lower).m_cUserOffsetMode, 'N');
}

// Read must return null for every line in this list. The faults are, in order: mode P, an empty
// mode, speed X, a seven-character terminal, a value with too many digits, a 141-character high
// list, an empty group-2 high list, an empty single terminal, a missing star field, a D line with
// only two limit values, and the bare keyword.
TEST(GBAL, RefusedLines)
{
    const std::string refused[] = {
        "GBAL, P, 1.0000, 1.0000k, M, 1 2 , 3, 4, 5, 6 , 7, 8, 9, 0.0000, 40.000, 60.000, "
        "**********",
        "GBAL, , 1.0000, 1.0000k, M, 1 2 , 3, 4, 5, 6 , 7, 8, 9, 0.0000, 40.000, 60.000, "
        "**********",
        "GBAL, V, 1.0000, 1.0000k, X, 1 2 , 3, 4, 5, 6 , 7, 8, 9, 0.0000, 40.000, 60.000, "
        "**********",
        "GBAL, V, 1.0000, 1.0000k, M, 1 2 , 3, 4, 5, 6 , 7, 8, ABCDEFG, 0.0000, 40.000, 60.000, **",
        "GBAL, V, 1.0000, 1.0000k, M, 1 2 , 3, 4, 5, 6 , 7, 8, 9, 0.0000, 40.000, 60.000000, "
        "**********",
        "GBAL, V, 1.0000, 1.0000k, M, " + std::string(141, 'A')
            + ", 3, 4, 5, 6 , 7, 8, 9, 0.0000, 40.000, 60.000, **********",
        "GBAL, V, 1.0000, 1.0000k, M, 1 2 , 3, 4, 5, , 7, 8, 9, 0.0000, 40.000, 60.000, **********",
        "GBAL, V, 1.0000, 1.0000k, M, 1 2 , 3, , 5, 6 , 7, 8, 9, 0.0000, 40.000, 60.000, "
        "**********",
        "GBAL, V, 1.0000, 1.0000k, M, 1 2 , 3, 4, 5, 6 , 7, 8, 9, 0.0000, 40.000, 60.000, ",
        "GBAL, D, 1.0000, 1.0000k, M, 1 2 , 3, 4, 5, 6 , 7, 8, 9, 0.0000, 40.000, 60.000, "
        "**********",
        "GBAL",
    };
    for (const std::string &line : refused)
        EXPECT_EQ(Read("GBAL", line), nullptr) << line;
}

TEST(GBAL, RangeCheckAtAndPastEachBound)
{
    CGBALTestObject step;
    step.m_fVoltage = 1;
    step.m_fFrequency = 1000;
    // The Limits initializer order is mode, upper, lower, nominal, minus deviation, plus
    // deviation. Voltage, frequency and both limits start in range, so each check moves only the
    // field it names.
    step.m_Limits = {'V', 60, 40, 50, 1, 1};
    using B = Bound<CGBALTestObject>;
    const B signal[] = {
        {"voltage", 162, [](CGBALTestObject &s, float v) { s.m_fVoltage = v; }},
        {"frequency", 163, [](CGBALTestObject &s, float v) { s.m_fFrequency = v; }},
        {"dB setting", 166, [](CGBALTestObject &s, float v) { s.m_fDbSetting = v; }},
    };
    const B lower{"lower", 164, [](CGBALTestObject &s, float v) { s.m_Limits.m_fLower = v; }};
    const B upper{"upper", 164, [](CGBALTestObject &s, float v) { s.m_Limits.m_fUpper = v; }};
    const B nominal{"nominal", 164, [](CGBALTestObject &s, float v) { s.m_Limits.m_fNominal = v; }};
    const B minus{
        "minus", 165, [](CGBALTestObject &s, float v) { s.m_Limits.m_fMinusDeviation = v; }};
    const B plus{"plus", 165, [](CGBALTestObject &s, float v) { s.m_Limits.m_fPlusDeviation = v; }};

    for (const B &b : signal)
        stepcases::ExpectBounds(step, {b});
    // The mode decides which limit fields are checked: V checks both limits, D checks nominal and
    // both deviations, G checks only lower, and L checks only upper.
    stepcases::ExpectBounds(step, {lower, upper});
    step.m_Limits.m_cMode = 'D';
    stepcases::ExpectBounds(step, {nominal, minus, plus});
    step.m_Limits.m_cMode = 'G';
    stepcases::ExpectBounds(step, {lower});
    step.m_Limits.m_cMode = 'L';
    stepcases::ExpectBounds(step, {upper});
    // Any other letter checks the upper limit.
    step.m_Limits.m_cMode = 'X';
    stepcases::ExpectBounds(step, {upper});
}

TEST(GBAL, Listing)
{
    // The expected listing text is English, so the English texts are loaded before listing.
    testenv::LoadEnglish();
    const auto step = Read("GBAL", kLine);
    ASSERT_NE(step, nullptr);
    // Without an index argument the step is numbered "1.". The speed letter M lists as "Medium",
    // and each group lists its high terminals joined by ", ".
    EXPECT_EQ(steptest::Listing(*step),
              "1.\tGroup Balance Test\n"
              "\tTest Voltage: 1.0000 V\n"
              "\tFrequency: 1.0000 kHz\n"
              "\tSpeed:  Medium\n"
              "\tGroup 1:\n"
              "\t  Source High: 1, 2\n"
              "\t  Source Low: 3\n"
              "\t  Measure High: 4\tMeasure Low: 5\n"
              "\tGroup 2:\n"
              "\t  Source High: 6\n"
              "\t  Source Low: 7\n"
              "\t  Measure High: 8\tMeasure Low: 9\n"
              "\tdB Setting: 0.0000 dB\n"
              "\tLower Limit: 40.000 dB\tUpper Limit: 60.000 dB\n");
    // A default-constructed step has no keyword and lists as an empty string.
    EXPECT_EQ(steptest::Listing(CGBALTestObject()), "");
}

TEST(GBAL, ListingOfEachLimitMode)
{
    testenv::LoadEnglish();
    const std::string head = "GBAL, %, 1.0000, 1.0000k, S, *, 3, 4, 5, *, 7, 8, 9, 0.0000, ";
    // Index 6 of head is the '%' after "GBAL, ". The lambda swaps in the mode letter, then appends
    // the limit fields and the star field.
    auto line = [&](char mode, const std::string &limits) {
        std::string l = head;
        l[6] = mode;
        return l + limits + "**********";
    };
    // Only the listing's tail is compared. The group-2 high list "*" lists as nothing after
    // "Source High: ". In mode D, "00.50" lists as a minus tolerance of -500.00mdB and "02.00" as
    // a plus tolerance of 2.0000dB.
    stepcases::ExpectListingTail("GBAL",
                                 line('D', "-12.000, 00.50, 02.00, "),
                                 "\t  Source High: \n\t  Source Low: 7\n"
                                 "\t  Measure High: 8\tMeasure Low: 9\n"
                                 "\tdB Setting: 0.0000 dB\n"
                                 "\tNominal: -12.000 dB\n"
                                 "\tMinus Tolerance: -500.00mdB\tPlus Tolerance: 2.0000dB\n");
    stepcases::ExpectListingTail("GBAL", line('G', "40.000, "), "dB\n\tLower Limit: 40.000 dB\n");
    stepcases::ExpectListingTail("GBAL", line('L', "60.000, "), "dB\n\tUpper Limit: 60.000 dB\n");
}

TEST(GBAL, TerminalsAndFrequency)
{
    const auto step = Read("GBAL", kLine);
    ASSERT_NE(step, nullptr);
    // The array starts non-empty so the test shows that GetTerminals replaces its contents rather
    // than appending.
    CStringArray terminals{"stale"};
    step->GetTerminals(terminals);
    // The order interleaves the two groups: group 1 high (1, 2), group 2 high (6), then the source
    // lows 3 and 7, then group 1 measure (4, 5) and group 2 measure (8, 9).
    EXPECT_EQ(terminals, (CStringArray{"1", "2", "6", "3", "7", "4", "5", "8", "9"}));
    step->GetSourceTerminals(terminals);
    // Source terminals put group 2's high list before group 1's, followed by the two source lows.
    EXPECT_EQ(terminals, (CStringArray{"6", "1", "2", "3", "7"}));
    EXPECT_EQ(step->GetFrequency(), 1000.0f);
    // GetTestVoltage returns -1 for this step even though its voltage field reads as 1.
    EXPECT_EQ(step->GetTestVoltage(), -1.0f);
}

TEST(GBAL, UnsetLettersStartWithAFixedValue)
{
    // The integration letter had no start value; a new step lists and writes a defined one.
    EXPECT_EQ(CGBALTestObject().m_cIntegration, 'M');
}

} // namespace gbalsteptest
