#include "StepTestHelpers.h"
#include "TestContainer.h"
#include "TestEnvironment.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>

namespace {

// One line per keyword, as the program writes it.
std::map<std::string, std::string> sampleLines()
{
    std::map<std::string, std::string> lines;
    std::ifstream in(testenv::DataPath("AllStepTypes.lines"), std::ios::binary);
    std::string line;
    while (std::getline(in, line))
        lines[steptest::KeywordOf(line)] = line;
    return lines;
}

TEST(AllStepTypes, EveryKeywordCreatesItsStepAndRoundTripsItsLine)
{
    const auto lines = sampleLines();
    const auto keywords = CTestContainer::FactoryKeywords();
    ASSERT_EQ(keywords.size(), 53u);
    EXPECT_EQ(lines.size(), 53u);
    for (const std::string &keyword : keywords) {
        const auto step = CTestContainer::CreateTestObject(keyword);
        ASSERT_NE(step, nullptr) << keyword;
        EXPECT_TRUE(step->m_strKeyword.empty()) << keyword;
        const std::string className = step->GetRuntimeClass()->m_lpszClassName;
        EXPECT_EQ(className.substr(0, 1), "C");
        EXPECT_NE(className.find("TestObject"), std::string::npos) << className;

        const auto it = lines.find(keyword);
        ASSERT_NE(it, lines.end()) << keyword;
        EXPECT_EQ(steptest::RoundTrip(keyword, it->second), it->second) << keyword;
    }
}

TEST(AllStepTypes, AListOfEveryTypeWritesBackUnchanged)
{
    testenv::LoadEnglish();
    CTestContainer c;
    c.m_Limits.SetDefaults();
    for (const auto &[keyword, line] : sampleLines())
        ASSERT_TRUE(c.AddTestFromLine(keyword, line, 0)) << line;
    EXPECT_EQ(c.GetCount(0), 53);
    for (int i = 0; i < c.GetCount(0); ++i) {
        std::string written, listing;
        EXPECT_TRUE(c.GetTestLine(i, written, 0));
        EXPECT_EQ(written.substr(0, written.find(',')), c.GetTestKeyword(i, 0));
        EXPECT_TRUE(c.GetTestListing(i, listing, 0));
        EXPECT_EQ(listing.substr(0, std::to_string(i + 1).size() + 2), std::to_string(i + 1) + ".\t")
            << listing;
    }
}

} // namespace
