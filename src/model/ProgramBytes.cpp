#include "ProgramBytes.h"

#include "CodePage.h"
#include "Connection.h"
#include "ProgramLayout.h"
#include "ProgramLines.h"

#include <string_view>
#include <vector>

namespace {

using Line = CProgramLayout::Line;

// The lines as the reader reads them: what it keeps of each piece (a line
// longer than a piece reads as several), each piece as it came, and whether
// a piece lies in what the reader of its whole line drops.
struct Reading
{
    CStringArray kept;
    CStringArray pieces;
    // Whether a piece lies after its line's comment begins or its first
    // "]": the rest of a line longer than a piece, which only the piece's
    // own reading takes for a line.
    std::vector<bool> dropped;

    explicit Reading(const CStringArray &lines)
    {
        for (const std::string &line : lines) {
            // Most lines are one piece, shorter than a piece and of one line.
            if (line.size() < CProgramLines::kMaxReadPiece
                && line.find_first_of("\r\n") == std::string::npos) {
                dropped.push_back(false);
                kept.push_back(CProgramLines::StripLine(line));
                pieces.push_back(line);
                continue;
            }
            CStringArray raw;
            CStringArray read = CProgramLines::ReadLinesOfText(line + "\r\n", &raw);
            const size_t keeps = CProgramLines::StripLine(line).size();
            size_t offset = 0;
            for (size_t j = 0; j < read.size(); ++j) {
                dropped.push_back(j > 0 && offset >= keeps);
                offset += raw[j].size();
                kept.push_back(std::move(read[j]));
                pieces.push_back(std::move(raw[j]));
            }
        }
    }
};

} // namespace

std::string CProgramBytes::FirstOutOfPlace(const CStringArray &lines)
{
    const Reading read(lines);
    const CProgramLayout layout(read.kept);
    for (size_t p = 0; p < read.kept.size(); ++p) {
        const std::string_view field = read.kept[p];
        size_t text = layout.TextLength(p);
        // A schematic line the reader cannot take is left out, and named
        // when the program opens: it is passed over as any line is that the
        // reader takes for nothing. So is the rest of a long line beyond its
        // comment.
        CConnection connection;
        if (read.dropped[p]
            || (layout.What(p) == Line::SchematicLine
                && !CProgramLines::ReadConnection(read.kept[p], connection)))
            text = field.size();
        // What the reader drops, a comment or what follows a "]", holds the
        // code page's letters as a line passed over does.
        if (!codepage::holdsOnlyTextBytes(field.substr(0, text))
            || !codepage::holdsOnlyPlainBytes(field.substr(text))
            || !codepage::holdsOnlyTextBytes(std::string_view(read.pieces[p]).substr(field.size())))
            return read.pieces[p].empty() ? std::string(1, ' ') : read.pieces[p];
    }
    return {};
}
