#pragma once

#include <filesystem>
#include <map>
#include <string>

// A help source made of named sections: a line "[NAME]" opens a section,
// whose text runs to the next such line; lines before the first section
// that are blank or start with '#' are comments.
class CHelpSource
{
public:
    // False with the reason in `error` for a file that cannot be read, text
    // before the first section or a section named twice.
    bool Load(const std::filesystem::path &file, std::string &error);
    bool Parse(const std::string &text, std::string &error);

    // The text of section `name`, or null.
    const std::string *Find(const std::string &name) const;
    const std::map<std::string, std::string> &Sections() const { return m_sections; }

private:
    std::map<std::string, std::string> m_sections;
};
