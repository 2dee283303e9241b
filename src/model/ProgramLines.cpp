/*
 * Reads program text the way a reader of 256-byte lines does: the text is split into pieces, each
 * piece is cut at a comment or just after its first "]", and a schematic line is scanned into a
 * connection. ReadLinesOf rebuilds the file text a save would write, with CR LF after each line,
 * and passes it through the same path, so fetched lines and file lines read alike.
 */
#include "ProgramLines.h"

#include "Connection.h"
#include "FieldScanner.h"
#include "Fixture.h"
#include "TerminalName.h"

#include <algorithm>

CStringArray CProgramLines::SplitIntoPieces(std::string_view text)
{
    std::string normal;
    normal.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // Only a CR directly before an LF is dropped, so CR LF counts as one character toward the
        // piece limit; a lone CR stays and later ends the kept text in StripLine.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            continue;
        normal += text[i];
    }
    CStringArray pieces;
    size_t start = 0;
    while (start < normal.size()) {
        const size_t lf = normal.find('\n', start);
        size_t end = lf == std::string::npos ? normal.size() : lf + 1;
        // Example: a 300-character line plus LF yields a 255-character piece with no LF, then a
        // 46-character piece ending in the LF.
        end = std::min(end, start + kMaxReadPiece);
        pieces.push_back(normal.substr(start, end - start));
        start = end;
    }
    return pieces;
}

std::string CProgramLines::StripLine(std::string_view text)
{
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == ';' || c == '\r' || c == '\n' || c == '\0')
            return std::string(text.substr(0, i));
        // The "]" itself is kept, so a header such as "[Part]" survives whole while anything after
        // it is dropped.
        if (c == ']')
            return std::string(text.substr(0, i + 1));
    }
    return std::string(text);
}

CStringArray CProgramLines::ReadLinesOfText(std::string_view text, CStringArray *pieces)
{
    CStringArray lines;
    for (std::string &piece : SplitIntoPieces(text)) {
        lines.push_back(StripLine(piece));
        if (pieces) {
            // Only the copy handed back in `pieces` loses its LF; a piece cut at 255 characters
            // has none and is kept as it is.
            if (!piece.empty() && piece.back() == '\n')
                piece.pop_back();
            pieces->push_back(std::move(piece));
        }
    }
    return lines;
}

CStringArray CProgramLines::ReadLinesOf(const CStringArray &lines, CStringArray *pieces)
{
    // The text a save of these lines writes: each line ends with CR LF.
    std::string text;
    for (const std::string &line : lines)
        text += line + "\r\n";
    return ReadLinesOfText(text, pieces);
}

bool CProgramLines::ReadConnection(const std::string &line, CConnection &connection)
{
    std::string side, name;
    int element = 0, pin = 0;
    // The leading number is skipped without being stored, so exactly four conversions mean side,
    // element, name and pin all converted.
    if (ScanFields(line, "%*d, %3[^ \t,], %d, %9[^ \t,], %d", {&side, &element, &name, &pin}) != 4)
        return false;
    const bool sideRead = !side.empty() && (side[0] == 'L' || side[0] == 'R');
    const bool elementRead = element >= 1 && element <= 20;
    const bool pinRead = pin >= 0 && pin <= CFixture::kPinCount;
    if (!sideRead || !elementRead || !CTerminalName::IsValidTyped(name) || !pinRead)
        return false;
    connection = CConnection(element, name, side[0], pin, 1);
    return true;
}
