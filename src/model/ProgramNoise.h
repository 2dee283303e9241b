#pragma once

#include "StringArrays.h"

#include <string>

// What noise on the serial line is in a program's lines as they came (a
// fetch's, without line ends): the one rule a fetched program is held to
// before anything of it is taken, and a program's lines before they are
// sent, so that what is sent never comes back refused.
//
// Noise inserts bytes from 0x80 or control characters into a line, flips
// the top bit of a byte, or puts such a byte in place of another. Each line
// is judged as the program's reader reads it
// (CKM4100TestProgramDocument::ReadLinesOf, CProgramLayout), and holds
// noise when
// - a byte stands where no line holds one: a control character but the tab,
//   or a byte the code page leaves unassigned, anywhere; a byte from 0x80 in
//   a field the reader takes (a header, the flag, a number, a step, a
//   connection, a source's values); or
// - the line without the bytes noise inserts, with the top bits noise flips
//   cleared (codepage::withoutInsertedBytes, withTopBitsCleared), or read as
//   the header or the flag word it is with a byte or two replaced by such
//   bytes, would make the reader take the program otherwise: a section
//   found, or a line taken as a header, the custom text's flag, a step, a
//   connection, the header's options or a text, where it found or took none
//   or another; or a line it takes as a field taken as another field, or as
//   none; or
// - the reader finds no section at all: a byte noise puts in, on any line,
//   spoilt the first header.
// The code page's letters and the tab may stand in the texts a user writes
// (the part name, the fixture line, the lines of custom text, a source's
// name, a comment) and on the lines the reader passes over. There, noise
// that changes nothing the reader takes as the program's structure cannot
// be told from letters: that is the protocol's limit. A letter that, taken
// out, leaves the reader less to take (a line of custom text of letters
// alone, which ends the text without them) is none of noise's doing, which
// only adds.
class CProgramNoise
{
public:
    // The first piece of `lines` (as the reader reads them) that holds
    // noise, as it came (a blank for an empty one); empty when none does.
    static std::string FirstNoisyPiece(const CStringArray &lines);
};
