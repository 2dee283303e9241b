/*
 * Loads a sectioned help source. Load reads the file and passes its text to Parse, which splits it
 * into named sections kept in a map that Find and Sections then read; every failure leaves a
 * reason in `error`.
 */
#include "HelpSource.h"

#include "FileIO.h"

#include <sstream>

bool CHelpSource::Load(const std::filesystem::path &file, std::string &error)
{
    std::string text;
    if (fileio::ReadFile(file.string(), text) != fileio::ReadStatus::Ok) {
        error = file.string() + ": cannot be read";
        return false;
    }
    if (!Parse(text, error)) {
        error = file.string() + ": " + error;
        return false;
    }
    return true;
}

bool CHelpSource::Parse(const std::string &text, std::string &error)
{
    // A second Parse starts from empty, so no section of an earlier text survives, even when this
    // one fails part way.
    m_sections.clear();
    std::istringstream in(text);
    std::string line;
    std::string *section = nullptr;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        // Drops the CR of a CRLF line end so headers are recognised and section text holds plain
        // '\n' ends.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // A header needs at least one character between the brackets and no '[', ']' or space
        // inside them: "[a]" opens a section, while "[]" and "[a b]" are read as text.
        if (line.size() > 2 && line.front() == '[' && line.back() == ']'
            && line.find_first_of("[] ", 1) == line.size() - 1) {
            const std::string name = line.substr(1, line.size() - 2);
            if (m_sections.count(name)) {
                error = "line " + std::to_string(number) + ": section [" + name + "] twice";
                return false;
            }
            // The pointer stays valid while later sections are added, because std::map never moves
            // its elements.
            section = &m_sections[name];
            continue;
        }
        // Comment lines exist only before the first section; after it, blank and '#' lines are
        // kept as section text.
        if (!section) {
            if (line.empty() || line.front() == '#')
                continue;
            error = "line " + std::to_string(number) + ": text before the first section";
            return false;
        }
        *section += line;
        *section += '\n';
    }
    // An empty or comment-only text yields no sections and still succeeds.
    return true;
}

const std::string *CHelpSource::Find(const std::string &name) const
{
    const auto it = m_sections.find(name);
    return it == m_sections.end() ? nullptr : &it->second;
}
