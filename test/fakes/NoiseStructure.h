#pragma once

#include "ProgramLayout.h"
#include "StringArrays.h"

#include <algorithm>
#include <cstddef>
#include <string>

// Where the program's structure begins in its line `index` (the lines as the
// writer writes them, `layout` their walk): the line's start, or right after
// a source's name; npos in a text a user writes (the part name, the fixture
// line, a line of custom text, and the lines that stand about an empty
// fixture line, where noise writes one): there, noise cannot be told from
// letters, the protocol's limit. Header-only, so that the fuzz target, which
// links none of the test helpers, shares it.
inline size_t NoiseStructureFrom(const CStringArray &program,
                                 const CProgramLayout &layout,
                                 size_t index)
{
    using Line = CProgramLayout::Line;
    switch (layout.What(index)) {
    case Line::PartName:
    case Line::FixtureLine:
    case Line::CustomText:
        return std::string::npos;
    case Line::Source:
        // The source's name ends at the first comma.
        return std::min(program[index].find(','), program[index].size() - 1) + 1;
    default:
        break;
    }
    for (const CProgramLayout::Span &span : layout.Sections()) {
        if (span.section != CProgramLayout::Section::Fixture || index <= span.header
            || index >= span.end)
            continue;
        for (size_t i = span.header + 1; i < span.end; ++i) {
            if (layout.What(i) == Line::FixtureLine)
                return 0;
        }
        return std::string::npos;
    }
    return 0;
}
