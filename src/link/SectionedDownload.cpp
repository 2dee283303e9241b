/*
 * Downloads a firmware file to the instrument section by section, over a link that sends command
 * lines and reads short replies. DownloadSections loads and checks the whole file first. It then
 * asks the instrument what it runs, switches it into its boot loader, writes the OTP section when
 * the boot loader's version reply does not begin with "1", erases and writes MAIN, and resets it.
 * ProgramAppSections writes every enabled section and sends the checksum records, either before
 * the boot-loader step or, when Identify answered -1, after the reset. EraseSection and
 * FlashSection step the shared progress window once per erase command or chunk, against a range
 * set once to the file's chunk and block counts.
 */
#include "SectionedDownload.h"

#include "CLocale.h"
#include "FileIO.h"
#include "FirmProgDownload.h"
#include "FirmwareFile.h"
#include "LanguagePack.h"
#include "MessageService.h"
#include "ProgressWindow.h"
#include "SafeFormat.h"
#include "StringIds.h"
#include "TesterModels.h"

#include <algorithm>
#include <vector>

namespace {

// Limits of the status texts (the sizes of the buffers they were made in).
constexpr size_t kBlockStatusLimit = 59;
constexpr size_t kChunkStatusLimit = 99;

// Longest ":MEM:FLA" command the instrument takes.
constexpr size_t kMaxFlashCommand = 499;

// The sections the download writes by name.
const char *const kRequiredSections[] = {"OTP", "MAIN", "GUI", "EXTMAIN"};

// The command is ":MEM:FLA length, address, " followed by the chunk's data and a newline, so a
// 16-byte chunk at 4096 starts ":MEM:FLA 16, 4096, ". Its full size, newline included, is what
// sendingProblem holds to kMaxFlashCommand.
std::string flashCommand(const CFirmwareChunk &chunk)
{
    return clocale::format(
               ":MEM:FLA %u, %u, ", unsigned(chunk.m_nLength), unsigned(chunk.m_nAddress))
           + chunk.m_strData + "\n";
}

// Why a firmware file that loaded still cannot be sent, or an empty text.
std::string sendingProblem(const CFirmwareFile &file)
{
    // The first problem found is the one reported. Every chunk of every section is formatted here
    // once, so a file holding a single over-long command is refused before the instrument is
    // touched.
    for (const char *name : kRequiredSections) {
        if (!file.FindSection(name))
            return SafeFormat(LoadString(IDS_FILE_NO_SECTION), {Arg(name)});
    }
    for (int i = 0; i < file.GetSectionCount(); ++i) {
        const CFirmwareSection *section = file.GetSection(i);
        for (const auto &chunk : section->m_arChunks) {
            if (flashCommand(*chunk).size() > kMaxFlashCommand) {
                return SafeFormat(LoadString(IDS_FILE_LINE_TOO_LONG),
                                  {Arg(section->m_strName),
                                   Arg(CFirmProgDownload::AddressText(chunk->m_nAddress))});
            }
        }
    }
    return {};
}

// What a firmware file that did not load lacks.
std::string loadProblem(const CFirmwareFile &file)
{
    switch (file.LastError()) {
    case CFirmwareFile::Error::NotFirmwareFile:
        return LoadString(IDS_FILE_NOT_FIRMWARE);
    case CFirmwareFile::Error::BadHeader:
        return SafeFormat(LoadString(IDS_FILE_BAD_HEADER), {Arg(file.ErrorLine() + 1)});
    case CFirmwareFile::Error::BadData:
        return SafeFormat(LoadString(IDS_FILE_BAD_DATA), {Arg(file.ErrorLine() + 1)});
    case CFirmwareFile::Error::MissingDataLine:
        return SafeFormat(LoadString(IDS_FILE_MISSING_LINE), {Arg(file.ErrorLine() + 1)});
    // Any other error gives an empty text, and the message then shows the path with nothing after
    // it.
    default:
        return {};
    }
}

void showStatus(CFirmProgDownload &link, int id)
{
    link.SetStatusText(LoadString(id));
}

} // namespace

bool CSectionedDownload::DownloadSections(CFirmProgDownload &link, const std::string &path)
{
    showStatus(link, IDS_PREPARING);
    // The whole file is read and checked before anything is sent.
    CFirmwareFile file;
    if (!file.Load(path)) {
        // A file that does not open has been reported by the loader.
        if (file.LastError() != CFirmwareFile::Error::CannotOpen)
            ShowMessage(IDS_FILE_UNREADABLE,
                        MsgIcon::Warning,
                        MsgButtons::Ok,
                        fileio::PathText(path) + "\n" + loadProblem(file));
        return false;
    }
    if (const std::string problem = sendingProblem(file); !problem.empty()) {
        ShowMessage(IDS_FILE_UNREADABLE,
                    MsgIcon::Warning,
                    MsgButtons::Ok,
                    fileio::PathText(path) + "\n" + problem);
        return false;
    }

    // An answer of 0 ends the download with nothing written. An answer of -1 moves the application
    // sections to after the reset, and any other answer writes them first.
    const int answer = link.Identify(true, CTesterModels::kKM7100);
    if (answer == 0)
        return false;
    const bool bootLoaderAtStart = answer == -1;

    link.ProgressWindow().SetRange(0, file.GetChunkCount() + file.GetBlockCount());
    link.ProgressWindow().ShowProgress();
    if (!bootLoaderAtStart && !ProgramAppSections(link, file))
        return false;

    showStatus(link, IDS_ENTERING_BOOT);
    // Ports are listed before the jump, so that a port that appears afterwards can be told apart
    // from them.
    const std::vector<std::string> portsBefore = link.ListPorts(link.DeviceFolder());
    link.SendLine(":SYS:PC:JMP:BOOT\n");
    link.WaitSeconds(15);
    link.SendLine(":OTP:VER\n");
    if (!link.ReadReply(50, 10)) {
        // The boot loader may come up as a port of its own (a USB device
        // that enumerates anew): the first port that was not there before.
        bool answered = false;
        const std::vector<std::string> portsAfter = link.ListPorts(link.DeviceFolder());
        const auto fresh
            = std::find_if(portsAfter.begin(), portsAfter.end(), [&](const std::string &p) {
                  return std::find(portsBefore.begin(), portsBefore.end(), p) == portsBefore.end();
              });
        // Only the first new port is tried. If it cannot be reopened or stays silent too, the
        // download stops with the boot-loader message.
        if (fresh != portsAfter.end() && link.Reopen(*fresh)) {
            link.SendLine(":OTP:VER\n");
            answered = link.ReadReply(50, 10);
        }
        if (!answered) {
            ShowMessage(IDS_BOOT_SILENT, MsgIcon::Error);
            return false;
        }
    }
    // FindSection cannot return null here, because sendingProblem refused any file without OTP or
    // MAIN. A version reply beginning with "1" skips writing OTP.
    if (link.ReplyText().compare(0, 1, "1") != 0 && !FlashSection(link, *file.FindSection("OTP")))
        return false;
    const CFirmwareSection &main = *file.FindSection("MAIN");
    if (!EraseSection(link, main) || !FlashSection(link, main))
        return false;

    showStatus(link, IDS_RESTARTING);
    link.SendLine(":RESET\n");
    link.WaitSeconds(15);
    if (bootLoaderAtStart && !ProgramAppSections(link, file))
        return false;
    return true;
}

bool CSectionedDownload::ProgramAppSections(CFirmProgDownload &link, const CFirmwareFile &file)
{
    link.AllowHardwareAccess();
    // Sections are erased and written from last to first, and disabled ones are skipped. The first
    // failure stops the rest, the checksum records included.
    for (int i = file.GetSectionCount() - 1; i >= 0; --i) {
        const CFirmwareSection &section = *file.GetSection(i);
        if (section.m_bEnabled && (!EraseSection(link, section) || !FlashSection(link, section)))
            return false;
    }
    const CFirmwareSection *gui = file.FindSection("GUI");
    const CFirmwareSection *extMain = file.FindSection("EXTMAIN");
    if (!gui || !extMain)
        return false; // refused before anything was sent; a caller of its own is told here
    // Two checksum records follow, index 0 for GUI and 1 for EXTMAIN, each with address, length
    // and checksum. No reply is read for any of these three lines.
    link.SendLine(":CHK:SEC 2\n");
    link.SendLine(clocale::format(
        ":CHK:SEC:REC 0, %u, %u, %u\n", gui->m_nAddress, gui->m_nLength, gui->m_nChecksum));
    link.SendLine(clocale::format(":CHK:SEC:REC 1, %u, %u, %u\n",
                                  extMain->m_nAddress,
                                  extMain->m_nLength,
                                  extMain->m_nChecksum));
    return true;
}

bool CSectionedDownload::EraseSection(CFirmProgDownload &link, const CFirmwareSection &section)
{
    // MAIN is erased with one internal-flash command whose reply is waited for longer, and it
    // counts as a single progress step. As for every erase, a reply counts only when its text
    // begins with "1".
    if (section.m_strName == "MAIN") {
        showStatus(link, IDS_ERASING);
        link.SendLine(":MEM:FLASH:ERASE:INT\n");
        if (link.ReadReply(50, 35) && link.ReplyText().compare(0, 1, "1") == 0) {
            link.ProgressWindow().StepBy(1, false);
            return true;
        }
    } else {
        const int blocks = section.m_nLastBlock - section.m_nFirstBlock + 1;
        bool erased = true;
        for (int block = section.m_nFirstBlock; block <= section.m_nLastBlock; ++block) {
            link.SendLine(clocale::format(":MEM:FLASH:ERASE:EXT:SECT %d\n", block));
            if (!link.ReadReply(50, 10) || link.ReplyText().compare(0, 1, "1") != 0) {
                erased = false;
                break;
            }
            link.ProgressWindow().StepBy(1, false);
            // The count is shown after each erase as block minus first block: for blocks 4 to 6 it
            // reads "0 / 3", "1 / 3", "2 / 3". Cutting the text to kBlockStatusLimit can drop the
            // count after a long translated text.
            link.SetStatusText(
                (LoadString(IDS_ERASING)
                 + clocale::format("\n\n%d / %d", block - section.m_nFirstBlock, blocks))
                    .substr(0, kBlockStatusLimit));
        }
        if (erased)
            return true;
    }
    ShowMessage(IDS_ERASE_FAILED, MsgIcon::Error);
    return false;
}

bool CSectionedDownload::FlashSection(CFirmProgDownload &link, const CFirmwareSection &section)
{
    const int count = int(section.m_arChunks.size());
    for (int i = 0; i < count; ++i) {
        const CFirmwareChunk &chunk = *section.m_arChunks[size_t(i)];
        link.SendLine(flashCommand(chunk));
        // Only that a reply came is checked here, not its text as the erase commands check it.
        if (!link.ReadReply(50, 10)) {
            ShowMessage(
                IDS_NO_ANSWER, MsgIcon::Error, MsgButtons::Ok, fileio::PathText(link.PortName()));
            return false;
        }
        link.ProgressWindow().StepBy(1, false);
        // The figure is the number of chunks left, counting this one: with 5 chunks the first
        // write shows 5 and the last shows 1.
        link.SetStatusText(
            (section.m_strName + "\n\n"
             + SafeFormat(LoadString(IDS_WRITING),
                          {Arg(CFirmProgDownload::AddressText(chunk.m_nAddress)), Arg(count - i)}))
                .substr(0, kChunkStatusLimit));
    }
    return true;
}
