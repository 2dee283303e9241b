/*
 * Keeps a settings file as its list of lines, plus the line end found on its first line and
 * whether the last line ended with one, so Text rebuilds an unedited file byte for byte. Each
 * lookup scans the lines, and sectionOf and entryOf recognise headers and entries. WriteString
 * edits, inserts or appends a single line. The profile functions load, act and, for writes, save
 * in one call.
 */
#include "IniFile.h"

#include "FileIO.h"

#include <cctype>
#include <climits>
#include <string_view>

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

std::string_view trim(std::string_view s)
{
    while (!s.empty() && isBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && (isBlank(s.back()) || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// Compares byte by byte after tolower, cast through unsigned char so bytes above 127 stay in
// range.
bool sameName(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i]))
            != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

bool isQuote(char c)
{
    return c == '"' || c == '\'';
}

// The section name of a "[name]" line.
bool sectionOf(std::string_view line, std::string_view &name)
{
    if (line.substr(0, 3) == "\xEF\xBB\xBF")
        line.remove_prefix(3);
    line = trim(line);
    if (line.empty() || line.front() != '[')
        return false;
    // Text after the first ']' is ignored: "[ Main ] x" names "Main".
    const size_t close = line.find(']');
    if (close == std::string_view::npos)
        return false;
    name = trim(line.substr(1, close - 1));
    return true;
}

// The key and value of an entry line; comments and blank lines have none.
bool entryOf(std::string_view line, std::string_view &key, std::string_view &value)
{
    line = trim(line);
    if (line.empty() || line.front() == ';')
        return false;
    const size_t eq = line.find('=');
    // A line without '=' counts as a key with an empty value, so it can still be found and
    // replaced.
    if (eq == std::string_view::npos) {
        key = line;
        value = {};
        return true;
    }
    key = trim(line.substr(0, eq));
    value = trim(line.substr(eq + 1));
    // Only a matching pair is removed: 'x' gives x, while a lone leading quote stays as written.
    if (value.size() >= 2 && isQuote(value.front()) && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    return true;
}

bool holdsLineEnd(const std::string &s)
{
    return s.find_first_of("\r\n") != std::string::npos;
}

} // namespace

bool CIniFile::Load(const std::string &path)
{
    std::string content;
    const fileio::ReadStatus status = fileio::ReadFile(path, content);
    m_lines.clear();
    m_eol = "\n";
    m_bFinalEol = true;
    // A missing file loads as empty; only a read error fails, and it leaves no lines.
    if (status == fileio::ReadStatus::Error)
        return false;
    if (content.empty())
        return true;
    m_bFinalEol = content.back() == '\n';
    // The line end comes from the first line alone: "a\r\nb" gives lines "a" and "b", m_eol "\r\n"
    // and no final line end, so Text rebuilds it exactly.
    const size_t firstLf = content.find('\n');
    if (firstLf != std::string::npos && firstLf > 0 && content[firstLf - 1] == '\r')
        m_eol = "\r\n";
    size_t start = 0;
    // Splitting stops at the end of the text, so a final '\n' makes no empty last line.
    while (start < content.size()) {
        size_t end = content.find('\n', start);
        if (end == std::string::npos)
            end = content.size();
        std::string line = content.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        m_lines.push_back(std::move(line));
        start = end + 1;
    }
    return true;
}

std::string CIniFile::Text() const
{
    std::string out;
    for (size_t i = 0; i < m_lines.size(); ++i) {
        out += m_lines[i];
        if (i + 1 < m_lines.size() || m_bFinalEol)
            out += m_eol;
    }
    return out;
}

bool CIniFile::Save(const std::string &path) const
{
    return fileio::WriteFileAtomically(path, Text());
}

bool CIniFile::findValue(const std::string &section,
                         const std::string &key,
                         std::string &value) const
{
    bool inSection = false;
    for (const std::string &line : m_lines) {
        std::string_view name;
        if (sectionOf(line, name)) {
            // Only the first section with the name is searched; reaching any later header ends the
            // lookup.
            if (inSection)
                return false;
            inSection = sameName(name, trim(section));
            continue;
        }
        std::string_view k, v;
        if (inSection && entryOf(line, k, v) && sameName(k, trim(key))) {
            value = std::string(v);
            return true;
        }
    }
    return false;
}

std::string CIniFile::GetString(const std::string &section,
                                const std::string &key,
                                const std::string &defaultValue,
                                size_t size) const
{
    std::string value;
    if (!findValue(section, key, value))
        value = defaultValue;
    // Sizes 0 and 1 both leave no room; with size 4, "hello" becomes "hel".
    const size_t room = size > 0 ? size - 1 : 0;
    if (value.size() > room)
        value.resize(room);
    return value;
}

int CIniFile::GetInt(const std::string &section, const std::string &key, int defaultValue) const
{
    std::string value;
    if (!findValue(section, key, value))
        return defaultValue;
    size_t i = 0;
    bool negative = false;
    if (i < value.size() && (value[i] == '+' || value[i] == '-'))
        negative = value[i++] == '-';
    // n is held at INT_MAX + 1 so it cannot overflow, and that bound negated is INT_MIN:
    // "-2147483649" gives -2147483648, "99999999999" gives INT_MAX, "12ab" gives 12 and "abc"
    // gives 0.
    long long n = 0;
    for (; i < value.size() && std::isdigit(static_cast<unsigned char>(value[i])); ++i) {
        n = n * 10 + (value[i] - '0');
        if (n > static_cast<long long>(INT_MAX) + 1)
            n = static_cast<long long>(INT_MAX) + 1;
    }
    if (negative)
        n = -n;
    if (n > INT_MAX)
        n = INT_MAX;
    return static_cast<int>(n);
}

bool CIniFile::WriteString(const std::string &section,
                           const std::string &key,
                           const std::string &value)
{
    const std::string_view sectionName = trim(section);
    const std::string_view keyName = trim(key);
    // A line end would split the line, ']' would end the header early, '=' would end the key
    // early, and a key starting with ';' or '[' would read back as a comment or a header.
    if (holdsLineEnd(section) || holdsLineEnd(key) || holdsLineEnd(value) || sectionName.empty()
        || keyName.empty() || sectionName.find(']') != std::string_view::npos
        || keyName.find('=') != std::string_view::npos || keyName.front() == ';'
        || keyName.front() == '[')
        return false;

    std::string stored = value;
    // " a" is stored as " a" inside double quotes, and 'x' as 'x' inside double quotes, so reading
    // strips exactly the quotes added here.
    if (!value.empty()
        && (isBlank(value.front()) || isBlank(value.back())
            || (value.size() >= 2 && isQuote(value.front()) && value.back() == value.front())))
        stored = "\"" + value + "\"";

    size_t header = m_lines.size();
    for (size_t i = 0; i < m_lines.size(); ++i) {
        std::string_view name;
        if (sectionOf(m_lines[i], name) && sameName(name, sectionName)) {
            header = i;
            break;
        }
    }
    if (header == m_lines.size()) {
        // A new section gets a blank line before it unless the file is empty or already ends with
        // a blank line.
        if (!m_lines.empty() && !trim(m_lines.back()).empty())
            m_lines.emplace_back();
        m_lines.push_back("[" + std::string(sectionName) + "]");
        m_lines.push_back(std::string(keyName) + "=" + stored);
        m_bFinalEol = true;
        return true;
    }
    size_t lastEntry = header;
    for (size_t i = header + 1; i < m_lines.size(); ++i) {
        std::string_view name;
        if (sectionOf(m_lines[i], name))
            break;
        std::string_view k, v;
        if (entryOf(m_lines[i], k, v) && sameName(k, keyName)) {
            // The key keeps the spelling the file gave it; only the text after '=' changes.
            m_lines[i] = std::string(k) + "=" + stored;
            return true;
        }
        // Blank lines do not move lastEntry, so a new key goes after the section's last non-blank
        // line, and blank lines before the next header stay there.
        if (!trim(m_lines[i]).empty())
            lastEntry = i;
    }
    m_lines.insert(m_lines.begin() + static_cast<std::ptrdiff_t>(lastEntry + 1),
                   std::string(keyName) + "=" + stored);
    // When the inserted line is now the last one, m_bFinalEol is set so that Text ends it with a
    // line end.
    if (lastEntry + 1 == m_lines.size() - 1)
        m_bFinalEol = true;
    return true;
}

namespace profile {

std::string GetString(const std::string &path,
                      const std::string &section,
                      const std::string &key,
                      const std::string &defaultValue,
                      size_t size)
{
    // Load's result is not checked: a file that cannot be read loads no lines, so the default
    // comes back.
    CIniFile file;
    file.Load(path);
    return file.GetString(section, key, defaultValue, size);
}

int GetInt(const std::string &path,
           const std::string &section,
           const std::string &key,
           int defaultValue)
{
    CIniFile file;
    file.Load(path);
    return file.GetInt(section, key, defaultValue);
}

bool WriteString(const std::string &path,
                 const std::string &section,
                 const std::string &key,
                 const std::string &value)
{
    CIniFile file;
    // A file that exists but cannot be read must not be replaced by a new one.
    if (path.empty() || !file.Load(path))
        return false;
    if (!file.WriteString(section, key, value))
        return false;
    return file.Save(path);
}

} // namespace profile
