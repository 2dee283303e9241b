#include "ProgramPlace.h"

#include "TestEnvironment.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace {

const std::string kTrim = "TRIM, X, **********";
const std::string kSource = "AMP,0,0.000000,0.000000,0.000000,50.000000,C,20.000000,0";

// The first line that reads `line`.
size_t at(const CStringArray &lines, const std::string &line)
{
    const auto found = std::find(lines.begin(), lines.end(), line);
    if (found == lines.end())
        throw std::logic_error("no line " + line);
    return static_cast<size_t>(found - lines.begin());
}

void insert(CStringArray &lines, size_t before, const std::string &line)
{
    lines.insert(lines.begin() + static_cast<long>(before), line);
}

} // namespace

const std::string ProgramPlace::kLetters = "Pr\xFC"
                                           "fprogramm M\xFCller \xE4\xF6\xFC\xDF \xC4\xD6\xDC "
                                           "\xB5"
                                           "A 20 \xB0"
                                           "C \xB1"
                                           "5 \x80 \xE9\xE8\xE7 \xA7 \x8A\x9C";

const CStringArray &ProgramPlace::Program()
{
    static const CStringArray program = [] {
        std::ifstream in(testenv::DataPath("EverySection.kmp"), std::ios::binary);
        CStringArray lines;
        for (std::string line; std::getline(in, line);) {
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            lines.push_back(line);
        }
        return lines;
    }();
    return program;
}

const std::vector<ProgramPlace> &ProgramPlace::All()
{
    using L = CStringArray;
    using S = std::string;
    static const std::vector<ProgramPlace> places = {
        // Passed over: a title before "[Definition]", the content of
        // "[Definition]", which is never interpreted, and the lines a
        // section takes for nothing.
        {"BeforeTheDefinition", true, [](L &l, const S &t) { insert(l, 0, t); }},
        {"TheDefinitionsContent", true, [](L &l, const S &t) { l[at(l, "01")] = t; }},
        {"ABinsLine", true, [](L &l, const S &t) { insert(l, at(l, "[Bins]") + 1, t); }},
        {"ABinsComment", true, [](L &l, const S &t) { insert(l, at(l, "[Bins]") + 1, "; " + t); }},
        {"TheLinesTheAuditSkips",
         true,
         [](L &l, const S &t) {
             const size_t header = at(l, "[Audit]");
             l[header + 1] = l[header + 3] = t;
         }},
        {"TheLinesTheCustomTextSkips",
         true,
         [](L &l, const S &t) {
             const size_t header = at(l, "[Custom Text]");
             l[header + 1] = l[header + 3] = t;
         }},
        // After the empty line that ends the custom text, and after a
        // comment-only line of it, which the reader takes as that line:
        // nothing more is read.
        {"AfterTheCustomTextsEmptyLine",
         true,
         [](L &l, const S &t) { insert(l, at(l, "NOTE 1") + 2, t); }},
        {"ACommentOnlyTextLineThenLetters",
         true,
         [](L &l, const S &t) {
             const size_t text = at(l, "NOTE 1");
             l[text] = "; Kommentar " + t;
             insert(l, text + 1, t);
         }},
        {"TheTailOfAHeader", true, [](L &l, const S &t) { l[at(l, "[Bins]")] += " " + t; }},
        {"ACommentAfterAStep", true, [](L &l, const S &t) { l[at(l, kTrim)] += " ; " + t; }},
        // A schematic line the reader cannot take is left out, and named.
        {"ASchematicLineLeftOut",
         true,
         [](L &l, const S &t) { insert(l, at(l, "1, R, 2, S2, 4") + 1, t); }},
        // Texts a user writes; a line beyond the one its section holds is
        // such a text too, which the reader takes and then refuses its
        // section for, and so is a line after the source's, taken for
        // another source.
        {"ThePartName", true, [](L &l, const S &t) { l[at(l, "TX1042")] = t; }},
        {"ASecondPartNameLine",
         true,
         [](L &l, const S &t) { insert(l, at(l, "TX1042") + 1, t); },
         false},
        {"TheFixtureLine", true, [](L &l, const S &t) { l[at(l, "ADAPTER 12")] = t; }},
        {"ACustomTextLine", true, [](L &l, const S &t) { l[at(l, "NOTE 1")] = t; }},
        {"TheSourcesName",
         true,
         [](L &l, const S &t) { l[at(l, kSource)] = t + kSource.substr(3); }},
        {"AfterTheSourceLine",
         true,
         [](L &l, const S &t) { insert(l, at(l, kSource) + 1, t); },
         false},
        // Fields the reader takes.
        {"TheHeaderOptions", false, [](L &l, const S &t) { l[at(l, "00000000000010")] += t; }},
        {"TheSecondHeaderLine",
         false,
         [](L &l, const S &t) {
             const size_t options = at(l, "00000000000010");
             l[options] = "00000000100010";
             insert(l, options + 1, "0,0,0,0 " + t);
         }},
        {"TheAuditParameter", false, [](L &l, const S &t) { l[at(l, "[Audit]") + 2] += " " + t; }},
        {"TheTextsFlag", false, [](L &l, const S &t) { l[at(l, "TRUE")] += " " + t; }},
        {"AStep", false, [](L &l, const S &t) { l[at(l, kTrim)] += " " + t; }},
        {"AConnection", false, [](L &l, const S &t) { l[at(l, "1, L, 1, P1, 1")] += " " + t; }},
        {"TheSourcesFields",
         false,
         [](L &l, const S &t) { l[at(l, kSource)] = "AMP,0 " + t + kSource.substr(5); }},
    };
    return places;
}

CStringArray ProgramPlace::With(const std::string &text) const
{
    CStringArray lines = Program();
    put(lines, text);
    return lines;
}

void PrintTo(const ProgramPlace &place, std::ostream *os)
{
    *os << place.name;
}
