#include "ProgramLayout.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace {

using Section = CProgramLayout::Section;
using Line = CProgramLayout::Line;

// The line each Section's header stands on, in the order of Section.
constexpr const char *kHeaders[] = {"[Definition]",
                                    "[Part]",
                                    "[Fixture]",
                                    "[Schematic]",
                                    "[Header]",
                                    "[Bins]",
                                    "[Listing]",
                                    "[Audit]",
                                    "[Diagnostic]",
                                    "[Custom Text]",
                                    "[External Source]"};
constexpr Section kLast = Section::ExternalSource;
static_assert(std::size(kHeaders) == static_cast<size_t>(kLast) + 1);

Section after(Section section)
{
    return static_cast<Section>(static_cast<int>(section) + 1);
}

bool contains(const std::string &line, const char *word)
{
    return line.find(word) != std::string::npos;
}

} // namespace

const char *CProgramLayout::HeaderOf(Section section)
{
    return kHeaders[static_cast<size_t>(section)];
}

bool CProgramLayout::IsHeader(std::string_view line)
{
    return std::find(std::begin(kHeaders), std::end(kHeaders), line) != std::end(kHeaders);
}

CProgramLayout::CProgramLayout(const CStringArray &lines)
    : m_lines(lines.size(), Line::Unread)
    , m_textLengths(lines.size(), 0)
{
    size_t pos = size_t(std::find(lines.begin(), lines.end(), HeaderOf(Section::Definition))
                        - lines.begin());
    if (pos < lines.size())
        pos = readUntil(lines, Section::Definition, pos, Line::Definition);
    for (int next = static_cast<int>(Section::Part); next <= static_cast<int>(kLast); ++next) {
        const auto section = static_cast<Section>(next);
        if (pos >= lines.size())
            break;
        if (lines[pos] != HeaderOf(section))
            continue;
        switch (section) {
        case Section::Part:
            pos = readOneLine(lines, section, pos, Line::PartName);
            break;
        case Section::Fixture:
            pos = readOneLine(lines, section, pos, Line::FixtureLine);
            break;
        case Section::Schematic:
            pos = readUntil(lines, section, pos, Line::SchematicLine);
            break;
        case Section::Header:
            pos = readHeader(lines, pos);
            break;
        case Section::Bins:
            pos = readUntil(lines, section, pos, Line::Passed);
            break;
        case Section::Listing:
        case Section::Diagnostic:
            pos = readSteps(lines, section, pos, pos + 1);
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
        // The name is a source's first field; the type, the values, the
        // drive and its number follow it. A schematic line the reader cannot
        // take is one it passes over, which only the reader of a connection
        // can tell.
        if (m_lines[i] == Line::Source)
            m_textLengths[i] = std::min(lines[i].find(','), lines[i].size());
        else if (!IsField(m_lines[i]))
            m_textLengths[i] = lines[i].size();
    }
}

bool CProgramLayout::IsField(Line what)
{
    switch (what) {
    case Line::SectionHeader:
    case Line::SchematicLine:
    case Line::HeaderOptions:
    case Line::SecondHeader:
    case Line::AuditParameter:
    case Line::Step:
    case Line::CustomTextFlag:
    case Line::Source:
        return true;
    case Line::Unread:
    case Line::Passed:
    case Line::Definition:
    case Line::PartName:
    case Line::FixtureLine:
    case Line::Surplus:
    case Line::CustomText:
        return false;
    }
    return false;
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

size_t CProgramLayout::readUntil(const CStringArray &lines,
                                 Section section,
                                 size_t header,
                                 Line content)
{
    const char *next = HeaderOf(after(section));
    size_t i = header + 1;
    for (; i < lines.size() && lines[i] != next; ++i) {
        if (!lines[i].empty())
            m_lines[i] = content;
    }
    return addSection(section, header, i);
}

size_t CProgramLayout::readOneLine(const CStringArray &lines,
                                   Section section,
                                   size_t header,
                                   Line content)
{
    // Where the section holds more lines than its one, the reader takes each
    // in turn and then refuses the section: none of them is its line.
    const size_t end = readUntil(lines, section, header, content);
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
    const char *next = HeaderOf(after(Section::Header));
    for (; i < lines.size() && lines[i] != next; ++i) {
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
