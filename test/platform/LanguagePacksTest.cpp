#include "CodePage.h"
#include "LanguagePack.h"
#include "PartName.h"
#include "SafeFormat.h"
#include "StringIds.h"
#include "TerminalName.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

// The shipped language packs and test-type lists against each other: every
// language must hold the texts of the English pack, with the same placeholders,
// and the same test keywords in the same order.
namespace {

const std::vector<std::string> kLanguages = {"English", "German", "Italian"};
const std::vector<std::string> kTranslations = {"German", "Italian"};

constexpr int kTestTypeListName = 61206;

CLanguagePack load(const std::string &language)
{
    CLanguagePack pack;
    EXPECT_TRUE(pack.LoadFromFolder(TESSEL_LANGUAGES_DIR, language)) << language << ".txt";
    return pack;
}

template<typename Container>
std::string joined(const Container &items)
{
    std::ostringstream out;
    for (const auto &item : items)
        out << ' ' << item;
    return out.str();
}

// The placeholders of a text in the order SafeFormat fills them: '%', flags,
// width, precision and length, then a conversion letter; "%%" is a percent sign.
std::vector<std::string> placeholders(std::string_view text)
{
    constexpr std::string_view modifiers = "-+ #0123456789.hlLqjzt";
    constexpr std::string_view conversions = "sdicufFgGeExXop";
    std::vector<std::string> found;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%')
            continue;
        if (i + 1 < text.size() && text[i + 1] == '%') {
            ++i;
            continue;
        }
        size_t j = i + 1;
        while (j < text.size() && modifiers.find(text[j]) != std::string_view::npos)
            ++j;
        if (j < text.size() && conversions.find(text[j]) != std::string_view::npos) {
            found.emplace_back(text.substr(i, j - i + 1));
            i = j;
        }
    }
    return found;
}

// How many arguments SafeFormat itself takes from the text.
size_t filledBySafeFormat(const std::string &text)
{
    const FormatArg m = Arg("\x01");
    const std::string out = SafeFormat(text, {m, m, m, m, m, m, m, m});
    return static_cast<size_t>(std::count(out.begin(), out.end(), '\x01'));
}

// The lines of a test-type list as the document keeps them.
std::vector<std::string> listLines(const std::filesystem::path &file)
{
    std::ifstream in(file, std::ios::binary);
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// A multi-byte UTF-8 sequence: the list would show as "Ã¤" and the like.
bool holdsUtf8Sequence(const std::string &line)
{
    for (size_t i = 0; i + 1 < line.size(); ++i) {
        const auto lead = static_cast<unsigned char>(line[i]);
        const auto next = static_cast<unsigned char>(line[i + 1]);
        if (lead >= 0xC2 && lead <= 0xF4 && (next & 0xC0) == 0x80)
            return true;
    }
    return false;
}

TEST(LanguagePacks, PlaceholdersAreFoundAsSafeFormatFillsThem)
{
    struct Case
    {
        const char *text;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"Writing address %s\n%d remaining", {"%s", "%d"}},
        {"The character '%c' here", {"%c"}},
        {"100%% sure, %-10.3s and %ld", {"%-10.3s", "%ld"}},
        // A blank is a flag: "5 % sicher" holds a placeholder, "5 %." does not.
        {"5 % sicher", {"% s"}},
        {"5 %. 50%", {}},
        {"%1 and %", {}},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(placeholders(c.text), c.expected) << c.text;
        EXPECT_EQ(filledBySafeFormat(c.text), c.expected.size()) << c.text;
    }
}

TEST(LanguagePacks, ShippedPacksLoadWithoutProblemLinesOrEmptyTexts)
{
    for (const std::string &language : kLanguages) {
        const CLanguagePack pack = load(language);
        EXPECT_TRUE(pack.Problems().empty()) << language << ":" << joined(pack.Problems());
        EXPECT_GT(pack.Size(), 100u) << language;
        for (const int id : pack.Numbers())
            EXPECT_FALSE(pack.GetString(id).empty()) << "text " << id << " in " << language;
    }
}

TEST(LanguagePacks, TranslationsHoldExactlyTheEnglishNumbers)
{
    const std::vector<int> english = load("English").Numbers();
    for (const std::string &language : kTranslations) {
        const std::vector<int> numbers = load(language).Numbers();
        std::vector<int> missing, extra;
        std::set_difference(english.begin(),
                            english.end(),
                            numbers.begin(),
                            numbers.end(),
                            std::back_inserter(missing));
        std::set_difference(numbers.begin(),
                            numbers.end(),
                            english.begin(),
                            english.end(),
                            std::back_inserter(extra));
        EXPECT_TRUE(missing.empty()) << language << " lacks the texts" << joined(missing);
        EXPECT_TRUE(extra.empty()) << language << " holds texts English lacks:" << joined(extra);
    }
}

TEST(LanguagePacks, TranslationsKeepThePlaceholdersOfTheEnglishTexts)
{
    const CLanguagePack english = load("English");
    for (const std::string &language : kLanguages) {
        const CLanguagePack pack = load(language);
        for (const int id : english.Numbers()) {
            if (!pack.Contains(id))
                continue; // reported by the test of the numbers
            const std::string text = pack.GetString(id);
            const std::vector<std::string> found = placeholders(text);
            const std::string shown = codepage::ansiToUtf8(text);
            EXPECT_EQ(found, placeholders(english.GetString(id)))
                << "text " << id << " in " << language << ": " << shown;
            // The rule above is the one the program applies to the texts.
            EXPECT_EQ(filledBySafeFormat(text), found.size())
                << "text " << id << " in " << language << ": " << shown;
        }
    }
}

// The messages that say what a name may hold name every mark of its rule,
// each in brackets: a bare mark at the end of the list ("... - .") reads as
// the sentence's full stop.
TEST(LanguagePacks, NameRulesSetEveryMarkApart)
{
    const struct
    {
        int id;
        std::string_view characters;
    } messages[] = {
        {IDS_PART_NAME_NOT_ALLOWED, CPartName::kCharacters},
        {IDS_BAD_FILE_NAME, CPartName::kCharacters},
        {IDS_PASSWORD_CHAR_NOT_ALLOWED, CPartName::kCharacters},
        {IDS_FIXTURE_CHAR_NOT_ALLOWED, CPartName::kCharacters},
        {IDS_TERMINAL_BAD_CHARACTER, CTerminalName::kCharacters},
        {IDS_TERMINAL_INVISIBLE_CHARACTER, CTerminalName::kCharacters},
        {IDS_PART_NAME_BLANKS, CPartName::kCharacters},
    };
    for (const std::string &language : kLanguages) {
        const CLanguagePack pack = load(language);
        for (const auto &message : messages) {
            const std::string text = pack.GetString(message.id);
            for (const char mark : message.characters) {
                if (mark == ' ' || std::isalnum(static_cast<unsigned char>(mark)))
                    continue;
                const std::string apart = mark == '(' || mark == ')'
                                              ? std::string("( )")
                                              : "(" + std::string(1, mark) + ")";
                EXPECT_NE(text.find(apart), std::string::npos)
                    << language << " " << message.id << ": " << text;
            }
        }
    }
}

TEST(TestTypeLists, EachPackNamesItsListAndListsHoldTheEnglishKeywordsInOrder)
{
    const std::filesystem::path folder = TESSEL_LANGUAGES_DIR;
    std::vector<std::string> englishKeywords;
    for (const std::string &language : kLanguages) {
        const std::string name = load(language).GetString(kTestTypeListName);
        if (name != "TestTypes_" + language + ".txt") {
            ADD_FAILURE() << language << " names the test-type list " << name;
            continue;
        }
        const std::vector<std::string> lines = listLines(folder / name);
        std::vector<std::string> keywords;
        for (const std::string &line : lines) {
            const size_t tab = line.find('\t');
            keywords.push_back(line.substr(0, tab));
            EXPECT_TRUE(tab != std::string::npos && tab + 1 < line.size())
                << name << ": no description in \"" << line << "\"";
        }
        // The document keeps the lines as they are, in the model's code page.
        const auto utf8 = std::find_if(lines.begin(), lines.end(), holdsUtf8Sequence);
        if (utf8 != lines.end())
            ADD_FAILURE() << name << " is saved as UTF-8, not Windows-1252: " << *utf8;
        if (language == "English") {
            englishKeywords = keywords;
            EXPECT_GT(keywords.size(), 50u);
        } else {
            EXPECT_EQ(keywords, englishKeywords) << name;
        }
    }
}

} // namespace
