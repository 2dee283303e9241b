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
    Numbered,     // one of a row the listing numbers: the window's label adds the number
    Counted,      // the window's label adds a number of its own ("BIN %d")
    HighOfSet, // the high list of a set of lists: "High", then the letter the set's heading ends in
    LowOfSet,  // the same with "Low"
};

struct Pair
{
    int listing;
    int window;
    Form form = Form::Same;
    int number = 0; // Numbered: the number the window's label adds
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
    {IDS_LABEL_TEST_TIME, IDS_WS_TEST_TIME},
    {IDS_LABEL_TERMINALS, IDS_DLG_TERMINALS},
    {IDS_LABEL_HIGH, IDS_TLB_HIGH},
    {IDS_LABEL_LOW, IDS_TLB_LOW},
    {IDS_LISTING_USER_OFFSET, IDS_DLG_USER_OFFSET},
    {IDS_LISTING_LOAD_COMPENSATION, IDS_DLG_LOAD_COMPENSATION},
    {IDS_LISTING_LOAD_COMPENSATION, IDS_SURG_LOAD_COMPENSATION},
    {IDS_LABEL_TEST_VOLTAGE, IDS_SURG_VOLTAGE},
    {IDS_LABEL_NOMINAL_CAPACITANCE, IDS_DLG_NOMINAL},
    {IDS_LABEL_MINIMUM, IDS_DLG_LOWER_LIMIT},
    {IDS_LABEL_MAXIMUM, IDS_DLG_UPPER_LIMIT},
    {IDS_LABEL_SWEEP_FREQUENCIES, IDS_RESP_LIST},
    {IDS_LABEL_VOLTAGE_LIMIT, IDS_DLG_SECOND_VALUE},
    {IDS_LABEL_IMPEDANCE_1, IDS_SIGNAL_FIRST_VALUE},
    {IDS_LABEL_IMPEDANCE_2, IDS_SIGNAL_SECOND_VALUE},
    {IDS_LABEL_FIRST_TEST_VOLTAGE, IDS_L2_FIRST_LEVEL},
    {IDS_LABEL_FIRST_TEST_CURRENT, IDS_L2_FIRST_LEVEL},
    {IDS_LABEL_SECOND_TEST_VOLTAGE, IDS_L2_SECOND_LEVEL},
    {IDS_LABEL_SECOND_TEST_CURRENT, IDS_L2_SECOND_LEVEL},
    {IDS_LABEL_TEST_VOLTAGE_1, IDS_DLG_TEST_VOLTAGE_1},
    {IDS_LABEL_TEST_VOLTAGE_2, IDS_DLG_TEST_VOLTAGE_2},
    {IDS_LABEL_TEST_FREQUENCY, IDS_DLG_TEST_FREQUENCY},
    {IDS_LABEL_RATIO, IDS_DLG_RATIO},
    // Limits the listings name in words of their own: the leakage steps'
    // and THDN's.
    {IDS_LABEL_MINIMUM_INDUCTANCE, IDS_DLG_MINIMUM_INDUCTANCE},
    {IDS_LABEL_MAXIMUM_INDUCTANCE, IDS_DLG_MAXIMUM_INDUCTANCE},
    {IDS_LABEL_NOMINAL_INDUCTANCE, IDS_DLG_NOMINAL_INDUCTANCE},
    {IDS_LISTING_MINIMUM_VALUE, IDS_DLG_MINIMUM_VALUE},
    {IDS_LISTING_MAXIMUM_VALUE, IDS_DLG_MAXIMUM_VALUE},
    {IDS_LISTING_NOMINAL_VALUE, IDS_DLG_NOMINAL_VALUE},
    {IDS_LISTING_MINIMUM_ERROR, IDS_DLG_MINIMUM_ERROR},
    {IDS_LISTING_MAXIMUM_ERROR, IDS_DLG_MAXIMUM_ERROR},
    {IDS_LABEL_DWELL_TIME, IDS_WS_DWELL_TIME},
    {IDS_LABEL_IR_RESISTANCE_LIMIT, IDS_IR_MIN_RESISTANCE},
    {IDS_LABEL_RESISTANCE_LIMIT, IDS_CTY_THRESHOLD},
    {IDS_LABEL_IMPULSES, IDS_SURG_IMPULSES},
    {IDS_LABEL_INDUCTANCE, IDS_SURG_INDUCTANCE},
    {IDS_LABEL_BIAS_CURRENT, IDS_DLG_BIAS_CURRENT},
    {IDS_LABEL_MAXIMUM_POWER, IDS_DLG_MAX_POWER},
    {IDS_LABEL_DB_SETTING, IDS_SIGNAL_DB_SETTING},
    {IDS_LABEL_SECOND_LEVEL, IDS_L2_SECOND_LEVEL},
    // A level or an inductance that is not there, and one the instrument
    // chooses: L2's second level, SURG's inductance, TRL's second test voltage.
    {IDS_SETTING_NO_SECOND_LEVEL, IDS_L2_NONE},
    {IDS_SETTING_NO_INDUCTANCE, IDS_SURG_NONE},
    {IDS_SETTING_AUTOMATIC, IDS_DLG_AUTOMATIC},
    {IDS_LABEL_MEASUREMENT_TYPE, IDS_DLG_MEASURE_TYPE},
    {IDS_LABEL_MEASUREMENT_TYPE, IDS_MAG_MEASUREMENT_TYPE},
    {IDS_LABEL_ADDITIONAL_LOW_TERMINALS, IDS_DLG_ADDITIONAL_LOW},
    {IDS_LABEL_POLARITY, IDS_DLG_POLARITY},
    {IDS_SETTING_POSITIVE, IDS_DLG_POLARITY_IN_PHASE, Form::LeadingSign},
    {IDS_SETTING_NEGATIVE, IDS_DLG_POLARITY_INVERTED, Form::LeadingSign},
    {IDS_SETTING_ANY, IDS_DLG_POLARITY_NOT_CHECKED, Form::LeadingSign},
    {IDS_LABEL_MINUS_TOLERANCE, IDS_DLG_MINUS},
    {IDS_LABEL_PLUS_TOLERANCE, IDS_DLG_PLUS},
    {IDS_LABEL_RESISTANCE_1, IDS_DLG_R1_VALUE},
    {IDS_LABEL_RESISTANCE_2, IDS_DLG_R2_VALUE},
    {IDS_LABEL_SOURCE_RESISTANCE, IDS_SIGNAL_FIRST_RESISTANCE},
    {IDS_LABEL_LOAD_RESISTANCE, IDS_SIGNAL_SECOND_RESISTANCE},
    {IDS_LABEL_N1_TURNS, IDS_DLG_TURNS_1},
    {IDS_LABEL_N2_TURNS, IDS_DLG_TURNS_2},
    // Terminals named one by one.
    {IDS_LABEL_HIGH_INPUT_TERMINAL, IDS_SIGNAL_INPUT_HIGH},
    {IDS_LABEL_LOW_INPUT_TERMINAL, IDS_SIGNAL_INPUT_LOW},
    {IDS_LABEL_HIGH_OUTPUT_TERMINAL, IDS_SIGNAL_OUTPUT_HIGH},
    {IDS_LABEL_LOW_OUTPUT_TERMINAL, IDS_SIGNAL_OUTPUT_LOW},
    {IDS_LABEL_TERMINAL_E, IDS_SIGNAL_FIFTH_TERMINAL},
    {IDS_LABEL_SOURCE_HIGH, IDS_SIGNAL_SOURCE_HIGH},
    {IDS_LABEL_SOURCE_LOW, IDS_SIGNAL_SOURCE_LOW},
    {IDS_LABEL_MEASURE_HIGH, IDS_SIGNAL_MEASURE_HIGH},
    {IDS_LABEL_MEASURE_LOW, IDS_SIGNAL_MEASURE_LOW},
    {IDS_LABEL_PRIMARY_HIGH, IDS_SIGNAL_PRIMARY_HIGH},
    {IDS_LABEL_PRIMARY_LOW, IDS_SIGNAL_PRIMARY_LOW},
    {IDS_LABEL_SECONDARY_HIGH, IDS_SIGNAL_SECONDARY_HIGH},
    {IDS_LABEL_SECONDARY_LOW, IDS_SIGNAL_SECONDARY_LOW},
    // Pairs under a heading of the window: the turns-ratio, leakage,
    // voltage, L2 and R2 windows.
    {IDS_LABEL_MEASURE_HIGH, IDS_DLG_MEASURE_PAIR, Form::HighTerminal},
    {IDS_LABEL_MEASURE_LOW, IDS_DLG_MEASURE_PAIR, Form::LowTerminal},
    {IDS_LABEL_FIRST_PAIR_HIGH, IDS_L2_FIRST_PAIR, Form::HighTerminal},
    {IDS_LABEL_FIRST_PAIR_LOW, IDS_L2_FIRST_PAIR, Form::LowTerminal},
    {IDS_LABEL_SECOND_PAIR_HIGH, IDS_L2_SECOND_PAIR, Form::HighTerminal},
    {IDS_LABEL_SECOND_PAIR_LOW, IDS_L2_SECOND_PAIR, Form::LowTerminal},
    {IDS_LABEL_FIRST_PAIR_HIGH, IDS_DLG_FIRST_PAIR, Form::HighTerminal},
    {IDS_LABEL_SECOND_PAIR_HIGH, IDS_DLG_SECOND_PAIR, Form::HighTerminal},
    {IDS_LABEL_SOURCE_HIGH, IDS_DLG_SOURCE_PAIR, Form::HighTerminal},
    {IDS_LABEL_SOURCE_LOW, IDS_DLG_SOURCE_PAIR, Form::LowTerminal},
    {IDS_LABEL_PRIMARY_HIGH, IDS_DLG_PRIMARY_PAIR, Form::HighTerminal},
    {IDS_LABEL_PRIMARY_LOW, IDS_DLG_PRIMARY_PAIR, Form::LowTerminal},
    {IDS_LABEL_SECONDARY_HIGH, IDS_DLG_SECONDARY_PAIR, Form::HighTerminal},
    {IDS_LABEL_SECONDARY_LOW, IDS_DLG_SECONDARY_PAIR, Form::LowTerminal},
    // C2's two sets of terminal lists: the windows' headings and the button.
    {IDS_LABEL_HIGH_X, IDS_C2_FIRST_SET, Form::HighOfSet},
    {IDS_LABEL_LOW_X, IDS_C2_FIRST_SET, Form::LowOfSet},
    {IDS_LABEL_HIGH_Y, IDS_C2_SECOND_SET, Form::HighOfSet},
    {IDS_LABEL_HIGH_Y, IDS_C2_SET_Y, Form::HighOfSet},
    {IDS_LABEL_LOW_Y, IDS_C2_SET_Y, Form::LowOfSet},
    // Rows the listing numbers: the LLU step's relays, the OUT step's outputs.
    {IDS_LISTING_SECONDARY_SHORT, IDS_DLG_RELAYS},
    {IDS_LISTING_RELAY, IDS_DLG_RELAY_0, Form::Numbered, 0},
    {IDS_LISTING_RELAY, IDS_DLG_RELAY_5, Form::Numbered, 5},
    {IDS_LABEL_OUTPUT, IDS_DLG_OUTPUT_0, Form::Numbered, 0},
    {IDS_LABEL_OUTPUT, IDS_DLG_OUTPUT_1, Form::Numbered, 1},
    {IDS_LABEL_OUTPUT, IDS_DLG_OUTPUT_2, Form::Numbered, 2},
    {IDS_LABEL_OUTPUT, IDS_DLG_OUTPUT_3, Form::Numbered, 3},
    {IDS_LABEL_OUTPUT, IDS_DLG_OUTPUT_4, Form::Numbered, 4},
    {IDS_LABEL_OUTPUT, IDS_DLG_OUTPUT_5, Form::Numbered, 5},
    {IDS_SETTING_ON, IDS_DLG_ON},
    {IDS_SETTING_OFF, IDS_DLG_OFF},
    // The BIN step's rows: each earlier test and the bin it sorts into.
    {IDS_WS_TEST, IDS_BIN_ROW_TEST, Form::Counted},
    {IDS_LISTING_TEST_BIN, IDS_BIN_ROW_BIN, Form::Counted},
    {IDS_LISTING_BIN, IDS_BIN_BUTTON, Form::Counted},
    // The measurement types the radios choose.
    {IDS_SETTING_AC, IDS_DLG_MEASURE_TYPE_A},
    {IDS_SETTING_DC, IDS_DLG_MEASURE_TYPE_D},
    {IDS_SETTING_MEAN, IDS_DLG_MEASURE_TYPE_R},
    {IDS_SETTING_AC, IDS_LVOC_TYPE_A},
    {IDS_SETTING_DC, IDS_LVOC_TYPE_D},
    {IDS_SETTING_RMS, IDS_MAG_TYPE_R},
    {IDS_SETTING_MEAN, IDS_MAG_TYPE_M},
    // The printout's program data and Program Options.
    {IDS_PRINT_FAIL_MODE, IDS_OPTIONS_STOP_GROUP},
    {IDS_PRINT_FAIL_MODE_0, IDS_OPTIONS_STOP_OFF},
    {IDS_PRINT_FAIL_MODE_1, IDS_OPTIONS_STOP_FIRST_FAILURE},
    {IDS_PRINT_FAIL_MODE_OTHER, IDS_OPTIONS_STOP_END_OF_TEST},
    {IDS_PRINT_OPTION_0, IDS_OPTIONS_HEADER_1},
    {IDS_PRINT_OPTION_1, IDS_OPTIONS_HEADER_2},
    {IDS_PRINT_OPTION_2, IDS_OPTIONS_HEADER_3},
    {IDS_PRINT_OPTION_3, IDS_OPTIONS_HEADER_4},
    {IDS_PRINT_OPTION_5, IDS_OPTIONS_HEADER_6},
    {IDS_PRINT_OPTION_6, IDS_OPTIONS_HEADER_7},
    {IDS_PRINT_OPTION_7, IDS_OPTIONS_HEADER_8},
    {IDS_PRINT_HEADER2_FIRST, IDS_OPTIONS_COUNT},
    {IDS_PRINT_HEADER2_SECOND, IDS_OPTIONS_NUMBER},
    {IDS_PRINT_AUDIT_LABEL, IDS_OPTIONS_AUDIT},
    {IDS_PRINT_EXTERNAL_SOURCE, IDS_OPTIONS_SOURCE},
    {IDS_PRINT_CUSTOM_TEXT, IDS_OPTIONS_CUSTOM_TEXT},
    // The page header's labels and the windows that set them.
    {IDS_PRINT_PART_NAME, IDS_PART_NAME_LABEL},
    {IDS_PRINT_FIXTURE, IDS_OPTIONS_FIXTURE},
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
    case Form::Numbered:
        if (const std::string number = " " + std::to_string(pair.number); text.ends_with(number))
            text.erase(text.size() - number.size());
        break;
    case Form::HighOfSet:
    case Form::LowOfSet: {
        while (text.ends_with('.'))
            text.pop_back();
        const std::string letter = text.substr(text.rfind(' ') + 1);
        text = (pair.form == Form::HighOfSet ? "high " : "low ") + letter;
        break;
    }
    case Form::Counted:
        if (text.ends_with(" %d"))
            text.erase(text.size() - 3);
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
