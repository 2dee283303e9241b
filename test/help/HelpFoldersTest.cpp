// The help folders as the build makes them beside the program.
#include "HelpPages.h"
#include "KeywordTable.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace {
// The root of the built help, given by the build as TESSEL_HELP_BUILD_DIR; each language is a
// folder under it.
const fs::path kHelp = TESSEL_HELP_BUILD_DIR;
// Maps each folder name to the code its pages must carry in the html lang attribute; the map keeps
// the languages in name order.
const std::map<std::string, std::string> kLanguages
    = {{"English", "en"}, {"German", "de"}, {"Italian", "it"}};

// Reads the whole file in binary so that line ends are not translated; a file that cannot be
// opened gives empty text.
std::string read(const fs::path &file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Gives the names of every entry in the language folder, sorted by the set; a missing folder makes
// directory_iterator throw, which fails the test.
std::set<std::string> pagesOf(const std::string &language)
{
    std::set<std::string> pages;
    for (const auto &entry : fs::directory_iterator(kHelp / language))
        pages.insert(entry.path().filename().string());
    return pages;
}

// Every page of every language: (language, page name, text).
struct Page
{
    std::string language;
    std::string name;
    std::string text;
};
const std::vector<Page> &allPages()
{
    // Read once, on first use, and shared by all the tests below.
    static const std::vector<Page> pages = [] {
        std::vector<Page> all;
        for (const auto &[language, code] : kLanguages) {
            for (const std::string &name : pagesOf(language))
                all.push_back({language, name, read(kHelp / language / name)});
        }
        return all;
    }();
    return pages;
}

std::set<std::string> idsIn(const std::string &text)
{
    // Captures each id attribute's value; the \b keeps names that end in id, such as grid, from
    // matching. An empty id is collected too.
    static const std::regex id(R"re(\bid="([^"]*)")re");
    std::set<std::string> ids;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), id); it != std::sregex_iterator();
         ++it)
        ids.insert((*it)[1]);
    return ids;
}

// Checks only the shape of UTF-8: a lead byte's top bits fix the sequence length and each
// following byte must be 10xxxxxx. For example, in C3 A9, C3 >> 5 is 6, so the length is 2, and A9
// >> 6 is 2, so it passes; a lone 0x80 gets no length and fails.
bool validUtf8(const std::string &text)
{
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        const size_t length = c < 0x80         ? 1
                              : (c >> 5) == 6  ? 2
                              : (c >> 4) == 14 ? 3
                              : (c >> 3) == 30 ? 4
                                               : 0;
        // A sequence cut off by the end of the text fails too.
        if (length == 0 || i + length > text.size())
            return false;
        for (size_t k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) >> 6) != 2)
                return false;
        }
        i += length;
    }
    return true;
}
} // namespace

TEST(HelpFolders, EveryLanguageHasTheSamePagesAndAPagePerKeyword)
{
    // English is the reference, and every other folder must hold exactly its pages.
    const std::set<std::string> english = pagesOf("English");
    for (const auto &[language, code] : kLanguages) {
        const std::set<std::string> pages = pagesOf(language);
        EXPECT_EQ(pages, english) << language;
        for (const KeywordRow &row : CKeywordTable::kRows) {
            EXPECT_TRUE(pages.count(CHelpPages::StepPage(row.keyword)))
                << language << " " << row.keyword;
        }
        for (const std::string_view page : CHelpPages::kJobPages) {
            EXPECT_TRUE(pages.count(std::string(page))) << language << " " << page;
        }
    }
    // With every step page and job page present, this count leaves no room for other pages and
    // requires all of those names to be distinct.
    EXPECT_EQ(english.size(), CKeywordTable::kRows.size() + CHelpPages::kJobPages.size());
}

// Links name a page of the same folder and, after '#', an id on it; nothing
// is loaded from elsewhere and no placeholder is left unfilled.
TEST(HelpFolders, EveryLinkResolvesAndNothingComesFromOutside)
{
    static const std::regex href(R"re(href="([^"]*)")re");
    for (const Page &page : allPages()) {
        const std::string where = page.language + "/" + page.name;
        for (auto it = std::sregex_iterator(page.text.begin(), page.text.end(), href);
             it != std::sregex_iterator();
             ++it) {
            const std::string link = (*it)[1];
            const size_t hash = link.find('#');
            // The text before '#' is the file and the text after it is the id; a link with no file
            // part points into the page itself.
            const std::string file = link.substr(0, hash);
            const std::string anchor = hash == std::string::npos ? "" : link.substr(hash + 1);
            const fs::path target = kHelp / page.language / (file.empty() ? page.name : file);
            // A ':', '/' or '\' in the file part would leave the folder or name a scheme, so the
            // link is reported without looking further.
            if (file.find_first_of(":/\\") != std::string::npos || !fs::exists(target)) {
                ADD_FAILURE() << where << ": " << link;
                continue;
            }
            if (!anchor.empty()) {
                EXPECT_TRUE(idsIn(read(target)).count(anchor)) << where << ": " << link;
            }
        }
        // Each of these strings would load or link content from outside the folder.
        for (const char *outside : {"://", "src=", "<link", "<script", "@import", "url("}) {
            EXPECT_EQ(page.text.find(outside), std::string::npos) << where << ": " << outside;
        }
        // Double braces would be a template placeholder that the build did not fill.
        EXPECT_EQ(page.text.find("{{"), std::string::npos) << where;
        EXPECT_EQ(page.text.find("}}"), std::string::npos) << where;
    }
}

TEST(HelpFolders, PagesAreUtf8HtmlInTheirLanguage)
{
    for (const Page &page : allPages()) {
        const std::string where = page.language + "/" + page.name;
        // rfind from position 0 tests only for this prefix, so the file must open with the doctype
        // and the html tag carrying the language's code.
        EXPECT_EQ(page.text.rfind(
                      "<!DOCTYPE html>\n<html lang=\"" + kLanguages.at(page.language) + "\">", 0),
                  0u)
            << where;
        EXPECT_NE(page.text.find("<meta charset=\"utf-8\">"), std::string::npos) << where;
        EXPECT_NE(page.text.find("<title>"), std::string::npos) << where;
        EXPECT_TRUE(validUtf8(page.text)) << where;
        EXPECT_NE(page.text.find("</html>"), std::string::npos) << where;
    }
}

// The page on using Tessel by keyboard stands in the contents, and the index
// leads to it and to a program the instrument did not confirm, in every
// language.
TEST(HelpFolders, TheKeyboardPageIsInTheContentsAndTheIndex)
{
    const std::string keyboard(CHelpPages::kKeyboard);
    for (const auto &[language, code] : kLanguages) {
        const std::string index = read(kHelp / language / "index.html");
        // index.html must link to the keyboard page, and that page must carry each id listed
        // below.
        EXPECT_NE(index.find("href=\"" + keyboard + "\""), std::string::npos) << language;
        const std::set<std::string> ids = idsIn(read(kHelp / language / keyboard));
        for (const char *id : {"menus",
                               "access-keys",
                               "ok-cancel",
                               "tab",
                               "radio",
                               "listing",
                               "test-types",
                               "schematic",
                               "help"})
            EXPECT_TRUE(ids.count(id)) << language << ": " << id;
        // terms.html must link to two sections of the keyboard page and to the unconfirmed section
        // of send-program.html.
        const std::string terms = read(kHelp / language / "terms.html");
        for (const std::string &target : {"href=\"" + keyboard + "#menus\"",
                                          "href=\"" + keyboard + "#access-keys\"",
                                          std::string("href=\"send-program.html#unconfirmed\"")})
            EXPECT_NE(terms.find(target), std::string::npos) << language << ": " << target;
    }
}

// Italian puts the article before a percentage that follows a preposition
// ("del 5 %", "tra lo 0 %"), on every page; the parameter windows' page,
// which works its conversions through with percentages, shows that it does.
TEST(HelpFolders, ItalianPercentagesTakeTheirArticle)
{
    // Tags are stripped first, so that markup between a preposition and its number cannot hide a
    // match.
    static const std::regex tag(R"(<[^>]*>)");
    // A listed preposition followed directly by a number and % fails, e.g. "di 5 %"; "del 5 %"
    // passes, because del is not in the list.
    static const std::regex bare(R"(\b(di|a|da|in|su|con|tra|fra|per)\s+-?[0-9][0-9.,]*\s*%)");
    static const std::regex articled(
        R"((\bdel|\bdell'|\bdello|\bil|\blo|\bl')\s*-?[0-9][0-9.,]*\s*%)");
    for (const Page &page : allPages()) {
        if (page.language != "Italian")
            continue;
        const std::string text = std::regex_replace(page.text, tag, std::string());
        std::smatch found;
        EXPECT_FALSE(std::regex_search(text, found, bare)) << page.name << ": " << found.str();
    }
    const std::string windows = std::regex_replace(
        read(kHelp / "Italian" / "parameter-windows.html"), tag, std::string());
    // Counts articled percentages such as "del 5 %" or "lo 0 %" on the parameter windows page; at
    // least ten are required.
    const auto count = std::distance(std::sregex_iterator(windows.begin(), windows.end(), articled),
                                     std::sregex_iterator());
    EXPECT_GE(count, 10);
}

// Every section on an answer that arrived damaged is in the index of terms,
// in every language.
TEST(HelpFolders, TheIndexLeadsToEveryDamagedAnswer)
{
    for (const auto &[language, code] : kLanguages) {
        const std::string terms = read(kHelp / language / "terms.html");
        int sections = 0;
        for (const std::string &name : pagesOf(language)) {
            for (const std::string &id : idsIn(read(kHelp / language / name))) {
                // Only sections whose id is damaged or answer-damaged count.
                if (id != "damaged" && id != "answer-damaged")
                    continue;
                ++sections;
                const std::string target = "href=\"" + name + "#" + id + "\"";
                EXPECT_NE(terms.find(target), std::string::npos) << language << ": " << target;
            }
        }
        // Each language must have at least seven such sections, so the check cannot pass on an
        // empty set.
        EXPECT_GE(sections, 7) << language;
    }
}
