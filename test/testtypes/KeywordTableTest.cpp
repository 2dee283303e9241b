#include "KeywordTable.h"
#include "LanguagePack.h"
#include "TestContainer.h"
#include "TestEnvironment.h"
#include "TestObject.h"
#include "TesterLimits.h"

#include <gtest/gtest.h>

TEST(KeywordTable, CompensationAnswersPerTesterType)
{
    struct Case
    {
        const char *keyword;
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
        EXPECT_EQ(CKeywordTable::CompensationNeeds(k.keyword, "KM7100"), k.km7100) << k.keyword;
        EXPECT_EQ(CKeywordTable::CompensationNeeds(k.keyword, "KM4100"), k.km4100) << k.keyword;
    }
    // The comparison with the KM7100 is exact.
    EXPECT_EQ(CKeywordTable::CompensationNeeds("ACRT", "KM7100 "), 0);
    EXPECT_EQ(CKeywordTable::CompensationNeeds("XYZ", "KM7100"), 0);
}

TEST(KeywordTable, KnowsTheSameKeywordsAsTheFactory)
{
    for (const std::string &keyword : CTestContainer::FactoryKeywords())
        EXPECT_NE(CKeywordTable::Find(keyword), nullptr) << keyword;
}

TEST(KeywordTable, EachRowNamesAPairATextAndAStepOfItsOwnKeyword)
{
    ASSERT_TRUE(testenv::LoadEnglish());
    for (const KeywordRow &row : CKeywordTable::kRows) {
        const std::string keyword(row.keyword);
        EXPECT_EQ(CKeywordTable::Find(keyword), &row) << keyword << " has two rows";
        EXPECT_GE(row.firstPair, -1) << keyword;
        EXPECT_LT(row.firstPair, CTesterLimits::kPairCount) << keyword;
        if (row.title != 0) {
            EXPECT_FALSE(LoadString(row.title).empty()) << keyword;
        }
        const std::unique_ptr<CTestObject> step = row.create();
        ASSERT_NE(step, nullptr) << keyword;
        // LPB and LPBX are read by the class of LSB and LSBX.
        const KeywordRow *classRow = CKeywordTable::Find(step->TypeKeyword());
        ASSERT_NE(classRow, nullptr) << keyword;
        EXPECT_EQ(classRow->create, row.create) << keyword;
    }
}
