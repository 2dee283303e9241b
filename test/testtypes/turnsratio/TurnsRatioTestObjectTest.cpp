/*
 * Checks the TR and TRL turns ratio steps. Line builders produce every version, limit type, speed
 * and polarity, and each line must read and write back. Further tests cover the spelling of the
 * ratio and tolerance fields, refused lines, the shortening of ratio fields that would be too
 * long, range bounds looked up by limit-pair number, and listings. TRLine and TRLLine build their
 * lines from the same Limits and Offset pieces, so a layout is changed in one helper. Replace and
 * RatioField work on written text, and ReadStep reads a line straight into a step of the named
 * type instead of through the keyword lookup.
 */
#include "EngNumber.h"
#include "StepCases.h"
#include "StepTestHelpers.h"
#include "TRLTestObject.h"
#include "TRTestObject.h"
#include "TestEnvironment.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace turnsratiosteptest {

using stepcases::ExpectBounds;
using stepcases::ExpectToleranceBounds;
using steptest::Read;
using steptest::RoundTrip;

// Type P gives a ratio and two tolerances; any other letter gives the four turns values: N1 turns,
// its tolerance, N2 turns, its tolerance.
std::string Limits(char type)
{
    return type == 'P' ? "1.0000:10.000, -05.00, 05.00, " : "100.00, 1.0000, 10.000, 500.00m, ";
}

std::string Offset(char offset)
{
    // Offset letter A gives a nonzero offset so that reading it can be seen, any other letter
    // gives 0.0000, and 0 leaves the field out as in the oldest lines.
    return offset == 'A' ? "-2.5000, " : offset ? "0.0000, " : "";
}

// A TR line; `offset` 0 gives the oldest version with the bare limit-type letter.
std::string TRLine(char type, char offset, char integration = 'M', char polarity = '+')
{
    // For example, TRLine('P', 'N') gives "TR, PN, 2.0000, 1.0000k, M, 1, 2, 3, 4, 5, 6, 0.0000,
    // 1.0000:10.000, -05.00, 05.00, +, **********".
    return std::string("TR, ") + type + (offset ? std::string(1, offset) : "")
           + ", 2.0000, 1.0000k, " + integration + ", 1, 2, 3, 4, 5, 6, " + Offset(offset)
           + Limits(type) + polarity + ", **********";
}

// A TRL line; letter 'S' adds the second voltage.
std::string TRLLine(
    char letter, char type, char offset, char integration = 'M', char polarity = '+')
{
    // TRL has four terminals instead of six. For example, TRLLine('S', 'T', 'N') gives "TRL, STN,
    // 2.0000, 1.5000, 1.0000k, M, 1, 2, 3, 4, 0.0000, 100.00, 1.0000, 10.000, 500.00m, +,
    // **********".
    return std::string("TRL, ") + letter + type + (offset ? std::string(1, offset) : "")
           + ", 2.0000, " + (letter == 'S' ? "1.5000, " : "") + "1.0000k, " + integration
           + ", 1, 2, 3, 4, " + Offset(offset) + Limits(type) + polarity + ", **********";
}

template<typename T>
T ReadStep(const std::string &line)
{
    // A failed read is only reported, and the test goes on with the step as it was left.
    T step;
    EXPECT_TRUE(step.ReadLine(line)) << line;
    return step;
}

std::string Replace(std::string s, const std::string &from, const std::string &to)
{
    // Only the first match is replaced, and a missing pattern fails the test so that a case is
    // never passed along unchanged.
    const size_t at = s.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos)
        s.replace(at, from.size(), to);
    return s;
}

TEST(TurnsRatio, EveryVersionTypeAndLetterRoundTrips)
{
    // Each of the 36 combinations is tried as TR and as TRL with letters A and S. Lines without
    // the offset letter must come back with N.
    for (char type : {'P', 'T'}) {
        for (char integration : {'S', 'M', 'L'}) {
            for (char polarity : {'+', '-', 'X'}) {
                for (char offset : {'N', 'A'}) {
                    const std::string tr = TRLine(type, offset, integration, polarity);
                    EXPECT_EQ(RoundTrip("TR", tr), tr);
                    for (char letter : {'A', 'S'}) {
                        const std::string trl
                            = TRLLine(letter, type, offset, integration, polarity);
                        EXPECT_EQ(RoundTrip("TRL", trl), trl);
                    }
                }
                EXPECT_EQ(RoundTrip("TR", TRLine(type, 0, integration, polarity)),
                          TRLine(type, 'N', integration, polarity));
                for (char letter : {'A', 'S'}) {
                    EXPECT_EQ(RoundTrip("TRL", TRLLine(letter, type, 0, integration, polarity)),
                              TRLLine(letter, type, 'N', integration, polarity));
                }
            }
        }
    }
}

TEST(TurnsRatio, ReadsTheFieldsIntoTheMembers)
{
    // The minus tolerance is written -05.00 but stored as 5, the same as the plus tolerance.
    const CTRTestObject tr = ReadStep<CTRTestObject>(TRLine('P', 'A', 'S', '-'));
    EXPECT_EQ(tr.m_strKeyword, "TR");
    EXPECT_EQ(tr.m_cLimitType, 'P');
    EXPECT_EQ(tr.m_cIntegration, 'S');
    EXPECT_EQ(tr.m_cPolarity, '-');
    EXPECT_FLOAT_EQ(tr.m_fVoltage, 2.0f);
    EXPECT_FLOAT_EQ(tr.m_fFrequency, 1000.0f);
    EXPECT_FLOAT_EQ(tr.m_fUserOffset, -2.5f);
    EXPECT_FLOAT_EQ(tr.m_fRatioN1, 1.0f);
    EXPECT_FLOAT_EQ(tr.m_fRatioN2, 10.0f);
    EXPECT_FLOAT_EQ(tr.m_fMinusTolerance, 5.0f);
    EXPECT_FLOAT_EQ(tr.m_fPlusTolerance, 5.0f);
    EXPECT_EQ(tr.GetFrequency(), tr.m_fFrequency);
    CStringArray terminals, source;
    tr.GetTerminals(terminals);
    tr.GetSourceTerminals(source);
    EXPECT_EQ(terminals, (CStringArray{"1", "2", "3", "4", "5", "6"}));
    EXPECT_EQ(source, (CStringArray{"1", "2"}));

    // A TRL line with letter A has no second voltage field, so the preset 3 remains and
    // m_bOneVoltage is set; the turns tolerance 500.00m reads as 0.5.
    CTRLTestObject trl;
    trl.m_fVoltage2 = 3.0f; // kept by a line with one voltage
    ASSERT_TRUE(trl.ReadLine(TRLLine('A', 'T', 0)));
    EXPECT_EQ(trl.m_strKeyword, "TRL");
    EXPECT_TRUE(trl.m_bOneVoltage);
    EXPECT_EQ(trl.m_fVoltage2, 3.0f);
    EXPECT_EQ(trl.m_cUserOffsetMode, 'N');
    EXPECT_FLOAT_EQ(trl.m_fTurns1, 100.0f);
    EXPECT_FLOAT_EQ(trl.m_fTurnsTolerance1, 1.0f);
    EXPECT_FLOAT_EQ(trl.m_fTurns2, 10.0f);
    EXPECT_FLOAT_EQ(trl.m_fTurnsTolerance2, 0.5f);
    // With letter S the second voltage, 1.5, is read, and all four TRL terminals count as source
    // terminals.
    const CTRLTestObject two = ReadStep<CTRLTestObject>(TRLLine('S', 'P', 'N'));
    EXPECT_FALSE(two.m_bOneVoltage);
    EXPECT_FLOAT_EQ(two.m_fVoltage2, 1.5f);
    two.GetTerminals(terminals);
    two.GetSourceTerminals(source);
    EXPECT_EQ(terminals, (CStringArray{"1", "2", "3", "4"}));
    EXPECT_EQ(source, terminals);
}

TEST(TurnsRatio, RatioAndToleranceFieldSpellings)
{
    const std::string base = TRLine('P', 'N');
    // No ':' gives N2 1.
    const auto bare = Read("TR", Replace(base, "1.0000:10.000", "2.5000"));
    ASSERT_NE(bare, nullptr);
    EXPECT_FLOAT_EQ(static_cast<CTRTestObject &>(*bare).m_fRatioN2, 1.0f);
    EXPECT_EQ(steptest::Write(*bare), Replace(base, "1.0000:10.000", "2.5000:1.0000"));

    steptest::DefaultContainer c;
    // An empty N1 reads as 0, which the range check refuses.
    const auto noN1 = Read("TR", Replace(base, "1.0000:10.000", ":10.000"));
    ASSERT_NE(noN1, nullptr);
    EXPECT_EQ(static_cast<CTRTestObject &>(*noN1).m_fRatioN1, 0.0f);
    EXPECT_FALSE(noN1->CheckLimits(&c));

    // A minus tolerance given without its sign is written back as -05.00, while a negative plus
    // tolerance is kept as -5 and fails the check.
    EXPECT_EQ(RoundTrip("TR", Replace(base, "-05.00", "05.00")), base);
    const auto negativePlus = Read("TR", Replace(base, "05.00, +", "-05.00, +"));
    ASSERT_NE(negativePlus, nullptr);
    EXPECT_FLOAT_EQ(static_cast<CTRTestObject &>(*negativePlus).m_fPlusTolerance, -5.0f);
    EXPECT_FALSE(negativePlus->CheckLimits(&c));

    // An unknown speed is written as M.
    CTRTestObject step = ReadStep<CTRTestObject>(base);
    // Unknown letters are not kept: speed Q is written as M, and limit type Q is written as T with
    // the turns values, which this P step left at 0.
    step.m_cIntegration = 'Q';
    EXPECT_EQ(steptest::Write(step), base);
    // Any limit type but P is written as T.
    step.m_cLimitType = 'Q';
    EXPECT_EQ(steptest::Write(step),
              "TR, TN, 2.0000, 1.0000k, M, 1, 2, 3, 4, 5, 6, 0.0000, 0.0000, 0.0000, 0.0000, "
              "0.0000, +, **********");
}

TEST(TurnsRatio, RefusedLines)
{
    const std::string tr = TRLine('P', 'N');
    // The 15-character ratio field is refused, while the 14-character 1.2345k:1.234m below is
    // read. The other lines fail on a three-letter code, no code, limit type X, polarity Y, speed
    // X, a seven-character terminal, a blank before the comma of the voltage, a current code
    // without its offset, a missing or eleven-star last field, a blank after the keyword, and the
    // TRL keyword.
    const std::string refusedTR[] = {
        Replace(tr, "PN", "PNN"),
        Replace(tr, "PN", ""),
        Replace(tr, "PN", "XN"),
        Replace(tr, ", +,", ", Y,"),
        Replace(tr, ", M,", ", X,"),
        Replace(tr, "1.0000:10.000", "1.2345k:1.2345m"), // 15 characters
        Replace(tr, "5, 6,", "5, 1234567,"),
        Replace(tr, "2.0000, 1.0000k", "2.0000 , 1.0000k"), // TR wants the comma behind the field
        Replace(tr, "0.0000, 1.0000:", "1.0000:"),          // current code without the user offset
        Replace(tr, ", **********", ""),
        Replace(tr, "**********", "***********"),
        Replace(tr, "TR,", "TR ,"),
        Replace(tr, "TR,", "TRL,"),
    };
    for (const std::string &line : refusedTR)
        EXPECT_EQ(Read("TR", line), nullptr) << line;
    EXPECT_NE(Read("TR", Replace(tr, "1.0000:10.000", "1.2345k:1.234m")), nullptr);

    // TRL refuses code letter X, limit type X, four- and one-letter codes, an S line with only one
    // voltage, and polarity Y.
    const std::string refusedTRL[] = {
        Replace(TRLLine('A', 'P', 'N'), "APN", "XPN"),
        Replace(TRLLine('A', 'P', 'N'), "APN", "AXN"),
        Replace(TRLLine('A', 'P', 'N'), "APN", "APNN"),
        Replace(TRLLine('A', 'P', 'N'), "APN", "A"),
        Replace(TRLLine('S', 'P', 'N'), "1.5000, ", ""), // one voltage too few
        Replace(TRLLine('A', 'P', 'N'), ", +,", ", Y,"),
        // The turns layouts of the newest line want these commas right behind the field.
        Replace(TRLLine('A', 'T', 'N'), "0.0000, 100.00", "0.0000 , 100.00"),
        Replace(TRLLine('S', 'T', 'N'), "+, *", "+ , *"),
    };
    for (const std::string &line : refusedTRL)
        EXPECT_EQ(Read("TRL", line), nullptr) << line;
    // Blanks before any other comma after the code are accepted.
    const std::string accepted[] = {
        Replace(TRLLine('A', 'T', 'N'), "1, 2, 3", "1 , 2 , 3"),
        Replace(TRLLine('A', 'P', 'N'), "0.0000, 1.0000:", "0.0000 , 1.0000:"),
        Replace(TRLLine('A', 'T', 0), "4, 100.00, ", "4 , 100.00 , "),
        Replace(TRLLine('S', 'P', 'N'), "+, *", "+ , *"),
        Replace(TRLLine('S', 'T', 'N'), "2.0000, 1.5000", "2.0000 , 1.5000"),
    };
    for (const std::string &line : accepted)
        EXPECT_NE(Read("TRL", line), nullptr) << line;
}

TEST(TurnsRatio, EmptyTerminalNamesAreWrittenAsAStar)
{
    CTRTestObject step = ReadStep<CTRTestObject>(TRLine('T', 'N'));
    step.m_strTerminal6.clear();
    const std::string line = steptest::Write(step);
    EXPECT_EQ(line, Replace(TRLine('T', 'N'), "5, 6,", "5, *,"));
    EXPECT_EQ(ReadStep<CTRTestObject>(line).m_strTerminal6, "");
}

// The ratio field of a written line.
std::string RatioField(const std::string &line)
{
    // The field runs from the ", " before the first colon up to the next comma, so "..., 0.0000,
    // 1.0000:10.000, -05.00, ..." gives "1.0000:10.000".
    const size_t colon = line.find(':');
    const size_t start = line.rfind(", ", colon) + 2;
    return line.substr(start, line.find(',', colon) - start);
}

TEST(TurnsRatio, LongRatioFieldsAreWrittenSoThatTheyReadBack)
{
    // Two engineering texts with prefix letters joined by ':' make 15
    // characters, one more than the reader takes: the program saved such a
    // step and could not open the file again.
    struct Case
    {
        // n1 and n2 are set on the step, and field is the text the step must be written with.
        float n1, n2;
        const char *field;
    };
    const Case cases[] = {
        {1.0f, 10.0f, "1.0000:10.000"},          // fits: unchanged
        {1234.5f, 1.0f, "1.2345k:1.0000"},       // fits: unchanged
        {1000.0f, 0.001f, "1k:1m"},              // the same values, shorter
        {1234.5f, 0.0012345f, "1234.5:1.2345m"}, // the same values, shorter
        {0.12345f, 0.0012345f, ".12345:1.2345m"},
        {0.0012345f, 0.0098765f, "1.2345:9.8765"},   // both a thousand times larger
        {0.00012345f, 0.00098765f, ".12345:.98765"}, // larger, then shorter
    };
    // Each case must give the expected field and also read back to the same line.
    for (const Case &k : cases) {
        CTRTestObject step = ReadStep<CTRTestObject>(TRLine('P', 'N'));
        step.m_fRatioN1 = k.n1;
        step.m_fRatioN2 = k.n2;
        const std::string line = steptest::Write(step);
        EXPECT_EQ(RatioField(line), k.field);
        EXPECT_EQ(RoundTrip("TR", line), line);
    }
}

TEST(TurnsRatio, EveryRatioTheDialogsCanSetReadsBack)
{
    steptest::DefaultContainer c;
    struct Type
    {
        const char *keyword;
        std::string line;
        int ratioPair;
    };
    // The third value is the number of the limit pair both ratio numbers are checked against: 51
    // for TR and 110 for TRL.
    const Type types[] = {{"TR", TRLine('P', 'N'), 51}, {"TRL", TRLLine('A', 'P', 'N'), 110}};
    for (const Type &t : types) {
        // The ratio numbers the dialogs accept: any number typed into the
        // edit within the type's pair; round numbers of every decade, numbers
        // with five and more significant digits and the bounds themselves.
        const TesterRange r = c.m_Limits.GetPair(t.ratioPair);
        std::vector<float> values = {r.min, r.max};
        // Each mantissa times each power of ten from -4 to 5 is kept only if it lies inside the
        // pair.
        for (int e = -4; e <= 5; ++e) {
            for (double m : {1.0, 1.2345, 4.7, 9.9999, 9.99999}) {
                const float v = static_cast<float>(m * std::pow(10.0, e));
                if (v >= r.min && v <= r.max)
                    values.push_back(v);
            }
        }
        // A fixed seed keeps the 30 extra values the same on every run. The top 24 bits of each
        // step of this linear congruential generator give u in [0, 1), and min times (max/min) to
        // the power u spreads the values evenly over the decades of the pair.
        uint32_t seed = 12345;
        for (int i = 0; i < 30; ++i) {
            seed = seed * 1664525u + 1013904223u;
            const double u = double(seed >> 8) / double(1u << 24);
            values.push_back(static_cast<float>(r.min * std::pow(double(r.max) / r.min, u)));
        }

        const auto base = Read(t.keyword, t.line);
        ASSERT_NE(base, nullptr);
        auto &step = static_cast<CTurnsRatioTestObject &>(*base);
        // Every pair of values is tried, so n values give n squared written lines per type.
        for (float n1 : values) {
            for (float n2 : values) {
                step.m_fRatioN1 = n1;
                step.m_fRatioN2 = n2;
                const std::string line = steptest::Write(step);
                const std::string a = CEngNumber(n1).GetText(), b = CEngNumber(n2).GetText();
                // When the two texts joined by a colon take at most 14 characters, the field must
                // be exactly those texts.
                if (a.size() + b.size() + 1
                    <= 14) { // every line that read back before is unchanged
                    EXPECT_EQ(RatioField(line), a + ":" + b);
                }
                const auto back = Read(t.keyword, line);
                ASSERT_NE(back, nullptr) << line;
                const auto &read = static_cast<const CTurnsRatioTestObject &>(*back);
                ASSERT_EQ(steptest::Write(read), line);
                EXPECT_TRUE(read.CheckLimits(&c)) << line;
                // The same numbers, or both scaled alike: the ratio is kept.
                const double scale = double(read.m_fRatioN1) / CEngNumber(a).GetValue();
                EXPECT_NEAR(double(read.m_fRatioN2) / CEngNumber(b).GetValue(), scale, scale * 1e-6)
                    << line;
                EXPECT_TRUE(CEngNumber(float(read.m_fRatioN1 / scale)).GetText() == a
                            && CEngNumber(float(read.m_fRatioN2 / scale)).GetText() == b)
                    << line;
            }
        }
    }
}

TEST(TurnsRatio, RangeCheckAtAndPastEachBound)
{
    // The numbers passed to ExpectBounds are limit-pair numbers: 48 to 53 for TR and 107 to 113
    // for TRL.
    steptest::DefaultContainer c;
    using TR = CTRTestObject;
    using TRL = CTRLTestObject;
    const TR trP = ReadStep<TR>(TRLine('P', 'A'));
    const TR trT = ReadStep<TR>(TRLine('T', 'A'));
    ASSERT_TRUE(trP.CheckLimits(&c) && trT.CheckLimits(&c));
    ExpectBounds<TR>(trP, &TR::m_fVoltage, 48, c);
    ExpectBounds<TR>(trP, &TR::m_fFrequency, 49, c);
    ExpectBounds<TR>(trP, &TR::m_fUserOffset, 53, c);
    ExpectBounds<TR>(trP, &TR::m_fRatioN1, 51, c);
    ExpectBounds<TR>(trP, &TR::m_fRatioN2, 51, c);
    ExpectToleranceBounds<TR>(trP, &TR::m_fMinusTolerance, c);
    ExpectToleranceBounds<TR>(trP, &TR::m_fPlusTolerance, c);
    ExpectBounds<TR>(trT, &TR::m_fTurns1, 50, c);
    ExpectBounds<TR>(trT, &TR::m_fTurns2, 50, c);
    ExpectBounds<TR>(trT, &TR::m_fTurnsTolerance1, 52, c);
    ExpectBounds<TR>(trT, &TR::m_fTurnsTolerance2, 52, c);

    const TRL one = ReadStep<TRL>(TRLLine('A', 'P', 'A'));
    const TRL two = ReadStep<TRL>(TRLLine('S', 'T', 'A'));
    ASSERT_TRUE(one.CheckLimits(&c) && two.CheckLimits(&c));
    ExpectBounds<TRL>(one, &TRL::m_fVoltage, 107, c);
    ExpectBounds<TRL>(two, &TRL::m_fVoltage2, 107, c);
    ExpectBounds<TRL>(one, &TRL::m_fFrequency, 108, c);
    ExpectBounds<TRL>(one, &TRL::m_fUserOffset, 113, c);
    ExpectBounds<TRL>(one, &TRL::m_fRatioN1, 110, c);
    ExpectBounds<TRL>(one, &TRL::m_fRatioN2, 110, c);
    ExpectToleranceBounds<TRL>(one, &TRL::m_fMinusTolerance, c);
    ExpectToleranceBounds<TRL>(one, &TRL::m_fPlusTolerance, c);
    ExpectBounds<TRL>(two, &TRL::m_fTurns1, 109, c);
    ExpectBounds<TRL>(two, &TRL::m_fTurns2, 109, c);
    ExpectBounds<TRL>(two, &TRL::m_fTurnsTolerance1, 111, c);
    ExpectBounds<TRL>(two, &TRL::m_fTurnsTolerance2, 111, c);

    // Values of the unused limit type and a second voltage not in use are not checked.
    TR p = trP;
    // In type P the turns are unused, and in type T the ratio and tolerances are unused. A TRL
    // line with letter A does not use the second voltage either, so these out-of-range values do
    // not fail the check.
    p.m_fTurns1 = -1.0f;
    TR t = trT;
    t.m_fRatioN1 = -1.0f;
    t.m_fPlusTolerance = 100.0f;
    TRL o = one;
    o.m_fVoltage2 = 100.0f;
    EXPECT_TRUE(p.CheckLimits(&c) && t.CheckLimits(&c) && o.CheckLimits(&c));
    // A ratio number of 0.0001 passes TR's pair and fails TRL's.
    p.m_fRatioN1 = 0.0001f;
    o.m_fRatioN1 = 0.0001f;
    EXPECT_TRUE(p.CheckLimits(&c));
    EXPECT_FALSE(o.CheckLimits(&c));
}

TEST(TurnsRatio, Listings)
{
    testenv::LoadEnglish();
    // The ratio 2.5000:1.0000 lists as 2.5:1, and the user offset has no unit after it.
    EXPECT_EQ(
        steptest::Listing(ReadStep<CTRTestObject>("TR, PA, 10.000, 1.0000k, M, S1, S2, A1, A2, B1, "
                                                  "B2, 1.5000, 2.5000:1.0000, -05.00, 02.50, +, "
                                                  "**********")),
        "1.\tTurns Ratio\n"
        "\tTest Voltage: 10.000 V\n"
        "\tFrequency: 1.0000 kHz\n"
        "\tSpeed:  Medium\n"
        "\tTerminals:\n"
        "\t  Source High: S1\tSource Low: S2\n"
        "\t  Primary High: A1\tPrimary Low: A2\n"
        "\t  Secondary High: B1\tSecondary Low: B2\n"
        "\tUser Offset: 1.5000 \n"
        "\tTurns Ratio: 2.5:1\n"
        "\tMinus Tolerance: -05.00%\tPlus Tolerance: 02.50%\n"
        "\tPolarity: Positive\n");
    // Index 11 lists as "12.". With limit type T the turns are listed with their tolerances, and
    // with letter S both voltages are listed.
    EXPECT_EQ(steptest::Listing(ReadStep<CTRLTestObject>(TRLLine('S', 'T', 'N', 'L', 'X')), 11),
              "12.\tTurns Ratio Test, Two Pairs\n"
              "\tTest Voltage 1: 2.0000 V\n"
              "\tTest Voltage 2: 1.5000 V\n"
              "\tFrequency: 1.0000 kHz\n"
              "\tSpeed:  Long\n"
              "\tTerminals:\n"
              "\t  Primary High: 1\tPrimary Low: 2\n"
              "\t  Secondary High: 3\tSecondary Low: 4\n"
              "\tUser Offset: 0.0000 \n"
              "\tN1 Turns: 100 \xB1 1\n"
              "\tN2 Turns: 10 \xB1 0.5\n"
              "\tPolarity: Not Checked\n");
    // A TRL line with letter A lists its second voltage as Automatic.
    const std::string one
        = steptest::Listing(ReadStep<CTRLTestObject>(TRLLine('A', 'P', 'N', 'S', '-')));
    EXPECT_NE(one.find("\tTest Voltage 1: 2.0000 V\n\tTest Voltage 2:Automatic\n\tFrequency"),
              std::string::npos)
        << one;
    EXPECT_NE(one.find("\tSpeed:  Short\n"), std::string::npos);
    EXPECT_NE(one.find("\tPolarity: Negative\n"), std::string::npos);
    // Steps made without a line list nothing.
    EXPECT_EQ(steptest::Listing(CTRTestObject()), "");
    EXPECT_EQ(steptest::Listing(CTRLTestObject()), "");
}

TEST(TurnsRatio, LargeTurnsAreListedInFull)
{
    // The turns and ratio numbers were formatted into 19 characters.
    testenv::LoadEnglish();
    // 1e15 as a float holds 999999986991104 and 1e18 holds 999999984306749440, and both must
    // appear with all their digits.
    CTRTestObject step = ReadStep<CTRTestObject>(TRLine('T', 'N'));
    step.m_fTurns1 = 1e15f;
    step.m_fTurnsTolerance1 = 1e18f;
    const std::string listing = steptest::Listing(step);
    EXPECT_NE(listing.find("\tN1 Turns: 999999986991104 \xB1 999999984306749440\n"),
              std::string::npos)
        << listing;
}

} // namespace turnsratiosteptest
