#pragma once

#include "StringArrays.h"

#include <cstddef>
#include <string_view>
#include <vector>

// How the program reader takes the lines of a program (each as
// CProgramLines::StripLine left it): the sections it reads, in
// the order it finds them, and what each line is to it. The reader reads
// the sections by this walk, the writer writes their headers from it, and
// the check of a fetched program's bytes judges each line by what it is
// here, so the three never disagree on which line is a header and which a
// text.
//
// The walk takes every step line as read: a step refused by its type ends
// the reading there (the reader stops), which changes nothing before it.
class CProgramLayout
{
public:
    // In the one order the reader reads them: a header out of it is not
    // recognised where it stands.
    enum class Section {
        Definition,
        Part,
        Fixture,
        Schematic,
        Header,
        Bins,
        Listing,
        Audit,
        Diagnostic,
        CustomText,
        ExternalSource
    };
    // What a line is to the reader.
    enum class Line {
        Unread,         // before "[Definition]", or after the last section read
        SectionHeader,  // the header a section's reading starts at
        Passed,         // in a section, and taken for nothing
        Definition,     // a line of "[Definition]" that is not empty
        PartName,       // the part name, alone in its section
        FixtureLine,    // the fixture line, alone in its section
        Surplus,        // a line of a section that holds more than its one line
        SchematicLine,  // a connection, if it reads
        HeaderOptions,  // the header option string
        SecondHeader,   // the second header line (the last one wins)
        AuditParameter, // the audit parameter line
        Step,           // a step's line
        CustomTextFlag, // "TRUE" or "FALSE": whether the custom text is printed
        CustomText,     // a line of custom text ("*" for an empty one)
        Source          // an external source's program line
    };
    struct Span
    {
        Section section;
        size_t header; // the line of the section's header
        size_t end;    // one past the section's last line
    };

    // The line a section's header stands on: "[Part]" for Section::Part.
    static const char *HeaderOf(Section section);
    // Whether `line` is the header of a section, wherever it stands.
    static bool IsHeader(std::string_view line);
    // Whether the reader takes a line of this kind as a field (a header, the
    // flag, a number, a step, a connection, a source): plain ASCII, but for
    // a source's name. The others are texts a user writes and lines taken
    // for nothing.
    static bool IsField(Line what);

    explicit CProgramLayout(const CStringArray &lines);

    // In the order the reader reads them; none when there is no "[Definition]".
    const std::vector<Span> &Sections() const { return m_sections; }
    Line What(size_t line) const { return m_lines[line]; }
    // How many bytes at the head of a line the reader takes as a text or
    // passes over: the code page's letters may stand there. That is the
    // whole of a text a user writes (the part name, the fixture line, every
    // line such a section holds beyond its one, a line of custom text) and
    // of a line the reader takes for nothing (before "[Definition]", the
    // content of "[Definition]", which is never interpreted, a line a
    // section skips, a line after the last section read), and an external
    // source's name. The bytes after them are a field the reader takes (a
    // header, a flag, a number, a step's line, a connection) and hold plain
    // ASCII.
    size_t TextLength(size_t line) const { return m_textLengths[line]; }

private:
    // Each reads the section whose header stands at `header` and returns the
    // line the reading ends at, where the next header is looked for. The
    // sections read up to a header stop at the next section's.
    size_t readUntil(const CStringArray &lines, Section section, size_t header, Line content);
    // The part name's and the fixture line's sections hold one line alone.
    size_t readOneLine(const CStringArray &lines, Section section, size_t header, Line content);
    size_t readHeader(const CStringArray &lines, size_t header);
    size_t readSteps(const CStringArray &lines, Section section, size_t header, size_t from);
    size_t readAudit(const CStringArray &lines, size_t header);
    size_t readCustomText(const CStringArray &lines, size_t header);
    size_t readSources(const CStringArray &lines, size_t header);
    // Records the section; its lines not taken for anything are passed.
    size_t addSection(Section section, size_t header, size_t end);

    std::vector<Line> m_lines;
    std::vector<size_t> m_textLengths;
    std::vector<Span> m_sections;
};
