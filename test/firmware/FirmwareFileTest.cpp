#include "FirmwareFile.h"
#include "ScriptedMessageService.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

namespace {

// One folder for the whole program, removed at its end: the files are small and
// each test names its own.
std::string writeFile(const std::string &name, const std::string &text)
{
    static const TempFolder folder;
    return folder.Write(name, text);
}

const std::string kLine64(64, '1');

TEST(FirmwareFile, SectionsChunksAndBlocks)
{
    // Header lines point at their data by line number; CR LF reads as LF.
    const std::string text = "---KM7100 Firmware File---\r\n"
                             "Version:  2.51 beta  \r\n"
                             "-MAIN: 1 00100000 00000030 DEADBEEF 00000005\r\n"
                             "-GUI: 0 00100800 00000002 00000001 00000008\r\n"
                             "-EMPTY: 1 00200000 00000000 00000000 00000000\r\n"
                             + kLine64 + "\r\n" + std::string(64, 'F') + "\r\n" + kLine64 + "\r\n"
                             + "abc\r\n" + std::string(8, 'f') + "\r\n";
    CFirmwareFile file;
    ASSERT_TRUE(file.Load(writeFile("fw-good.kmfw", text)))
        << int(file.LastError()) << " line " << file.ErrorLine();
    EXPECT_EQ(file.GetVersion(), "2.51 beta");
    ASSERT_EQ(file.GetSectionCount(), 3);

    const CFirmwareSection *main = file.FindSection("MAIN");
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->m_bEnabled);
    EXPECT_EQ(main->m_nChecksum, 0xDEADBEEFu);
    // The all-F line covers its units and makes no chunk.
    ASSERT_EQ(main->m_arChunks.size(), 2u);
    EXPECT_EQ(main->m_arChunks[0]->m_nAddress, 0x100000u);
    EXPECT_EQ(main->m_arChunks[1]->m_nAddress, 0x100020u);
    EXPECT_EQ(main->m_arChunks[1]->m_nLength, 16);

    // A short line gives a chunk of length 0 and the next line starts at the same address;
    // lower-case f is data.
    const CFirmwareSection *gui = file.FindSection("GUI");
    ASSERT_EQ(gui->m_arChunks.size(), 2u);
    EXPECT_FALSE(gui->m_bEnabled);
    EXPECT_EQ(gui->m_arChunks[0]->m_nLength, 0);
    EXPECT_EQ(gui->m_arChunks[1]->m_nAddress, 0x100800u);
    EXPECT_TRUE(file.FindSection("EMPTY")->m_arChunks.empty());
    EXPECT_EQ(file.FindSection("main"), nullptr);

    EXPECT_EQ(file.GetChunkCount(), 4);
    // MAIN: block 0; GUI at 0x100800: block 1; EMPTY of length 0 at 0x200000: from 512 back to 511.
    EXPECT_EQ(main->m_nFirstBlock, 0);
    EXPECT_EQ(main->m_nLastBlock, 0);
    EXPECT_EQ(gui->m_nFirstBlock, 1);
    EXPECT_EQ(gui->m_nLastBlock, 1);
    EXPECT_EQ(file.GetBlockCount(), 2);
}

TEST(FirmwareFile, BlocksOfASectionAtTheFlashBase)
{
    CFirmwareSection a("-X: 1 00100000 00000800 0 0");
    EXPECT_EQ(a.m_nFirstBlock, 0);
    EXPECT_EQ(a.m_nLastBlock, 0);
    CFirmwareSection b("-X: 1 00100000 00000801 0 0");
    EXPECT_EQ(b.m_nLastBlock, 1);
    // Four fixed 8-digit fields with nothing between them read the same.
    CFirmwareSection c;
    EXPECT_TRUE(c.ParseHeader("-OTP: 10010000000000801DEADBEEF0000000A"));
    EXPECT_EQ(c.m_nAddress, 0x100000u);
    EXPECT_EQ(c.m_nLength, 0x801u);
    EXPECT_EQ(c.m_nFirstDataLine, 10);
}

TEST(FirmwareFile, TitleAndVersionOnly)
{
    CFirmwareFile file;
    ASSERT_TRUE(file.Load(writeFile("fw-empty.kmfw", "---KM7100 Firmware File---\nVersion:1.0\n")));
    EXPECT_EQ(file.GetSectionCount(), 0);
    EXPECT_EQ(file.GetChunkCount(), 0);
    EXPECT_EQ(file.GetBlockCount(), 0);
    EXPECT_EQ(file.GetSection(0), nullptr);
    EXPECT_EQ(file.GetSection(-1), nullptr);
}

TEST(FirmwareFile, DuplicateNamesFindTheFirst)
{
    CFirmwareFile file;
    ASSERT_TRUE(file.Load(writeFile(
        "fw-dup.kmfw", "---KM7100 Firmware File---\nVersion:1\n-A: 1 1 0 0 0\n-A: 0 2 0 0 0\n")));
    EXPECT_EQ(file.FindSection("A")->m_nAddress, 1u);
}

TEST(FirmwareFile, DamagedFilesFailBeforeAnythingIsSent)
{
    struct Case
    {
        std::string text;
        CFirmwareFile::Error error;
    };
    const std::string head = "---KM7100 Firmware File---\nVersion:1\n";
    const Case cases[] = {
        {"---KM7100 Firmware File--- \nVersion:1\n", CFirmwareFile::Error::NotFirmwareFile},
        {"", CFirmwareFile::Error::NotFirmwareFile},
        {head + "-MAIN: 1 00100000\n", CFirmwareFile::Error::BadHeader},
        {head + "-MAINSECTION: 1 0 0 0 0\n", CFirmwareFile::Error::BadHeader},
        {head + "-MAIN: 1 0 20 0 99\n", CFirmwareFile::Error::MissingDataLine},
        {head + "-MAIN: 1 0 20 0 3\n" + kLine64 + "\n", CFirmwareFile::Error::MissingDataLine},
        {head + "-MAIN: 1 0 10 0 3\n12345678 ZZ\n", CFirmwareFile::Error::BadData},
        // Past the end of the address space: no data needed, blocks without end.
        {head + "-EXT: 1 00100000 FFF00000 0 0\n", CFirmwareFile::Error::BadHeader},
    };
    for (const Case &k : cases) {
        CFirmwareFile file;
        EXPECT_FALSE(file.Load(writeFile("fw-bad.kmfw", k.text))) << k.text;
        EXPECT_EQ(file.LastError(), k.error) << k.text;
        EXPECT_EQ(file.GetSectionCount(), 0);
    }
}

TEST(FirmwareFile, MissingFileIsReportedWithAMessage)
{
    ScriptedMessageService messages;
    CFirmwareFile file("/nonexistent/Firmware.KMFW");
    EXPECT_FALSE(file.Load());
    EXPECT_EQ(file.LastError(), CFirmwareFile::Error::CannotOpen);
    EXPECT_EQ(messages.Ids(), std::vector<int>{93});
    // The path is kept exactly as chosen.
    EXPECT_EQ(file.GetFileName(), "/nonexistent/Firmware.KMFW");
}

TEST(FirmwareFile, OverlongVersionReadsAsEmpty)
{
    CFirmwareFile file;
    ASSERT_TRUE(file.Load(writeFile(
        "fw-ver.kmfw", "---KM7100 Firmware File---\nVersion:" + std::string(30, '9') + "\n")));
    EXPECT_EQ(file.GetVersion(), "");
}

} // namespace
