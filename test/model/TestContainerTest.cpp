/*
 * Exercises the step container through its public calls: fill adds steps to list 0 from canned
 * lines, keywords reads their keywords back, and each test checks a list after adds, removals and
 * the removal log. RemoveTest records positions in a per-list log, which ApplyRemovedLog later
 * consumes to renumber the names and bins of a trailing BIN, so the tests always remove first and
 * apply after. Positions and lists out of range are expected to give null, false, zero or empty
 * results. The last tests cover the size of the factory table and a TRIM step's read, write and
 * listing.
 */
#include "TestContainer.h"
#include "BINTestObject.h"
#include "StepTestHelpers.h"
#include "TestEnvironment.h"

#include <gtest/gtest.h>

#include <set>

namespace testcontainertest {

// A line each of the step types the container tests use.
const char *lineFor(const std::string &keyword)
{
    if (keyword == "ACRT")
        return "ACRT, XN, 1.5000k, 50.000, 2.0000, 1 , 2 , 0.0000, 5.0000m, **********";
    if (keyword == "TRIM")
        return "TRIM, X, **********";
    // Null tells fill that the keyword has no line of its own and must borrow the ACRT line.
    return nullptr;
}

// Fills list 0 with steps of the given keywords; unknown types become ACRT
// steps with their keyword changed, which is all the container looks at.
void fill(CTestContainer &c, std::initializer_list<const char *> keywords)
{
    for (const char *k : keywords) {
        const char *line = lineFor(k);
        if (line) {
            // ASSERT_TRUE in a void helper returns only from fill, not from the calling test, so a
            // failed add leaves the test running with fewer steps; the streamed keyword shows
            // which add failed.
            ASSERT_TRUE(c.AddTestFromLine(k, line, 0)) << k;
        } else {
            ASSERT_TRUE(c.AddTestFromLine("ACRT", lineFor("ACRT"), 0));
            // The step just added is the last in list 0, at GetCount(0) - 1; overwriting its
            // keyword makes it pass as LS, DCRT or IR while its parameters stay ACRT's.
            c.GetTest(c.GetCount(0) - 1, 0)->m_strKeyword = k;
        }
    }
}

// Gathers one list's keywords in order so a whole list compares in one EXPECT_EQ; a list with no
// steps gives an empty vector.
std::vector<std::string> keywords(const CTestContainer &c, int list = 0)
{
    std::vector<std::string> out;
    for (int i = 0; i < c.GetCount(list); ++i)
        out.push_back(c.GetTest(i, list)->m_strKeyword);
    return out;
}

TEST(TestContainer, RemovingAStepTakesTheTrimAfterItAndLogsBoth)
{
    CTestContainer c;
    fill(c, {"ACRT", "LS", "DCRT", "TRIM", "IR"});
    // Index 2 is DCRT and the TRIM right after it goes too; both are logged as 2 because the TRIM
    // slides into that place once DCRT is gone.
    EXPECT_TRUE(c.RemoveTest(2, 0));
    EXPECT_EQ(keywords(c), (std::vector<std::string>{"ACRT", "LS", "IR"}));
    EXPECT_EQ(c.RemovedLog(0), (std::vector<std::string>{"2", "2"}));

    // Only one TRIM goes with a step.
    CTestContainer d;
    // Removing ACRT at 0 takes only the first TRIM; the second moves up to position 0.
    fill(d, {"ACRT", "TRIM", "TRIM"});
    d.RemoveTest(0, 0);
    EXPECT_EQ(keywords(d), (std::vector<std::string>{"TRIM"}));

    // Removing a TRIM itself removes only it.
    CTestContainer e;
    fill(e, {"TRIM", "ACRT"});
    e.RemoveTest(0, 0);
    EXPECT_EQ(keywords(e), (std::vector<std::string>{"ACRT"}));
    EXPECT_EQ(e.RemovedLog(0), (std::vector<std::string>{"0"}));
}

TEST(TestContainer, RemovingTheLastStepLogsOnlyItsPosition)
{
    CTestContainer c;
    fill(c, {"ACRT", "LS"});
    // LS is last, so no TRIM follows it and the log gets the single entry 1.
    c.RemoveTest(1, 0);
    EXPECT_EQ(keywords(c), (std::vector<std::string>{"ACRT"}));
    EXPECT_EQ(c.RemovedLog(0), (std::vector<std::string>{"1"}));
    // Empties the log of list 0 while the steps stay as they are.
    c.ClearRemovedLog(0);
    EXPECT_TRUE(c.RemovedLog(0).empty());
}

TEST(TestContainer, PositionsOutsideAListAreRefusedNotFollowed)
{
    CTestContainer c;
    fill(c, {"ACRT"});
    std::string text = "x";
    // Index 1 is one past the end of a one-step list, -1 is before its start, and list 3 holds no
    // step; each gives null.
    EXPECT_EQ(c.GetTest(1, 0), nullptr);
    EXPECT_EQ(c.GetTest(-1, 0), nullptr);
    EXPECT_EQ(c.GetTest(0, 3), nullptr);
    EXPECT_FALSE(c.RemoveTest(5, 0));
    EXPECT_FALSE(c.GetTestLine(1, text, 0));
    // A refused GetTestLine still clears the text it was handed, so the old "x" does not survive.
    EXPECT_TRUE(text.empty());
    EXPECT_FALSE(c.GetTestListing(-3, text, 1));
    EXPECT_EQ(c.GetTestFrequency(9, 0), 0.0f);
    EXPECT_EQ(c.GetTestKeyword(9, 2), "");
    EXPECT_EQ(c.GetCount(7), 0);
    // None of the refused calls, the refused RemoveTest included, adds to the removal log.
    EXPECT_TRUE(c.RemovedLog(0).empty());
}

TEST(TestContainer, BinLearnsTheKeywordsBeforeIt)
{
    CTestContainer c;
    fill(c, {"ACRT", "LS"});
    // The BIN added at index 2 takes the keywords of the steps already before it in its list, ACRT
    // and LS.
    ASSERT_TRUE(c.AddTestFromLine("BIN", "BIN, X, 1, , E, **********", 0));
    const auto *bin = dynamic_cast<CBINTestObject *>(c.GetTest(2, 0));
    ASSERT_NE(bin, nullptr);
    EXPECT_EQ(bin->m_arTestNames, (CStringArray{"ACRT", "LS"}));

    // A BIN first in list 1 has no steps before it; the steps of list 0 do not count, so its names
    // stay empty.
    ASSERT_TRUE(c.AddTestFromLine("BIN", "BIN, X, E, **********", 1));
    EXPECT_TRUE(dynamic_cast<CBINTestObject *>(c.GetTest(0, 1))->m_arTestNames.empty());
}

TEST(TestContainer, KeywordsAreExactAndRefusedLinesAddNothing)
{
    CTestContainer c;
    // Lookup is exact: lower case, a longer word and the empty string all give null.
    EXPECT_EQ(CTestContainer::CreateTestObject("ls"), nullptr);
    EXPECT_EQ(CTestContainer::CreateTestObject("LSX"), nullptr);
    EXPECT_EQ(CTestContainer::CreateTestObject("acrt"), nullptr);
    EXPECT_EQ(CTestContainer::CreateTestObject(""), nullptr);
    EXPECT_FALSE(c.AddTestFromLine("LSX", "LSX, X, **********", 0));
    // An ACRT line with too few fields is refused, and as the total of zero shows, neither refused
    // line leaves a step behind.
    EXPECT_FALSE(c.AddTestFromLine("ACRT", "ACRT, X, 1, **********", 0));
    EXPECT_EQ(c.GetTotalCount(), 0);

    const auto step = CTestContainer::CreateTestObject("ACRT");
    ASSERT_NE(step, nullptr);
    // A step straight from the factory has no keyword yet; the steps in the other tests get theirs
    // when their line is added.
    EXPECT_TRUE(step->m_strKeyword.empty());
    EXPECT_STREQ(step->GetRuntimeClass()->m_lpszClassName, "CACRTTestObject");
}

TEST(TestContainer, TotalCountsEveryListAndDeleteAllKeepsTheLogs)
{
    CTestContainer c;
    fill(c, {"ACRT", "ACRT"});
    ASSERT_TRUE(c.AddTestFromLine("TRIM", "TRIM, X, **********", 1));
    ASSERT_TRUE(c.AddTestFromLine("TRIM", "TRIM, X, **********", 2));
    // Two steps in list 0 plus one TRIM in each of lists 1 and 2 give 4, so the total sums all
    // lists.
    EXPECT_EQ(c.GetTotalCount(), 4);
    c.RemoveTest(0, 0);
    c.DeleteAllTests();
    EXPECT_EQ(c.GetTotalCount(), 0);
    // DeleteAllTests empties the lists but keeps the entry the earlier removal logged, so the log
    // must be applied or cleared on its own.
    EXPECT_EQ(c.RemovedLog(0).size(), 1u);
}

TEST(TestContainer, AListHoldsAtMost999Steps)
{
    CTestContainer c;
    for (int i = 0; i < CTestContainer::kMaxTestsPerList; ++i)
        ASSERT_TRUE(c.AddTestFromLine("TRIM", "TRIM, X, **********", 0));
    EXPECT_FALSE(c.AddTestFromLine("TRIM", "TRIM, X, **********", 0));
    // A ready-made step is held to the same per-list limit as a step added from a line.
    EXPECT_FALSE(c.AddTest(CTestContainer::CreateTestObject("TRIM"), 0));
    EXPECT_EQ(c.GetCount(0), 999);
}

TEST(TestContainer, FactoryTableHoldsEveryKeywordOnce)
{
    const auto keywords = CTestContainer::FactoryKeywords();
    // The set of the keywords is also 53 long, so no keyword is registered twice.
    EXPECT_EQ(keywords.size(), 53u);
    EXPECT_EQ(std::set<std::string>(keywords.begin(), keywords.end()).size(), 53u);
}

TEST(TrimStep, IsParameterless)
{
    // Listing text comes from the loaded language, so English is loaded before any listing is
    // compared.
    testenv::LoadEnglish();
    // TRIM takes no parameters, so any text after the keyword is accepted and ignored.
    const auto trim = steptest::Read("TRIM", "anything at all");
    ASSERT_NE(trim, nullptr);
    EXPECT_EQ(steptest::Write(*trim), "TRIM, X, **********");
    // Index 4 is listed as number 5: listing numbers count from one.
    EXPECT_EQ(steptest::Listing(*trim, 4), "5.\tTrim Step\n");
    EXPECT_EQ(steptest::Listing(*CTestContainer::CreateTestObject("TRIM")), "");
    CStringArray terminals{"x"};
    // GetTerminals empties the array it is handed, so the "x" put in first is gone.
    trim->GetTerminals(terminals);
    EXPECT_TRUE(terminals.empty());
    EXPECT_EQ(trim->GetCompensationNeeds(), 0);
}

} // namespace testcontainertest

namespace testcontainertest {

// The names were left as they were, so the next listing reset every bin to
// "-1" and the up-to-date check failed.
TEST(TestContainer, BinTestNamesStaleAfterTheRemovalLog)
{
    CTestContainer c;
    fill(c, {"ACRT", "LS", "DCRT", "TRIM", "IR"});
    // One BIN field per step before it, in order: ACRT 1, LS 2, DCRT 3, TRIM empty, IR 4.
    ASSERT_TRUE(c.AddTestFromLine("BIN", "BIN, X, 1, 2, 3, , 4, E, **********", 0));
    c.RemoveTest(2, 0);
    // Replays the two logged 2s on the trailing BIN, dropping the names and bins of DCRT and its
    // TRIM.
    c.ApplyRemovedLog(0);
    auto *bin = dynamic_cast<CBINTestObject *>(c.GetTest(c.GetCount(0) - 1, 0));
    ASSERT_NE(bin, nullptr);
    EXPECT_EQ(bin->m_arTestNames, (CStringArray{"ACRT", "LS", "IR"}));
    std::string listing;
    // Listing must leave the bins alone; the 0, 1 and 3 are the bins 1, 2 and 4 of ACRT, LS and
    // IR, each less one.
    c.GetTestListing(c.GetCount(0) - 1, listing, 0);
    EXPECT_EQ(bin->m_arBins, (CStringArray{"0", "1", "3"})) << "the listing kept the bins";
    EXPECT_TRUE(bin->CheckUpToDate());
}

TEST(TestContainer, ATrailingBinFollowsTheLoggedRemovals)
{
    CTestContainer c;
    fill(c, {"ACRT", "LS", "DCRT", "TRIM", "IR"});
    ASSERT_TRUE(c.AddTestFromLine("BIN", "BIN, X, 1, 2, 3, , 4, E, **********", 0));
    c.RemoveTest(2, 0); // DCRT and the TRIM after it: "2" logged twice
    // After DCRT and its TRIM go, ACRT is still at 0, so the log holds 2, 2 and 0 when it is
    // applied.
    c.RemoveTest(0, 0); // ACRT
    c.ApplyRemovedLog(0);
    const auto *bin = dynamic_cast<CBINTestObject *>(c.GetTest(c.GetCount(0) - 1, 0));
    ASSERT_NE(bin, nullptr);
    // LS keeps bin 2 (entry "1"), IR keeps bin 4 (entry "3").
    EXPECT_EQ(bin->m_arBins, (CStringArray{"1", "3"}));
    // Applying the log empties it, so the same removals are not replayed a second time.
    EXPECT_TRUE(c.RemovedLog(0).empty());

    // Without a trailing BIN the log is only emptied; a BIN left alone goes.
    CTestContainer d;
    fill(d, {"ACRT", "LS"});
    d.RemoveTest(0, 0);
    d.ApplyRemovedLog(0);
    EXPECT_TRUE(d.RemovedLog(0).empty());
    EXPECT_EQ(d.GetCount(0), 1);
    ASSERT_TRUE(d.AddTestFromLine("BIN", "BIN, X, 1, E, **********", 0));
    // Removing LS leaves the BIN with no step before it, and applying the log then drops the BIN
    // itself.
    d.RemoveTest(0, 0);
    d.ApplyRemovedLog(0);
    EXPECT_EQ(d.GetCount(0), 0);
    EXPECT_TRUE(d.RemovedLog(0).empty());
}

} // namespace testcontainertest
