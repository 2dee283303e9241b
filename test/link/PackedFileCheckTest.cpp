/*
 * Checks the packed-file readers of the firmware download against files built record by record in
 * a temporary folder. A firmware file is counted or refused with one message, a boot image gives
 * its version text and checksum, and a boot version is offered only when newer. Each test reads
 * the conversation's message ids, progress texts and clock.
 */
#include "FirmProgDownload.h"

#include "BootImage.h"
#include "FirmwareTestSupport.h"
#include "LanguagePack.h"
#include "PackedTestFile.h"

#include <gtest/gtest.h>

namespace packedfilechecktest {

using fwtest::Conversation;

class PackedFileCheck : public ::testing::Test
{
protected:
    Conversation c;
};

// A valid file whose two data records meet, since 0x1000 plus four bytes gives 0x1004; its 59-byte
// record stays one byte below the 60 that the too-long case is refused for.
PackedTestFile goodFirmware()
{
    PackedTestFile file;
    file.Record('0', {0, 0, 0xFF})
        .Data(0x1000, {1, 2, 3, 4})
        .Data(0x1004, std::vector<uint8_t>(59, 0x5A))
        .Record('5', {0, 2, 0xFD})
        .Record('8', {0, 0, 0, 0xFF});
    return file;
}

TEST_F(PackedFileCheck, AnIntactFirmwareFileIsCountedRecordByRecord)
{
    const std::string path = c.folder.Write("KM410123.ABS", goodFirmware().Bytes());
    CFirmProgDownload download;
    EXPECT_TRUE(download.CheckFirmwareFile(path));
    EXPECT_TRUE(c.messages.Ids().empty());
    // Five records and the end mark, counted on from 1.
    EXPECT_EQ(download.RecordCounter(), 7);
    EXPECT_TRUE(c.progress.Log().Showed(LoadString(111)));
    // Progress names records by their number from 1, so the sixth and last one shows as Record 6.
    EXPECT_TRUE(c.progress.Log().Showed("Record 6"));
}

TEST_F(PackedFileCheck, ADamagedFirmwareFileIsRefused)
{
    PackedTestFile s3 = goodFirmware();
    s3.Record('3', {0, 0, 0, 0, 0});
    PackedTestFile tooLong;
    tooLong.Data(0x1000, std::vector<uint8_t>(60, 1));
    PackedTestFile noData;
    noData.Record('2', {0, 0x10, 0});
    std::string cut = goodFirmware().Bytes();
    // Keeps only the first 12 bytes, so the file ends inside a record.
    cut.resize(12);
    const struct
    {
        const char *name;
        std::string bytes;
    } cases[] = {
        {"an S3 record", s3.Bytes()},
        {"a wrong sum", goodFirmware().Bytes(true, 1)},
        {"no end mark", goodFirmware().Bytes(false)},
        {"a record cut short", cut},
        {"more data than a packet carries", tooLong.Bytes()},
        {"a data record without its address", noData.Bytes()},
        {"an empty file", ""},
    };
    for (const auto &t : cases) {
        SCOPED_TRACE(t.name);
        // Each case must give exactly the one message 303 by itself, so the previous case's
        // messages are cleared first.
        c.messages.Clear();
        CFirmProgDownload download;
        EXPECT_FALSE(download.CheckFirmwareFile(c.folder.Write("km410123.abs", t.bytes)));
        EXPECT_EQ(c.messages.Ids(), std::vector<int>{303});
    }
    c.messages.Clear();
    CFirmProgDownload download;
    // A file that does not exist gives 112 instead, with its name in the message's extra text.
    EXPECT_FALSE(download.CheckFirmwareFile(c.folder.Path("missing.abs")));
    EXPECT_EQ(c.messages.Ids(), std::vector<int>{112});
    EXPECT_NE(c.messages.Messages()[0].extra.find("missing.abs"), std::string::npos);
}

TEST_F(PackedFileCheck, ABootImageGivesItsVersionAndChecksum)
{
    PackedTestFile file;
    // The four bytes at 0x600, read big-endian, give 0x000800, where the version text is placed,
    // and the read returns that text.
    file.Data(0x000600, {0, 0, 0x08, 0}).Data(0x000800, {'b', 'o', 'o', 't', '5', '.', '4'});
    file.Data(0x000000, {0x12, 0x34});
    CFirmProgDownload download;
    std::string version;
    uint32_t checksum = 0;
    EXPECT_TRUE(
        download.ReadBootImage(c.folder.Write("bootkme.abs", file.Bytes()), version, checksum));
    EXPECT_EQ(version, "boot5.4");
    // The expected checksum is a CBootImage's over the same three placements, including the one at
    // address 0 whose record came last.
    CBootImage image;
    image.Place(0x000600, {0, 0, 0x08, 0}, false);
    image.Place(0x000800, {'b', 'o', 'o', 't', '5', '.', '4'}, false);
    image.Place(0, {0x12, 0x34}, false);
    EXPECT_EQ(checksum, image.Checksum());
    EXPECT_TRUE(c.progress.Log().Showed(LoadString(192)));
    EXPECT_TRUE(c.progress.Log().Showed("Boot-loader record 3"));
    EXPECT_TRUE(c.messages.Ids().empty());
}

TEST_F(PackedFileCheck, ABootImageWithoutItsVersionStillGivesItsChecksum)
{
    PackedTestFile file;
    file.Record('0', {0, 0, 0xFF});
    CFirmProgDownload download;
    std::string version = "old";
    uint32_t checksum = 0;
    // Without version data the read fails, yet it empties the version, sets the checksum to
    // 2147483647 and shows status 194 with no message.
    EXPECT_FALSE(
        download.ReadBootImage(c.folder.Write("bootkme.abs", file.Bytes()), version, checksum));
    EXPECT_EQ(version, "");
    EXPECT_EQ(checksum, 2147483647u);
    EXPECT_EQ(c.progress.Log().statusTexts.back(), LoadString(194));
    EXPECT_TRUE(c.messages.Ids().empty());
}

TEST_F(PackedFileCheck, ADamagedBootImageIsRefusedWithItsChecksumUnchanged)
{
    PackedTestFile outside;
    outside.Data(0x01FFFE, {1, 2, 3, 4});
    PackedTestFile version;
    version.Data(0x000600, {0, 0, 0x08, 0}).Data(0x000800, {'b', 'o', 'o', 't', '5'});
    // Each of these is refused with message 302, while the checksum keeps the caller's 42 and the
    // text stays empty.
    const std::string cases[] = {outside.Bytes(), version.Bytes(false), version.Bytes(true, 9)};
    for (const std::string &bytes : cases) {
        c.messages.Clear();
        CFirmProgDownload download;
        std::string text;
        uint32_t checksum = 42;
        EXPECT_FALSE(download.ReadBootImage(c.folder.Write("bootkme.abs", bytes), text, checksum));
        EXPECT_EQ(checksum, 42u);
        EXPECT_EQ(text, "");
        EXPECT_EQ(c.messages.Ids(), std::vector<int>{302});
    }
    // A file that does not open is only a status text: the update is not offered.
    c.messages.Clear();
    CFirmProgDownload download;
    std::string text;
    uint32_t checksum = 42;
    EXPECT_FALSE(download.ReadBootImage(c.folder.Path("bootkm41.abs"), text, checksum));
    EXPECT_TRUE(c.messages.Ids().empty());
    EXPECT_NE(c.progress.Log().statusTexts.back().find("bootkm41.abs"), std::string::npos);
}

TEST_F(PackedFileCheck, OnlyANewerBootImageIsOffered)
{
    CFirmProgDownload download;
    // The port is opened first, and a newer version is accepted in under 1000 clock milliseconds.
    ASSERT_TRUE(download.OpenPort());
    qint64 start = c.clock.NowMs();
    EXPECT_TRUE(download.CompareVersions(5.4f, 5.3f));
    EXPECT_LT(c.clock.NowMs() - start, 1000);

    const struct
    {
        float newVersion, oldVersion;
        int status;
    } cases[] = {{5.3f, 5.3f, 199}, {5.2f, 5.3f, 208}};
    // An equal and an older version are each refused with their own status text, and each refusal
    // holds the clock for at least 5000 ms.
    for (const auto &t : cases) {
        start = c.clock.NowMs();
        EXPECT_FALSE(download.CompareVersions(t.newVersion, t.oldVersion));
        EXPECT_EQ(c.progress.Log().statusTexts.back(), LoadString(t.status));
        EXPECT_GE(c.clock.NowMs() - start, 5000);
    }
}

} // namespace packedfilechecktest
using packedfilechecktest::PackedFileCheck;
