#include "ProgramLayout.h"

#include <algorithm>
#include <string>

namespace {

using Section = CProgramLayout::Section;
using Line = CProgramLayout::Line;

// The headers after "[Definition]", in the one order they are read in: a
// header out of it is not recognised where it stands.
struct Header
{
    const char *name;
    Section section;
};
const Header kOrder[] = {{"[Part]", Section::Part},
                         {"[Fixture]", Section::Fixture},
                         {"[Schematic]", Section::Schematic},
                         {"[Header]", Section::Header},
                         {"[Bins]", Section::Bins},
                         {"[Listing]", Section::Listing},
                         {"[Audit]", Section::Audit},
                         {"[Diagnostic]", Section::Diagnostic},
                         {"[Custom Text]", Section::CustomText},
                         {"[External Source]", Section::ExternalSource}};

bool contains(const std::string &line, const char *word)
{
    return line.find(word) != std::string::npos;
}

} // namespace

CProgramLayout::CProgramLayout(const CStringArray &lines)
    : m_lines(lines.size(), Line::Unread)
    , m_textLengths(lines.size(), 0)
{
    size_t pos = size_t(std::find(lines.begin(), lines.end(), "[Definition]") - lines.begin());
    if (pos < lines.size())
        pos = readUntil(lines, Section::Definition, pos, "[Part]", Line::Definition);
    for (const Header &header : kOrder) {
        if (pos >= lines.size())
            break;
        if (lines[pos] != header.name)
            continue;
        switch (header.section) {
        case Section::Part:
            pos = readOneLine(lines, header.section, pos, "[Fixture]", Line::PartName);
            break;
        case Section::Fixture:
            pos = readOneLine(lines, header.section, pos, "[Schematic]", Line::FixtureLine);
            break;
        case Section::Schematic:
            pos = readUntil(lines, header.section, pos, "[Header]", Line::SchematicLine);
            break;
        case Section::Header:
            pos = readHeader(lines, pos);
            break;
        case Section::Bins:
            pos = readUntil(lines, header.section, pos, "[Listing]", Line::Passed);
            break;
        case Section::Listing:
        case Section::Diagnostic:
            pos = readSteps(lines, header.section, pos, pos + 1);
            break;
        case Section::Audit:
            pos = readAudit(lines, pos);
            break;
        case Section::CustomText:
            pos = readCustomText(lines, pos);
            break;
        case Section::ExternalSource:
            pos = readSources(lines, pos);
            break;
        case Section::Definition: // read before the others
            break;
        }
    }

    for (size_t i = 0; i < lines.size(); ++i) {
        switch (m_lines[i]) {
        case Line::PartName:
        case Line::FixtureLine:
        case Line::CustomText:
            m_textLengths[i] = lines[i].size();
            break;
        case Line::Source:
            // The name is the first field; the type, the values, the drive
            // and its number follow it.
            m_textLengths[i] = std::min(lines[i].find(','), lines[i].size());
            break;
        default:
            break;
        }
    }
}

size_t CProgramLayout::addSection(Section section, size_t header, size_t end)
{
    m_lines[header] = Line::SectionHeader;
    for (size_t i = header + 1; i < end; ++i) {
        if (m_lines[i] == Line::Unread)
            m_lines[i] = Line::Passed;
    }
    m_sections.push_back({section, header, end});
    return end;
}

size_t CProgramLayout::readUntil(
    const CStringArray &lines, Section section, size_t header, const char *next, Line content)
{
    size_t i = header + 1;
    for (; i < lines.size() && lines[i] != next; ++i) {
        if (!lines[i].empty())
            m_lines[i] = content;
    }
    return addSection(section, header, i);
}

size_t CProgramLayout::readOneLine(
    const CStringArray &lines, Section section, size_t header, const char *next, Line content)
{
    // Where the section holds more lines than its one, none of them is its
    // line and the reader refuses the section. So a header spoilt on its way
    // does not make the lines after it, up to the next one, pass for the
    // text this section holds.
    const size_t end = readUntil(lines, section, header, next, content);
    const auto first = m_lines.begin() + static_cast<long>(header) + 1;
    const auto last = m_lines.begin() + static_cast<long>(end);
    if (std::count(first, last, content) > 1)
        std::replace(first, last, content, Line::Surplus);
    return end;
}

size_t CProgramLayout::readHeader(const CStringArray &lines, size_t header)
{
    size_t i = header + 1;
    bool first = true;
    for (; i < lines.size() && lines[i] != "[Bins]"; ++i) {
        if (lines[i].empty())
            continue;
        m_lines[i] = first ? Line::HeaderOptions : Line::SecondHeader;
        first = false;
    }
    return addSection(Section::Header, header, i);
}

size_t CProgramLayout::readSteps(const CStringArray &lines,
                                 Section section,
                                 size_t header,
                                 size_t from)
{
    // A line holding a bracket ends the steps and is left for the next
    // header; no step's line holds one.
    size_t i = std::min(from, lines.size());
    for (; i < lines.size() && lines[i].find_first_of("[]") == std::string::npos; ++i) {
        if (!lines[i].empty())
            m_lines[i] = Line::Step;
    }
    return addSection(section, header, i);
}

size_t CProgramLayout::readAudit(const CStringArray &lines, size_t header)
{
    // The audit parameter line stands two after the header, the steps from
    // four after it. A program that ends before the parameter line was cut
    // short, and nothing after it is read.
    if (header + 2 >= lines.size())
        return addSection(Section::Audit, header, lines.size());
    m_lines[header + 2] = Line::AuditParameter;
    return readSteps(lines, Section::Audit, header, header + 4);
}

size_t CProgramLayout::readCustomText(const CStringArray &lines, size_t header)
{
    // Every second line from two after the header, until one says whether the
    // text is printed; the text begins two lines after that one and an empty
    // line ends it. No header ends it: a line of text may look like one.
    size_t i = header + 2;
    for (; i < lines.size(); i += 2) {
        if (contains(lines[i], "TRUE") || contains(lines[i], "FALSE")) {
            m_lines[i] = Line::CustomTextFlag;
            i += 2;
            break;
        }
    }
    for (; i < lines.size(); ++i) {
        if (lines[i].empty()) {
            ++i;
            break;
        }
        m_lines[i] = Line::CustomText;
    }
    return addSection(Section::CustomText, header, std::min(i, lines.size()));
}

size_t CProgramLayout::readSources(const CStringArray &lines, size_t header)
{
    for (size_t i = header + 1; i < lines.size(); ++i) {
        if (!lines[i].empty())
            m_lines[i] = Line::Source;
    }
    return addSection(Section::ExternalSource, header, lines.size());
}
