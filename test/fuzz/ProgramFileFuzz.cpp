// Feeds arbitrary bytes to the program-file reader as a file would reach it,
// through the whole document (so the program check runs after a good parse),
// then writes, checks and lists whatever it accepted, as saving, the download
// and the program pane do; a program whose bytes pass a fetch's check must
// pass it again as written. Inputs up to 64 KiB reach the 999-step limit.
//
// The same bytes fetched are the same program: the file's lines, framed as
// the instrument frames a program and read back by the link's own reading of
// a program's reply, pass the fetch's check of their bytes only when the
// document that takes them, as a fetch is taken, is the one the file opens
// to, with the same messages; or when both refuse them, with the same
// messages too.
//
// Noise never passes for a program: what the writer writes of a program the
// file opens to, and the file's own lines, as the instrument holds them,
// fetched with noise on a line of a reply (bytes from 0x80 inserted or in
// place of others, a top bit flipped, a control character inserted, at
// places the input's bytes choose), in the first reply, the second or both,
// never the same noise twice, read by the link's reader and its rule of
// replies that agree: the fetch gives the program held, or comes damaged.
#include "Document.h"
#include "FedReplies.h"
#include "MessageService.h"
#include "ProgramBytes.h"
#include "ProgramLines.h"
#include "ReplyReader.h"
#include "TesselLink.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace {

using Shown = std::vector<std::pair<int, std::string>>;

class RecordedMessages : public IMessageService
{
public:
    int Show(int id, MsgIcon, MsgButtons, const std::string &extra) override
    {
        shown.emplace_back(id, extra);
        return IDNO;
    }
    Shown shown;
};

// The file's lines, without their ends: a line end (CR LF or LF) ends each.
CStringArray linesOf(const std::string &file)
{
    CStringArray lines;
    std::string line;
    for (size_t i = 0; i < file.size(); ++i) {
        if (file[i] == '\n') {
            lines.push_back(std::move(line));
            line.clear();
        } else if (file[i] != '\r' || i + 1 == file.size() || file[i + 1] != '\n') {
            line += file[i];
        }
    }
    return lines;
}

// The lines as the instrument sends them, fetched as the link reads and
// judges the replies; false when they could not come so: the link refuses
// their bytes, or they do not come back as they went (the blanks right
// after the flag's comma belong to the frame, so a line beginning with a
// blank loses them). A program of one line is none: a lone line is a word
// of the instrument's.
bool fetch(const CStringArray &lines, CStringArray &fetched)
{
    if (lines.size() < 2)
        return false;
    return fedreplies::Fetch({fedreplies::Framed("A_PROG_E", lines)},
                             "A_PROG_E",
                             CProgramBytes::HoldsOnlyItsBytes,
                             fetched)
               == TesselLink::FetchOutcome::Fetched
           && fetched == lines;
}

// The program a document holds, as the writer writes it (every list: the
// tester type is the KM7100's), with the fields it writes only at times.
CStringArray held(const Document &doc)
{
    CStringArray written;
    doc.WriteProgram(written);
    written.push_back(doc.m_strHeader2);
    written.push_back(doc.m_strAudit);
    return written;
}

// `line` with one noise of the serial line, which `pick` chooses.
std::string spoiltOnce(std::string line, uint32_t pick)
{
    const size_t at = pick / 8 % (line.size() + 1);
    const char high = static_cast<char>(0x80 | (pick >> 16 & 0x7F));
    switch (pick % 6) {
    case 0:
        return line.insert(at, 1, high);
    case 1:
        return line.insert(at, {high, '\xFF'});
    case 2:
    case 3:
        if (at < line.size()) {
            line[at] = pick % 6 == 2
                           ? high
                           : static_cast<char>(static_cast<unsigned char>(line[at]) ^ 0x80);
            return line;
        }
        return line.insert(at, 1, high);
    case 4:
        return line.insert(at, "\t");
    default:
        return line.insert(at, 1, static_cast<char>(pick >> 16 & 0x1F));
    }
}

// One noise, or two in one line, as `pick` chooses.
std::string spoilt(const std::string &line, uint32_t pick)
{
    if (pick % 4 == 3)
        return spoiltOnce(spoiltOnce(line, pick >> 2), pick * 2654435761u >> 5);
    return spoiltOnce(line, pick >> 2);
}

// The program `held` fetched with noise that `pick` places on its reply's
// lines, in one reply or two, as the link reads and judges the replies:
// what a fetch without noise takes of it, or damaged. (A line beginning
// with a blank loses it to the frame, noise or none.)
void noiseNeverPasses(const CStringArray &held, uint32_t pick)
{
    if (held.size() < 2)
        return;
    const std::string clean = fedreplies::Framed("A_PROG_E", held);
    CStringArray framed;
    for (size_t start = 0; start < clean.size();) {
        const size_t end = clean.find("\r\n", start);
        framed.push_back(clean.substr(start, end - start));
        start = end + 2;
    }
    const auto spoil = [&](uint32_t p) {
        CStringArray lines = framed;
        const size_t index = (p >> 4) % lines.size();
        lines[index] = spoilt(lines[index], p * 2246822519u);
        std::string bytes;
        for (const std::string &line : lines)
            bytes += line + "\r\n";
        return bytes;
    };
    const std::string first = spoil(pick);
    const std::string second = spoil(pick * 3266489917u + 1);
    std::vector<std::string> replies;
    switch (pick % 3) {
    case 0:
        replies = {first, clean};
        break;
    case 1:
        replies = {clean, first, clean};
        break;
    default:
        // Noise never repeats itself.
        if (first == second)
            return;
        replies = {first, second, clean};
        break;
    }
    CStringArray taken;
    if (fedreplies::Fetch({clean}, "A_PROG_E", CProgramBytes::HoldsOnlyItsBytes, taken)
        != TesselLink::FetchOutcome::Fetched)
        return;
    CStringArray lines;
    const TesselLink::FetchOutcome outcome
        = fedreplies::Fetch(replies, "A_PROG_E", CProgramBytes::HoldsOnlyItsBytes, lines);
    if (outcome == TesselLink::FetchOutcome::Fetched ? lines != taken
                                                     : outcome != TesselLink::FetchOutcome::Damaged)
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static RecordedMessages messages;
    SetMessageService(&messages);

    // Its last line ended, as every file the writer makes ends it: a last
    // line of 255 characters without its end reads without the empty line
    // its end would leave.
    std::string file(reinterpret_cast<const char *>(data), size);
    if (!file.empty() && file.back() != '\n')
        file += '\n';

    Document doc, fetchedDoc;
    doc.InitTesterLimits();
    fetchedDoc.InitTesterLimits();
    messages.shown.clear();
    const bool opened = doc.ParseProgram(CProgramLines::ReadLinesOfText(file));
    const Shown whenOpened = messages.shown;

    // Where the noise goes, from the input's bytes.
    uint32_t pick = 2166136261u;
    for (size_t i = 0; i < size; ++i)
        pick = (pick ^ data[i]) * 16777619u;

    CStringArray fetched;
    if (fetch(linesOf(file), fetched)) {
        noiseNeverPasses(fetched, pick);
        messages.shown.clear();
        const bool taken = fetchedDoc.TakeProgram(fetched);
        if (taken != opened || messages.shown != whenOpened
            || (taken && held(fetchedDoc) != held(doc)))
            __builtin_trap();
    }
    if (!opened)
        return 0;

    // What a fetch is judged by before it is read.
    const bool holds = CProgramBytes::HoldsOnlyItsBytes(linesOf(file));
    CStringArray written;
    std::string overlong;
    CKM4100TestProgramDocument::UnreadableStep unreadable;
    doc.WriteProgram(written, &overlong, &unreadable);
    // A program taken whole is written back with its bytes where the reader
    // takes them again: sent and fetched, it is never refused as spoilt.
    if (holds && !CProgramBytes::HoldsOnlyItsBytes(written))
        __builtin_trap();
    // What is sent: every line reads back, and every byte comes back whole.
    if (overlong.empty() && unreadable.list < 0 && CProgramBytes::HoldsOnlyItsBytes(written))
        noiseNeverPasses(written, pick * 1664525u + 1013904223u);
    doc.CheckProgram();
    for (int list = 0; list < CTestContainer::kListCount; ++list) {
        for (int i = 0; i < doc.m_TestContainer.GetCount(list); ++i) {
            std::string listing;
            doc.m_TestContainer.GetTestListing(i, listing, list);
            doc.m_TestContainer.GetTest(i, list)->CheckLimits(&doc.m_TestContainer);
        }
        doc.m_TestContainer.ApplyRemovedLog(list);
    }
    return 0;
}
