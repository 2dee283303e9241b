#pragma once

#include <cstdint>
#include <istream>
#include <string>
#include <vector>

// Reads a packed record file (".abs"): S-records stored as bytes, each byte
// offset by an amount that depends on its position, then a two-byte end
// mark and a 32-bit additive sum. The program only reads such files.
class CFirmwarePacker
{
public:
    // Shared with every packed file: the block length, the offset of a
    // block's first byte, and the addend of the sum.
    static constexpr int kBlockLength = 23;
    static constexpr int kBase = 0x3C;
    static constexpr int32_t kSumAddend = 0x2A5;
    // Records hold at most this many bytes after their count.
    static constexpr int kMaxCount = 127;

    enum Result { Record = 0, EndMark = 1, EndOfFile = -1, ShortRecord = -2 };

    // Removes the offset of the current position, writes the byte as two
    // lower-case hexadecimal digits into `text` and advances the position.
    uint8_t UnscrambleByte(std::string &text, uint8_t byte);

    // Reads the next record as an S-record line without line end ("S2" ...).
    // A count above kMaxCount is a damaged record (ShortRecord).
    int ReadRecord(std::istream &file, std::string &text);
    // The type character and the bytes after the count of the last record read.
    char LastType() const { return m_cType; }
    const std::vector<uint8_t> &LastBytes() const { return m_buffer; }

    // 0 when the stored sum is right, 1 otherwise; reads the whole file on
    // its own and leaves it rewound.
    int VerifyPackedFile(std::istream &file);

    // The scrambled form of `value` at file position `position` (for writers of test files).
    static uint8_t Scramble(uint8_t value, uint64_t position);

private:
    int m_nPosition = 0; // within the current block, 0 .. kBlockLength-1
    int32_t m_nComputedSum = 0;
    int32_t m_nStoredSum = 0;
    char m_cType = 0;
    std::vector<uint8_t> m_buffer;
};
