#pragma once

#include <string>

class CFirmProgDownload;
class CFirmwareFile;
class CFirmwareSection;

// The KM7100's firmware download, section by section from its sectioned
// firmware file, over a firmware conversation (CFirmProgDownload): the
// sections the application may rewrite while it runs, then, in the boot
// loader, the "OTP" section (once) and "MAIN", and a reset into the new
// application. A boot loader already running at the start reverses the
// order. A boot loader silent after the jump is looked for on the first port
// that has appeared since.
class CSectionedDownload
{
public:
    // The whole download; true when the instrument was reset into the new
    // firmware and, where due, its enabled sections were written. The file
    // is read and checked whole before anything is sent.
    static bool DownloadSections(CFirmProgDownload &link, const std::string &path);
    // Erases and writes every enabled section, then sends the checksum records.
    static bool ProgramAppSections(CFirmProgDownload &link, const CFirmwareFile &file);
    static bool EraseSection(CFirmProgDownload &link, const CFirmwareSection &section);
    // Writes every chunk of the section (no erase).
    static bool FlashSection(CFirmProgDownload &link, const CFirmwareSection &section);
};
