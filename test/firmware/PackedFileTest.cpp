/*
 * Tests packed record files: CFirmwarePacker turning scrambled records back into S-record text and
 * checking the trailing sum, CPackedFileReader judging firmware files and loading boot images, and
 * CBootImage placing bytes and checksumming them. Each case builds its input with PackedTestFile,
 * whose Record and Data calls append records and whose Bytes closes them with the end mark and sum
 * unless told otherwise, then reads it through stream(). Statuses are compared one by one, so a
 * change in which failure a reader reports shows up here.
 */
#include "FirmwarePacker.h"
#include "PackedFileReader.h"
#include "PackedTestFile.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using Status = CPackedFileReader::Status;

// Wraps test bytes in a binary input stream, the form every reader here takes; a fresh one is
// needed per read, since reading moves its position.
std::istringstream stream(const std::string &bytes)
{
    return std::istringstream(bytes, std::ios::binary);
}

TEST(FirmwarePacker, ReadsRecordsAsSRecordTextAcrossBlocks)
{
    PackedTestFile packed;
    packed.Record('0', {0x00, 0x00, 0xFC});
    std::vector<uint8_t> long_(40, 0xAB);
    packed.Record('2', long_);
    packed.Record('5', {0x07});
    auto in = stream(packed.Bytes());
    CFirmwarePacker packer;
    std::string text;
    EXPECT_EQ(packer.ReadRecord(in, text), CFirmwarePacker::Record);
    // The text is 'S', the type, the byte count in two hex digits, then the data in lowercase hex:
    // type 0 with three bytes gives S0, 03, then 0000fc.
    EXPECT_EQ(text, "S0030000fc");
    // The second record's positions run on from the first (40 bytes cross a block).
    EXPECT_EQ(packer.ReadRecord(in, text), CFirmwarePacker::Record);
    // Forty bytes give the count 0x28, hence S228 followed by forty "ab".
    std::string expected = "S228";
    for (int i = 0; i < 40; ++i)
        expected += "ab";
    EXPECT_EQ(text, expected);
    EXPECT_EQ(packer.ReadRecord(in, text), CFirmwarePacker::Record);
    EXPECT_EQ(text, "S50107");
    // After the last record the end mark is reported rather than another record.
    EXPECT_EQ(packer.ReadRecord(in, text), CFirmwarePacker::EndMark);
}

TEST(FirmwarePacker, EndOfFileAndShortRecords)
{
    CFirmwarePacker packer;
    std::string text;
    auto empty = stream("");
    // An empty stream has no end mark at all, and this is reported as EndOfFile, which is a
    // different status from EndMark.
    EXPECT_EQ(packer.ReadRecord(empty, text), CFirmwarePacker::EndOfFile);

    PackedTestFile packed;
    packed.Record('2', {1, 2, 3, 4, 5});
    // Bytes(false) leaves off the end mark and sum, and the first five bytes of the file cannot
    // hold a record that carries five data bytes, so the packer reports ShortRecord.
    const std::string bytes = packed.Bytes(false);
    auto cut = stream(bytes.substr(0, 5));
    CFirmwarePacker fresh;
    EXPECT_EQ(fresh.ReadRecord(cut, text), CFirmwarePacker::ShortRecord);
}

TEST(FirmwarePacker, SumCheck)
{
    CFirmwarePacker packer;
    // Only the end mark and the sum: the body is empty, the sum is the addend.
    auto onlyEnd = stream(PackedTestFile().Bytes());
    EXPECT_EQ(packer.VerifyPackedFile(onlyEnd), 0);
    std::string text;
    // A packer reading the same stream after verification still meets the end mark first, so
    // VerifyPackedFile has to leave the stream where the records begin.
    EXPECT_EQ(CFirmwarePacker().ReadRecord(onlyEnd, text), CFirmwarePacker::EndMark);

    // A body of exactly the reader's piece size is summed once.
    PackedTestFile exact;
    exact.Record('2', std::vector<uint8_t>(125, 0x81));
    std::string bytes = exact.Bytes();
    // Records of 0x7F are added until the body (the bytes before the six of end mark and sum)
    // reaches 1000; each size is capped so that the last record, with its two bytes beyond its
    // data, lands exactly on the boundary that the ASSERT below checks.
    while (bytes.size() - 6 < 1000) {
        exact.Record(
            '2', std::vector<uint8_t>(std::min<size_t>(125, 1000 - (bytes.size() - 6) - 2), 0x7F));
        bytes = exact.Bytes();
    }
    ASSERT_EQ(bytes.size() - 6, 1000u);
    auto exactIn = stream(bytes);
    EXPECT_EQ(packer.VerifyPackedFile(exactIn), 0);

    PackedTestFile one;
    one.Record('2', {1, 2, 3});
    // A second argument to Bytes makes the stored sum disagree with the body, and VerifyPackedFile
    // returns 1.
    auto wrong = stream(one.Bytes(true, 1));
    EXPECT_EQ(packer.VerifyPackedFile(wrong), 1);
    auto tiny = stream("abc");
    // Three bytes cannot even hold the end mark and the four-byte sum, and they are refused the
    // same way.
    EXPECT_EQ(packer.VerifyPackedFile(tiny), 1);
}

TEST(PackedFileReader, FirmwareCheck)
{
    PackedTestFile good;
    good.Record('0', {0, 0, 0xFF})
        .Data(0x1000, {1, 2, 3, 4})
        .Record('5', {0, 1, 0xFD})
        .Record('8', {0, 0, 0, 0xFF});
    int records = 0;
    auto in = stream(good.Bytes());
    EXPECT_EQ(CPackedFileReader::CheckFirmware(in, [&](int) { ++records; }), Status::Ok);
    EXPECT_EQ(records, 5);

    PackedTestFile s3 = good;
    s3.Record('3', {0, 0, 0, 0, 0});
    auto s3In = stream(s3.Bytes());
    // Appending one type-3 record is enough for BadType, although the rest of the file is
    // unchanged.
    EXPECT_EQ(CPackedFileReader::CheckFirmware(s3In), Status::BadType);
    auto noEnd = stream(good.Bytes(false));
    // A missing end mark and a wrong sum both come back as Damaged, not as separate statuses.
    EXPECT_EQ(CPackedFileReader::CheckFirmware(noEnd), Status::Damaged);
    auto badSum = stream(good.Bytes(true, 5));
    EXPECT_EQ(CPackedFileReader::CheckFirmware(badSum), Status::Damaged);
}

TEST(BootImage, Checksums)
{
    CBootImage image;
    EXPECT_EQ(image.Checksum(), 2147483647u);
    ASSERT_TRUE(image.Place(0, {0x12, 0x34}, false));
    EXPECT_EQ(image.Checksum(), 2147422772u);
    CBootImage tail;
    // Four bytes ending exactly at kSize are accepted; three bytes from kSize - 2 would run one
    // past the end and are refused, as is an address far outside.
    ASSERT_TRUE(tail.Place(CBootImage::kSize - 4, {0, 0, 0, 0}, false));
    EXPECT_EQ(tail.Checksum(), 2147483647u);
    EXPECT_FALSE(tail.Place(CBootImage::kSize - 2, {0, 0, 0}, false));
    EXPECT_FALSE(tail.Place(0xFFFFFF, {0}, false));
}

TEST(BootImage, PadOddTakesTheByteAnEarlierLongerRecordLeft)
{
    CBootImage image;
    std::vector<uint8_t> sixteen;
    for (uint8_t i = 1; i <= 16; ++i)
        sixteen.push_back(i);
    ASSERT_TRUE(image.Place(0x100, sixteen, true));
    ASSERT_TRUE(image.Place(0x200, {0xA, 0xB, 0xC}, true));
    // With padOdd, the byte after the three-byte record takes the 4 that the sixteen-byte record
    // at 0x100 left in its fourth position; without padOdd it stays 0xFF.
    EXPECT_EQ(image.Bytes()[0x203], 4);
    CBootImage plain;
    ASSERT_TRUE(plain.Place(0x200, {0xA, 0xB, 0xC}, false));
    EXPECT_EQ(plain.Bytes()[0x203], 0xFF);
}

TEST(PackedFileReader, BootImageVersionAndChecksum)
{
    PackedTestFile boot;
    // The version record's address is in data bytes 2..4 of the 0x000600 record.
    boot.Data(0x000600, {0x00, 0x00, 0x08, 0x00}).Data(0x000800, {'5', '.', '3', 0});
    CBootImage image;
    std::string version;
    uint32_t checksum = 0;
    auto in = stream(boot.Bytes());
    EXPECT_EQ(CPackedFileReader::ReadBootImage(in, false, image, version, checksum), Status::Ok);
    // The version is read from the 0x800 record up to its zero byte, giving "5.3".
    EXPECT_EQ(version, "5.3");
    EXPECT_EQ(checksum, image.Checksum());
    EXPECT_EQ(image.Bytes()[0x800], '5');

    // A version record before the 0x000600 record is not found; the checksum is still given.
    PackedTestFile early;
    // Order matters: the 0x800 record is read before the record that points to it, so NoVersion is
    // returned, yet the checksum is still given.
    early.Data(0x000800, {'5', '.', '3'}).Data(0x000600, {0x00, 0x00, 0x08, 0x00});
    auto earlyIn = stream(early.Bytes());
    checksum = 0;
    EXPECT_EQ(CPackedFileReader::ReadBootImage(earlyIn, false, image, version, checksum),
              Status::NoVersion);
    EXPECT_NE(checksum, 0u);
}

TEST(PackedFileReader, DamagedBootImagesAreRefused)
{
    CBootImage image;
    std::string version;
    uint32_t checksum = 7;
    PackedTestFile outside;
    // Four bytes from 0x01FFFE reach past the image and give OutsideImage, a status apart from
    // Damaged.
    outside.Data(0x01FFFE, {1, 2, 3, 4});
    auto outsideIn = stream(outside.Bytes());
    EXPECT_EQ(CPackedFileReader::ReadBootImage(outsideIn, false, image, version, checksum),
              Status::OutsideImage);

    PackedTestFile longVersion;
    // Ten version characters with no zero byte after them are refused as Damaged.
    longVersion.Data(0x000600, {0, 0, 0x08, 0}).Data(0x000800, std::vector<uint8_t>(10, '9'));
    auto longIn = stream(longVersion.Bytes());
    EXPECT_EQ(CPackedFileReader::ReadBootImage(longIn, false, image, version, checksum),
              Status::Damaged);

    PackedTestFile good;
    good.Data(0x000600, {0, 0, 0x08, 0}).Data(0x000800, {'1'});
    auto noEnd = stream(good.Bytes(false));
    EXPECT_EQ(CPackedFileReader::ReadBootImage(noEnd, false, image, version, checksum),
              Status::Damaged);
    auto badSum = stream(good.Bytes(true, 3));
    EXPECT_EQ(CPackedFileReader::ReadBootImage(badSum, false, image, version, checksum),
              Status::Damaged);
    // None of the refusals above writes the checksum, so it keeps the 7 that was set before them.
    EXPECT_EQ(checksum, 7u);
    PackedTestFile shortData;
    // A type-2 record of only three bytes is refused as Damaged.
    shortData.Record('2', {0, 1, 2});
    auto shortIn = stream(shortData.Bytes());
    EXPECT_EQ(CPackedFileReader::ReadBootImage(shortIn, false, image, version, checksum),
              Status::Damaged);
}

} // namespace
