/*
 * Tests of the upload path to a simulated instrument. CBootPacket turns S2 records into packets
 * and computes their trailers. CFirmProgDownload drives the firmware upload and the boot-loader
 * update against a CBootLoaderSim bound to the fixture's Conversation. Each test packs a firmware
 * file, writes it into the conversation's folder, calls OpenPort before any other step, runs the
 * download steps, and then settles the conversation. Only after that does it compare what the
 * simulator recorded (packets, commands, firmware bytes, boot sector) and which message boxes were
 * shown.
 */
#include "CaseNames.h"
#include "FirmProgDownload.h"
#include "TesterModels.h"

#include "BootImage.h"
#include "BootLoaderSim.h"
#include "BootPacket.h"
#include "FirmwareTestSupport.h"
#include "LanguagePack.h"
#include "PackedTestFile.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>

namespace bootloaderuploadtest {

using fwtest::Conversation;

// A data packet is the byte 1, the data length, the three address bytes and the data. The length
// is the record's count less three address bytes and one checksum byte: 7 − 4 = 3 here.
TEST(BootPacket, DataPacketsFromS2Records)
{
    std::vector<uint8_t> packet;
    uint32_t address = 0;
    // The record's checksum pair is not sent.
    ASSERT_TRUE(CBootPacket::FromS2Record("S2071234560102037f", packet, address));
    EXPECT_EQ(address, 0x123456u);
    EXPECT_EQ(packet, (std::vector<uint8_t>{1, 3, 0x12, 0x34, 0x56, 1, 2, 3}));
    // Count 4: an address and no data.
    ASSERT_TRUE(CBootPacket::FromS2Record("S204000100fa", packet, address));
    EXPECT_EQ(packet, (std::vector<uint8_t>{1, 0, 0x00, 0x01, 0x00}));

    // Count 0x40 = 64 covers three address bytes, sixty data bytes and the checksum, so the record
    // is well formed. It is refused for its sixty data bytes, while FirmwareAbs shows that 59 are
    // accepted.
    std::string sixty = "S240000000";
    for (int i = 0; i < 60; ++i)
        sixty += "aa";
    sixty += "00";
    // These are refused in turn for the wrong record type, a count below 4, fewer bytes than the
    // count says, non-hex digits, and too much data. Each refusal must also leave the packet
    // empty.
    for (const std::string &bad : {std::string("S1050000aa00"),
                                   std::string("S203000000"),
                                   std::string("S2070000000102"),
                                   std::string("S20700000001zz03ff"),
                                   sixty}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(CBootPacket::FromS2Record(bad, packet, address));
        EXPECT_TRUE(packet.empty());
    }
}

// 0xFF + 0xFF = 0x01FE, split high byte first. A control packet starts with 2 where a data packet
// starts with 1, and its sum 2 + 244 = 246 fits in the low byte.
TEST(BootPacket, TheTrailerIsTheSumHighByteFirst)
{
    EXPECT_EQ(CBootPacket::Trailer({0xFF, 0xFF}), (std::array<uint8_t, 2>{0x01, 0xFE}));
    EXPECT_EQ(CBootPacket::Control(244), (std::vector<uint8_t>{2, 0, 0, 244}));
    EXPECT_EQ(CBootPacket::Trailer(CBootPacket::Control(244)), (std::array<uint8_t, 2>{0, 246}));
}

// A firmware file of header, data and closing records; the data as the
// instrument should hold it afterwards.
struct FirmwareAbs
{
    // The records of the file, in order: header, six data, count, start.
    PackedTestFile file;
    // The expected image by address; an empty record adds nothing to it.
    std::map<uint32_t, uint8_t> data;

    FirmwareAbs()
    {
        file.Record('0', {0x00, 0x00, 'k', 'm', 0x00});
        for (uint32_t r = 0; r < 6; ++r) {
            std::vector<uint8_t> bytes;
            // The record lengths are 16, 17, 0, 19, 59 and 21. The empty record and the 59-byte
            // record test the bounds that FromS2Record accepts.
            const size_t n = r == 2 ? 0 : (r == 4 ? 59 : 16 + r);
            for (size_t i = 0; i < n; ++i)
                bytes.push_back(uint8_t(r * 31 + i));
            // Records sit 0x40 apart, so the last one starts at 0x010140, the address the progress
            // log shows last.
            const uint32_t address = 0x010000 + r * 0x40;
            file.Data(address, bytes);
            for (size_t i = 0; i < n; ++i)
                data[address + uint32_t(i)] = bytes[i];
        }
        // The count record gives 6, the number of data records.
        file.Record('5', {0x00, 0x06, 0xF9});
        file.Record('8', {0x01, 0x00, 0x00, 0xFE});
    }
    // Header, six data, count and start: 9 records.
    static constexpr int kRecords = 9;
};

// A boot-loader image: its version text "boot5.4" at 0x000800, named by
// the 0x000600 record, and records of odd length for the pad-odd rule.
PackedTestFile bootImage()
{
    PackedTestFile file;
    std::vector<uint8_t> sixteen;
    for (uint8_t i = 1; i <= 16; ++i)
        sixteen.push_back(i);
    // The records at 0x000800 (7 bytes) and 0x001100 (3 bytes) have odd lengths. These are the
    // records the pad-odd setting changes.
    file.Record('0', {0x00, 0x00, 0xFF})
        .Data(0x000600, {0xA5, 0x00, 0x08, 0x00})
        .Data(0x000800, {'b', 'o', 'o', 't', '5', '.', '4'})
        .Data(0x001000, sixteen)
        .Data(0x001100, {0xA, 0xB, 0xC})
        .Record('8', {0x00, 0x00, 0x00, 0xFF});
    return file;
}

class BootLoaderUpload : public ::testing::Test
{
protected:
    // Packs the file into the conversation's folder and returns its path. Passing false leaves out
    // the end mark.
    std::string Write(const std::string &name, const PackedTestFile &file, bool endMark = true)
    {
        return c.folder.Write(name, file.Bytes(endMark));
    }
    // The simulator is built on c.sim, so every CFirmProgDownload in a test talks to it.
    Conversation c;
};

TEST_F(BootLoaderUpload, FirmwareGoesOverRecordByRecordAndTheNewApplicationAnswers)
{
    CBootLoaderSim::Settings settings;
    settings.notReadyReplies = 2; // "not ready" twice: the code is sent again
    CBootLoaderSim instrument(c.sim, settings);
    FirmwareAbs abs;
    // The download runs in an inner block, so the CFirmProgDownload is gone before the
    // conversation is settled and checked.
    const std::string path = Write("km410123.abs", abs.file);
    {
        CFirmProgDownload download;
        ASSERT_TRUE(download.OpenPort());
        ASSERT_TRUE(download.CheckFirmwareFile(path));
        // Before the transfer, the counter holds the file's nine records with one more on each
        // side.
        EXPECT_EQ(download.RecordCounter(), 1 + FirmwareAbs::kRecords + 1);
        EXPECT_EQ(download.DownloadAbs(path), CFirmProgDownload::UploadDone);
        EXPECT_EQ(download.SerialNumber(), "41000815");
        EXPECT_EQ(download.RecordCounter(), 2) << "counted down once for each record";
    }
    c.Settle();
    EXPECT_TRUE(c.messages.Ids().empty());
    // gtest only streams the message when the expectation fails. Front() is therefore never called
    // on an empty list.
    EXPECT_TRUE(instrument.Errors().empty()) << instrument.Errors().front();
    EXPECT_EQ(instrument.Firmware(), abs.data);
    // One packet per data record, the empty one included.
    EXPECT_EQ(instrument.DataPackets(), 6);
    // Only the end packet, 244, and no abandoning 0.
    EXPECT_EQ(instrument.Controls(), std::vector<uint32_t>{244});
    EXPECT_EQ(instrument.AppVersion(), "3.20");
    const auto commands = instrument.Commands();
    // Two "not ready" replies plus the accepted try make three requests. The image code follows
    // once.
    EXPECT_EQ(std::count(commands.begin(), commands.end(), "$UPL 7300"), 3);
    EXPECT_EQ(std::count(commands.begin(), commands.end(), "$UPL 7301"), 1);
    EXPECT_TRUE(c.progress.Log().ShowedPrefix("Writing address 010140\n"));
    EXPECT_FALSE(c.progress.Log().progressShown);
    EXPECT_TRUE(c.mainWindow.enabled);
}

// The upload mode is entered by hand here, so SendAbsFileEx can be called on its own.
TEST_F(BootLoaderUpload, WithoutTheEndPacketTheTransferIsLeftOpen)
{
    CBootLoaderSim instrument(c.sim, {});
    FirmwareAbs abs;
    const std::string bytes = abs.file.Bytes();
    std::istringstream in(bytes, std::ios::binary);
    CFirmProgDownload download;
    ASSERT_TRUE(download.OpenPort());
    download.SendLine("$UPL 7301\r\n");
    ASSERT_TRUE(download.ReadReply(1, 10));
    // False stops the transfer before the end packet.
    EXPECT_EQ(download.SendAbsFileEx(in, false), CFirmProgDownload::UploadDone);
    c.Settle();
    EXPECT_EQ(instrument.DataPackets(), 6);
    EXPECT_TRUE(instrument.Controls().empty());
    // The simulator keeps no firmware until the end packet arrives.
    EXPECT_TRUE(instrument.Firmware().empty()) << "the transfer is not complete";
}

struct BootCase
{
    // The model the simulator reports; it also names the test case.
    std::string_view model;
    // The boot-loader version the instrument holds before the update. It must be below 5.4 so the
    // image counts as newer.
    const char *bootVersion;
    // Whether that boot loader needs odd-length records padded.
    bool padOdd;
    // The least time the copy must take on the test clock.
    int copyWaitSeconds;
};

// Gives gtest a readable name for a case in its failure output.
void PrintTo(const BootCase &c, std::ostream *os)
{
    *os << c.model << ", boot loader " << c.bootVersion;
}

class BootLoaderUpdate : public BootLoaderUpload, public ::testing::WithParamInterface<BootCase>
{
};

// The boot-loader stage of the firmware-download command, step by step.
TEST_P(BootLoaderUpdate, ANewerImageIsUploadedAndCopiedIntoTheBootSector)
{
    const BootCase &t = GetParam();
    CBootLoaderSim::Settings settings;
    settings.model = t.model;
    settings.bootVersion = t.bootVersion;
    CBootLoaderSim instrument(c.sim, settings);
    const std::string path = Write("bootkme.abs", bootImage());
    CFirmProgDownload download;
    ASSERT_TRUE(download.OpenPort());
    // Identify runs first, as the download command would; its result must be 1.
    EXPECT_EQ(download.Identify(false, ""), 1);
    download.ResetLine();

    std::string bootVersion;
    // The version comes back with the "boot" prefix, as in the image's own text.
    download.ReadBootVersion(bootVersion);
    EXPECT_EQ(bootVersion, std::string("boot") + t.bootVersion);
    // The pad-odd setting must be in place before ReadBootImage, because the checksum it returns
    // depends on it.
    download.SetPadOddRecords(t.padOdd);

    std::string fileVersion;
    uint32_t checksum = 0;
    ASSERT_TRUE(download.ReadBootImage(path, fileVersion, checksum));
    EXPECT_EQ(fileVersion, "boot5.4");
    // The image's 5.4 is compared against the instrument's version as a number.
    EXPECT_TRUE(download.CompareVersions(5.4f, float(std::atof(t.bootVersion))));

    download.ResetLine();
    EXPECT_EQ(download.UploadWithBootUpdate(path), CFirmProgDownload::UploadDone);
    const qint64 start = c.clock.NowMs();
    EXPECT_TRUE(download.CopyBootSector(checksum, std::string(t.model)));
    // The copy is not reported done before the model's wait has passed on the clock.
    EXPECT_GE(c.clock.NowMs() - start, t.copyWaitSeconds * 1000);
    EXPECT_TRUE(instrument.BootSectorCopied());
    EXPECT_EQ(instrument.BootVersion(), "5.4");
    EXPECT_TRUE(c.messages.Ids().empty());
    EXPECT_TRUE(instrument.Errors().empty()) << instrument.Errors().front();
    // Each model shows its own progress text: 205 for the KMe, 204 otherwise.
    EXPECT_TRUE(c.progress.Log().Showed(LoadString(t.model == CTesterModels::kKMe ? 205 : 204)));
}

// The KM4100 case starts from boot loader 5.2, which pads odd records; the KMe case starts from
// 5.3, which does not.
INSTANTIATE_TEST_SUITE_P(EachModel,
                         BootLoaderUpdate,
                         ::testing::Values(BootCase{CTesterModels::kKMe, "5.3", false, 450},
                                           BootCase{CTesterModels::kKM4100, "5.2", true, 20}),
                         [](const auto &info) { return std::string(info.param.model); });

// The simulator's boot loader is 5.2 here, but SetPadOddRecords is never called. The checksum read
// from the image therefore cannot match what the instrument received.
TEST_F(BootLoaderUpload, AnImageWithoutThePaddingTheOldBootLoaderUsesIsRefusedByItsChecksum)
{
    CBootLoaderSim::Settings settings;
    settings.bootVersion = "5.2";
    CBootLoaderSim instrument(c.sim, settings);
    const std::string path = Write("bootkm41.abs", bootImage());
    CFirmProgDownload download;
    ASSERT_TRUE(download.OpenPort());
    std::string version;
    uint32_t checksum = 0;
    ASSERT_TRUE(download.ReadBootImage(path, version, checksum)); // pad-odd left off
    std::string bootVersion;
    download.ReadBootVersion(bootVersion);
    EXPECT_EQ(download.UploadWithBootUpdate(path), CFirmProgDownload::UploadDone);
    // The copy fails and the boot sector is left as it was.
    EXPECT_FALSE(download.CopyBootSector(checksum, std::string(CTesterModels::kKM4100)));
    EXPECT_TRUE(c.messages.Ids().empty()) << "the caller reports the refusal";
    EXPECT_FALSE(instrument.BootSectorCopied());
}

// One failure for each step of the firmware upload.
struct UploadFailure
{
    const char *name;
    // Installed on the simulator before anything is sent.
    std::function<void(CBootLoaderSim &)> fault;
    // Queued in order, one for each message box the failure raises.
    std::vector<int> answers; // to the message boxes
    bool endMark;
    // The value DownloadAbs must return.
    int result;
    // The ids of the message boxes, in the order they were shown.
    std::vector<int> messages;
    // The control packets the simulator received: 0 abandons a transfer, 244 ends it.
    std::vector<uint32_t> controls;
};

void PrintTo(const UploadFailure &c, std::ostream *os)
{
    *os << c.name;
}

class FirmwareUploadFailure : public BootLoaderUpload,
                              public ::testing::WithParamInterface<UploadFailure>
{
};

TEST_P(FirmwareUploadFailure, EndsCleanly)
{
    const UploadFailure &t = GetParam();
    CBootLoaderSim::Settings settings;
    CBootLoaderSim instrument(c.sim, settings);
    t.fault(instrument);
    FirmwareAbs abs;
    std::string bytes = abs.file.Bytes(t.endMark);
    // Forty bytes cut off the file partway through its records.
    if (std::string(t.name) == "RecordCutShort")
        bytes.resize(40);
    const std::string path = c.folder.Write("km410123.abs", bytes);
    for (int answer : t.answers)
        c.messages.Plan({answer});
    const qint64 start = c.clock.NowMs();
    {
        CFirmProgDownload download;
        ASSERT_TRUE(download.OpenPort());
        EXPECT_EQ(download.DownloadAbs(path), t.result);
        // When an upload is to be run again, the record counter is left at zero.
        if (t.result == CFirmProgDownload::UploadAgain) {
            EXPECT_EQ(download.RecordCounter(), 0);
        }
    }
    c.Settle();
    // Each failure must end within ten minutes of test time, so no step waits without limit.
    EXPECT_LT(c.clock.NowMs() - start, 600000);
    EXPECT_EQ(c.messages.Ids(), t.messages);
    EXPECT_EQ(instrument.Controls(), t.controls);
    EXPECT_TRUE(c.mainWindow.enabled);
}

// Silencing "$IDN" a second time lets the serial number through but not the check after the start.
// An unacknowledged end packet is sent three times and shows no message. Both file faults abandon
// the transfer with control 0.
INSTANTIATE_TEST_SUITE_P(
    EachStep,
    FirmwareUploadFailure,
    ::testing::Values(UploadFailure{"SerialNumberUnanswered",
                                    [](CBootLoaderSim &i) { i.SilentOn("$IDN"); },
                                    {},
                                    true,
                                    0,
                                    {108},
                                    {}},
                      UploadFailure{"UploadModeUnanswered",
                                    [](CBootLoaderSim &i) { i.SilentOn("$UPL 7300"); },
                                    {},
                                    true,
                                    0,
                                    {95},
                                    {}},
                      UploadFailure{"PacketUnacknowledgedAndCancelled",
                                    [](CBootLoaderSim &i) { i.DropDataAck(2); },
                                    {IDCANCEL},
                                    true,
                                    0,
                                    {101},
                                    {0}},
                      UploadFailure{"PacketRefusedAndRetried",
                                    [](CBootLoaderSim &i) { i.RefuseDataPacket(1); },
                                    {IDRETRY},
                                    true,
                                    2,
                                    {101},
                                    {}},
                      UploadFailure{"EndPacketUnacknowledged",
                                    [](CBootLoaderSim &i) { i.DropControlAck(244); },
                                    {},
                                    true,
                                    0,
                                    {},
                                    {244, 244, 244}},
                      UploadFailure{"ApplicationSilentAfterTheStart",
                                    [](CBootLoaderSim &i) { i.SilentOn("$IDN", 2); },
                                    {},
                                    true,
                                    0,
                                    {108, 263},
                                    {244}},
                      // Enter at message 99 cancels: retrying a damaged file cannot help.
                      UploadFailure{"RecordCutShort",
                                    [](CBootLoaderSim &) {},
                                    {ScriptedMessageService::kEnter},
                                    true,
                                    0,
                                    {99},
                                    {0}},
                      UploadFailure{"FileWithoutItsEndMark",
                                    [](CBootLoaderSim &) {},
                                    {ScriptedMessageService::kEnter},
                                    false,
                                    0,
                                    {99},
                                    {0}}),
    linktest::ByName);

TEST_F(BootLoaderUpload, AnInstrumentThatIsNeverReadyIsGivenUp)
{
    CBootLoaderSim::Settings settings;
    // Far more "not ready" replies than the download will ever ask for.
    settings.notReadyReplies = 1000;
    CBootLoaderSim instrument(c.sim, settings);
    CFirmProgDownload download;
    ASSERT_TRUE(download.OpenPort());
    std::string version = "unchanged";
    // After giving up, ReadBootVersion leaves the version it was given untouched.
    download.ReadBootVersion(version);
    EXPECT_EQ(version, "unchanged");
    EXPECT_EQ(c.messages.Ids(), std::vector<int>{70506});
    c.Settle();
    const auto commands = instrument.Commands();
    // Given up after exactly the maximum number of upload-mode requests.
    EXPECT_EQ(std::count(commands.begin(), commands.end(), "$UPL 7300"),
              CFirmProgDownload::kMaxUploadModeTries);
}

// One failure for each step of the boot-loader update.
TEST_F(BootLoaderUpload, EveryStepOfTheBootLoaderUpdateFailsCleanly)
{
    // The checksum is read once, without padding, for the cases that start at the copy. The
    // default simulator takes the unpadded image.
    const std::string path = Write("bootkm41.abs", bootImage());
    uint32_t checksum = 0;
    {
        std::string version;
        CFirmProgDownload reader;
        ASSERT_TRUE(reader.ReadBootImage(path, version, checksum));
    }
    // The same fields as UploadFailure, without end mark or controls. Upload picks the step under
    // test.
    const struct
    {
        const char *name;
        std::function<void(CBootLoaderSim &)> fault;
        std::vector<int> answers;
        bool upload; // else straight to the boot-sector copy
        int result;
        std::vector<int> messages;
    } cases[] = {
        {"packet unacknowledged, cancelled",
         [](CBootLoaderSim &i) { i.DropDataAck(3); },
         {IDCANCEL},
         true,
         0,
         {101}},
        {"packet refused, retried",
         [](CBootLoaderSim &i) { i.RefuseDataPacket(1); },
         {IDRETRY},
         true,
         2,
         {101}},
        {"end packet unacknowledged",
         [](CBootLoaderSim &i) { i.DropControlAck(244); },
         {},
         true,
         0,
         {}},
        {"application silent after the upload",
         [](CBootLoaderSim &i) { i.SilentOn("$IDN"); },
         {},
         true,
         0,
         {108, 263}},
        {"copy unanswered", [](CBootLoaderSim &i) { i.SilentOn("$BSC"); }, {}, false, 0, {}},
        {"wrong checksum", [](CBootLoaderSim &i) { i.RefuseBootChecksum(); }, {}, false, 0, {}},
        {"silent after the copy",
         [](CBootLoaderSim &i) { i.SilentOn("$UPL 7300"); },
         {},
         false,
         0,
         {95}},
        {"application silent after the copy",
         [](CBootLoaderSim &i) { i.SilentOn("$IDN", 2); },
         {},
         false,
         0,
         {108, 263}},
    };
    for (const auto &t : cases) {
        SCOPED_TRACE(t.name);
        // Each case gets a new conversation and simulator, so no fault or message carries over
        // into the next case.
        Conversation local;
        CBootLoaderSim instrument(local.sim, {});
        t.fault(instrument);
        for (int answer : t.answers)
            local.messages.Plan({answer});
        CFirmProgDownload download;
        ASSERT_TRUE(download.OpenPort());
        if (t.upload) {
            EXPECT_EQ(download.UploadWithBootUpdate(path), t.result);
        } else {
            // A boot image already received: the copy is the step that fails.
            ASSERT_EQ(download.UploadWithBootUpdate(path), CFirmProgDownload::UploadDone);
            // Only the messages of the copy step are compared.
            local.messages.Clear();
            // Every copy case expects 0, so CopyBootSector must return false.
            EXPECT_EQ(download.CopyBootSector(checksum, std::string(CTesterModels::kKM4100)),
                      bool(t.result));
        }
        local.Settle();
        EXPECT_EQ(local.messages.Ids(), t.messages);
        // A refused checksum must leave the boot sector uncopied.
        if (std::string(t.name) == "wrong checksum") {
            EXPECT_FALSE(instrument.BootSectorCopied());
        }
        // This holds only for the cancelled and the retried cases, the two with planned answers.
        if (t.upload && t.result != 1 && !t.answers.empty()) {
            // The boot loader is recovered: transfer abandoned, image code, start.
            const auto commands = instrument.Commands();
            EXPECT_EQ(instrument.Controls().back(), 0u);
            EXPECT_EQ(std::count(commands.begin(), commands.end(), "$UPL 7302"), 2);
            EXPECT_EQ(commands.back(), "$RUN");
        }
    }
}

} // namespace bootloaderuploadtest
using bootloaderuploadtest::BootLoaderUpdate;
using bootloaderuploadtest::BootLoaderUpload;
using bootloaderuploadtest::FirmwareUploadFailure;
