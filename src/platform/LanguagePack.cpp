#include "LanguagePack.h"

#include "CodePage.h"

#include <fstream>

namespace {
std::string unescape(const std::string &in)
{
    std::string out;
    out.reserve(in.size());
    for (size_t i = 0; i < in.size(); ++i) {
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
    if (!in)
        return false;
    m_strings.clear();
    m_problems.clear();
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
        bool ok = tab != std::string::npos && tab > 0 && tab <= 9;
        for (size_t i = 0; ok && i < tab; ++i) {
            if (line[i] < '0' || line[i] > '9')
                ok = false;
            else
                id = id * 10 + (line[i] - '0');
        }
        if (!ok || m_strings.count(id)) {
            m_problems.push_back(file.filename().string() + ":" + std::to_string(lineNumber));
            continue;
        }
        m_strings[id] = codepage::utf8ToAnsi(unescape(line.substr(tab + 1)));
    }
    return true;
}

bool CLanguagePack::LoadFromFolder(const std::filesystem::path &folder, const std::string &language)
{
    return Load(folder / (language + ".txt"));
}

std::string CLanguagePack::GetString(int id) const
{
    const auto it = m_strings.find(id);
    return it == m_strings.end() ? std::string() : it->second;
}

std::vector<int> CLanguagePack::Numbers() const
{
    std::vector<int> numbers;
    numbers.reserve(m_strings.size());
    for (const auto &entry : m_strings)
        numbers.push_back(entry.first);
    return numbers;
}

CLanguagePack &CLanguagePack::Current()
{
    static CLanguagePack pack;
    return pack;
}

std::string LoadString(int id)
{
    return CLanguagePack::Current().GetString(id);
}
