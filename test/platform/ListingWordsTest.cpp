// The listings and the printout name a setting with the word its window
// uses, in every language: each label of a listing or of the printout's
// program data that names a window's field is held to that field's label.
#include "CodePage.h"
#include "LanguagePack.h"
#include "StringIds.h"

#include <gtest/gtest.h>

#include <string>

namespace listingwordstest {

// How a listing writes what the window shows.
enum class Form {
    Same,         // the same words
    LeadingSign,  // the window's radio leads with the letter of the line ("X not checked")
    HighTerminal, // the listing's terminal of a pair: the pair's heading, then "High"
    LowTerminal,  // the same with "Low"
};

struct Pair
{
    int listing;
    int window;
    Form form = Form::Same;
};

// Where a listing label names the same field as a label of a window (or
// the printout's program data a setting of Program Options).
constexpr Pair kPairs[] = {
    {IDS_LABEL_TEST_VOLTAGE, IDS_WS_TEST_VOLTAGE},
    {IDS_LABEL_TEST_CURRENT, IDS_VB_TEST_CURRENT},
    {IDS_LABEL_FREQUENCY, IDS_DLG_FREQUENCY},
    {IDS_LABEL_INTEGRATION, IDS_DLG_SPEED},
    {IDS_SETTING_SHORT, IDS_DLG_SPEED_SHORT},
    {IDS_SETTING_MEDIUM, IDS_DLG_SPEED_MEDIUM},
    {IDS_SETTING_LONG, IDS_DLG_SPEED_LONG},
    {IDS_LABEL_HIGH_TERMINAL, IDS_DLG_HIGH_TERMINAL},
    {IDS_LABEL_LOW_TERMINAL, IDS_DLG_LOW_TERMINAL},
    {IDS_LABEL_LOWER_LIMIT, IDS_DLG_LOWER_LIMIT},
    {IDS_LABEL_UPPER_LIMIT, IDS_DLG_UPPER_LIMIT},
    {IDS_LABEL_NOMINAL, IDS_DLG_NOMINAL},
    {IDS_LABEL_CAPACITANCE_LOWER_LIMIT, IDS_DLG_LOWER_LIMIT},
    {IDS_LABEL_CAPACITANCE_UPPER_LIMIT, IDS_DLG_UPPER_LIMIT},
    {IDS_LABEL_SURGE_LOWER_LIMIT, IDS_DLG_LOWER_LIMIT},
    {IDS_LABEL_SURGE_UPPER_LIMIT, IDS_DLG_UPPER_LIMIT},
    {IDS_LABEL_SURGE_NOMINAL, IDS_DLG_NOMINAL},
    {IDS_LABEL_CURRENT_LIMIT, IDS_WS_MAX_CURRENT},
    {IDS_LABEL_IR_RESISTANCE_LIMIT, IDS_IR_MIN_RESISTANCE},
    {IDS_LABEL_RESISTANCE_LIMIT, IDS_CTY_THRESHOLD},
    {IDS_LABEL_IMPULSES, IDS_SURG_IMPULSES},
    {IDS_LABEL_INDUCTANCE, IDS_SURG_INDUCTANCE},
    {IDS_LABEL_BIAS_CURRENT, IDS_DLG_BIAS_CURRENT},
    {IDS_LABEL_MAXIMUM_POWER, IDS_DLG_MAX_POWER},
    {IDS_LABEL_DB_SETTING, IDS_SIGNAL_DB_SETTING},
    {IDS_LABEL_SECOND_LEVEL, IDS_L2_SECOND_LEVEL},
    {IDS_LABEL_SECOND_LEVEL, IDS_DLG_SECOND_LEVEL},
    {IDS_LABEL_MEASUREMENT_TYPE, IDS_DLG_MEASURE_TYPE},
    {IDS_LABEL_MEASUREMENT_TYPE, IDS_MAG_MEASUREMENT_TYPE},
    {IDS_LABEL_ADDITIONAL_LOW_TERMINALS, IDS_DLG_ADDITIONAL_LOW},
    {IDS_LABEL_POLARITY, IDS_DLG_POLARITY},
    {IDS_LABEL_POLARITY, IDS_LVOC_POLARITY},
    {IDS_SETTING_ANY, IDS_DLG_POLARITY_NOT_CHECKED, Form::LeadingSign},
    // The turns-ratio windows' pairs.
    {IDS_LABEL_SOURCE_HIGH, IDS_DLG_SOURCE_PAIR, Form::HighTerminal},
    {IDS_LABEL_SOURCE_LOW, IDS_DLG_SOURCE_PAIR, Form::LowTerminal},
    {IDS_LABEL_PRIMARY_HIGH, IDS_DLG_PRIMARY_PAIR, Form::HighTerminal},
    {IDS_LABEL_PRIMARY_LOW, IDS_DLG_PRIMARY_PAIR, Form::LowTerminal},
    {IDS_LABEL_SECONDARY_HIGH, IDS_DLG_SECONDARY_PAIR, Form::HighTerminal},
    {IDS_LABEL_SECONDARY_LOW, IDS_DLG_SECONDARY_PAIR, Form::LowTerminal},
    // The printout's program data and Program Options.
    {IDS_PRINT_FAIL_MODE, IDS_OPTIONS_STOP_GROUP},
    {IDS_PRINT_OFF, IDS_OPTIONS_STOP_OFF},
    {IDS_PRINT_FAIL_MODE_1, IDS_OPTIONS_STOP_FIRST_FAILURE},
    {IDS_PRINT_FAIL_MODE_OTHER, IDS_OPTIONS_STOP_END_OF_TEST},
    {IDS_PRINT_OPTION_0, IDS_OPTIONS_HEADER_1},
    {IDS_PRINT_OPTION_1, IDS_OPTIONS_HEADER_2},
    {IDS_PRINT_OPTION_2, IDS_OPTIONS_HEADER_3},
    {IDS_PRINT_OPTION_3, IDS_OPTIONS_HEADER_4},
    {IDS_PRINT_OPTION_5, IDS_OPTIONS_HEADER_6},
    {IDS_PRINT_OPTION_6, IDS_OPTIONS_HEADER_7},
    {IDS_PRINT_OPTION_7, IDS_OPTIONS_HEADER_8},
    {IDS_PRINT_EXTERNAL_SOURCE, IDS_OPTIONS_SOURCE},
    {IDS_PRINT_CUSTOM_TEXT, IDS_OPTIONS_CUSTOM_TEXT},
};

// A text as the words it says, in the program's code page: a window's
// access-key '&' and a label's closing colon dropped, runs of blanks made
// one, and the case of letters ignored, as the listings capitalise every
// word in English.
std::string words(std::string text)
{
    std::string out;
    for (const char c : text) {
        if (c == '&' || (c == ' ' && (out.empty() || out.back() == ' ')))
            continue;
        auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80)
            byte = static_cast<unsigned char>(std::tolower(byte));
        else if (byte >= 0xC0 && byte <= 0xDE && byte != 0xD7)
            byte = static_cast<unsigned char>(byte + 0x20);
        out += static_cast<char>(byte);
    }
    while (!out.empty() && (out.back() == ' ' || out.back() == ':'))
        out.pop_back();
    return out;
}

std::string windowsWords(const CLanguagePack &pack, const Pair &pair)
{
    std::string text = words(pack.GetString(pair.window));
    switch (pair.form) {
    case Form::Same:
        break;
    case Form::LeadingSign:
        if (text.size() > 2 && text[1] == ' ')
            text.erase(0, 2);
        break;
    case Form::HighTerminal:
        text += " high";
        break;
    case Form::LowTerminal:
        text += " low";
        break;
    }
    return text;
}

class ListingWords : public ::testing::TestWithParam<const char *>
{
};

TEST_P(ListingWords, EachListingLabelSaysWhatItsWindowSays)
{
    CLanguagePack pack;
    ASSERT_TRUE(pack.LoadFromFolder(TESSEL_LANGUAGES_DIR, GetParam()));
    for (const Pair &pair : kPairs) {
        ASSERT_TRUE(pack.Contains(pair.listing) && pack.Contains(pair.window))
            << pair.listing << " " << pair.window;
        EXPECT_EQ(words(pack.GetString(pair.listing)), windowsWords(pack, pair))
            << GetParam() << ": " << pair.listing << " \""
            << codepage::ansiToUtf8(pack.GetString(pair.listing)) << "\", " << pair.window << " \""
            << codepage::ansiToUtf8(pack.GetString(pair.window)) << "\"";
    }
}

INSTANTIATE_TEST_SUITE_P(Languages,
                         ListingWords,
                         ::testing::Values("English", "German", "Italian"));

} // namespace listingwordstest
