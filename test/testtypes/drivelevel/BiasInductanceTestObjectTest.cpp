/*
 * Tests the bias-current inductance steps. LSB and LPB read into CLSPBTestObject, and LSBX and
 * LPBX into CLSPBXTestObject, both handled as CBiasInductanceTestObject. Their lines carry a
 * bias-current field between the frequency and the integration letter. The tests cover round
 * trips, reading the fields, where blanks may stand, refused lines, star terminals, range bounds
 * per class, the limit pairs each class reads, and the listing. The line builder and the in-range
 * step factory come from the drive-level cases shared with LS, LP, QL and D.
 */
#include "DriveLevelCases.h"
#include "LSPBTestObject.h"
#include "LSPBXTestObject.h"
#include "StepCases.h"
#include "StepTestHelpers.h"
#include "TestEnvironment.h"

#include <gtest/gtest.h>

#include <cfloat>

// LSB/LPB and LSBX/LPBX: two classes, each serving two keywords.
namespace biasinductancesteptest {

using drivelevelcases::InRange;
using steptest::Read;
using steptest::RoundTrip;

// The four-letter keywords belong to the external-bias class. The range tests use the keyword
// length to choose its bias bounds and its first pair.
const char *const kKeywords[] = {"LSB", "LPB", "LSBX", "LPBX"};

CBiasInductanceTestObject &asBias(CTestObject &step)
{
    // A reference dynamic_cast throws std::bad_cast when the step is of another class, which fails
    // the test rather than reading the wrong fields.
    return dynamic_cast<CBiasInductanceTestObject &>(step);
}

// A line with the bias current 500 mA.
std::string makeLine(const std::string &keyword,
                     char drive,
                     char mode,
                     const std::string &offsetMode,
                     char integration,
                     const std::string &offset)
{
    // "500.00m, " is the bias field, placed after the frequency and before the integration letter.
    return drivelevelcases::MakeLine(
        keyword, drive, mode, offsetMode, integration, offset, "500.00m, ");
}

TEST(BiasInductance, EveryKeywordVersionModeAndLetterRoundTrips)
{
    drivelevelcases::ExpectEveryVersionModeAndLetterRoundTrips(kKeywords, "500.00m, ");
}

TEST(BiasInductance, KeepsTheKeywordOfTheLineItReads)
{
    const struct
    {
        const char *keyword;
        const char *className;
    } cases[] = {{"LSB", "CLSPBTestObject"},
                 {"LPB", "CLSPBTestObject"},
                 {"LSBX", "CLSPBXTestObject"},
                 {"LPBX", "CLSPBXTestObject"}};
    for (const auto &k : cases) {
        // Two keywords share each class, so the step must keep the keyword it read for the write
        // to name the same type.
        const auto step = Read(k.keyword, makeLine(k.keyword, 'C', 'G', "N", 'S', "0.0000"));
        ASSERT_NE(step, nullptr);
        EXPECT_STREQ(step->GetRuntimeClass()->m_lpszClassName, k.className);
        EXPECT_EQ(step->m_strKeyword, k.keyword);
        EXPECT_STREQ(step->GetKeyword(), k.keyword);
        EXPECT_EQ(steptest::KeywordOf(steptest::Write(*step)), k.keyword);
        // 500.00m is compared with a float tolerance, because it need not parse to exactly 0.5.
        EXPECT_FLOAT_EQ(step->GetBiasCurrent(), 0.5f);
        EXPECT_EQ(step->GetFrequency(), 1000.0f);
    }
}

TEST(BiasInductance, ReadsTheFieldsOfTheLine)
{
    // The example line: current drive 10 mA at 1 kHz, 500 mA bias, mode G.
    const std::string line
        = "LSB, CGN, 10.000m, 1.0000k, 500.00m, S, 1, 2, 0.0000, 1.0000m, **********";
    const auto step = Read("LSB", line);
    ASSERT_NE(step, nullptr);
    // In the code CGN, C is current drive, G is the single-lower-limit mode, and N means no user
    // offset. So the one limit, 1.0000m, becomes the lower limit and the upper limit stays 0.
    const auto &s = asBias(*step);
    EXPECT_EQ(s.m_cDrive, 'C');
    EXPECT_EQ(s.m_cLimitMode, 'G');
    EXPECT_EQ(s.m_cUserOffsetMode, 'N');
    EXPECT_EQ(s.m_cIntegration, 'S');
    EXPECT_FLOAT_EQ(s.m_fLevel, 0.01f);
    EXPECT_EQ(s.m_fFrequency, 1000.0f);
    EXPECT_FLOAT_EQ(s.m_fBiasCurrent, 0.5f);
    EXPECT_EQ(s.m_strHighTerminal, "1");
    EXPECT_EQ(s.m_strLowTerminal, "2");
    EXPECT_FLOAT_EQ(s.m_fLowerLimit, 0.001f);
    EXPECT_EQ(s.m_fUpperLimit, 0.0f);
    CStringArray terminals;
    s.GetSourceTerminals(terminals);
    EXPECT_EQ(terminals, (CStringArray{"1", "2"}));

    // Mode P with user offset A: 3.0000m is taken as the offset, 10.000m is the nominal, and
    // "05.00" reads as a 5 % minus tolerance.
    const auto p = Read(
        "LPBX", "LPBX, VPA, 1.0000, 1.0000k, 2.0000, M, 1, 2, 3.0000m, 10.000m, 05.00, 12.50, **");
    ASSERT_NE(p, nullptr);
    EXPECT_FLOAT_EQ(p->m_fUserOffset, 0.003f);
    EXPECT_FLOAT_EQ(asBias(*p).m_fNominal, 0.01f);
    EXPECT_EQ(asBias(*p).m_fMinusTolerance, 5.0f);
    EXPECT_EQ(asBias(*p).m_fPlusTolerance, 12.5f);
}

TEST(BiasInductance, BlanksBeforeTheCommasWhereTheReaderAllowsThem)
{
    // Blanks may stand before the commas of the fields up to the user offset
    // and between the V limits; after the integration letter and between the
    // other limits the comma must follow directly.
    const struct
    {
        const char *keyword;
        const char *line;
        const char *written; // empty when refused
    } cases[] = {
        {"LSB",
         "LSB, CGN , 10.000m , 1.0000k , 500.00m , S, 1 , 2 , 0.0000 , 1.0000m, **",
         "LSB, CGN, 10.000m, 1.0000k, 500.00m, S, 1, 2, 0.0000, 1.0000m, **********"},
        {"LPB",
         "LPB,CVA,10.000m,1.0000k,500.00m,S,1,2,1.0000m,1.0000m ,2.0000m ,**",
         "LPB, CVA, 10.000m, 1.0000k, 500.00m, S, 1, 2, 1.0000m, 1.0000m, 2.0000m, **********"},
        {"LSBX",
         "LSBX, VP , 1.0000 , 1.0000k , 2.0000 , L, A , B , 10.000m, -05.00, 10.00, **********",
         "LSBX, VPN, 1.0000, 1.0000k, 2.0000, L, A, B, 0.0000, 10.000m, -05.00, 10.00, **********"},
        {"LSB", "LSB , CGN, 10.000m, 1.0000k, 500.00m, S, 1, 2, 0.0000, 1.0000m, **", ""},
        {"LSB", "LSB, CGN, 10.000m, 1.0000k, 500.00m, S , 1, 2, 0.0000, 1.0000m, **", ""},
        {"LSB", "LSB, CGN, 10.000m, 1.0000k, 500.00m, S, 1, 2, 0.0000, 1.0000m , **", ""},
        {"LSB",
         "LSB, CPN, 10.000m, 1.0000k, 500.00m, S, 1, 2, 0.0000, 1.0000m , 5.00, 5.00, **",
         ""},
    };
    // RoundTrip yields an empty string for a refused line. The LSBX case shows the older
    // two-letter code VP written back as VPN with a 0.0000 offset added. The refused cases put a
    // blank after the keyword, after the integration letter, and after the limit before the stars
    // or the tolerances.
    for (const auto &k : cases)
        EXPECT_EQ(RoundTrip(k.keyword, k.line), k.written) << k.line;
}

TEST(BiasInductance, RefusedLines)
{
    // The lines are refused for these reasons: wrong code lengths, unknown drive, mode or speed
    // letters (including lowercase m), a missing star field or eleven stars, fields past their
    // width, a tolerance written -005.000, a missing bias field, an empty terminal, an over-long
    // or empty keyword, and an empty line.
    const std::string refused[] = {
        "LSB, C, 10.000m, 1.0000k, 500.00m, S, 1, 2, 1.0000m, **********",
        "LSB, CGNA, 10.000m, 1.0000k, 500.00m, S, 1, 2, 0.0000, 1.0000m, **********",
        "LSB, , 10.000m, 1.0000k, 500.00m, S, 1, 2, 0.0000, 1.0000m, **********",
        "LSB, IGN, 10.000m, 1.0000k, 500.00m, S, 1, 2, 0.0000, 1.0000m, **********",
        "LSB, CDN, 10.000m, 1.0000k, 500.00m, S, 1, 2, 0.0000, 1.0000m, **********",
        "LSB, CD, 10.000m, 1.0000k, 500.00m, S, 1, 2, 1.0000m, **********",
        "LSB, CGN, 10.000m, 1.0000k, 500.00m, X, 1, 2, 0.0000, 1.0000m, **********",
        "LSB, CG, 10.000m, 1.0000k, 500.00m, m, 1, 2, 1.0000m, **********",
        "LSB, CGN, 10.000m, 1.0000k, 500.00m, S, 1, 2, 0.0000, 1.0000m, ",
        "LSB, CGN, 10.000m, 1.0000k, 500.00m, S, 1, 2, 0.0000, 1.0000m, ***********",
        "LSB, CGN, 10.000m, 1.0000k, 5000.000m, S, 1, 2, 0.0000, 1.0000m, **********",
        "LSB, CGN, 10.000m, 1.0000k, 500.00m, S, 1234567, 2, 0.0000, 1.0000m, **********",
        "LSB, CGN, 10.000m, 1.0000k, 500.00m, S, 1, 2, 123.45678, 1.0000m, **********",
        "LSB, CPN, 10.000m, 1.0000k, 500.00m, S, 1, 2, 0.0000, 10.000m, -005.000, 10.00, "
        "**********",
        "LSB, CGN, 10.000m, 1.0000k, S, 1, 2, 0.0000, 1.0000m, **********",
        "LSB, CGN, 10.000m, 1.0000k, 500.00m, S, , 2, 0.0000, 1.0000m, **********",
        // A keyword longer than its 15 characters.
        "LSBLSBLSBLSBLSBX, CGN, 10.000m, 1.0000k, 500.00m, S, 1, 2, 0.0000, 1.0000m, **********",
        ", CGN, 10.000m, 1.0000k, 500.00m, S, 1, 2, 0.0000, 1.0000m, **********",
        "LSB",
        "",
    };
    // Each refused line is offered to a reader of each class.
    for (const char *keyword : {"LSB", "LSBX"}) {
        for (const std::string &line : refused)
            EXPECT_EQ(Read(keyword, line), nullptr) << keyword << ": " << line;
    }
}

TEST(BiasInductance, EmptyTerminalNamesAreWrittenAsAStarAndReadBack)
{
    CLSPBTestObject step;
    step.m_strKeyword = "LPB";
    // Floats left at zero are written as 0.0000, and the user-offset letter, never set here, is
    // written as N.
    step.m_cDrive = 'C';
    step.m_cLimitMode = 'L';
    step.m_cIntegration = 'M';
    const std::string line = steptest::Write(step);
    EXPECT_EQ(line, "LPB, CLN, 0.0000, 0.0000, 0.0000, M, *, *, 0.0000, 0.0000, **********");
    const auto back = Read("LPB", line);
    ASSERT_NE(back, nullptr);
    CStringArray terminals;
    back->GetTerminals(terminals);
    // The "*" written for an empty terminal reads back as an empty name, not as a star.
    EXPECT_EQ(terminals, (CStringArray{"", ""}));
}

TEST(BiasInductance, StepWithoutKeywordWritesAnEmptyKeywordAndListsNothing)
{
    for (const char *keyword : kKeywords) {
        // CreateTestObject leaves the keyword empty. So the written line starts with a comma,
        // nothing is listed, and the bias current reads 0.
        auto step = CTestContainer::CreateTestObject(keyword);
        auto &s = asBias(*step);
        s.m_cDrive = 'V';
        s.m_cLimitMode = 'G';
        s.m_cIntegration = 'S';
        s.m_strHighTerminal = "1";
        s.m_strLowTerminal = "2";
        EXPECT_EQ(steptest::Write(s),
                  ", VGN, 0.0000, 0.0000, 0.0000, S, 1, 2, 0.0000, 0.0000, **********");
        EXPECT_EQ(steptest::Listing(s), "");
        EXPECT_EQ(s.GetBiasCurrent(), 0.0f);
    }
}

// ---- Range check -------------------------------------------------------

struct Bound
{
    // A pointer to the float member under test, the drive and limit mode under which it is
    // checked, and its inclusive bounds.
    float CBiasInductanceTestObject::*member;
    char drive;
    char mode;
    float min;
    float max;
};

TEST(BiasInductance, RangeCheckAtAndJustPastEachBound)
{
    steptest::DefaultContainer c;
    using S = CBiasInductanceTestObject;
    // These bounds hold for all four keywords. The unknown mode Z checks the upper limit as L
    // does.
    const Bound shared[] = {
        {&S::m_fLevel, 'V', 'V', 0.001f, 5.0f},
        {&S::m_fLevel, 'C', 'V', 0.00002f, 0.1f},
        {&S::m_fFrequency, 'V', 'V', 20.0f, 3e6f},
        {&S::m_fUserOffset, 'V', 'V', -1000.0f, 1000.0f},
        {&S::m_fLowerLimit, 'V', 'V', 1e-9f, 1000.0f},
        {&S::m_fUpperLimit, 'C', 'V', 1e-9f, 1000.0f},
        {&S::m_fNominal, 'V', 'P', 1e-9f, 1000.0f},
        {&S::m_fMinusTolerance, 'V', 'P', 0.0f, 99.99f},
        {&S::m_fPlusTolerance, 'V', 'P', 0.0f, 99.99f},
        {&S::m_fLowerLimit, 'V', 'G', 1e-9f, 1000.0f},
        {&S::m_fUpperLimit, 'V', 'L', 1e-9f, 1000.0f},
        {&S::m_fUpperLimit, 'V', 'Z', 1e-9f, 1000.0f},
    };
    for (const char *keyword : kKeywords) {
        // The bias current: 1 mA to 1 A from the instrument, 100 mA to 1000 A from a source.
        const bool external = std::string(keyword).size() == 4;
        const float biasMin = external ? 0.1f : 0.001f;
        const float biasMax = external ? 1000.0f : 1.0f;
        // Each keyword gets the shared bounds plus its own bias-current bound.
        std::vector<Bound> bounds(std::begin(shared), std::end(shared));
        bounds.push_back({&S::m_fBiasCurrent, 'V', 'V', biasMin, biasMax});
        for (const auto &b : bounds) {
            // A fresh in-range step is built for every value, so only the member under test can
            // fail the check.
            const auto passes = [&](float value) {
                auto step = InRange(keyword, b.drive, b.mode);
                // The nominal alone at its bounds: the limits its tolerances
                // give are held to the range too.
                if (b.member == &S::m_fNominal)
                    asBias(*step).m_fMinusTolerance = asBias(*step).m_fPlusTolerance = 0.0f;
                // The value is assigned through the member pointer of the base class.
                asBias(*step).*b.member = value;
                return step->CheckLimits(&c);
            };
            // The tolerances pass the Percent form to ExpectAtAndPast, and every other member
            // passes Engineering.
            const bool tolerance
                = b.member == &S::m_fMinusTolerance || b.member == &S::m_fPlusTolerance;
            stepcases::ExpectAtAndPast(
                passes,
                {b.min, b.max},
                std::string(keyword) + " drive " + b.drive + " mode " + b.mode,
                tolerance ? stepcases::Written::Percent : stepcases::Written::Engineering);
        }
    }
}

// A bias of 1.5 A passes only the external class and 0.05 A only the internal one. An upper limit
// of 2000 exceeds 1000 for every keyword.
TEST(BiasInductance, BiasCurrentRangeDependsOnTheClass)
{
    steptest::DefaultContainer c;
    const struct
    {
        const char *keyword;
        float bias;
        bool passes;
    } cases[] = {
        {"LSBX", 1.5f, true},
        {"LPBX", 1.5f, true},
        {"LSB", 1.5f, false},
        {"LPB", 1.5f, false},
        {"LSB", 0.05f, true},
        {"LPB", 0.05f, true},
        {"LSBX", 0.05f, false},
        {"LPBX", 0.05f, false},
    };
    for (const auto &k : cases) {
        auto step = InRange(k.keyword, 'V', 'V');
        asBias(*step).m_fBiasCurrent = k.bias;
        EXPECT_EQ(step->CheckLimits(&c), k.passes) << k.keyword << " " << k.bias;
    }
    for (const char *keyword : kKeywords) {
        auto step = InRange(keyword, 'V', 'V');
        asBias(*step).m_fUpperLimit = 2000.0f;
        EXPECT_FALSE(step->CheckLimits(&c)) << keyword;
    }
}

TEST(BiasInductance, RangeCheckReadsTheClassesOwnPairs)
{
    // Pairs: level with voltage drive, level with current drive, frequency,
    // bias current, limits, user offset.
    for (const char *keyword : kKeywords) {
        // There are six pairs starting at 138 for the external class and at 132 for the internal
        // one. With first at 132 and voltage drive, pair 133 (the current-drive level) is not
        // consulted and passes, pairs 132 and 134 to 137 fail, and the neighbours 131 and 138
        // pass.
        const int first = std::string(keyword).size() == 4 ? 138 : 132;
        for (char drive : {'V', 'C'}) {
            for (int pair = first - 1; pair <= first + 6; ++pair) {
                steptest::DefaultContainer c;
                // Both ends of the range are FLT_MAX, so no in-range value of a member checked
                // against this pair can meet it.
                c.m_Limits.SetPair(pair, FLT_MAX, FLT_MAX);
                const int unused = drive == 'V' ? first + 1 : first;
                const bool passes = pair < first || pair > first + 5 || pair == unused;
                EXPECT_EQ(InRange(keyword, drive, 'V')->CheckLimits(&c), passes)
                    << keyword << " drive " << drive << " pair " << pair;
            }
        }
    }
}

// ---- Listing -------------------------------------------------------------

TEST(BiasInductance, Listing)
{
    testenv::LoadEnglish();
    const auto step
        = Read("LSB", "LSB, CGA, 10.000m, 1.0000k, 500.00m, S, 1, 2, 1.0000u, 1.0000m, **********");
    ASSERT_NE(step, nullptr);
    // The index 4 is listed as "5.". Mode G lists only the lower limit, and user offset A lists
    // the offset in uH.
    EXPECT_EQ(steptest::Listing(*step, 4),
              "5.\tSeries Inductance Test with Bias\n"
              "\tTest Current: 10.000 mA\n"
              "\tFrequency: 1.0000 kHz\n"
              "\tBias Current: 500.00 mA\n"
              "\tSpeed:  Short\n"
              "\tHigh Terminal: 1\tLow Terminal: 2\n"
              "\tUser Offset: 1.0000 uH\n"
              "\tLower Limit: 1.0000 mH\n");

    const auto parallel
        = Read("LPBX",
               "LPBX, VPN, 1.0000, 50.000, 20.000, L, A, B, 0.0000, 10.000m, -05.00, "
               "10.00, **********");
    ASSERT_NE(parallel, nullptr);
    // Under user offset N the offset is still listed, as 0.0000 H. The bias field 20.000 is listed
    // in A.
    EXPECT_EQ(steptest::Listing(*parallel, 0),
              "1.\tParallel Inductance Test with External Bias\n"
              "\tTest Voltage: 1.0000 V\n"
              "\tFrequency: 50.000 Hz\n"
              "\tBias Current: 20.000 A\n"
              "\tSpeed:  Long\n"
              "\tHigh Terminal: A\tLow Terminal: B\n"
              "\tUser Offset: 0.0000 H\n"
              "\tNominal: 10.000 mH\n"
              "\tMinus Tolerance: -05.00%\tPlus Tolerance: 10.00%\n");
}

TEST(BiasInductance, TitleFollowsTheKeyword)
{
    testenv::LoadEnglish();
    const struct
    {
        const char *keyword;
        const char *title;
    } cases[] = {
        {"LSB", "1.\tSeries Inductance Test with Bias\n"},
        {"LPB", "1.\tParallel Inductance Test with Bias\n"},
        {"LSBX", "1.\tSeries Inductance Test with External Bias\n"},
        {"LPBX", "1.\tParallel Inductance Test with External Bias\n"},
    };
    for (const auto &k : cases) {
        const auto step = Read(k.keyword, makeLine(k.keyword, 'V', 'V', "N", 'M', "0.0000"));
        ASSERT_NE(step, nullptr);
        const std::string listing = steptest::Listing(*step);
        // The title is the listing's first line, taken through its newline. The V mode supplied by
        // MakeLine lists both limits on one line.
        EXPECT_EQ(listing.substr(0, listing.find('\n') + 1), k.title);
        EXPECT_NE(listing.find("\tLower Limit: 1.0000 mH\tUpper Limit: 2.0000 mH\n"),
                  std::string::npos);
    }
}

} // namespace biasinductancesteptest
