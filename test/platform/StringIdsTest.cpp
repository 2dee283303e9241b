// Walks the header of named string numbers against every language pack:
// each name stands for one number, each number has its English text, and
// no pack holds a number the code cannot name.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>

namespace {

// One numbered line of a language pack: its line in the file, counted from 1 for the messages, and
// the text after the first tab.
struct PackText
{
    int line;
    std::string text;
};

// Collects every named constant of the header, keyed by its number. A name seen twice, or a number
// two names share, is added to problems and reading goes on, with the first name keeping the
// number.
std::map<int, std::string> headerIds(std::vector<std::string> &problems)
{
    std::ifstream in(TESSEL_STRING_IDS_HEADER);
    const std::regex constant(R"(^\s*inline constexpr int (IDS_\w+)\s*=\s*(\d+);)");
    std::map<int, std::string> ids;
    std::set<std::string> names;
    std::string line;
    while (std::getline(in, line)) {
        std::smatch m;
        if (!std::regex_search(line, m, constant))
            continue;
        const std::string name = m[1];
        const int number = std::stoi(m[2]);
        if (!names.insert(name).second)
            problems.push_back(name + " is defined twice");
        if (!ids.emplace(number, name).second)
            problems.push_back(name + " repeats the number " + std::to_string(number) + " of "
                               + ids[number]);
    }
    return ids;
}

std::map<int, PackText> readPack(const std::filesystem::path &path,
                                 std::vector<std::string> &problems)
{
    std::ifstream in(path);
    std::map<int, PackText> texts;
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
        // Only lines that begin with a digit hold a number, so blank lines and any other line are
        // passed over.
        if (line.empty() || line[0] < '0' || line[0] > '9')
            continue;
        const size_t tab = line.find('\t');
        const int number = std::stoi(line.substr(0, tab));
        // A number with no tab after it gets empty text instead of being skipped.
        const std::string text = tab == std::string::npos ? "" : line.substr(tab + 1);
        // On a repeat the first line's text stays in the map, and the later line is reported.
        if (!texts.emplace(number, PackText{n, text}).second)
            problems.push_back(path.filename().string() + ":" + std::to_string(n) + " repeats "
                               + std::to_string(number));
    }
    return texts;
}

TEST(StringIds, EveryNameHasItsOwnNumberAndAnEnglishText)
{
    std::vector<std::string> problems;
    const std::map<int, std::string> ids = headerIds(problems);
    // Without this floor, a header that could not be read would give an empty map, and the English
    // check below would find nothing to miss.
    ASSERT_GT(ids.size(), 200u);
    const auto english
        = readPack(std::filesystem::path(TESSEL_LANGUAGES_DIR) / "English.txt", problems);
    for (const auto &[number, name] : ids) {
        if (!english.count(number))
            problems.push_back(name + " (" + std::to_string(number) + ") has no English text");
    }
    // Comparing with an empty list makes a failure print every collected problem at once.
    EXPECT_EQ(problems, std::vector<std::string>{});
}

TEST(StringIds, EveryPackHoldsOnlyNamedNumbers)
{
    std::vector<std::string> problems;
    const std::map<int, std::string> ids = headerIds(problems);
    const std::filesystem::path folder(TESSEL_LANGUAGES_DIR);
    int packs = 0;
    for (const auto &entry : std::filesystem::directory_iterator(folder)) {
        const std::string file = entry.path().filename().string();
        // The test-type lists are keyword tables, not numbered texts.
        if (entry.path().extension() != ".txt" || file.rfind("TestTypes_", 0) == 0)
            continue;
        ++packs;
        for (const auto &[number, text] : readPack(entry.path(), problems)) {
            const std::string where = file + ":" + std::to_string(text.line) + " ";
            if (!ids.count(number))
                problems.push_back(where + std::to_string(number) + " has no name in StringIds.h");
        }
    }
    // At least three packs must be read, so a wrong folder cannot pass with nothing checked.
    EXPECT_GE(packs, 3);
    EXPECT_EQ(problems, std::vector<std::string>{});
}

} // namespace
