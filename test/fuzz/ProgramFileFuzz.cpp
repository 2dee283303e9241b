// Feeds arbitrary bytes to the program-file reader as a file would reach
// it, then writes and lists whatever it accepted, as saving and the program
// pane do.
#include "KM4100TestProgramDocument.h"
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
    CStringArray lines;
    for (const std::string &piece : CKM4100TestProgramDocument::SplitIntoPieces(text))
        lines.push_back(CKM4100TestProgramDocument::StripLine(piece));

    CKM4100TestProgramDocument doc;
    doc.InitTesterLimits();
    if (!doc.ParseProgram(lines))
        return 0;
    CStringArray written;
    doc.WriteProgram(written);
    for (int list = 0; list < CTestContainer::kListCount; ++list) {
        for (int i = 0; i < doc.m_TestContainer.GetCount(list); ++i) {
            std::string listing;
            doc.m_TestContainer.GetTestListing(i, listing, list);
            doc.m_TestContainer.GetTest(i, list)->CheckLimits(&doc.m_TestContainer);
        }
    }
    return 0;
}
