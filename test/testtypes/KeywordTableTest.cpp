// The keyword table and what reads it: the factory, the compensation answers
// per model and the steps it creates.
#include "KeywordTable.h"
#include "AppContext.h"
#include "LLOTestObject.h"
#include "LLTestObject.h"
#include "LLUTestObject.h"
#include "LVOCTestObject.h"
#include "LanguagePack.h"
#include "MAGITestObject.h"
#include "MAGXTestObject.h"
#include "StepCases.h"
#include "StepTestHelpers.h"
#include "TestContainer.h"
#include "TestEnvironment.h"
#include "TestObject.h"
#include "TesterLimits.h"
#include "TesterModels.h"

#include <gtest/gtest.h>

#include <vector>

// Asks the table directly, without making steps, for each keyword's needs under the KM7100 and
// KM4100 model names. The values are bit sets: 1 is short-circuit, 2 is open-circuit, 3 is both.
TEST(KeywordTable, CompensationAnswersPerTesterType)
{
    struct Case
    {
        const char *keyword;
        // Expected needs on each model. For example, C gives 3 on the KM7100 but only 2, the
        // open-circuit run, on the KM4100.
        int km7100;
        int km4100;
    };
    const Case cases[] = {
        {"ACRT", 2, 0},
        {"C", 3, 2},
        {"C2", 3, 2},
        {"LS", 3, 3},
        {"GBAL", 3, 0},
        {"IR", 2, 2},
        {"CTY", 1, 0},
        {"LLU", 1, 1},
        {"BIN", 0, 0},
        {"SURG", 0, 0},
        {"TR", 3, 0},
        {"VOCX", 2, 0},
    };
    for (const Case &k : cases) {
        EXPECT_EQ(CKeywordTable::CompensationNeeds(k.keyword, std::string(CTesterModels::kKM7100)),
                  k.km7100)
            << k.keyword;
        EXPECT_EQ(CKeywordTable::CompensationNeeds(k.keyword, std::string(CTesterModels::kKM4100)),
                  k.km4100)
            << k.keyword;
    }
    // The comparison with the KM7100 is exact.
    EXPECT_EQ(CKeywordTable::CompensationNeeds("ACRT", "KM7100 "), 0);
    // A keyword the table does not know gives 0, even on the KM7100.
    EXPECT_EQ(CKeywordTable::CompensationNeeds("XYZ", std::string(CTesterModels::kKM7100)), 0);
}

// A keyword the factory can make but that has no table row fails here. The next test checks that
// each row itself creates a step.
TEST(KeywordTable, KnowsTheSameKeywordsAsTheFactory)
{
    for (const std::string &keyword : CTestContainer::FactoryKeywords())
        EXPECT_NE(CKeywordTable::Find(keyword), nullptr) << keyword;
}

TEST(KeywordTable, EachRowNamesAPairATextAndAStepOfItsOwnKeyword)
{
    // Row titles are looked up through LoadString, so a language must be loaded first.
    ASSERT_TRUE(testenv::LoadEnglish());
    for (const KeywordRow &row : CKeywordTable::kRows) {
        const std::string keyword(row.keyword);
        // Find must return this very row, so another row with the same keyword makes this fail, as
        // the message says.
        EXPECT_EQ(CKeywordTable::Find(keyword), &row) << keyword << " has two rows";
        // firstPair must lie in the range from -1 up to, but not including, kPairCount.
        EXPECT_GE(row.firstPair, -1) << keyword;
        EXPECT_LT(row.firstPair, CTesterLimits::kPairCount) << keyword;
        // A title of 0 means the row has no text; any other id must give a non-empty string in the
        // loaded pack.
        if (row.title != 0) {
            EXPECT_FALSE(LoadString(row.title).empty()) << keyword;
        }
        // The step made by the row's own create function must report a type keyword whose row
        // holds the same create function.
        const std::unique_ptr<CTestObject> step = row.create();
        ASSERT_NE(step, nullptr) << keyword;
        // LPB and LPBX are read by the class of LSB and LSBX.
        const KeywordRow *classRow = CKeywordTable::Find(step->TypeKeyword());
        ASSERT_NE(classRow, nullptr) << keyword;
        // Comparing create functions rather than keywords lets shared classes pass. For example,
        // an LPB row whose step reports LSB passes while both rows hold one create function.
        EXPECT_EQ(classRow->create, row.create) << keyword;
    }
}

namespace keywordtabletest {

// The compensation runs a step of each keyword asks for on each tester type
// (bit 1 short-circuit, bit 2 open-circuit).
TEST(StepCompensation, NeedsFollowTheKeywordAndTheTesterType)
{
    struct Row
    {
        std::vector<const char *> keywords;
        // string_view lets the CTesterModels constants and the plain literal "km7100" sit in one
        // list. Each one is assigned to the app's tester type below.
        std::vector<std::string_view> testers;
        int needs;
    };
    const Row rows[] = {
        {{"ACRT"}, {CTesterModels::kKM7100}, 2},
        // The comparison with the KM7100 is exact.
        {{"ACRT"},
         {CTesterModels::kKM4100, CTesterModels::kKM2100, CTesterModels::kKMe, "km7100"},
         0},
        {{"LS", "LP", "QL", "D", "L2", "LSB", "LPB", "LSBX", "LPBX"},
         {CTesterModels::kKM7100,
          CTesterModels::kKM4100,
          CTesterModels::kKM2100,
          CTesterModels::kKMe},
         3},
        {{"RLP", "RLS", "Z", "ZB", "ZBX"},
         {CTesterModels::kKM7100, CTesterModels::kKM4100, CTesterModels::kKMe},
         3},
        {{"RESP"}, {CTesterModels::kKM7100}, 3},
        {{"RESP"}, {CTesterModels::kKM4100}, 0},
        {{"RLOS"}, {CTesterModels::kKM7100, CTesterModels::kKM4100}, 3},
        {{"R"}, {CTesterModels::kKM7100, CTesterModels::kKM2100}, 1},
        {{"STRW", "STRX"}, {CTesterModels::kKM7100}, 2},
        {{"STRW", "STRX"}, {CTesterModels::kKM4100}, 0},
        {{"TR", "TRL"}, {CTesterModels::kKM7100}, 3},
        {{"TR"}, {CTesterModels::kKM4100}, 0},
        {{"TRL"}, {CTesterModels::kKM4100}, 3},
        {{"LLO", "LL"},
         {CTesterModels::kKM7100,
          CTesterModels::kKM4100,
          CTesterModels::kKM2100,
          CTesterModels::kKMe},
         3},
        {{"LLU"},
         {CTesterModels::kKM7100,
          CTesterModels::kKM4100,
          CTesterModels::kKM2100,
          CTesterModels::kKMe},
         1},
        {{"MAGI", "MAGX"}, {CTesterModels::kKM7100}, 2},
        {{"MAGI", "MAGX"},
         {CTesterModels::kKM4100, CTesterModels::kKM2100, CTesterModels::kKMe},
         0},
        {{"LVOC"}, {CTesterModels::kKM7100}, 3},
        {{"LVOC"}, {CTesterModels::kKM4100, CTesterModels::kKM2100, CTesterModels::kKMe}, 0},
        {{"ANGL"},
         {CTesterModels::kKM7100,
          CTesterModels::kKM4100,
          CTesterModels::kKM2100,
          CTesterModels::kKMe},
         3},
        {{"C", "C2", "GBAL", "ILOS", "LBAL", "PHAS"}, {CTesterModels::kKM7100}, 3},
        {{"C"}, {CTesterModels::kKM4100}, 2},
        {{"C2"}, {CTesterModels::kKMe}, 2},
        {{"GBAL"}, {CTesterModels::kKM4100, CTesterModels::kKM2100, CTesterModels::kKMe}, 0},
        {{"ILOS"}, {CTesterModels::kKM2100}, 0},
        {{"LBAL"}, {CTesterModels::kKM4100}, 0},
        {{"PHAS"}, {CTesterModels::kKMe}, 0},
        {{"ACVB", "DCVB", "DCRT", "HPAC", "HPDC", "ILK", "IR"}, {CTesterModels::kKM7100}, 2},
        {{"ACVB", "DCVB", "DCRT", "HPAC", "HPDC"}, {CTesterModels::kKM4100}, 0},
        {{"ILK"}, {CTesterModels::kKM4100}, 2},
        {{"IR"}, {CTesterModels::kKMe}, 2},
        {{"WATT", "WATX", "VOC", "VOCX"}, {CTesterModels::kKM7100}, 2},
        {{"WATT", "WATX"}, {CTesterModels::kKM2100}, 0},
        {{"VOC", "VOCX"}, {CTesterModels::kKMe}, 0},
    };
    // For each tester, the app is reset and its type set before any step is made, so each step
    // sees only that tester type.
    for (const Row &row : rows) {
        for (std::string_view tester : row.testers) {
            testenv::ResetApp();
            TheApp().m_strTesterType = tester;
            for (const char *keyword : row.keywords) {
                const auto step = CTestContainer::CreateTestObject(keyword);
                ASSERT_NE(step, nullptr) << keyword;
                EXPECT_EQ(step->GetCompensationNeeds(), row.needs) << keyword << " on " << tester;
            }
        }
    }
    // Reset once more so that the last tester type from the loop does not remain for later tests.
    testenv::ResetApp();
}

} // namespace keywordtabletest

namespace keywordtabletest {

// One line per keyword of the stress, voltage, power, return-loss, response,
// distortion, surge and trim steps, as the program writes them.
struct KeywordLine
{
    const char *keyword;
    // The name reported by the created step's runtime class.
    const char *className;
    // A complete line exactly as it is written, so writing the read step must give back the same
    // characters, spacing and number formatting included.
    const char *line;
};

// Eleven lines, one per keyword; the test below walks all of them.
const KeywordLine kLines[] = {
    {"STRW",
     "CSTRWTestObject",
     "STRW, XN, 100.00, 50.000, 2.0000, 1, 2, 0.0000, 10.000, **********"},
    {"STRX",
     "CSTRXTestObject",
     "STRX, XA, 100.00, 50.000, 2.0000, 1, 2, 1.0000, 10.000, **********"},
    {"VOC",
     "CVOCTestObject",
     "VOC, AVVN, 10.000, 0.0000, 1.0000k, M, 1, 2, 3, 4, 0.0000, 100.00, 120.00, +, **********"},
    {"VOCX",
     "CVOCXTestObject",
     "VOCX, DPA, 10.000, 1.0000k, M, 1, 2, 3, 4, 500.00m, 110.00, -05.00, 05.00, X, **********"},
    {"WATT",
     "CWATTTestObject",
     "WATT, LCA, 100.00m, 20.000, 50.000, S, 1, 2, 10.000m, 2.5000, **********"},
    {"WATX",
     "CWATXTestObject",
     "WATX, VN, 10.000, 1.0000k, M, 1, 2, 0.0000, 1.0000, 5.0000, **********"},
    {"RLOS",
     "CRLOSTestObject",
     "RLOS, DA, 500.00m, 10.000k, S, HI, LO, 75.000, 75.000, 1.5000, -15.000, 02.50, 03.00, "
     "**********"},
    {"RESP",
     "CRESPTestObject",
     "RESP, XN, 1.0000, 1.0000k, 100.00 10.000k , M, 1, 2, 3, 4, 0.0000, -3.0000, 3.0000, "
     "**********"},
    {"THDN",
     "CTHDNTestObject",
     "THDN, V, 1.0000, 1.0000k, M, 1, 2, 3, 4, -80.000, -40.000, **********"},
    {"SURG",
     "CSURGTestObject",
     "SURG, VN, 1.0000k, 05.00, 0.0000, 1, 2, 0.0000, 10.000m, 20.000m, 0.0000, **********"},
    {"TRIM", "CTRIMTestObject", "TRIM, X, **********"},
};

TEST(StepGroup, EveryKeywordIsCreatedByTheFactoryAndRoundTripsALine)
{
    // Listings are built from pack texts, so a language is loaded before any step is listed.
    testenv::LoadEnglish();
    for (const KeywordLine &k : kLines) {
        const auto created = CTestContainer::CreateTestObject(k.keyword);
        ASSERT_NE(created, nullptr) << k.keyword;
        EXPECT_STREQ(created->GetRuntimeClass()->m_lpszClassName, k.className);
        // A fresh step from the factory carries an empty keyword; only reading a line fills it in,
        // as checked below.
        EXPECT_STREQ(created->GetKeyword(), "");

        // Read parses the line into a new step, and Write must then give back the line character
        // for character.
        const auto step = steptest::Read(k.keyword, k.line);
        ASSERT_NE(step, nullptr) << k.keyword;
        EXPECT_STREQ(step->GetKeyword(), k.keyword);
        EXPECT_EQ(steptest::Write(*step), k.line);
        EXPECT_FALSE(steptest::Listing(*step).empty()) << k.keyword;
        // The line's values must pass the limit check against a container with default settings.
        steptest::DefaultContainer c;
        EXPECT_TRUE(step->CheckLimits(&c)) << k.keyword;

        // Through the container, as the file loader adds it.
        CTestContainer container;
        // The same line is added through the container at index 0 and read back through
        // GetTestLine. It must come out unchanged, so the container path neither drops nor
        // reformats a field.
        ASSERT_TRUE(container.AddTestFromLine(k.keyword, k.line, 0)) << k.keyword;
        std::string line;
        ASSERT_TRUE(container.GetTestLine(0, line, 0));
        EXPECT_EQ(line, k.line);
    }
}

} // namespace keywordtabletest

namespace keywordtabletest {

// Steps from the factory start empty, whatever their keyword: no keyword, user offset mode 'N' and
// zero load compensation.
TEST(LeakageMagnetisingLowLevel, FactoryMakesEmptyStepsOfEachKeyword)
{
    for (const char *keyword : {"LLO", "LL", "LLU", "MAGI", "MAGX", "LVOC"}) {
        const auto step = CTestContainer::CreateTestObject(keyword);
        ASSERT_NE(step, nullptr) << keyword;
        // TypeKeyword names the keyword of the class, while m_strKeyword stays empty until a line
        // is read.
        EXPECT_STREQ(step->TypeKeyword(), keyword);
        EXPECT_EQ(step->m_strKeyword, "");
        EXPECT_EQ(step->m_cUserOffsetMode, 'N');
        EXPECT_EQ(step->m_fLoadCompensation, 0.0f);
    }
    // Every letter has a fixed start, the limit mode of LVOC included.
    const CLVOCTestObject lvoc;
    EXPECT_EQ(lvoc.m_cLimitMode, 0);
    EXPECT_EQ(lvoc.m_cMeasurementType, 0);
    EXPECT_EQ(lvoc.m_cPolarity, 0);
    const CLLUTestObject llu;
    EXPECT_EQ(llu.m_cSecondary, 0);
    EXPECT_EQ(llu.m_nRelayMask, 0);
}

} // namespace keywordtabletest
