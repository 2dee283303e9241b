#pragma once

#include <cstdint>
#include <filesystem>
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

    // String `id`, or an empty text when the pack lacks it. The reference
    // stays valid until the pack is loaded again; listings of long programs
    // ask for thousands of labels and need not copy each one.
    const std::string &GetString(int id) const;
    bool Contains(int id) const;
    size_t Size() const { return m_ids.size(); }
    // The numbers the pack holds, in ascending order.
    const std::vector<int> &Numbers() const { return m_ids; }

    // Lines that could not be read (for the pack's own tests).
    const std::vector<std::string> &Problems() const { return m_problems; }

    // The pack in use by the whole program.
    static CLanguagePack &Current();

    // The two-letter code of a language of the program ("English": "en",
    // "German": "de", "Italian": "it"); empty for any other name.
    static std::string Code(const std::string &language);

private:
    // Ascending numbers and their texts side by side, and for the numbers
    // the program uses (below kIndexed) the place of each text, one plus its
    // position: a listing of a long program looks up thousands of labels.
    static constexpr int kIndexed = 100000;
    std::vector<int> m_ids;
    std::vector<std::string> m_texts;
    std::vector<uint16_t> m_places;
    std::vector<std::string> m_problems;
};

// String `id` of the pack in use (valid until the pack is loaded again).
const std::string &LoadString(int id);
