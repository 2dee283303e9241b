/*
 * Runs CSectionedDownload::DownloadSections against a simulated KM7100 attached to the
 * conversation's simulator, using a firmware file that KmfwWriter writes into the test's folder.
 * Most tests run the download, settle the clock, and compare the simulator's flash with the units
 * the writer expects. They also check the order of the requests the instrument received, its
 * checksum records, the progress log and the messages shown. A parameterised suite injects one
 * fault at each step. Other tests cover a spoilt boot-loader identity, damaged files and a boot
 * loader that appears on a port of its own.
 */
#include "CaseNames.h"
#include "FirmProgDownload.h"
#include "SectionedDownload.h"

#include "AppContext.h"

#include "FirmwareTestSupport.h"
#include "KM7100FirmwareSim.h"
#include "LanguagePack.h"
#include "StringIds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace km7100downloadtest {

using fwtest::Conversation;
using fwtest::DataLine;
using fwtest::KmfwWriter;

// The names handed to Expected after a whole download; SPARE is not among them, so any SPARE unit
// in flash makes the comparison fail.
const std::vector<std::string> kWritten = {"OTP", "MAIN", "GUI", "EXTMAIN"};

// OTP and MAIN in the internal flash, written by the boot loader; GUI and
// EXTMAIN in the external flash (EXTMAIN across two blocks), written by the
// application; a disabled spare section that is never written.
KmfwWriter firmware()
{
    KmfwWriter writer;
    writer.Add({"OTP", 0, 0x0F0000, 0x11111111, {DataLine(1)}})
        .Add({"MAIN", 0, 0x000000, 0x22222222, {DataLine(2), DataLine(3)}})
        .Add({"GUI", 1, 0x100000, 0x33333333, {DataLine(4), std::string(64, 'F'), DataLine(5)}})
        .Add({"EXTMAIN", 1, 0x1017F0, 0x44444444, {DataLine(6), DataLine(7)}})
        .Add({"SPARE", 0, 0x102000, 0x55555555, {DataLine(8)}});
    return writer;
}

// Returns the index of the first request that begins with prefix, or npos when none does, so
// comparing two results checks the order of two requests.
size_t indexOf(const std::vector<std::string> &requests, const std::string &prefix)
{
    for (size_t i = 0; i < requests.size(); ++i) {
        // compare with a length of prefix.size() tests only the head of the request; a request
        // shorter than the prefix compares unequal.
        if (requests[i].compare(0, prefix.size(), prefix) == 0)
            return i;
    }
    return std::string::npos;
}

// Members are initialised in declaration order: path needs both c.folder and writer, so it must
// stay below them.
class KM7100Download : public ::testing::Test
{
protected:
    void Attach(CKM7100FirmwareSim &instrument) { instrument.Attach(c.sim); }

    Conversation c;
    KmfwWriter writer = firmware();
    std::string path = c.folder.Write("main.kmfw", writer.Text());
};

TEST_F(KM7100Download, FromTheApplicationTheEnabledSectionsGoFirst)
{
    CKM7100FirmwareSim instrument;
    Attach(instrument);
    {
        // The download lives in a scope of its own: the main window stays disabled while it exists
        // and is enabled again only once it is gone and the clock has settled.
        CFirmProgDownload download;
        ASSERT_TRUE(download.OpenPort());
        EXPECT_TRUE(CSectionedDownload::DownloadSections(download, path));
        EXPECT_FALSE(c.mainWindow.enabled);
    }
    c.Settle();
    EXPECT_TRUE(c.mainWindow.enabled);
    EXPECT_TRUE(c.messages.Ids().empty());
    // The text after << is evaluated only when the expectation fails, so front() is read only from
    // a non-empty list.
    EXPECT_TRUE(instrument.Errors().empty()) << instrument.Errors().front();
    EXPECT_EQ(instrument.Flash(), writer.Expected(kWritten));
    EXPECT_FALSE(instrument.InBootLoader());

    const auto requests = instrument.Requests();
    // Sections from the last to the first: EXTMAIN's two blocks, then GUI's.
    EXPECT_EQ(requests[indexOf(requests, ":MEM:FLASH:ERASE:EXT")], ":MEM:FLASH:ERASE:EXT:SECT 2");
    // Sector 3 before sector 0 shows EXTMAIN's blocks being erased before GUI's.
    EXPECT_LT(indexOf(requests, ":MEM:FLASH:ERASE:EXT:SECT 3"),
              indexOf(requests, ":MEM:FLASH:ERASE:EXT:SECT 0"));
    EXPECT_LT(indexOf(requests, ":CHK:SEC 2"), indexOf(requests, ":SYS:PC:JMP:BOOT"));
    EXPECT_LT(indexOf(requests, ":SYS:PC:JMP:BOOT"), indexOf(requests, ":MEM:FLASH:ERASE:INT"));
    EXPECT_EQ(requests.back(), ":RESET");
    // 1056768 is 0x102000, SPARE's address, written in decimal as the write requests give it.
    EXPECT_EQ(indexOf(requests, ":MEM:FLA 16, 1056768,"), std::string::npos) << "SPARE is disabled";
    // Only the two application sections get a checksum record; GUI comes first, at 0x100000.
    ASSERT_EQ(instrument.Checksums().size(), 2u);
    EXPECT_EQ(instrument.Checksums()[0].index, 0);
    EXPECT_EQ(instrument.Checksums()[0].address, 0x100000u);
    // 48 is GUI's three data lines of 16 units each.
    EXPECT_EQ(instrument.Checksums()[0].length, 48u);
    EXPECT_EQ(instrument.Checksums()[0].checksum, 0x33333333u);
    EXPECT_EQ(instrument.Checksums()[1].checksum, 0x44444444u);

    const linktest::ProgressLog &log = c.progress.Log();
    EXPECT_TRUE(log.progressShown);
    // 8 is the data lines of the four written sections: OTP 1, MAIN 2, GUI 3 and EXTMAIN 2.
    EXPECT_EQ(log.upper, 8 + 6); // chunks and blocks of the whole file
    EXPECT_EQ(log.steps, 7 + 4); // every chunk written and every erase
    EXPECT_TRUE(log.Showed(LoadString(92)));
    EXPECT_TRUE(log.Showed(LoadString(94)));
    EXPECT_TRUE(log.Showed(LoadString(98)));
    EXPECT_TRUE(log.Showed(LoadString(96) + "\n\n1 / 2"));
    EXPECT_TRUE(log.Showed("GUI\n\nWriting address 100000\n2 remaining"));
    EXPECT_TRUE(log.Showed("MAIN\n\nWriting address 000010\n1 remaining"));
}

TEST_F(KM7100Download, FromTheBootLoaderTheEnabledSectionsFollowTheReset)
{
    CKM7100FirmwareSim instrument(true);
    Attach(instrument);
    CFirmProgDownload download;
    ASSERT_TRUE(download.OpenPort());
    EXPECT_TRUE(CSectionedDownload::DownloadSections(download, path));
    c.Settle();
    EXPECT_TRUE(c.messages.Ids().empty());
    EXPECT_TRUE(instrument.Errors().empty()) << instrument.Errors().front();
    EXPECT_EQ(instrument.Flash(), writer.Expected(kWritten));
    const auto requests = instrument.Requests();
    // Starting in the boot loader, the internal flash is written first and the application's
    // requests follow the reset.
    EXPECT_LT(indexOf(requests, ":MEM:FLASH:ERASE:INT"), indexOf(requests, ":RESET"));
    EXPECT_LT(indexOf(requests, ":RESET"), indexOf(requests, ":HAL:ALLOW"));
    EXPECT_LT(indexOf(requests, ":RESET"), indexOf(requests, ":MEM:FLASH:ERASE:EXT"));
    EXPECT_EQ(instrument.Checksums().size(), 2u);
}

TEST_F(KM7100Download, AnOtpSectionWrittenBeforeIsLeftAlone)
{
    CKM7100FirmwareSim instrument;
    // With OTP marked as written, the download must send no OTP write, and the flash holds the
    // other three sections only.
    instrument.SetOtpWritten(true);
    Attach(instrument);
    CFirmProgDownload download;
    ASSERT_TRUE(download.OpenPort());
    EXPECT_TRUE(CSectionedDownload::DownloadSections(download, path));
    c.Settle();
    EXPECT_EQ(instrument.OtpWrites(), 0);
    EXPECT_EQ(instrument.Flash(), writer.Expected({"MAIN", "GUI", "EXTMAIN"}));
}

TEST_F(KM7100Download, ABootLoaderOnAPortOfItsOwnIsFollowed)
{
    CInstrumentSim bootPort;
    ASSERT_TRUE(bootPort.Start());
    c.clock.Watch(bootPort);
    // A symlink in the test's own dev folder stands for the configured port. After the jump,
    // MoveAfterJump adds ttyUSB0, pointing at the second simulator. The download must then find
    // the new device in the folder given by SetDeviceFolder, which PortName confirms.
    const std::filesystem::path dev = c.folder.Dir() / "dev";
    std::filesystem::create_directories(dev);
    std::filesystem::create_symlink(c.sim.SlavePath(), dev / "ttyS0");
    TheApp().m_strComPort = (dev / "ttyS0").string();

    CKM7100FirmwareSim instrument;
    instrument.Attach(c.sim, 0);
    instrument.Attach(bootPort, 1);
    instrument.MoveAfterJump(
        [&] { std::filesystem::create_symlink(bootPort.SlavePath(), dev / "ttyUSB0"); });
    {
        CFirmProgDownload download;
        download.SetDeviceFolder(dev.string());
        ASSERT_TRUE(download.OpenPort());
        EXPECT_TRUE(CSectionedDownload::DownloadSections(download, path));
        EXPECT_EQ(download.PortName(), (dev / "ttyUSB0").string());
    }
    // The boot port is a simulator of its own, so it is settled separately.
    linktest::Settle(bootPort);
    EXPECT_TRUE(c.messages.Ids().empty());
    EXPECT_TRUE(instrument.Errors().empty()) << instrument.Errors().front();
    EXPECT_EQ(instrument.Flash(), writer.Expected(kWritten));
    // bootPort is a local that is destroyed at the end of the test while the fixture's clock lives
    // on, so the clock stops watching it first.
    c.clock.Unwatch(bootPort);
}

// One failure for each step of the download: the download stops at once
// with its message, sends nothing more, and lets the main window go.
struct FailureCase
{
    const char *name;
    bool bootLoaderAtStart;
    // Applied to the firmware simulator and the line simulator before the download starts.
    std::function<void(CKM7100FirmwareSim &, CInstrumentSim &)> fault;
    // The one message id expected; no other message may appear.
    int message;
    MsgIcon icon;
    // A request that must not have been sent after the failure.
    const char *notSent;
};

// Lets gtest print a case by its name in failure output.
void PrintTo(const FailureCase &c, std::ostream *os)
{
    *os << c.name;
}

class KM7100DownloadFailure : public KM7100Download,
                              public ::testing::WithParamInterface<FailureCase>
{
};

TEST_P(KM7100DownloadFailure, EndsCleanlyWithItsMessage)
{
    const FailureCase &t = GetParam();
    CKM7100FirmwareSim instrument(t.bootLoaderAtStart);
    Attach(instrument);
    t.fault(instrument, c.sim);
    // Simulated time, so the 120000 ms bound below measures the waits of the download and not the
    // real run time.
    const qint64 start = c.clock.NowMs();
    {
        CFirmProgDownload download;
        ASSERT_TRUE(download.OpenPort());
        EXPECT_FALSE(CSectionedDownload::DownloadSections(download, path));
    }
    c.Settle();
    EXPECT_LT(c.clock.NowMs() - start, 120000) << "no wait beyond its limit";
    ASSERT_EQ(c.messages.Ids(), std::vector<int>{t.message});
    EXPECT_EQ(c.messages.Messages()[0].icon, t.icon);
    EXPECT_TRUE(c.mainWindow.enabled);
    if (t.notSent) {
        EXPECT_EQ(indexOf(instrument.Requests(), t.notSent), std::string::npos);
    }
    // Once the download is destroyed, the port must be usable again at 9600 baud.
    EXPECT_TRUE(CRS232::TestPort(c.sim.SlavePath(), "9600"));
}

// Addresses in the requests are decimal: 1054704 is 0x1017F0, EXTMAIN's first line; 983040 is
// 0x0F0000, OTP's line; 16 is MAIN's second line at 0x10. Each notSent belongs to a step that
// would follow the failing one.
INSTANTIATE_TEST_SUITE_P(
    EachStep,
    KM7100DownloadFailure,
    ::testing::Values(
        FailureCase{"SilentInstrument",
                    false,
                    [](CKM7100FirmwareSim &, CInstrumentSim &sim) { sim.SetSilent(true); },
                    108,
                    MsgIcon::Warning,
                    ":HAL:ALLOW"},
        FailureCase{
            "ApplicationEraseRefused",
            false,
            [](CKM7100FirmwareSim &i, CInstrumentSim &) { i.RefuseOn(":MEM:FLASH:ERASE:EXT"); },
            97,
            MsgIcon::Error,
            ":SYS:PC:JMP:BOOT"},
        FailureCase{
            "ApplicationChunkUnanswered",
            false,
            [](CKM7100FirmwareSim &i, CInstrumentSim &) { i.SilentOn(":MEM:FLA 16, 1054704,"); },
            108,
            MsgIcon::Error,
            ":SYS:PC:JMP:BOOT"},
        FailureCase{"BootLoaderSilentAfterTheJump",
                    false,
                    [](CKM7100FirmwareSim &i, CInstrumentSim &) { i.SilentOn(":OTP:VER"); },
                    95,
                    MsgIcon::Error,
                    ":RESET"},
        FailureCase{
            "OtpChunkUnanswered",
            false,
            [](CKM7100FirmwareSim &i, CInstrumentSim &) { i.SilentOn(":MEM:FLA 16, 983040,"); },
            108,
            MsgIcon::Error,
            ":MEM:FLASH:ERASE:INT"},
        FailureCase{
            "MainEraseRefused",
            false,
            [](CKM7100FirmwareSim &i, CInstrumentSim &) { i.RefuseOn(":MEM:FLASH:ERASE:INT"); },
            97,
            MsgIcon::Error,
            ":RESET"},
        FailureCase{"MainChunkUnanswered",
                    false,
                    [](CKM7100FirmwareSim &i, CInstrumentSim &) { i.SilentOn(":MEM:FLA 16, 16,"); },
                    108,
                    MsgIcon::Error,
                    ":RESET"},
        FailureCase{
            "ApplicationEraseRefusedAfterTheReset",
            true,
            [](CKM7100FirmwareSim &i, CInstrumentSim &) { i.RefuseOn(":MEM:FLASH:ERASE:EXT"); },
            97,
            MsgIcon::Error,
            ":CHK:SEC"}),
    linktest::ByName);

// The boot loader's answer to who it is, spoilt on the line, no longer
// names it: the download stops before anything is written, rather than
// take it for the application.
TEST_F(KM7100Download, ASpoiltIdentityWritesNothing)
{
    CKM7100FirmwareSim instrument(true);
    // The identity answer carries a non-ASCII byte inside the model field.
    c.sim.On("*IDN?", CInstrumentSim::Line("TARQUEN,KM7100 BOOT\xCCOADER,71000042,1.02"));
    Attach(instrument);
    {
        CFirmProgDownload download;
        ASSERT_TRUE(download.OpenPort());
        EXPECT_FALSE(CSectionedDownload::DownloadSections(download, path));
    }
    c.Settle();
    EXPECT_EQ(c.messages.Ids(), std::vector<int>{IDS_BAD_ANSWER});
    EXPECT_EQ(indexOf(instrument.Requests(), ":MEM:FLASH:ERASE"), std::string::npos);
    // The flash must match the writer's expectation for an empty list of sections.
    EXPECT_EQ(instrument.Flash(), writer.Expected({}));
}

// Every fault of the file is found before anything goes to the instrument.
TEST_F(KM7100Download, ADamagedFileIsRefusedBeforeAnythingIsSent)
{
    // The same file without its MAIN section.
    KmfwWriter noMain;
    for (const auto &s : writer.Sections()) {
        if (s.name != "MAIN")
            noMain.Add(s);
    }
    KmfwWriter tooLong;
    // MAIN's single line holds 124 units instead of 16.
    tooLong.Add({"OTP", 0, 0x0F0000, 1, {DataLine(1)}})
        .Add({"MAIN", 0, 0, 2, {DataLine(2, 124)}})
        .Add({"GUI", 1, 0x100000, 3, {DataLine(3)}})
        .Add({"EXTMAIN", 1, 0x101000, 4, {DataLine(4)}});
    std::string cut = writer.Text();
    // The final CR LF starts at size()-2, so searching from size()-3 finds the line end before it;
    // cutting two bytes past that drops the last data line whole.
    cut.resize(cut.rfind("\r\n", cut.size() - 3) + 2);
    std::string notHex = writer.Text();
    // The first four characters of the last data line become XYZ1.
    notHex.replace(notHex.rfind("\r\n", notHex.size() - 3) + 2, 4, "XYZ1");

    const struct
    {
        const char *name;
        std::string text;
        const char *why;
    } cases[] = {
        {"not a firmware file",
         "Hello\r\n",
         "The file does not begin with the firmware title line."},
        {"header that does not read",
         "---KM7100 Firmware File---\nVersion: 1\n-MAIN: x\n",
         "Line 3 is not a valid section header."},
        {"data line beyond the end", cut, "beyond the end of the file"},
        {"data that is not hexadecimal", notHex, "not hexadecimal"},
        {"no MAIN section", noMain.Text(), "The file has no MAIN section."},
        {"a line too long to send",
         tooLong.Text(),
         "Section MAIN holds a data line at address 000000"},
    };
    CKM7100FirmwareSim instrument;
    Attach(instrument);
    // Each damaged text is written over the same bad.kmfw and must give message 93, with the
    // fault's description in its extra text.
    for (const auto &t : cases) {
        SCOPED_TRACE(t.name);
        c.messages.Clear();
        CFirmProgDownload download;
        ASSERT_TRUE(download.OpenPort());
        EXPECT_FALSE(
            CSectionedDownload::DownloadSections(download, c.folder.Write("bad.kmfw", t.text)));
        ASSERT_EQ(c.messages.Ids(), std::vector<int>{93});
        EXPECT_NE(c.messages.Messages()[0].extra.find(t.why), std::string::npos)
            << c.messages.Messages()[0].extra;
    }
    // A path that does not open is reported once, by the file reader.
    c.messages.Clear();
    CFirmProgDownload download;
    ASSERT_TRUE(download.OpenPort());
    // Main.KMFW was never written; it differs from the written main.kmfw only in letter case.
    EXPECT_FALSE(CSectionedDownload::DownloadSections(download, c.folder.Path("Main.KMFW")));
    EXPECT_EQ(c.messages.Ids(), std::vector<int>{93});
    // Across every refused file and the missing path, the simulator received nothing at all.
    EXPECT_TRUE(c.sim.Received().empty());
}

} // namespace km7100downloadtest
using km7100downloadtest::KM7100Download;
using km7100downloadtest::KM7100DownloadFailure;
