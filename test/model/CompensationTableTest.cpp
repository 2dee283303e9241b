/*
 * Checks CompensationNeeds for a spread of step keywords on the KM7100 and KM4100 tester types,
 * including the exact match on the type name and the 0 for an unknown keyword. It also checks that
 * IsKnownKeyword accepts every keyword the step factory can create.
 */
#include "CompensationTable.h"
#include "TestContainer.h"

#include <gtest/gtest.h>

TEST(CompensationTable, AnswersPerTesterType)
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
        EXPECT_EQ(CompensationNeeds(k.keyword, "KM7100"), k.km7100) << k.keyword;
        EXPECT_EQ(CompensationNeeds(k.keyword, "KM4100"), k.km4100) << k.keyword;
    }
    // The comparison with the KM7100 is exact.
    EXPECT_EQ(CompensationNeeds("ACRT", "KM7100 "), 0);
    // An unknown keyword gives 0 even on a known tester type.
    EXPECT_EQ(CompensationNeeds("XYZ", "KM7100"), 0);
}

TEST(CompensationTable, KnowsTheSameKeywordsAsTheFactory)
{
    for (const std::string &keyword : CTestContainer::FactoryKeywords())
        EXPECT_TRUE(IsKnownKeyword(keyword)) << keyword;
}
