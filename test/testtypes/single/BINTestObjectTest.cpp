#include "BINTestObject.h"
#include "ScriptedMessageService.h"
#include "StepTestHelpers.h"
#include "TestEnvironment.h"

#include <gtest/gtest.h>

namespace binsteptest {

std::unique_ptr<CBINTestObject> readBin(const std::string &line, CStringArray names = {})
{
    auto bin = std::make_unique<CBINTestObject>();
    bin->m_arTestNames = std::move(names);
    if (!bin->ReadLine(line))
        return nullptr;
    return bin;
}

TEST(BIN, ReadsBinsAndWritesThemBack)
{
    const auto bin = readBin("BIN, X, 1, 2, , 3, E, **********");
    ASSERT_NE(bin, nullptr);
    EXPECT_EQ(bin->m_arBins, (CStringArray{"0", "1", "-1", "2"}));
    EXPECT_EQ(steptest::Write(*bin), "BIN, X, 1, 2, , 3, E, **********");

    const std::string lines[] = {"BIN, X, E, **********",
                                 "BIN, X, 1, 2, , 3, , E, **********",
                                 "BIN, X, 9, , E, **********"};
    for (const std::string &line : lines)
        EXPECT_EQ(steptest::RoundTrip("BIN", line), line);
    // A field "0" is no bin.
    EXPECT_EQ(readBin("BIN, X, 0, E, **********")->m_arBins, (CStringArray{"-1"}));
}

TEST(BIN, RefusesBinsAboveNineAndLinesWithoutTheirEnd)
{
    for (const char *line : {"BIN, X, 12, E, **********",
                             "BIN, X, 1, 2",
                             "BIN, X, 1, E",
                             "BIN, X, ",
                             "BIN",
                             "BIN, X, 99999999999999999999, E, **"})
        EXPECT_EQ(readBin(line), nullptr) << line;
}

TEST(BIN, UpToDateOnlyWhenEveryTestWithoutABinIsAnOutputOrTrim)
{
    ScriptedMessageService messages;
    EXPECT_TRUE(readBin("BIN, X, E, **********")->CheckUpToDate());
    EXPECT_TRUE(readBin("BIN, X, 1, , 2, E, **", {"ACRT", "OUT", "IR"})->CheckUpToDate());
    EXPECT_TRUE(readBin("BIN, X, , , E, **", {"TRIM", "OUT"})->CheckUpToDate());
    EXPECT_TRUE(messages.Ids().empty());
    EXPECT_FALSE(readBin("BIN, X, 1, , , E, **", {"ACRT", "OUT", "IR"})->CheckUpToDate());
    EXPECT_FALSE(readBin("BIN, X, 1, 2, E, **", {"ACRT", "OUT", "IR"})->CheckUpToDate());
    // A test that is neither an output nor a trim step must have a bin.
    EXPECT_FALSE(readBin("BIN, X, , , 2, E, **", {"ACRT", "OUT", "IR"})->CheckUpToDate());
    EXPECT_EQ(messages.Ids(), (std::vector<int>{70001, 70001, 70001}));
}

TEST(BIN, ListingPairsTheTestsAndRealignsStaleBins)
{
    testenv::LoadEnglish();
    const auto bin = readBin("BIN, X, 1, 2, , E, **", {"ACRT", "IR", "OUT"});
    EXPECT_EQ(
        steptest::Listing(*bin, 3),
        "4.\tBin Sort Output\n\tOverall Pass:      Bin 0\n\tOverall Fail:      The Lowest bin "
        "number for a failing test"
        "\n\t  Test 1   ACRT:   BIN 1\tTest 2   IR:     BIN 2"
        "\n\t  Test 3   OUT:    \n");

    const auto stale = readBin("BIN, X, 1, 2, E, **", {"ACRT", "IR", "OUT"});
    const std::string listing = steptest::Listing(*stale);
    EXPECT_EQ(listing.find("BIN 1"), std::string::npos);
    EXPECT_EQ(stale->m_arBins, (CStringArray{"-1", "-1", "-1"}));
    EXPECT_EQ(steptest::Listing(CBINTestObject()), "");
}

} // namespace binsteptest
