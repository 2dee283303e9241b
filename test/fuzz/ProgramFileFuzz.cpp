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
// file opens to, as the instrument holds it, with noise on one line of its
// structure (two bytes from 0x80 inserted, a top bit flipped, a control
// character inserted, at places the input's bytes choose), is refused by the
// fetch, or taken as the program it is without the noise, with the same
// messages.
#include "Document.h"
#include "MessageService.h"
#include "NoiseStructure.h"
#include "ProgramLayout.h"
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

// The lines as the instrument sends them and the link takes them; false when
// one of them could not come so: the link refuses its bytes, or it does not
// come back as it went (the blanks right after the flag's comma belong to
// the frame, so a line beginning with a blank loses them). A program of one
// line is none: a lone line is a word of the instrument's.
bool fetch(const CStringArray &lines, CStringArray &fetched)
{
    if (lines.size() < 2)
        return false;
    CStringArray reply;
    for (size_t i = 0; i < lines.size(); ++i) {
        const char *flag = i == 0 ? ",1," : i + 1 == lines.size() ? ",2," : ",0,";
        reply.push_back("A_PROG_E" + std::string(flag) + lines[i]);
        if (!CReplyReader::ReadsAsFramedLine(reply.back())
            || !CReplyReader::ReadsWhole(reply.back(), true))
            return false;
    }
    return TesselLink::ParseProgramReply(reply, fetched) && fetched == lines;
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

// `line` with one noise of the serial line, on its bytes from `from` on,
// which `pick` chooses.
std::string spoilt(std::string line, size_t from, uint32_t pick)
{
    const size_t at = from + pick / 4 % (line.size() - from + 1);
    switch (pick % 4) {
    case 0:
        return line.insert(at, "\xFE\xFF");
    case 1:
        if (at < line.size()) {
            line[at] = static_cast<char>(static_cast<unsigned char>(line[at]) ^ 0x80);
            return line;
        }
        return line.insert(at, "\xFE\xFF");
    case 2:
        return line.insert(at, "\t");
    default:
        return line.insert(at, "\x1B");
    }
}

// What a fetch of `lines` takes, past the link and the fetch's check: false
// for a fetch refused as damaged; else the document and the messages.
struct Taken
{
    bool read = false;
    Shown shown;
    CStringArray program;
};
bool fetchTaken(const CStringArray &lines, RecordedMessages &messages, Taken &taken)
{
    CStringArray fetched;
    if (!fetch(lines, fetched) || !CKM4100TestProgramDocument::HoldsOnlyItsBytes(fetched))
        return false;
    Document doc;
    doc.InitTesterLimits();
    messages.shown.clear();
    taken.read = doc.TakeProgram(fetched);
    taken.shown = messages.shown;
    taken.program = taken.read ? held(doc) : CStringArray();
    return true;
}

// Noise on lines of the written program's structure, each in turn: refused,
// or the clean program taken.
void noiseNeverPasses(const CStringArray &written,
                      const uint8_t *data,
                      size_t size,
                      RecordedMessages &messages)
{
    Taken clean;
    if (!fetchTaken(written, messages, clean))
        return;
    const CProgramLayout layout(written);
    // The places, from the input's bytes.
    uint32_t pick = 2166136261u;
    for (size_t i = 0; i < size; ++i)
        pick = (pick ^ data[i]) * 16777619u;
    for (int round = 0; round < 4; ++round) {
        pick = pick * 1664525u + 1013904223u;
        const size_t index = (pick >> 8) % written.size();
        const size_t from = NoiseStructureFrom(written, layout, index);
        if (from == std::string::npos)
            continue;
        CStringArray noisy = written;
        noisy[index] = spoilt(noisy[index], from, pick >> 12);
        Taken taken;
        if (fetchTaken(noisy, messages, taken)
            && (taken.read != clean.read || taken.shown != clean.shown
                || taken.program != clean.program))
            __builtin_trap();
    }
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
    const bool opened = doc.ParseProgram(CKM4100TestProgramDocument::ReadLinesOfText(file));
    const Shown whenOpened = messages.shown;

    CStringArray fetched;
    if (fetch(linesOf(file), fetched) && CKM4100TestProgramDocument::HoldsOnlyItsBytes(fetched)) {
        messages.shown.clear();
        const bool taken = fetchedDoc.TakeProgram(fetched);
        if (taken != opened || messages.shown != whenOpened
            || (taken && held(fetchedDoc) != held(doc)))
            __builtin_trap();
    }
    if (!opened)
        return 0;

    // What a fetch is judged by before it is read.
    const bool holds = CKM4100TestProgramDocument::HoldsOnlyItsBytes(linesOf(file));
    CStringArray written;
    std::string overlong;
    CKM4100TestProgramDocument::UnreadableStep unreadable;
    doc.WriteProgram(written, &overlong, &unreadable);
    // A program taken whole is written back with its bytes where the reader
    // takes them again: sent and fetched, it is never refused as spoilt.
    if (holds && !CKM4100TestProgramDocument::HoldsOnlyItsBytes(written))
        __builtin_trap();
    // What is sent: every line reads back, and every byte comes back whole.
    if (overlong.empty() && unreadable.list < 0
        && CKM4100TestProgramDocument::HoldsOnlyItsBytes(written))
        noiseNeverPasses(written, data, size, messages);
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
