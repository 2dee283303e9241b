// Feeds arbitrary bytes to the program-file reader as a file would reach it,
// through the whole document (so the program check runs after a good parse),
// then writes, checks and lists whatever it accepted, as saving, the download
// and the program pane do; a program whose bytes pass a fetch's check must
// pass it again as written. Inputs up to 64 KiB reach the 999-step limit.
#include "Document.h"
#include "MessageService.h"

#include <cstddef>
#include <cstdint>

namespace {
class SilentMessages : public IMessageService
{
public:
    int Show(int, MsgIcon, MsgButtons, const std::string &) override { return IDNO; }
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static SilentMessages messages;
    SetMessageService(&messages);

    const std::string_view text(reinterpret_cast<const char *>(data), size);
    CStringArray arrived, lines;
    for (std::string piece : CKM4100TestProgramDocument::SplitIntoPieces(text)) {
        lines.push_back(CKM4100TestProgramDocument::StripLine(piece));
        // A fetched program's lines come without their line ends.
        if (!piece.empty() && piece.back() == '\n')
            piece.pop_back();
        arrived.push_back(std::move(piece));
    }

    // What a fetched program is judged by before it is read.
    const bool holds = CKM4100TestProgramDocument::HoldsOnlyItsBytes(arrived);
    Document doc;
    doc.InitTesterLimits();
    if (!doc.ParseProgram(lines))
        return 0;
    CStringArray written;
    std::string overlong;
    CKM4100TestProgramDocument::UnreadableStep unreadable;
    doc.WriteProgram(written, &overlong, &unreadable);
    // A program taken whole is written back with its bytes where the reader
    // takes them again: sent and fetched, it is never refused as spoilt.
    if (holds && !CKM4100TestProgramDocument::HoldsOnlyItsBytes(written))
        __builtin_trap();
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
