#pragma once

#include "StringArrays.h"

#include <string>

// The bytes a program's lines (as they came: a fetch's, or the writer's,
// without line ends) may hold where they stand, as the program's reader
// reads them (CProgramLines, CProgramLayout).
//
// - No line holds a control character but the tab, nor a byte the code page
//   leaves unassigned: a line end ends a line, and any other is noise.
// - What the reader takes as a field (a section's header, the custom text's
//   flag, the header's options, its second line, the audit interval, a
//   step, a connection, a source's values) holds plain ASCII: no field of
//   the program or of the instrument holds a byte from 0x80, so one there
//   came from noise, or from a file no fetch could give back whole.
// - The texts a user writes (the part name, the fixture line, the lines of
//   custom text, a source's name), the comments and the lines the reader
//   passes over may hold the code page's letters and tabs.
//
// A byte out of place is damage at once: a fetch holding one is refused, and
// a program whose lines hold one is not sent, since no fetch would take it
// back. A letter or a tab where one may stand cannot be told from noise in
// one reply; the link asks for such a program a second time instead.
class CProgramBytes
{
public:
    // The first piece of `lines` (as the reader reads them) that holds a
    // byte out of place, as it came (a blank for an empty one); empty when
    // none does.
    static std::string FirstOutOfPlace(const CStringArray &lines);
    static bool HoldsOnlyItsBytes(const CStringArray &lines)
    {
        return FirstOutOfPlace(lines).empty();
    }
};
