/*
 * Tests LS, LP, QL and D through their shared base CDriveLevelTestObject. They have one line
 * shape, reader, range check and listing layout. The tests cover round trips over every version,
 * drive, mode and letter, the fields each mode reads, tolerated compact forms, refused lines, star
 * terminals, the empty limit field of an unknown mode, and new-step defaults. They also cover
 * range bounds per type, the limit pairs each type reads, and listings. Lines are built for LS and
 * re-keyed by replaceKeyword, and InRange from the shared cases supplies steps that pass the
 * default pairs.
 */
#include "DTestObject.h"
#include "DriveLevelCases.h"
#include "LPTestObject.h"
#include "LSTestObject.h"
#include "QLTestObject.h"
#include "StepCases.h"
#include "StepTestHelpers.h"
#include "TestEnvironment.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cstring>

// LS, LP, QL and D: one line shape, reader, range-check pattern and listing
// layout; they differ in keyword, pairs, title and the form of the limits.
namespace drivelevelsteptest {

using drivelevelcases::AsDriveLevel;
using drivelevelcases::InRange;
using drivelevelcases::MakeLine;
using steptest::Read;
using steptest::RoundTrip;

const char *const kKeywords[] = {"LS", "LP", "QL", "D"};

// Replaces the text before the first comma with the keyword. A line without a comma becomes the
// bare keyword, so "" would turn into "LS".
std::string replaceKeyword(const std::string &line, const std::string &keyword)
{
    const size_t comma = line.find(',');
    return comma == std::string::npos ? keyword : keyword + line.substr(comma);
}

TEST(DriveLevel, EveryVersionModeAndLetterRoundTrips)
{
    drivelevelcases::ExpectEveryVersionModeAndLetterRoundTrips(kKeywords);
}

TEST(DriveLevel, ReadsTheFieldsItsModeCarries)
{
    // With user offset A, the 3.0000m offset is taken. V mode reads the two limits into lower and
    // upper, and the nominal and tolerances stay zero.
    const auto v = Read("LS", "LS, VVA, 1.0000, 1.0000k, M, 1, 2, 3.0000m, 1.0000m, 2.0000m, **");
    ASSERT_NE(v, nullptr);
    const auto &ls = AsDriveLevel(*v);
    EXPECT_EQ(ls.m_strKeyword, "LS");
    EXPECT_EQ(ls.m_cDrive, 'V');
    EXPECT_EQ(ls.m_cLimitMode, 'V');
    EXPECT_EQ(ls.m_cIntegration, 'M');
    EXPECT_EQ(ls.m_fLevel, 1.0f);
    EXPECT_EQ(ls.m_fFrequency, 1000.0f);
    EXPECT_EQ(ls.m_strHighTerminal, "1");
    EXPECT_EQ(ls.m_strLowTerminal, "2");
    EXPECT_FLOAT_EQ(ls.m_fUserOffset, 0.003f);
    EXPECT_FLOAT_EQ(ls.m_fLowerLimit, 0.001f);
    EXPECT_FLOAT_EQ(ls.m_fUpperLimit, 0.002f);
    EXPECT_EQ(ls.m_fNominal, 0.0f);
    EXPECT_EQ(ls.m_fMinusTolerance + ls.m_fPlusTolerance, 0.0f);
    EXPECT_EQ(ls.GetFrequency(), 1000.0f);
    // These types have no bias current or fixed test voltage, so both getters return -1.
    EXPECT_EQ(ls.GetBiasCurrent(), -1.0f);
    EXPECT_EQ(ls.GetTestVoltage(), -1.0f);

    // A minus tolerance written without its sign reads the same.
    for (const char *line : {"D, CP, 10.000m, 1.0000k, S, 1, 2, 20.000m, -10.00, 12.50, **",
                             "D, CP, 10.000m, 1.0000k, S, 1, 2, 20.000m, 10.00, 12.50, **"}) {
        // The older code CP has no offset field, so the offset mode reads as N. Both spellings of
        // the minus tolerance store +10, and P mode leaves both limits at zero.
        const auto p = Read("D", line);
        ASSERT_NE(p, nullptr) << line;
        const auto &d = AsDriveLevel(*p);
        EXPECT_EQ(d.m_cUserOffsetMode, 'N');
        EXPECT_FLOAT_EQ(d.m_fNominal, 0.02f);
        EXPECT_EQ(d.m_fMinusTolerance, 10.0f);
        EXPECT_EQ(d.m_fPlusTolerance, 12.5f);
        EXPECT_EQ(d.m_fLowerLimit + d.m_fUpperLimit, 0.0f);
    }

    // G reads the one limit value as the lower limit and L as the upper limit, and the other limit
    // stays 0.
    const auto g = Read("QL", "QL, VGN, 1.0000, 1.0000k, S, 1, 2, 0.0000, 5.0000, **");
    const auto l = Read("QL", "QL, VLN, 1.0000, 1.0000k, S, 1, 2, 0.0000, 5.0000, **");
    ASSERT_TRUE(g && l);
    EXPECT_EQ(AsDriveLevel(*g).m_fLowerLimit, 5.0f);
    EXPECT_EQ(AsDriveLevel(*g).m_fUpperLimit, 0.0f);
    EXPECT_EQ(AsDriveLevel(*l).m_fUpperLimit, 5.0f);
    EXPECT_EQ(AsDriveLevel(*l).m_fLowerLimit, 0.0f);

    // The user offset is taken only when applied.
    const auto n = Read("LP", "LP, VVN, 1.0000, 1.0000k, M, 1, 2, 3.0000m, 1.0000m, 2.0000m, **");
    ASSERT_NE(n, nullptr);
    // The offset field holds 3.0000m, but with N it is not stored.
    EXPECT_EQ(n->m_fUserOffset, 0.0f);
}

TEST(DriveLevel, BlanksAfterCommasAreOptionalAndShortStarsAreEnough)
{
    for (const char *keyword : kKeywords) {
        // A line without blanks and with five stars is written back with a blank after each comma
        // and ten stars.
        EXPECT_EQ(
            RoundTrip(keyword,
                      replaceKeyword("LS,VVN,1.0000,1.0000k,M,1,2,0.0000,1.0000m,2.0000m,*****",
                                     keyword)),
            replaceKeyword("LS, VVN, 1.0000, 1.0000k, M, 1, 2, 0.0000, 1.0000m, 2.0000m, "
                           "**********",
                           keyword));
        // The widest fields: six-letter terminals, seven-character tolerances.
        EXPECT_NE(
            Read(keyword,
                 replaceKeyword("LS, VPN, 1.0000, 1.0000k, M, ABCDEF, GHIJKL, 0.0000, 10.000m, "
                                "-05.000, 10.000, **********",
                                keyword)),
            nullptr);
    }
}

TEST(DriveLevel, RefusedLines)
{
    const std::string refused[] = {
        // Code lengths no version has.
        "LS, V, 1.0000, 1.0000k, M, 1, 2, 1.0000m, **********",
        "LS, VVNA, 1.0000, 1.0000k, M, 1, 2, 0.0000, 1.0000m, 2.0000m, **********",
        "LS, , 1.0000, 1.0000k, M, 1, 2, 0.0000, 1.0000m, 2.0000m, **********",
        "LS",
        // Unknown drive, limit mode and integration letters, in both versions.
        "LS, IVN, 1.0000, 1.0000k, M, 1, 2, 0.0000, 1.0000m, 2.0000m, **********",
        "LS, IV, 1.0000, 1.0000k, M, 1, 2, 1.0000m, 2.0000m, **********",
        "LS, VDN, 1.0000, 1.0000k, M, 1, 2, 0.0000, 1.0000m, 2.0000m, **********",
        "LS, VD, 1.0000, 1.0000k, M, 1, 2, 1.0000m, 2.0000m, **********",
        "LS, VVN, 1.0000, 1.0000k, X, 1, 2, 0.0000, 1.0000m, 2.0000m, **********",
        "LS, VVN, 1.0000, 1.0000k, m, 1, 2, 0.0000, 1.0000m, 2.0000m, **********",
        "LS, VV, 1.0000, 1.0000k, X, 1, 2, 1.0000m, 2.0000m, **********",
        // Missing or over-long stars.
        "LS, VVN, 1.0000, 1.0000k, M, 1, 2, 0.0000, 1.0000m, 2.0000m, ",
        "LS, VVN, 1.0000, 1.0000k, M, 1, 2, 0.0000, 1.0000m, 2.0000m",
        "LS, VVN, 1.0000, 1.0000k, M, 1, 2, 0.0000, 1.0000m, 2.0000m, ***********",
        // Fields longer than their width.
        "LS, VVN, 1.0000, 1.0000k, M, 1234567, 2, 0.0000, 1.0000m, 2.0000m, **********",
        "LS, VVN, 1.0000, 1.0000k, M, 1, 2, 0.0000, 123.45678, 2.0000m, **********",
        "LS, VVN, 1234.5678k, 1.0000k, M, 1, 2, 0.0000, 1.0000m, 2.0000m, **********",
        "LS, VPN, 1.0000, 1.0000k, M, 1, 2, 0.0000, 10.000m, -005.000, 10.00, **********",
        "LS, VPN, 1.0000, 1.0000k, M, 1, 2, 0.0000, 10.000m, -05.00, 0010.000, **********",
        // Too few fields for the mode, an empty terminal field, the older
        // version's fields under the current code.
        "LS, VPN, 1.0000, 1.0000k, M, 1, 2, 0.0000, 10.000m, -05.00, **********",
        "LS, VVN, 1.0000, 1.0000k, M, , 2, 0.0000, 1.0000m, 2.0000m, **********",
        "LS, VVN, 1.0000, 1.0000k, M, 1, 2, 1.0000m, 2.0000m, **********",
        "",
    };
    for (const char *keyword : kKeywords) {
        for (const std::string &line : refused) {
            // The empty line is kept as it is, because replaceKeyword would turn it into the bare
            // keyword, a case already in the list.
            const std::string own = line.empty() ? line : replaceKeyword(line, keyword);
            EXPECT_EQ(Read(keyword, own), nullptr) << own;
        }
    }
    // Each reader wants its own keyword at the head of the line.
    EXPECT_EQ(Read("LS", "LP, VVN, 1.0000, 1.0000k, M, 1, 2, 0.0000, 1.0000m, 2.0000m, **"),
              nullptr);
    EXPECT_EQ(Read("D", "DX, VVN, 1.0000, 1.0000k, M, 1, 2, 0.0000, 1.0000m, 2.0000m, **"),
              nullptr);
}

TEST(DriveLevel, EmptyTerminalNamesAreWrittenAsAStarAndReadBack)
{
    // An empty field would be refused on reading, so the saved program would never open again.
    for (const char *keyword : kKeywords) {
        auto step = CTestContainer::CreateTestObject(keyword);
        ASSERT_NE(step, nullptr);
        auto &s = AsDriveLevel(*step);
        s.m_cDrive = 'V';
        s.m_cLimitMode = 'G';
        s.m_cIntegration = 'S';
        const std::string line = steptest::Write(s);
        EXPECT_EQ(line,
                  std::string(keyword)
                      + ", VGN, 0.0000, 0.0000, S, *, *, 0.0000, 0.0000, **********");
        const auto back = Read(keyword, line);
        ASSERT_NE(back, nullptr);
        // The array starts with an entry so the test shows that GetTerminals replaces its contents
        // rather than appending.
        CStringArray terminals{"stale"};
        back->GetTerminals(terminals);
        EXPECT_EQ(terminals, (CStringArray{"", ""}));
        // Writing the step read back gives the same line, so saving and reopening is stable.
        EXPECT_EQ(steptest::Write(*back), line);
    }
}

TEST(DriveLevel, StepOutsideTheKnownModesWritesAnEmptyLimitField)
{
    auto step = Read("D", "D, VVN, 1.0000, 1.0000k, M, 1, 2, 0.0000, 1.0000m, 2.0000m, **");
    ASSERT_NE(step, nullptr);
    AsDriveLevel(*step).m_cLimitMode = 'Z';
    // An unknown mode writes nothing between its commas where the limits would be.
    EXPECT_EQ(steptest::Write(*step), "D, VZN, 1.0000, 1.0000k, M, 1, 2, 0.0000, , **********");
}

TEST(DriveLevel, NewStepsHoldFixedStartValues)
{
    for (const char *keyword : kKeywords) {
        const auto step = CTestContainer::CreateTestObject(keyword);
        ASSERT_NE(step, nullptr);
        const auto &s = AsDriveLevel(*step);
        EXPECT_TRUE(s.m_strKeyword.empty());
        EXPECT_EQ(s.m_cDrive, 0);
        EXPECT_EQ(s.m_cLimitMode, 0);
        EXPECT_EQ(s.m_cIntegration, 0);
        EXPECT_EQ(s.m_fLevel + s.m_fFrequency + s.m_fUpperLimit + s.m_fLowerLimit + s.m_fNominal
                      + s.m_fMinusTolerance + s.m_fPlusTolerance,
                  0.0f);
        EXPECT_EQ(steptest::Listing(s), "");
        // The class name is "C", then the keyword, then "TestObject", for example CQLTestObject.
        EXPECT_STREQ(s.GetRuntimeClass()->m_lpszClassName,
                     (std::string("C") + keyword + "TestObject").c_str());
    }
}

// ---- Range check -------------------------------------------------------

struct Bound
{
    // A pointer to the float member under test, the drive and limit mode under which it is
    // checked, and its inclusive bounds.
    float CDriveLevelTestObject::*member;
    char drive;
    char mode;
    float min;
    float max;
};

// The default bounds: inductance in H for LS and LP, no unit for QL and D.
std::vector<Bound> boundsFor(double limitMin, double limitMax, double offset)
{
    using S = CDriveLevelTestObject;
    // Unlike the bias types (limits 1e-9 to 1000, offset ±1000), LS and LP accept limits up to 1e6
    // and an offset of ±1e6.
    const auto lmin = float(limitMin), lmax = float(limitMax);
    return {
        {&S::m_fLevel, 'V', 'V', 0.001f, 5.0f},
        {&S::m_fLevel, 'C', 'V', 0.00002f, 0.1f},
        {&S::m_fFrequency, 'V', 'V', 20.0f, 3e6f},
        {&S::m_fUserOffset, 'V', 'V', -float(offset), float(offset)},
        {&S::m_fLowerLimit, 'V', 'V', lmin, lmax},
        {&S::m_fUpperLimit, 'V', 'V', lmin, lmax},
        {&S::m_fNominal, 'C', 'P', lmin, lmax},
        {&S::m_fLowerLimit, 'C', 'G', lmin, lmax},
        {&S::m_fUpperLimit, 'V', 'L', lmin, lmax},
    };
}

TEST(DriveLevel, RangeCheckAtAndJustPastEachBound)
{
    steptest::DefaultContainer c;
    const struct
    {
        const char *keyword;
        std::vector<Bound> bounds;
    } types[] = {
        {"LS", boundsFor(1e-9, 1e6, 1e6)},
        {"LP", boundsFor(1e-9, 1e6, 1e6)},
        {"QL", boundsFor(0.001, 1000, 1000)},
        {"D", boundsFor(0.001, 1000, 1000)},
    };
    for (const auto &type : types) {
        for (const Bound &b : type.bounds) {
            // A fresh InRange step is built per value, with limits 0.01 to 0.02, a nominal of
            // 0.015 and tolerances of 5 %, so only the member set here can fail.
            const auto passes = [&](float value) {
                auto step = InRange(type.keyword, b.drive, b.mode);
                // The nominal alone at its bounds: the limits its tolerances
                // give are held to the range too.
                if (b.member == &CDriveLevelTestObject::m_fNominal)
                    AsDriveLevel(*step).m_fMinusTolerance = AsDriveLevel(*step).m_fPlusTolerance
                        = 0.0f;
                AsDriveLevel(*step).*b.member = value;
                return step->CheckLimits(&c);
            };
            stepcases::ExpectAtAndPast(passes,
                                       {b.min, b.max},
                                       std::string(type.keyword) + " drive " + b.drive + " mode "
                                           + b.mode);
        }
    }
}

TEST(DriveLevel, RangeCheckOfTheLimitModes)
{
    steptest::DefaultContainer c;
    using S = CDriveLevelTestObject;
    const struct
    {
        const char *keyword;
        char mode;
        float S::*member;
        float value;
        bool passes;
    } cases[] = {
        // Only the limits the mode uses are checked.
        {"LS", 'G', &S::m_fUpperLimit, 2e6f, true},
        {"LS", 'L', &S::m_fLowerLimit, 2e6f, true},
        {"LS", 'P', &S::m_fLowerLimit, 2e6f, true},
        {"LS", 'V', &S::m_fNominal, 2e6f, true},
        // The inductance types check their tolerances against 0..99.99, QL
        // and D not for their own size; for every type the limits they give
        // (here of a nominal of 0.015) lie within the range.
        {"LS", 'P', &S::m_fPlusTolerance, 99.99f, true},
        {"LS", 'P', &S::m_fPlusTolerance, 100.0f, false},
        {"LP", 'P', &S::m_fMinusTolerance, 100.0f, false},
        {"LP", 'P', &S::m_fMinusTolerance, -0.01f, false},
        {"LP", 'P', &S::m_fMinusTolerance, 0.0f, true},
        {"QL", 'P', &S::m_fPlusTolerance, 150.0f, true},
        {"D", 'P', &S::m_fPlusTolerance, 150.0f, true},
        {"D", 'P', &S::m_fMinusTolerance, -5.0f, true},
        // 0.015 less 95 % is 0.00075, below D's range of 0.001 to 1000.
        {"D", 'P', &S::m_fMinusTolerance, 95.0f, false},
        // A lower limit above the upper one is not refused.
        {"LS", 'V', &S::m_fLowerLimit, 0.5f, true},
        {"QL", 'V', &S::m_fLowerLimit, 0.5f, true},
        // 2000 is a limit for LS (in H) but out of QL's range.
        {"LS", 'V', &S::m_fUpperLimit, 2000.0f, true},
        {"QL", 'V', &S::m_fUpperLimit, 2000.0f, false},
        {"D", 'P', &S::m_fNominal, 0.0005f, false},
        // An unknown mode checks the upper limit of LS and LP and fails QL and D.
        {"LS", 'Z', &S::m_fUpperLimit, 0.02f, true},
        {"LP", 'Z', &S::m_fUpperLimit, 2e6f, false},
        {"QL", 'Z', &S::m_fUpperLimit, 0.02f, false},
        {"D", 'Z', &S::m_fUpperLimit, 0.02f, false},
    };
    for (const auto &k : cases) {
        // Every case starts from the same in-range step with voltage drive. One member is then
        // overwritten with the value.
        auto step = InRange(k.keyword, 'V', k.mode);
        AsDriveLevel(*step).*k.member = k.value;
        EXPECT_EQ(step->CheckLimits(&c), k.passes) << k.keyword << " " << k.mode << " " << k.value;
    }
}

// Each type reads five pairs from its first: LS from 3, LP from 8, QL from 13 and D from 187.
TEST(DriveLevel, RangeCheckReadsTheTypesOwnPairs)
{
    // Pairs: level with voltage drive, level with current drive, frequency, limits, user offset.
    const struct
    {
        const char *keyword;
        int first;
    } types[] = {{"LS", 3}, {"LP", 8}, {"QL", 13}, {"D", 187}};
    for (const auto &type : types) {
        for (char drive : {'V', 'C'}) {
            for (int pair = type.first - 1; pair <= type.first + 5; ++pair) {
                steptest::DefaultContainer c;
                // Both ends of the range are FLT_MAX, so no in-range value of a member checked
                // against this pair can meet it.
                c.m_Limits.SetPair(pair, FLT_MAX, FLT_MAX);
                // The level pair of the other drive is not consulted. For LS with current drive,
                // pair 3 passes, pairs 4 to 7 fail, and pairs 2 and 8 pass.
                const int unused = drive == 'V' ? type.first + 1 : type.first;
                const bool passes = pair < type.first || pair > type.first + 4 || pair == unused;
                EXPECT_EQ(InRange(type.keyword, drive, 'V')->CheckLimits(&c), passes)
                    << type.keyword << " drive " << drive << " pair " << pair;
            }
        }
    }
}

// ---- Listing -------------------------------------------------------------

TEST(DriveLevel, Listings)
{
    testenv::LoadEnglish();
    const struct
    {
        const char *line;
        int index;
        const char *listing;
    } cases[] = {
        {"LS, VVA, 1.0000, 1.0000k, M, 1, 2, -2.5000m, 1.0000m, 2.0000m, **********",
         0,
         "1.\tSeries Inductance Test\n"
         "\tTest Voltage: 1.0000 V\n"
         "\tFrequency: 1.0000 kHz\n"
         "\tSpeed:  Medium\n"
         "\tHigh Terminal: 1\tLow Terminal: 2\n"
         "\tUser Offset: -2.5000 mH\n"
         "\tLower Limit: 1.0000 mH\tUpper Limit: 2.0000 mH\n"},
        {"LP, CPN, 10.000m, 20.000k, S, A1, B1, 0.0000, 10.000m, -05.00, 10.00, **********",
         11,
         "12.\tParallel Inductance Test\n"
         "\tTest Current: 10.000 mA\n"
         "\tFrequency: 20.000 kHz\n"
         "\tSpeed:  Short\n"
         "\tHigh Terminal: A1\tLow Terminal: B1\n"
         "\tUser Offset: 0.0000 H\n"
         "\tNominal: 10.000 mH\n"
         "\tMinus Tolerance: -05.00%\tPlus Tolerance: 10.00%\n"},
        // QL and D list their limits as plain engineering text without a unit.
        {"QL, VVA, 1.0000, 1.0000k, L, 1, 2, 1.5000, 500.00m, 20.000, **********",
         0,
         "1.\tQuality Factor Test\n"
         "\tTest Voltage: 1.0000 V\n"
         "\tFrequency: 1.0000 kHz\n"
         "\tSpeed:  Long\n"
         "\tHigh Terminal: 1\tLow Terminal: 2\n"
         "\tUser Offset: 1.5000 \n"
         "\tLower Limit: 500.00m \tUpper Limit: 20.000\n"},
        {"D, VPA, 1.0000, 1.0000k, M, 1, 2, 0.0000, 20.000m, -10.00, 10.00, **********",
         998,
         "999.\tDissipation Factor Test\n"
         "\tTest Voltage: 1.0000 V\n"
         "\tFrequency: 1.0000 kHz\n"
         "\tSpeed:  Medium\n"
         "\tHigh Terminal: 1\tLow Terminal: 2\n"
         "\tUser Offset: 0.0000 \n"
         "\tNominal: 20.000 m\n"
         "\tMinus Tolerance: -10.00%\tPlus Tolerance: 10.00%\n"},
    };
    for (const auto &k : cases) {
        // The reader is chosen by the keyword at the head of each listed line.
        const auto step = Read(steptest::KeywordOf(k.line), k.line);
        ASSERT_NE(step, nullptr) << k.line;
        // The index passed is listed plus one, so 998 becomes "999.".
        EXPECT_EQ(steptest::Listing(*step, k.index), k.listing);
    }
}

TEST(DriveLevel, ListingLimitLinesByMode)
{
    testenv::LoadEnglish();
    const struct
    {
        const char *keyword;
        char mode;
        const char *last;
    } cases[] = {
        {"LS", 'G', "\tLower Limit: 1.5000 mH\n"},
        {"LP", 'L', "\tUpper Limit: 1.5000 mH\n"},
        {"LS", 'Z', "\tUpper Limit: 1.5000 mH\n"},
        {"QL", 'G', "\tLower Limit: 1.5000m \n"},
        {"D", 'L', "\tUpper Limit: 1.5000m \n"},
        {"D", 'Z', "\tUpper Limit: 1.5000m \n"},
    };
    for (const auto &k : cases) {
        auto step = CTestContainer::CreateTestObject(k.keyword);
        auto &s = AsDriveLevel(*step);
        s.m_strKeyword = k.keyword;
        s.m_cDrive = 'C';
        s.m_cLimitMode = k.mode;
        // Both limits hold the same value, so whichever one the mode lists shows 1.5000 with the
        // type's unit.
        s.m_fLowerLimit = s.m_fUpperLimit = 0.0015f;
        // The drive is set to current and nothing else, so the level, frequency and terminals list
        // as zero and empty.
        const std::string listing = steptest::Listing(s);
        // Any letter other than S or L lists as medium integration.
        EXPECT_NE(listing.find("\tTest Current: 0.0000 A\n\tFrequency: 0.0000 Hz\n\tSpeed:  "
                               "Medium\n\tHigh Terminal: \tLow Terminal: \n"),
                  std::string::npos)
            << listing;
        // This guards the substr below. Without it, a listing shorter than the expected tail would
        // make the start position wrap around and substr would throw.
        ASSERT_GE(listing.size(), std::strlen(k.last));
        EXPECT_EQ(listing.substr(listing.size() - std::strlen(k.last)), k.last)
            << k.keyword << " " << k.mode;
    }
}

} // namespace drivelevelsteptest
