// RLP, RLS, Z, ZB and ZBX: one line, reader, listing and range check,
// differing in the data of their row.
#include "RLPTestObject.h"
#include "RLSTestObject.h"
#include "StepCases.h"
#include "StepTestHelpers.h"
#include "TestEnvironment.h"
#include "ZBTestObject.h"
#include "ZBXTestObject.h"
#include "ZTestObject.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>

namespace impedancesteptest {

using stepcases::ExpectBounds;
using stepcases::ExpectToleranceBounds;
using steptest::Read;
using steptest::RoundTrip;

// Per-type data for the typed tests. `firstPair` is the container pair index of the voltage level;
// later pairs follow it in a fixed order (see the range test). `bias` marks types whose line has a
// bias-current field after the frequency.
struct Row
{
    std::string keyword;
    int firstPair;
    bool bias;
    // RLP and RLS write an empty field where a limit mode other than V, P,
    // G and L has none.
    bool emptyFieldForOtherMode;
};

// Linear search of the table. An unknown keyword throws rather than returning a default row, so a
// type added to `DrivenTypes` without a row fails loudly.
const Row &RowOf(const std::string &keyword)
{
    static const Row rows[] = {
        {"RLP", 23, false, true},
        {"RLS", 18, false, true},
        {"Z", 167, false, false},
        {"ZB", 197, true, false},
        {"ZBX", 203, true, false},
    };
    for (const Row &row : rows) {
        if (row.keyword == keyword)
            return row;
    }
    throw std::logic_error("no row for " + keyword);
}

// A line of the type; `offset` 0 gives the older version without the
// user-offset letter and field.
std::string Line(const Row &t, char source, char mode, char offset, char integration = 'M')
{
    // The code is the source letter, the mode letter and, in the newest version, the offset
    // letter, e.g. "VVN".
    std::string code{source, mode};
    if (offset)
        code += offset;
    // Example for RLP: `Line(row, 'V', 'V', 'N')` gives "RLP, VVN, 1.0000, 1.0000k, M, P1, P2,
    // 0.0000, 10.000, 20.000, **********". A current source writes the level as "10.000m".
    std::string s
        = t.keyword + ", " + code + ", " + (source == 'V' ? "1.0000" : "10.000m") + ", 1.0000k, ";
    if (t.bias)
        s += "100.00m, ";
    s += std::string(1, integration) + ", P1, P2, ";
    // Offset letter A gets a nonzero value, so tests can tell a read offset from the default.
    if (offset)
        s += offset == 'A' ? "-1.5000, " : "0.0000, ";
    // A mode outside these four adds no limit fields; this is how the line for a mode like K is
    // formed.
    switch (mode) {
    case 'V':
        s += "10.000, 20.000, ";
        break;
    case 'P':
        s += "100.00, -05.00, 12.50, ";
        break;
    case 'G':
        s += "10.000, ";
        break;
    case 'L':
        s += "20.000, ";
        break;
    }
    return s + "**********";
}

template<typename T>
class ImpedanceTest : public ::testing::Test
{
protected:
    // A default-constructed T supplies the keyword, so the row is looked up by the same keyword
    // the type writes.
    static const Row &row() { return RowOf(T().TypeKeyword()); }

    // EXPECT rather than ASSERT, so a failed read is reported and the step is still returned.
    static T ReadStep(const std::string &line)
    {
        T step;
        EXPECT_TRUE(step.ReadLine(line)) << line;
        return step;
    }
};

using DrivenTypes
    = ::testing::Types<CRLPTestObject, CRLSTestObject, CZTestObject, CZBTestObject, CZBXTestObject>;
// Every TYPED_TEST below runs once for each of the five types.
TYPED_TEST_SUITE(ImpedanceTest, DrivenTypes);

// Per type: 2 sources × 4 modes × 3 speeds × 2 offset letters give 48 newest lines, plus 24 older
// lines.
TYPED_TEST(ImpedanceTest, EveryVersionModeAndLetterRoundTrips)
{
    const Row &t = this->row();
    for (char source : {'V', 'C'}) {
        for (char mode : {'V', 'P', 'G', 'L'}) {
            for (char integration : {'S', 'M', 'L'}) {
                for (char offset : {'N', 'A'}) {
                    const std::string line = Line(t, source, mode, offset, integration);
                    EXPECT_EQ(RoundTrip(t.keyword, line), line);
                }
                // The older line comes back in the newest version.
                EXPECT_EQ(RoundTrip(t.keyword, Line(t, source, mode, 0, integration)),
                          Line(t, source, mode, 'N', integration));
            }
        }
    }
}

TYPED_TEST(ImpedanceTest, ReadsTheFieldsIntoTheMembers)
{
    const Row &t = this->row();
    TypeParam step;
    // The P line has no lower or upper fields. Presetting them shows the read leaves both
    // untouched.
    step.m_fUpperLimit = 7.0f; // a P line keeps the limits of the other modes
    step.m_fLowerLimit = 3.0f;
    ASSERT_TRUE(step.ReadLine(Line(t, 'C', 'P', 'A', 'S')));
    EXPECT_EQ(step.m_strKeyword, t.keyword);
    EXPECT_EQ(step.m_cSourceType, 'C');
    EXPECT_EQ(step.m_cLimitMode, 'P');
    EXPECT_EQ(step.m_cUserOffsetMode, 'A');
    EXPECT_EQ(step.m_cIntegration, 'S');
    // "10.000m" reads as 0.01 and "1.0000k" as 1000; the "-05.00" minus tolerance is stored as 5.
    EXPECT_FLOAT_EQ(step.m_fLevel, 0.01f);
    EXPECT_FLOAT_EQ(step.m_fFrequency, 1000.0f);
    EXPECT_FLOAT_EQ(step.m_fUserOffset, -1.5f);
    EXPECT_FLOAT_EQ(step.m_fNominal, 100.0f);
    EXPECT_FLOAT_EQ(step.m_fMinusTolerance, 5.0f);
    EXPECT_FLOAT_EQ(step.m_fPlusTolerance, 12.5f);
    EXPECT_EQ(step.m_fUpperLimit, 7.0f);
    EXPECT_EQ(step.m_fLowerLimit, 3.0f);
    EXPECT_EQ(step.GetFrequency(), step.m_fFrequency);
    // Types without a bias field report -1 as their bias current.
    EXPECT_FLOAT_EQ(step.GetBiasCurrent(), t.bias ? 0.1f : -1.0f);
    CStringArray terminals, source;
    step.GetTerminals(terminals);
    step.GetSourceTerminals(source);
    EXPECT_EQ(terminals, (CStringArray{"P1", "P2"}));
    EXPECT_EQ(source, terminals);

    // G and L clear the limit they do not use; an older line gives no offset.
    TypeParam g = step, l = step;
    ASSERT_TRUE(g.ReadLine(Line(t, 'V', 'G', 0)));
    EXPECT_EQ(g.m_fUpperLimit, 0.0f);
    EXPECT_FLOAT_EQ(g.m_fLowerLimit, 10.0f);
    EXPECT_EQ(g.m_cUserOffsetMode, 'N');
    EXPECT_EQ(g.m_fUserOffset, 0.0f);
    ASSERT_TRUE(l.ReadLine(Line(t, 'V', 'L', 'N')));
    EXPECT_EQ(l.m_fLowerLimit, 0.0f);
    EXPECT_FLOAT_EQ(l.m_fUpperLimit, 20.0f);
}

TYPED_TEST(ImpedanceTest, AcceptedSpellings)
{
    const Row &t = this->row();
    const std::string written = Line(t, 'V', 'P', 'N');
    std::string bare = written; // without any blank after the commas
    // Drops the blank after each ", " until none is left.
    for (size_t at; (at = bare.find(", ")) != std::string::npos;)
        bare.erase(at + 1, 1);
    std::string unsigned_ = written;
    unsigned_.replace(unsigned_.find("-05.00"), 6, "05.00");
    std::string end = written;
    end.replace(end.find("**********"), 10, "END");
    // Each variant reads back and is written in the standard form.
    for (const std::string &line : {bare, unsigned_, end})
        EXPECT_EQ(RoundTrip(t.keyword, line), written) << line;
}

TYPED_TEST(ImpedanceTest, RefusedLines)
{
    const Row &t = this->row();
    const std::string good = Line(t, 'V', 'V', 'N');
    const auto with = [&](const std::string &from, const std::string &to) {
        std::string s = good;
        s.replace(s.find(from), from.size(), to);
        return s;
    };
    const std::string kw = t.keyword;
    // Each entry breaks one rule: the code's length or its source, mode or speed letter; a missing
    // offset field; a missing, displaced or overlong terminator; or a terminal name longer than
    // six or dropped. Others use a nine-character number, trailing text in a field, a leading
    // blank, a blank or letter after the keyword, the keyword alone, or an empty line.
    const std::string refused[] = {
        with(", VVN, ", ", V, "),
        with(", VVN, ", ", VVNN, "),
        with(", VVN, ", ", XVN, "),
        with(", VVN, ", ", VKN, "),
        with(", VVN, ", ", VDN, "),
        with(", M, ", ", X, "),
        with("0.0000, ", ""), // code VVN without the user-offset field
        with("**********", ""),
        with(", **********", ""),
        with("**********", "***********"),
        with("P1", "P123456"),
        with("P1", ""),
        with("1.0000k", "12345.678"),
        with("20.000", "20.000 20"),
        " " + good,
        with(kw + ",", kw + " ,"),
        with(kw + ",", kw + "X,"),
        kw,
        "",
    };
    for (const std::string &line : refused)
        EXPECT_EQ(Read(kw, line), nullptr) << line;
    if (t.bias) {
        // A nine-character bias value is refused as the other numbers are.
        EXPECT_EQ(Read(kw, with("100.00m", "100.0000m")), nullptr);
    }
    // The widest fields: six-letter names, eight-character numbers.
    EXPECT_NE(Read(kw, with("P1", "P12345")), nullptr);
    EXPECT_NE(Read(kw, with("1.0000k", "1234.567")), nullptr);
}

TYPED_TEST(ImpedanceTest, OtherModeLettersAreWrittenWithoutLimitFields)
{
    const Row &t = this->row();
    TypeParam step = TestFixture::ReadStep(Line(t, 'V', 'V', 'N'));
    step.m_cLimitMode = 'K';
    // In mode K, `head` is the line up to and including the offset field.
    const std::string head = t.keyword + ", VKN, 1.0000, 1.0000k, " + (t.bias ? "100.00m, " : "")
                             + "M, P1, P2, 0.0000, ";
    // RLP and RLS add an empty field, giving "0.0000, , **********". Z, ZB and ZBX go straight to
    // the terminator.
    EXPECT_EQ(steptest::Write(step), head + (t.emptyFieldForOtherMode ? ", " : "") + "**********");
}

TYPED_TEST(ImpedanceTest, EmptyTerminalNamesAreWrittenAsAStar)
{
    // An empty field would be refused on reading, so the saved program would never open again.
    const Row &t = this->row();
    TypeParam step = TestFixture::ReadStep(Line(t, 'V', 'V', 'N'));
    step.m_strHighTerminal.clear();
    step.m_strLowTerminal.clear();
    const std::string line = steptest::Write(step);
    // Each empty terminal is written as a single "*".
    EXPECT_NE(line.find(", M, *, *, 0.0000, "), std::string::npos) << line;
    TypeParam back = TestFixture::ReadStep(line);
    EXPECT_EQ(back.m_strHighTerminal, "");
    EXPECT_EQ(back.m_strLowTerminal, "");
    EXPECT_EQ(steptest::Write(back), line);
}

TYPED_TEST(ImpedanceTest, RangeCheckAtAndPastEachBound)
{
    const Row &t = this->row();
    const int p = t.firstPair;
    // Pairs run level (voltage, then current), frequency, bias if present, limits, then offset.
    // Example: ZB at 197 uses 197/198, 199, 200, limits 201 and offset 202. RLP at 23 uses 23/24,
    // 25, limits 26 and offset 27.
    const int limits = p + (t.bias ? 4 : 3);
    const int offset = limits + 1;
    steptest::DefaultContainer c;
    using S = TypeParam;

    // Offset letter A gives a nonzero offset to start from.
    const S volts = TestFixture::ReadStep(Line(t, 'V', 'V', 'A'));
    ASSERT_TRUE(volts.CheckLimits(&c));
    ExpectBounds<S>(volts, &S::m_fLevel, p, c);
    ExpectBounds<S>(volts, &S::m_fFrequency, p + 2, c);
    ExpectBounds<S>(volts, &S::m_fUserOffset, offset, c);
    ExpectBounds<S>(volts, &S::m_fLowerLimit, limits, c);
    ExpectBounds<S>(volts, &S::m_fUpperLimit, limits, c);
    // `if constexpr` is needed because `m_fBiasCurrent` exists only on bias types; a plain `if`
    // would not compile for the others.
    if constexpr (std::is_base_of_v<CBiasImpedanceTestObject, S>)
        ExpectBounds<S>(volts, &S::m_fBiasCurrent, p + 3, c);

    const S amps = TestFixture::ReadStep(Line(t, 'C', 'P', 'N'));
    ASSERT_TRUE(amps.CheckLimits(&c));
    // A current source is checked against the pair after the voltage level.
    ExpectBounds<S>(amps, &S::m_fLevel, p + 1, c);
    // The nominal alone at the bounds: the limits its tolerances give are
    // held to the range too.
    S nominal = amps;
    // Zero tolerances make the derived limits equal the nominal.
    nominal.m_fMinusTolerance = nominal.m_fPlusTolerance = 0.0f;
    ExpectBounds<S>(nominal, &S::m_fNominal, limits, c);
    ExpectToleranceBounds<S>(amps, &S::m_fMinusTolerance, c);
    ExpectToleranceBounds<S>(amps, &S::m_fPlusTolerance, c);

    S g = TestFixture::ReadStep(Line(t, 'V', 'G', 'N'));
    ExpectBounds<S>(g, &S::m_fLowerLimit, limits, c);
    S l = TestFixture::ReadStep(Line(t, 'V', 'L', 'N'));
    ExpectBounds<S>(l, &S::m_fUpperLimit, limits, c);
    S other = l;
    other.m_cLimitMode = 'K'; // judged by its upper limit
    ExpectBounds<S>(other, &S::m_fUpperLimit, limits, c);

    // Only the limits of the mode are checked; the lower need not lie below the upper.
    g.m_fUpperLimit = -1.0f;
    l.m_fLowerLimit = -1.0f;
    S v = volts;
    v.m_fNominal = -1.0f;
    v.m_fPlusTolerance = 100.0f;
    // In V mode the nominal and tolerances are ignored, and a lower limit of 1000 above the upper
    // of 20 still passes.
    v.m_fLowerLimit = 1000.0f;
    for (const S *s : {&g, &l, &v})
        EXPECT_TRUE(s->CheckLimits(&c));
}

TEST(Impedance, DefaultStretchesInUnits)
{
    steptest::DefaultContainer c;
    struct Case
    {
        std::string line;
        bool passes;
    };
    // These cases pin edges of the default container: the RLP voltage level passes at 5.0000 and
    // fails at 5.0010. A G limit of 50M fails for RLP but passes for Z, and the ZB bias passes at
    // 1.0000 and fails at 1.0010. The ZBX bias fails at 50m and passes at 1k.
    const Case cases[] = {
        {"RLP, VVN, 5.0000, 1.0000k, M, 1, 2, 0.0000, 10.000, 20.000, **********", true},
        {"RLP, VVN, 5.0010, 1.0000k, M, 1, 2, 0.0000, 10.000, 20.000, **********", false},
        {"RLP, VGN, 1.0000, 1.0000k, M, 1, 2, 0.0000, 50.000M, **********", false},
        {"RLS, CLN, 100.00m, 1.0000k, M, 1, 2, 0.0000, 10.000M, **********", true},
        {"Z, VGN, 1.0000, 1.0000k, M, 1, 2, 0.0000, 50.000M, **********", true},
        {"Z, CVN, 100.00m, 3.0000M, M, 1, 2, 0.0000, 10.000u, 100.00M, **********", true},
        {"ZB, VVN, 1.0000, 1.0000k, 1.0000, M, 1, 2, 0.0000, 10.000, 20.000, **********", true},
        {"ZB, VVN, 1.0000, 1.0000k, 1.0010, M, 1, 2, 0.0000, 10.000, 20.000, **********", false},
        {"ZBX, VVN, 1.0000, 1.0000k, 50.000m, M, 1, 2, 0.0000, 10.000, 20.000, **********", false},
        {"ZBX, VVN, 1.0000, 1.0000k, 1.0000k, M, 1, 2, 0.0000, 10.000, 20.000, **********", true},
    };
    for (const Case &k : cases) {
        // The type is chosen from the line's own keyword, so types can be mixed in one table.
        const auto step = Read(steptest::KeywordOf(k.line), k.line);
        ASSERT_NE(step, nullptr) << k.line;
        EXPECT_EQ(step->CheckLimits(&c), k.passes) << k.line;
    }
}

TEST(Impedance, FactoryStepsStartEmpty)
{
    for (const char *kw : {"RLP", "RLS", "Z", "ZB", "ZBX"}) {
        // A factory step has no keyword until it reads a line, and it lists nothing in that state.
        const auto step = CTestContainer::CreateTestObject(kw);
        ASSERT_NE(step, nullptr) << kw;
        EXPECT_STREQ(step->TypeKeyword(), kw);
        EXPECT_EQ(step->m_strKeyword, "");
        EXPECT_EQ(step->m_cUserOffsetMode, 'N');
        EXPECT_EQ(steptest::Listing(*step), "");
    }
}

TEST(Impedance, Listings)
{
    // The listing text depends on the loaded language.
    testenv::LoadEnglish();
    struct Case
    {
        std::string line;
        int index;
        std::string listing;
    };
    // Indices are zero-based and printed one higher, e.g. 41 lists as "42.". RLP and RLS list the
    // user offset before the speed, while Z, ZB and ZBX list the speed first. The bias current
    // follows the frequency.
    const Case cases[] = {
        {"RLP, VPA, 1.0000, 1.0000k, S, P1, P2, 1.5000, 100.00, -05.00, 05.00, **********",
         0,
         "1.\tEquivalent Parallel Resistance Test\n"
         "\tTest Voltage: 1.0000 V\n"
         "\tFrequency: 1.0000 kHz\n"
         "\tHigh Terminal: P1\tLow Terminal: P2\n"
         "\tUser Offset: 1.5000 Ohm\n"
         "\tSpeed:  Short\n"
         "\tNominal: 100.00 Ohm\n"
         "\tMinus Tolerance: -05.00%\tPlus Tolerance: 05.00%\n"},
        {"RLS, CGN, 10.000m, 100.00, L, A, B, 0.0000, 2.2000k, **********",
         41,
         "42.\tEquivalent Series Resistance Test\n"
         "\tTest Current: 10.000 mA\n"
         "\tFrequency: 100.00 Hz\n"
         "\tHigh Terminal: A\tLow Terminal: B\n"
         "\tUser Offset: 0.0000 Ohm\n"
         "\tSpeed:  Long\n"
         "\tLower Limit: 2.2000 kOhm\n"},
        {"Z, VVN, 1.0000, 1.0000k, M, 1, 2, 0.0000, 10.000, 1.0000k, **********",
         2,
         "3.\tImpedance Test\n"
         "\tTest Voltage: 1.0000 V\n"
         "\tFrequency: 1.0000 kHz\n"
         "\tHigh Terminal: 1\tLow Terminal: 2\n"
         "\tSpeed:  Medium\n"
         "\tUser Offset: 0.0000 Ohm\n"
         "\tLower Limit: 10.000 Ohm\tUpper Limit: 1.0000 kOhm\n"},
        {"ZB, CLN, 1.0000m, 10.000k, 250.00m, S, H, L, 0.0000, 47.000M, **********",
         0,
         "1.\tImpedance Test with Bias\n"
         "\tTest Current: 1.0000 mA\n"
         "\tFrequency: 10.000 kHz\n"
         "\tBias Current: 250.00 mA\n"
         "\tHigh Terminal: H\tLow Terminal: L\n"
         "\tSpeed:  Short\n"
         "\tUser Offset: 0.0000 Ohm\n"
         "\tUpper Limit: 47.000 MOhm\n"},
        {"ZBX, VGA, 2.0000, 50.000, 10.000, M, X1, X2, -2.0000, 1.0000, **********",
         998,
         "999.\tImpedance Test with External Bias\n"
         "\tTest Voltage: 2.0000 V\n"
         "\tFrequency: 50.000 Hz\n"
         "\tBias Current: 10.000 A\n"
         "\tHigh Terminal: X1\tLow Terminal: X2\n"
         "\tSpeed:  Medium\n"
         "\tUser Offset: -2.0000 Ohm\n"
         "\tLower Limit: 1.0000 Ohm\n"},
    };
    for (const Case &k : cases) {
        const auto step = Read(steptest::KeywordOf(k.line), k.line);
        ASSERT_NE(step, nullptr) << k.line;
        EXPECT_EQ(steptest::Listing(*step, k.index), k.listing);
    }
}

TEST(Impedance, OtherModeListsTheUpperLimit)
{
    testenv::LoadEnglish();
    for (const char *kw : {"RLP", "Z"}) {
        const auto step = Read(
            kw, std::string(kw) + ", VLN, 1.0000, 1.0000k, M, 1, 2, 0.0000, 20.000, **********");
        ASSERT_NE(step, nullptr);
        // Read returns the generic step, so the limit mode is reached through the impedance base.
        static_cast<CImpedanceTestObject &>(*step).m_cLimitMode = 'K';
        const std::string listing = steptest::Listing(*step);
        EXPECT_NE(listing.find("\tUser Offset: 0.0000 Ohm\n"), std::string::npos);
        // In mode K the last line is the upper limit. The 25 characters are exactly the expected
        // line's length.
        EXPECT_EQ(listing.substr(listing.size() - 25), "\tUpper Limit: 20.000 Ohm\n") << kw;
    }
}

} // namespace impedancesteptest
