#pragma once

#include "StringArrays.h"

#include <cstddef>
#include <string>
#include <string_view>

class CConnection;

// How the program reader takes a program's text line by line, as a reader
// of 256-byte lines does: the pieces it reads (a line longer than a piece
// reads as several), what it keeps of each (a comment and what follows a
// "]" dropped), and what a schematic line reads as. The document's reader,
// the program's layout and the check of a program's bytes read lines by
// these alone, so that a program fetched reads as its file does.
class CProgramLines
{
public:
    // The reader takes at most this many characters of a line at once; the
    // rest of a longer line becomes a line of its own.
    static constexpr size_t kMaxReadPiece = 255;

    // Splits file text into the pieces a 256-byte line reader would return:
    // each ends after its line end (CR LF counts as one LF) or after 255 characters.
    static CStringArray SplitIntoPieces(std::string_view text);
    // The text up to the first ";", CR, LF or NUL, or up to and including the first "]".
    static std::string StripLine(std::string_view text);
    // The lines the reader reads of a program file's text: what StripLine
    // keeps of each of its pieces. `pieces` (when given) receives each piece
    // as it came, without its line end.
    static CStringArray ReadLinesOfText(std::string_view text, CStringArray *pieces = nullptr);
    // The lines the reader reads of a program's lines as they came (a
    // fetch's, without line ends): those of the file a save of them writes,
    // so that a fetched program reads as that file does, a line longer than
    // a piece and a comment included.
    static CStringArray ReadLinesOf(const CStringArray &lines, CStringArray *pieces = nullptr);
    // The connection a schematic line describes; false for a line the
    // reader cannot take (it leaves it out of the schematic).
    static bool ReadConnection(const std::string &line, CConnection &connection);
};
