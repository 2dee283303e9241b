/*
 * Loads a language pack into side-by-side ascending arrays of numbers and texts and answers
 * lookups from them. Load parses each "number, tab, text" line, unescapes the text and converts it
 * to the 8-bit code page. It collects the texts in an ordered map, which catches duplicates and
 * yields ascending numbers. Numbers below kIndexed also get a direct slot in m_places; GetString
 * uses the slot when the number falls within it and a binary search otherwise.
 */
#include "LanguagePack.h"

#include "CodePage.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <string_view>
#include <utility>

namespace {
std::string unescape(const std::string &in)
{
    std::string out;
    out.reserve(in.size());
    for (size_t i = 0; i < in.size(); ++i) {
        // A backslash before any other character yields that character, so a doubled backslash
        // gives one; a lone backslash at the end stays.
        if (in[i] == '\\' && i + 1 < in.size()) {
            const char n = in[++i];
            if (n == 'n')
                out += '\n';
            else if (n == 't')
                out += '\t';
            else
                out += n;
        } else {
            out += in[i];
        }
    }
    return out;
}
} // namespace

bool CLanguagePack::Load(const std::filesystem::path &file)
{
    std::ifstream in(file, std::ios::binary);
    // A file that cannot be opened leaves the previous texts and problems untouched.
    if (!in)
        return false;
    m_problems.clear();
    std::map<int, std::string> strings;
    std::string line;
    int lineNumber = 0;
    while (std::getline(in, line)) {
        ++lineNumber;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (lineNumber == 1 && line.compare(0, 3, "\xEF\xBB\xBF") == 0)
            line.erase(0, 3);
        if (line.empty() || line[0] == '#')
            continue;
        const size_t tab = line.find('\t');
        int id = 0;
        // At most nine digits keep id below INT_MAX, so the sum cannot overflow.
        bool ok = tab != std::string::npos && tab > 0 && tab <= 9;
        for (size_t i = 0; ok && i < tab; ++i) {
            if (line[i] < '0' || line[i] > '9')
                ok = false;
            else
                id = id * 10 + (line[i] - '0');
        }
        // A bad number or a repeated one is reported as "file:line" and skipped, so the first text
        // for a number is kept.
        if (!ok || strings.count(id)) {
            m_problems.push_back(file.filename().string() + ":" + std::to_string(lineNumber));
            continue;
        }
        strings[id] = codepage::utf8ToAnsi(unescape(line.substr(tab + 1)));
    }
    m_ids.clear();
    m_texts.clear();
    m_places.clear();
    m_ids.reserve(strings.size());
    m_texts.reserve(strings.size());
    for (auto &[id, text] : strings) {
        // A slot holds one plus the text's position in 16 bits, with 0 meaning none; after 65535
        // texts the rest get no slot. Because ids ascend, every later id is at least
        // m_places.size(), so GetString finds it by binary search.
        if (id < kIndexed && m_texts.size() < UINT16_MAX) {
            if (m_places.size() <= static_cast<size_t>(id))
                m_places.resize(static_cast<size_t>(id) + 1, 0);
            m_places[static_cast<size_t>(id)] = static_cast<uint16_t>(m_texts.size() + 1);
        }
        m_ids.push_back(id);
        m_texts.push_back(std::move(text));
    }
    return true;
}

bool CLanguagePack::LoadFromFolder(const std::filesystem::path &folder, const std::string &language)
{
    return Load(folder / (language + ".txt"));
}

std::string CLanguagePack::Code(const std::string &language)
{
    static constexpr std::pair<std::string_view, std::string_view> kCodes[]
        = {{"English", "en"}, {"German", "de"}, {"Italian", "it"}};
    for (const auto &[name, code] : kCodes) {
        if (language == name)
            return std::string(code);
    }
    return {};
}

const std::string &CLanguagePack::GetString(int id) const
{
    static const std::string kNone;
    if (id >= 0 && static_cast<size_t>(id) < m_places.size()) {
        const uint16_t place = m_places[static_cast<size_t>(id)];
        return place == 0 ? kNone : m_texts[place - 1u];
    }
    const auto it = std::lower_bound(m_ids.begin(), m_ids.end(), id);
    return it == m_ids.end() || *it != id ? kNone
                                          : m_texts[static_cast<size_t>(it - m_ids.begin())];
}

bool CLanguagePack::Contains(int id) const
{
    return std::binary_search(m_ids.begin(), m_ids.end(), id);
}

CLanguagePack &CLanguagePack::Current()
{
    static CLanguagePack pack;
    return pack;
}

const std::string &LoadString(int id)
{
    return CLanguagePack::Current().GetString(id);
}
