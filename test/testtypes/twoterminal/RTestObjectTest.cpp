/*
 * Tests the R step, whose line carries no source, level or frequency: a code made of the
 * limit-mode letter and an optional user-offset letter, then speed, two terminals, the offset and
 * the fields of the mode. Each test builds lines with `Line` or writes them literally, then reads
 * them through `ReadR` or the shared `Read`/`RoundTrip` helpers. It checks round trips, the fields
 * read into the members, refused lines, writing of odd letters and empty names, range checks and
 * listings. The range checks index the container's pairs with `kLimitsPair` and `kOffsetPair`.
 */
#include "RTestObject.h"
#include "StepCases.h"
#include "StepTestHelpers.h"
#include "TestEnvironment.h"

#include <gtest/gtest.h>

namespace rsteptest {

using stepcases::ExpectBounds;
using stepcases::ExpectToleranceBounds;
using steptest::Read;
using steptest::RoundTrip;

// Pair indices handed to `ExpectBounds`: the limits and the nominal share the first, and the user
// offset has the second.
constexpr int kLimitsPair = 1;
constexpr int kOffsetPair = 2;

// An R line; `offset` 0 gives the older version.
std::string Line(char mode, char offset, char integration = 'M')
{
    std::string s = std::string("R, ") + mode + (offset ? std::string(1, offset) : "") + ", "
                    + integration + ", P1, P2, ";
    if (offset)
        s += offset == 'A' ? "1.0000, " : "0.0000, ";
    switch (mode) {
    case 'V':
        s += "9.0000, 11.000, ";
        break;
    case 'P':
        s += "10.000, -02.50, 05.00, ";
        break;
    case 'G':
        s += "9.0000, ";
        break;
    case 'L':
        s += "11.000, ";
        break;
    }
    return s + "**********";
}

// Uses EXPECT rather than ASSERT, so a failed read is reported and the test goes on with whatever
// the step holds.
CRTestObject ReadR(const std::string &line)
{
    CRTestObject step;
    EXPECT_TRUE(step.ReadLine(line)) << line;
    return step;
}

// Four modes times three speeds give twelve cases. Each one checks both offset letters and checks
// that the older line is written back in the newest version with 'N'.
TEST(R, EveryVersionModeAndLetterRoundTrips)
{
    for (char mode : {'V', 'P', 'G', 'L'}) {
        for (char integration : {'S', 'M', 'L'}) {
            for (char offset : {'N', 'A'})
                EXPECT_EQ(RoundTrip("R", Line(mode, offset, integration)),
                          Line(mode, offset, integration));
            EXPECT_EQ(RoundTrip("R", Line(mode, 0, integration)), Line(mode, 'N', integration));
        }
    }
}

TEST(R, ReadsOlderAndNewestLines)
{
    // A one-letter code is the older version; it reads as offset mode N with a zero offset.
    const CRTestObject older = ReadR("R, V, M, P1, P2, 10.000, 20.000, **********");
    EXPECT_EQ(older.m_strKeyword, "R");
    EXPECT_EQ(older.m_cUserOffsetMode, 'N');
    EXPECT_EQ(older.m_fUserOffset, 0.0f);
    EXPECT_FLOAT_EQ(older.m_fLowerLimit, 10.0f);
    EXPECT_FLOAT_EQ(older.m_fUpperLimit, 20.0f);
    const CRTestObject newest = ReadR("R, VA, M, P1, P2, 1.0000, 10.000, 20.000, **********");
    EXPECT_EQ(newest.m_cUserOffsetMode, 'A');
    EXPECT_FLOAT_EQ(newest.m_fUserOffset, 1.0f);
    CStringArray terminals;
    newest.GetTerminals(terminals);
    EXPECT_EQ(terminals, (CStringArray{"P1", "P2"}));
    // R has no frequency field, so it reports zero.
    EXPECT_EQ(newest.GetFrequency(), 0.0f);

    // G and L set only their own limit; the other keeps its value.
    CRTestObject g;
    g.m_fUpperLimit = 7.0f;
    ASSERT_TRUE(g.ReadLine(Line('G', 'N')));
    EXPECT_EQ(g.m_fUpperLimit, 7.0f);
    EXPECT_EQ(ReadR(Line('G', 'N')).m_fUpperLimit, 0.0f);
    CRTestObject p = ReadR(Line('P', 'N'));
    // The minus tolerance is written "-02.50" but stored as the magnitude 2.5.
    EXPECT_FLOAT_EQ(p.m_fMinusTolerance, 2.5f);
    EXPECT_FLOAT_EQ(p.m_fPlusTolerance, 5.0f);
}

TEST(R, UnknownLettersWriteNoFields)
{
    // A speed other than S, M and L is left out with its separator, so the
    // line no longer reads; a mode other than V, P, G and L writes no limit.
    CRTestObject step = ReadR(Line('V', 'N'));
    step.m_cIntegration = 'X';
    const std::string noSpeed = steptest::Write(step);
    EXPECT_EQ(noSpeed, "R, VN, P1, P2, 0.0000, 9.0000, 11.000, **********");
    EXPECT_EQ(Read("R", noSpeed), nullptr);
    step.m_cIntegration = 'S';
    step.m_cLimitMode = 'K';
    // K can be written but is refused on reading, as the refused list shows.
    EXPECT_EQ(steptest::Write(step), "R, KN, S, P1, P2, 0.0000, **********");
}

TEST(R, RefusedLines)
{
    // Each line breaks one rule: a three-letter code, an empty code, or an unknown mode (K, D) or
    // speed. Others drop the offset field or the plus tolerance, use a seven-letter terminal, lack
    // the terminator or carry eleven stars, put a blank before the comma, or carry another
    // keyword.
    const std::string refused[] = {
        "R, VNN, M, P1, P2, 0.0000, 9.0000, 11.000, **********",
        "R, , M, P1, P2, 0.0000, 9.0000, 11.000, **********",
        "R, KN, M, P1, P2, 0.0000, 9.0000, 11.000, **********",
        "R, DN, M, P1, P2, 0.0000, 9.0000, 11.000, **********",
        "R, VN, X, P1, P2, 0.0000, 9.0000, 11.000, **********",
        "R, VN, M, P1, P2, 9.0000, 11.000, **********",
        "R, PN, M, P1, P2, 0.0000, 10.000, -02.50, **********",
        "R, VN, M, P1234567, P2, 0.0000, 9.0000, 11.000, **********",
        "R, VN, M, P1, P2, 0.0000, 9.0000, 11.000",
        "R, VN, M, P1, P2, 0.0000, 9.0000, 11.000, ***********",
        "R , VN, M, P1, P2, 0.0000, 9.0000, 11.000, **********",
        "RLP, VN, M, P1, P2, 0.0000, 9.0000, 11.000, **********",
    };
    for (const std::string &line : refused)
        EXPECT_EQ(Read("R", line), nullptr) << line;
    // Commas without blanks and the END terminator are accepted, and the line is written back in
    // the standard spacing.
    EXPECT_EQ(RoundTrip("R", "R,VN,M,P1,P2,0.0000,9.0000,11.000,END"), Line('V', 'N'));
}

TEST(R, EmptyTerminalNamesAreWrittenAsAStar)
{
    CRTestObject step = ReadR(Line('L', 'N'));
    step.m_strLowTerminal.clear();
    const std::string line = steptest::Write(step);
    // The empty name is written as "*"; reading "*" back gives the empty name again.
    EXPECT_EQ(line, "R, LN, M, P1, *, 0.0000, 11.000, **********");
    EXPECT_EQ(ReadR(line).m_strLowTerminal, "");
}

TEST(R, RangeCheckAtAndPastEachBound)
{
    steptest::DefaultContainer c;
    const CRTestObject v = ReadR(Line('V', 'A'));
    ASSERT_TRUE(v.CheckLimits(&c));
    // The V line with offset letter A has a 1.0 offset, so the offset bounds are tested from a
    // nonzero start.
    ExpectBounds<CRTestObject>(v, &CRTestObject::m_fUserOffset, kOffsetPair, c);
    ExpectBounds<CRTestObject>(v, &CRTestObject::m_fLowerLimit, kLimitsPair, c);
    ExpectBounds<CRTestObject>(v, &CRTestObject::m_fUpperLimit, kLimitsPair, c);
    const CRTestObject p = ReadR(Line('P', 'N'));
    // The nominal alone at the bounds: the limits its tolerances give are
    // held to the range too.
    CRTestObject nominal = p;
    // With both tolerances zero, the limits the tolerances give equal the nominal, so only the
    // nominal is tested against the bounds.
    nominal.m_fMinusTolerance = nominal.m_fPlusTolerance = 0.0f;
    ExpectBounds<CRTestObject>(nominal, &CRTestObject::m_fNominal, kLimitsPair, c);
    ExpectToleranceBounds<CRTestObject>(p, &CRTestObject::m_fMinusTolerance, c);
    ExpectToleranceBounds<CRTestObject>(p, &CRTestObject::m_fPlusTolerance, c);
    ExpectBounds<CRTestObject>(ReadR(Line('G', 'N')), &CRTestObject::m_fLowerLimit, kLimitsPair, c);
    ExpectBounds<CRTestObject>(ReadR(Line('L', 'N')), &CRTestObject::m_fUpperLimit, kLimitsPair, c);

    CRTestObject l = ReadR(Line('L', 'N'));
    // 10,000,020 ohms is written 10.000M, on the bound; 10,001,000 is not.
    l.m_fUpperLimit = 10000020.0f;
    EXPECT_TRUE(l.CheckLimits(&c));
    l.m_fUpperLimit = 10001000.0f;
    EXPECT_FALSE(l.CheckLimits(&c));
    // A mode without limits checks none.
    l.m_cLimitMode = 'K';
    EXPECT_TRUE(l.CheckLimits(&c));
}

TEST(R, Listing)
{
    testenv::LoadEnglish();
    // The index is zero-based and printed one higher, so 4 lists as "5.". R lists the speed before
    // the terminals.
    EXPECT_EQ(steptest::Listing(
                  ReadR("R, PA, L, W1, W2, 50.000m, 1.5000k, -05.00, 10.00, **********"), 4),
              "5.\tResistance Test\n"
              "\tSpeed:  Long\n"
              "\tHigh Terminal: W1\tLow Terminal: W2\n"
              "\tUser Offset: 50.000 mOhm\n"
              "\tNominal: 1.5000 kOhm\n"
              "\tMinus Tolerance: -05.00%\tPlus Tolerance: 10.00%\n");
    CRTestObject other = ReadR(Line('V', 'N'));
    other.m_cLimitMode = 'K';
    const std::string listing = steptest::Listing(other);
    // In mode K the listing ends at the user offset with no limit line. The impedance types list
    // the upper limit instead. The 25 characters are the length of the expected line.
    EXPECT_EQ(listing.substr(listing.size() - 25), "\tUser Offset: 0.0000 Ohm\n");
    // A default-constructed step lists nothing.
    EXPECT_EQ(steptest::Listing(CRTestObject()), "");
}

} // namespace rsteptest
