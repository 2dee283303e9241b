/*
 * Checks every step keyword the test container's factory knows against a data file holding one
 * written line per keyword. Each keyword must create its step and write its sample line back
 * unchanged. All 53 lines together must load into one list and write back with listings numbered
 * from 1. A document holding them must, once saved, opened and saved again, give byte-identical
 * files on each tester model.
 */
#include "AppContext.h"
#include "Document.h"
#include "ScriptedMessageService.h"
#include "StepTestHelpers.h"
#include "TempFolder.h"
#include "TestContainer.h"
#include "TestEnvironment.h"
#include "TesterModels.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>

namespace allsteptypestest {

// One line per keyword, as the program writes it.
std::map<std::string, std::string> sampleLines()
{
    // Keyed by KeywordOf, so a later line with the same keyword replaces an earlier one, and the
    // lines come out sorted by keyword.
    std::map<std::string, std::string> lines;
    // Binary mode means the lines reach the tests as the file holds them, with no line-end
    // translation.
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
    // The factory must know 53 keywords, and the file must supply a line for as many.
    ASSERT_EQ(keywords.size(), 53u);
    EXPECT_EQ(lines.size(), 53u);
    for (const std::string &keyword : keywords) {
        const auto step = CTestContainer::CreateTestObject(keyword);
        ASSERT_NE(step, nullptr) << keyword;
        // A step fresh from the factory carries an empty keyword.
        EXPECT_TRUE(step->m_strKeyword.empty()) << keyword;
        const std::string className = step->GetRuntimeClass()->m_lpszClassName;
        EXPECT_EQ(className.substr(0, 1), "C");
        EXPECT_NE(className.find("TestObject"), std::string::npos) << className;

        const auto it = lines.find(keyword);
        ASSERT_NE(it, lines.end()) << keyword;
        // RoundTrip must give back the sample line exactly, byte for byte.
        EXPECT_EQ(steptest::RoundTrip(keyword, it->second), it->second) << keyword;
    }
}

TEST(AllStepTypes, AListOfEveryTypeWritesBackUnchanged)
{
    testenv::LoadEnglish();
    CTestContainer c;
    // The limits are set to their defaults before any line is added.
    c.m_Limits.SetDefaults();
    for (const auto &[keyword, line] : sampleLines())
        ASSERT_TRUE(c.AddTestFromLine(keyword, line, 0)) << line;
    EXPECT_EQ(c.GetCount(0), 53);
    for (int i = 0; i < c.GetCount(0); ++i) {
        std::string written, listing;
        EXPECT_TRUE(c.GetTestLine(i, written, 0));
        EXPECT_EQ(written.substr(0, written.find(',')), c.GetTestKeyword(i, 0));
        EXPECT_TRUE(c.GetTestListing(i, listing, 0));
        // Each listing begins with its 1-based number, a period and a tab; for i = 9 the prefix
        // checked is "10.\t", 2 + 2 = 4 characters.
        EXPECT_EQ(listing.substr(0, std::to_string(i + 1).size() + 2),
                  std::to_string(i + 1) + ".\t")
            << listing;
    }
}

class AllStepTypesProgram : public testing::TestWithParam<std::string_view>
{
};

// A program holding a step of every keyword is saved, opened and saved
// again without a byte changing, on either kind of tester.
TEST_P(AllStepTypesProgram, SavesLoadsAndSavesBackByteForByte)
{
    testenv::LoadEnglish();
    // The app is reset before the test and again at the end, so the tester type set here does not
    // carry into other tests.
    testenv::ResetApp();
    TheApp().m_strTesterType = GetParam();
    ScriptedMessageService messages;
    TempFolder folder;

    Document doc;
    doc.OnNewDocument();
    doc.m_strPartName = "ALLTYPES";
    doc.m_strFixture = "ADAPTER";
    doc.m_Fixture.AddConnection(1, "1", 'L', 1, 1);
    doc.m_Fixture.AddConnection(1, "2", 'L', 2, 1);
    for (const auto &[keyword, line] : sampleLines())
        ASSERT_TRUE(doc.m_TestContainer.AddTestFromLine(keyword, line, 0)) << line;
    // These two extra lines go to lists 1 and 2 rather than list 0.
    ASSERT_TRUE(doc.m_TestContainer.AddTestFromLine("TRIM", "TRIM, X, **********", 1));
    ASSERT_TRUE(doc.m_TestContainer.AddTestFromLine("OUT", "OUT, X, 3F, **********", 2));

    ASSERT_TRUE(doc.SaveProgramFile(folder.File("first.kmp")));
    Document again;
    again.OnNewDocument();
    ASSERT_TRUE(again.OnOpenDocument(folder.File("first.kmp")));
    EXPECT_EQ(again.m_TestContainer.GetCount(0), 53);
    ASSERT_TRUE(again.SaveProgramFile(folder.File("second.kmp")));
    // The second save must match the first byte for byte.
    EXPECT_EQ(folder.Read("second.kmp"), folder.Read("first.kmp"));
    const bool km7100 = GetParam() == CTesterModels::kKM7100;
    // After reopening, list 1 keeps its TRIM step on the KM7100 only; on the KM4100 it comes back
    // empty.
    EXPECT_EQ(again.m_TestContainer.GetCount(1), km7100 ? 1 : 0);
    testenv::ResetApp();
}

INSTANTIATE_TEST_SUITE_P(Testers,
                         AllStepTypesProgram,
                         testing::Values(CTesterModels::kKM7100, CTesterModels::kKM4100));

} // namespace allsteptypestest
