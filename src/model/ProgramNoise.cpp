#include "ProgramNoise.h"

#include "CodePage.h"
#include "Connection.h"
#include "KM4100TestProgramDocument.h"
#include "ProgramLayout.h"
#include "TestObject.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

namespace {

using Line = CProgramLayout::Line;
using Document = CKM4100TestProgramDocument;

// Whether the reader takes a line for anything: a field, a text, a line too many.
bool isTaken(Line what)
{
    return what != Line::Unread && what != Line::Passed;
}

// A text a user writes: the part name, the fixture line (or a line too many
// beside either), a line of custom text.
bool isText(Line what)
{
    return what == Line::PartName || what == Line::FixtureLine || what == Line::Surplus
           || what == Line::CustomText;
}

// What the reader takes of `line` as `what`: the same for two lines it takes
// alike; none for a line it refuses.
std::optional<std::string> takenAs(Line what, const std::string &line)
{
    switch (what) {
    case Line::Step: {
        const auto step = Document::ReadStep(line);
        if (!step)
            return std::nullopt;
        std::string written;
        step->WriteLine(written);
        return written;
    }
    case Line::SchematicLine: {
        CConnection c;
        if (!Document::ReadConnection(line, c))
            return std::nullopt;
        return std::to_string(c.m_nElement) + ',' + c.m_cSide + ',' + c.m_strName + ','
               + std::to_string(c.m_nPin);
    }
    case Line::CustomTextFlag:
        return std::string(line.find("TRUE") != std::string::npos ? "TRUE" : "FALSE");
    case Line::Source:
        // The source's name is a text; its fields follow the first comma.
        return line.substr(std::min(line.find(','), line.size()));
    default:
        return line;
    }
}

// What the reader's walk looks at in a line: whether it is empty or a
// section's header, holds a bracket (which ends a section's steps), or a
// word of the custom text's flag.
struct Marks
{
    bool empty;
    bool header;
    bool bracket;
    bool flagTrue;
    bool flagFalse;
    bool operator==(const Marks &) const = default;
};

Marks marksOf(const std::string &line)
{
    return {line.empty(),
            CProgramLayout::IsHeader(line),
            line.find_first_of("[]") != std::string::npos,
            line.find("TRUE") != std::string::npos,
            line.find("FALSE") != std::string::npos};
}

bool isNoiseByte(char c)
{
    return codepage::isNoiseByte(static_cast<unsigned char>(c));
}

// A line noise may have reached: one holding a byte noise puts in.
bool mayHoldNoise(const std::string &line)
{
    return std::any_of(line.begin(), line.end(), isNoiseByte);
}

// The word the reader looks for (a section's header, a word of the custom
// text's flag) that `line` is with a byte or two of it replaced by bytes
// noise puts in; `line` itself when it is none.
std::string withReplacedBytesUndone(const std::string &line)
{
    std::vector<std::string> words = {"TRUE", "FALSE"};
    for (int s = 0; s <= static_cast<int>(CProgramLayout::Section::ExternalSource); ++s)
        words.emplace_back(CProgramLayout::HeaderOf(static_cast<CProgramLayout::Section>(s)));
    for (const std::string &word : words) {
        if (word.size() != line.size())
            continue;
        size_t replaced = 0;
        bool matches = true;
        for (size_t i = 0; i < word.size() && matches; ++i) {
            if (line[i] == word[i])
                continue;
            matches = isNoiseByte(line[i]);
            ++replaced;
        }
        if (matches && replaced > 0 && replaced <= 2)
            return word;
    }
    return line;
}

// The lines as the reader reads them: what StripLine keeps of each piece
// (a line longer than a piece reads as several), each piece as it came, and
// which line each came from.
struct Reading
{
    CStringArray kept;
    CStringArray pieces;
    // The first piece of each line, and one past the last piece.
    std::vector<size_t> first;
    // Whether a piece lies in what the reader of its whole line drops, after
    // the line's comment begins or its first "]": the rest of a line longer
    // than a piece, which only the piece's own reading takes for a line.
    std::vector<bool> dropped;

    explicit Reading(const CStringArray &lines)
    {
        for (const std::string &line : lines) {
            first.push_back(kept.size());
            // Most lines are one piece, shorter than a piece and of one line.
            if (line.size() < Document::kMaxReadPiece
                && line.find_first_of("\r\n") == std::string::npos) {
                dropped.push_back(false);
                kept.push_back(Document::StripLine(line));
                pieces.push_back(line);
                continue;
            }
            CStringArray raw;
            CStringArray read = Document::ReadLinesOfText(line + "\r\n", &raw);
            const size_t keeps = Document::StripLine(line).size();
            size_t offset = 0;
            for (size_t j = 0; j < read.size(); ++j) {
                dropped.push_back(j > 0 && offset >= keeps);
                offset += raw[j].size();
                kept.push_back(std::move(read[j]));
                pieces.push_back(std::move(raw[j]));
            }
        }
        first.push_back(kept.size());
    }
};

class Judge
{
public:
    explicit Judge(const CStringArray &lines)
        : m_lines(lines)
        , m_read(lines)
        , m_layout(m_read.kept)
    {}

    std::string FirstNoisyPiece() const
    {
        for (size_t line = 0; line < m_lines.size(); ++line) {
            for (size_t p = m_read.first[line]; p < m_read.first[line + 1]; ++p) {
                if (outOfPlace(p))
                    return shown(p);
            }
            if (!mayHoldNoise(m_lines[line]))
                continue;
            // A program in which the reader finds no section reads as none:
            // one of its bytes that noise puts in spoilt its first header.
            if (m_layout.Sections().empty())
                return shown(m_read.first[line]);
            for (const std::string &undone : {codepage::withoutInsertedBytes(m_lines[line]),
                                              codepage::withTopBitsCleared(m_lines[line]),
                                              withReplacedBytesUndone(m_lines[line])}) {
                if (undone != m_lines[line] && changedBy(line, undone))
                    return shown(m_read.first[line]);
            }
        }
        return {};
    }

private:
    std::string shown(size_t piece) const
    {
        return m_read.pieces[piece].empty() ? std::string(1, ' ') : m_read.pieces[piece];
    }

    // A byte in no place: a control character but the tab, or a byte the
    // code page leaves unassigned, anywhere; a byte beyond ASCII in a field.
    bool outOfPlace(size_t p) const
    {
        const std::string_view field = m_read.kept[p];
        size_t text = m_layout.TextLength(p);
        // A schematic line the reader cannot take is left out, and named
        // when the program opens: it is passed over as any line is that the
        // reader takes for nothing. So is the rest of a long line beyond its
        // comment.
        CConnection connection;
        if (m_read.dropped[p]
            || (m_layout.What(p) == Line::SchematicLine
                && !Document::ReadConnection(m_read.kept[p], connection)))
            text = field.size();
        // What the reader drops, a comment or what follows a "]", holds the
        // code page's letters as a line passed over does.
        return !codepage::holdsOnlyTextBytes(field.substr(0, text))
               || !codepage::holdsOnlyPlainBytes(field.substr(text))
               || !codepage::holdsOnlyTextBytes(
                   std::string_view(m_read.pieces[p]).substr(field.size()));
    }

    // Whether `line`, read as `undone` (the line without what noise may have
    // done to it), would be taken otherwise, or change the reader's walk.
    bool changedBy(size_t line, const std::string &undone) const
    {
        const CStringArray read = Document::ReadLinesOfText(undone + "\r\n");
        const size_t p0 = m_read.first[line];
        const size_t count = m_read.first[line + 1] - p0;
        bool walk = read.size() != count;
        // A text longer than a piece reads as several, the last maybe empty
        // (which ends a custom text): how long a text is, is the text's, and
        // noise in it cannot be told from letters.
        if (walk) {
            bool text = true;
            for (size_t j = 0; j < count; ++j)
                text = text && (isText(m_layout.What(p0 + j)) || m_read.kept[p0 + j].empty());
            if (text)
                return false;
        }
        for (size_t j = 0; j < std::min(count, read.size()); ++j) {
            const std::string &was = m_read.kept[p0 + j];
            if (was == read[j])
                continue;
            walk = walk || marksOf(was) != marksOf(read[j]);
            const Line what = m_layout.What(p0 + j);
            if (CProgramLayout::IsField(what) && !m_read.dropped[p0 + j]
                && takenAs(what, was) != takenAs(what, read[j]))
                return true;
        }
        return walk && walkChangedBy(line, read);
    }

    // The whole walk again, with `line` read as `read`: noise took a field
    // of it for another or for none, or left the reader a line, a section,
    // a field or a text that it does not take without the noise.
    bool walkChangedBy(size_t line, const CStringArray &read) const
    {
        const size_t p0 = m_read.first[line];
        const size_t count = m_read.first[line + 1] - p0;
        CStringArray undone(m_read.kept.begin(), m_read.kept.begin() + long(p0));
        undone.insert(undone.end(), read.begin(), read.end());
        undone.insert(undone.end(), m_read.kept.begin() + long(p0 + count), m_read.kept.end());
        const CProgramLayout walk(undone);

        for (size_t j = 0; j < count; ++j) {
            const Line was = m_layout.What(p0 + j);
            if (!CProgramLayout::IsField(was) || m_read.dropped[p0 + j])
                continue;
            if (j >= read.size() || walk.What(p0 + j) != was
                || takenAs(was, m_read.kept[p0 + j]) != takenAs(was, read[j]))
                return true;
        }
        // Noise only adds bytes: whatever the reader would take without them
        // and does not take with them, the noise hid. (A letter of the code
        // page taken out may leave the reader less to take, never more.)
        for (size_t q = 0; q < undone.size(); ++q) {
            const Line now = walk.What(q);
            if (!isTaken(now))
                continue;
            // The same piece as it came: after the line, it moved with the
            // line's pieces; one the line did not come with is more.
            size_t at = q;
            if (q >= p0 + read.size())
                at = q - read.size() + count;
            else if (q >= p0 + count)
                return true;
            if (m_layout.What(at) != now)
                return true;
        }
        return false;
    }

    const CStringArray &m_lines;
    const Reading m_read;
    const CProgramLayout m_layout;
};

} // namespace

std::string CProgramNoise::FirstNoisyPiece(const CStringArray &lines)
{
    return Judge(lines).FirstNoisyPiece();
}
