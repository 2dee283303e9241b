/*
 * Tests the R2 step, which reads two terminal pairs, an optional offset, two resistances and two
 * tolerances, and stores resistance 1 divided by resistance 2 as its ratio. The cases cover
 * round-trips for each speed letter and offset letter, the spacing and field widths the reader
 * refuses, empty terminals written as "*", range checks at each bound, and the listing, including
 * a ratio printed in full.
 */
#include "R2TestObject.h"
#include "StepCases.h"
#include "StepTestHelpers.h"
#include "TestEnvironment.h"

#include <gtest/gtest.h>

namespace r2steptest {

using stepcases::ExpectBounds;
using steptest::Read;
using steptest::RoundTrip;

// These are the range pairs handed to ExpectBounds: the ratio uses the first, both resistances use
// the second and the user offset uses the third.
constexpr int kRatioPair = 114;
constexpr int kResistancePair = 115;
constexpr int kOffsetPair = 116;

CR2TestObject ReadR2(const std::string &line)
{
    CR2TestObject step;
    EXPECT_TRUE(step.ReadLine(line)) << line;
    return step;
}

// An offset of 0 gives the oldest code "X" with no offset field, 'A' gives an offset of -10.000m,
// and any other letter gives 0.0000; for example, Line('N', 'M') is "R2, XN, M, A1, A2, B1, B2,
// 0.0000, 100.00, 50.000, -01.00, 02.50, **********".
std::string Line(char offset, char integration)
{
    return std::string("R2, X") + (offset ? std::string(1, offset) : "") + ", " + integration
           + ", A1, A2, B1, B2, "
           + (offset == 'A' ? "-10.000m, "
              : offset      ? "0.0000, "
                            : "")
           + "100.00, 50.000, -01.00, 02.50, **********";
}

TEST(R2, EveryVersionAndLetterRoundTrips)
{
    for (char integration : {'S', 'M', 'L'}) {
        for (char offset : {'N', 'A'})
            EXPECT_EQ(RoundTrip("R2", Line(offset, integration)), Line(offset, integration));
        // A line in the oldest layout writes back with the letter N and a 0.0000 offset inserted.
        EXPECT_EQ(RoundTrip("R2", Line(0, integration)), Line('N', integration));
    }
    // The code's first letter is not examined.
    EXPECT_EQ(
        RoundTrip("R2",
                  "R2, QN, M, A1, A2, B1, B2, 0.0000, 100.00, 50.000, -01.00, 02.50, **********"),
        Line('N', 'M'));
}

TEST(R2, RatioIsTheQuotientOfTheResistancesAfterReading)
{
    const CR2TestObject step = ReadR2(Line('A', 'M'));
    EXPECT_EQ(step.m_strKeyword, "R2");
    EXPECT_FLOAT_EQ(step.m_fResistance1, 100.0f);
    EXPECT_FLOAT_EQ(step.m_fResistance2, 50.0f);
    // This compares exactly, not with a float tolerance, because the reader stores the quotient
    // itself: 100 / 50 = 2.
    EXPECT_EQ(step.m_fRatio, step.m_fResistance1 / step.m_fResistance2);
    EXPECT_FLOAT_EQ(step.m_fRatio, 2.0f);
    EXPECT_FLOAT_EQ(step.m_fUserOffset, -0.01f);
    // The minus tolerance "-01.00" is stored as a positive 1.
    EXPECT_FLOAT_EQ(step.m_fMinusTolerance, 1.0f);
    EXPECT_FLOAT_EQ(step.m_fPlusTolerance, 2.5f);
    CStringArray terminals;
    step.GetTerminals(terminals);
    EXPECT_EQ(terminals, (CStringArray{"A1", "A2", "B1", "B2"}));

    // The k and m suffixes scale the values to 3300 and 0.47, and the ratio still matches their
    // quotient exactly.
    const CR2TestObject odd
        = ReadR2("R2, XN, M, A, B, C, D, 0.0000, 3.3000k, 470.00m, -01.00, 01.00, **********");
    EXPECT_EQ(odd.m_fRatio, odd.m_fResistance1 / odd.m_fResistance2);

    // A second resistance of 0 reads with ratio 0, which the range check refuses.
    steptest::DefaultContainer c;
    const CR2TestObject zero
        = ReadR2("R2, XN, M, A, B, C, D, 0.0000, 100.00, 0.0000, -01.00, 01.00, **********");
    EXPECT_EQ(zero.m_fRatio, 0.0f);
    EXPECT_FALSE(zero.CheckLimits(&c));
}

TEST(R2, BlanksBeforeTheSeparatorsOfTheFields)
{
    EXPECT_NE(
        Read(
            "R2",
            "R2, XN, S , A , B , C , D , 0.0000 , 1.0000k , 1.0000k , -01.00 , 01.00 , **********"),
        nullptr);
    // Each line breaks one rule: a blank before the keyword's comma, a blank after the code, a
    // three-letter code, speed letter X, a missing value, an eight-character terminal, a tolerance
    // wider than two digits and two decimals, no terminator, and eleven stars.
    const std::string refused[] = {
        "R2 , XN, S , A , B , C , D , 0.0000 , 1.0000k , 1.0000k , -01.00 , 01.00 , **********",
        "R2, XN , S, A, B, C, D, 0.0000, 1.0000k, 1.0000k, -01.00, 01.00, **********",
        "R2, XNN, S, A, B, C, D, 0.0000, 1.0000k, 1.0000k, -01.00, 01.00, **********",
        "R2, XN, X, A, B, C, D, 0.0000, 1.0000k, 1.0000k, -01.00, 01.00, **********",
        "R2, XN, S, A, B, C, D, 1.0000k, 1.0000k, -01.00, 01.00, **********",
        "R2, XN, S, A, B, C, D1234567, 0.0000, 1.0000k, 1.0000k, -01.00, 01.00, **********",
        "R2, XN, S, A, B, C, D, 0.0000, 1.0000k, 1.0000k, -001.000, 01.00, **********",
        "R2, XN, S, A, B, C, D, 0.0000, 1.0000k, 1.0000k, -01.00, 01.00,",
        "R2, XN, S, A, B, C, D, 0.0000, 1.0000k, 1.0000k, -01.00, 01.00, ***********",
    };
    for (const std::string &line : refused)
        EXPECT_EQ(Read("R2", line), nullptr) << line;
}

TEST(R2, EmptyTerminalNamesAreWrittenAsAStar)
{
    CR2TestObject step = ReadR2(Line('N', 'M'));
    // An empty terminal name is written as "*", and "*" reads back as the empty name.
    step.m_strTerminal3.clear();
    const std::string line = steptest::Write(step);
    EXPECT_EQ(line, "R2, XN, M, A1, A2, *, B2, 0.0000, 100.00, 50.000, -01.00, 02.50, **********");
    EXPECT_EQ(ReadR2(line).m_strTerminal3, "");
}

TEST(R2, RangeCheckAtAndPastEachBound)
{
    steptest::DefaultContainer c;
    const CR2TestObject step = ReadR2(Line('A', 'M'));
    // The unchanged line has to pass first, so that each bound case fails only because of the one
    // field it moves.
    ASSERT_TRUE(step.CheckLimits(&c));
    ExpectBounds<CR2TestObject>(step, &CR2TestObject::m_fResistance1, kResistancePair, c);
    ExpectBounds<CR2TestObject>(step, &CR2TestObject::m_fResistance2, kResistancePair, c);
    ExpectBounds<CR2TestObject>(step, &CR2TestObject::m_fUserOffset, kOffsetPair, c);
    // The stored ratio is judged, not the quotient of the resistances.
    ExpectBounds<CR2TestObject>(step, &CR2TestObject::m_fRatio, kRatioPair, c);
    // The tolerances are not checked.
    CR2TestObject t = step;
    t.m_fMinusTolerance = 150.0f;
    t.m_fPlusTolerance = -3.0f;
    EXPECT_TRUE(t.CheckLimits(&c));
}

TEST(R2, Listing)
{
    testenv::LoadEnglish();
    const CR2TestObject step
        = ReadR2("R2, XA, L, A1, A2, B1, B2, 5.0000m, 125.00, 100.00, -01.00, 02.50, **********");
    EXPECT_EQ(steptest::Listing(step, 6),
              "7.\tResistance Ratio Test\n"
              "\tSpeed:  Long\n"
              "\tTerminals:\n"
              "\t  First Pair High: A1\tFirst Pair Low: A2\n"
              "\t  Second Pair High: B1\tSecond Pair Low: B2\n"
              "\tResistance 1: 125.00 Ohm\tResistance 2: 100.00 Ohm\n"
              "\tUser Offset: 5.0000 m\n"
              "\tRatio: 1.25\n"
              "\tMinus Tolerance: -01.00%\tPlus Tolerance: 02.50%\n");
    // A default-constructed step lists nothing at all.
    EXPECT_EQ(steptest::Listing(CR2TestObject()), "");
}

TEST(R2, RatioOfAnyMagnitudeIsListedInFull)
{
    // The ratio text once had a fixed buffer of 30 characters with its label.
    testenv::LoadEnglish();
    CR2TestObject step = ReadR2(Line('N', 'M'));
    // 1e20f is listed as the exact value of that float, 100000002004087734272, with no exponent
    // and nothing cut off.
    for (const auto &[ratio, text] :
         {std::pair{2.0f, "2"}, {0.0f, "0"}, {1e20f, "100000002004087734272"}}) {
        step.m_fRatio = ratio;
        EXPECT_NE(steptest::Listing(step).find(std::string("\tRatio: ") + text + "\n"),
                  std::string::npos)
            << text;
    }
}

} // namespace r2steptest
