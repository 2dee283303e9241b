#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

// The texts of one language, referred to by number as the program always has.
//
// A pack is a UTF-8 text file "<Language>.txt" in the Languages folder; each
// line is a number, a tab and the text, with \n, \t and \\ as escapes. Lines
// starting with '#' and blank lines are comments. Texts are handed out in the
// program's 8-bit code page.
class CLanguagePack
{
public:
    // Replaces the texts with those of the file; false when it cannot be read.
    bool Load(const std::filesystem::path &file);
    bool LoadFromFolder(const std::filesystem::path &folder, const std::string &language);

    // String `id`, or an empty text when the pack lacks it.
    std::string GetString(int id) const;
    bool Contains(int id) const { return m_strings.count(id) != 0; }
    size_t Size() const { return m_strings.size(); }
    // The numbers the pack holds, in ascending order.
    std::vector<int> Numbers() const;

    // Lines that could not be read (for the pack's own tests).
    const std::vector<std::string> &Problems() const { return m_problems; }

    // The pack in use by the whole program.
    static CLanguagePack &Current();

private:
    std::map<int, std::string> m_strings;
    std::vector<std::string> m_problems;
};

// String `id` of the pack in use.
std::string LoadString(int id);
