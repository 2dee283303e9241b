// Listings in German and Italian hold no label the core once wrote in
// English; the English listings themselves are pinned by each type's test.
#include "LanguagePack.h"
#include "StepTestHelpers.h"
#include "TestEnvironment.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

std::vector<std::string> sampleLines()
{
    std::vector<std::string> lines;
    std::ifstream in(testenv::DataPath("AllStepTypes.lines"));
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!line.empty())
            lines.push_back(line);
    }
    return lines;
}

class ListingLanguages : public ::testing::TestWithParam<const char *>
{
protected:
    void TearDown() override
    {
        CLanguagePack::Current().LoadFromFolder(TESSEL_LANGUAGES_DIR, "English");
    }
};

TEST_P(ListingLanguages, NoEnglishLabelLeft)
{
    ASSERT_TRUE(CLanguagePack::Current().LoadFromFolder(TESSEL_LANGUAGES_DIR, GetParam()));
    const auto lines = sampleLines();
    ASSERT_GT(lines.size(), 50u);
    for (const std::string &line : lines) {
        auto step = steptest::Read(steptest::KeywordOf(line), line);
        ASSERT_TRUE(step) << line;
        step->m_fUserOffset = 1.0f;
        const std::string listing = steptest::Listing(*step);
        ASSERT_FALSE(listing.empty()) << line;
        for (const char *english : {"User Offset",
                                    "Ohms",
                                    "Total Harmonic",
                                    "Minimum Value",
                                    "Maximum Error",
                                    "Test Voltage",
                                    "\t  High:\tLow:"})
            EXPECT_EQ(listing.find(english), std::string::npos) << english << " in " << listing;
    }
}

INSTANTIATE_TEST_SUITE_P(GermanAndItalian,
                         ListingLanguages,
                         ::testing::Values("German", "Italian"));

} // namespace
