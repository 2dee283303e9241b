#pragma once

#include <cstdint>
#include <vector>

// The 128 KB memory image of a boot-loader file, assembled from its data
// records, with the checksum the boot loader is given for the boot-sector copy.
class CBootImage
{
public:
    static constexpr uint32_t kSize = 131072;

    CBootImage();

    // Every byte back to 0xFF, the pad work area to zeros.
    void Clear();

    // Places a record's data at `address`. With `padOdd`, a record with an
    // odd number of bytes is placed one byte longer, the extra byte being
    // the one an earlier, longer record left in the work area after this
    // record's data. False, placing nothing, when the data would reach
    // outside the image.
    bool Place(uint32_t address, const std::vector<uint8_t> &data, bool padOdd);

    // (NOT sum of (0xFFFF - word)) AND 0x7FFFFFFF over the first 65534
    // big-endian 16-bit words.
    uint32_t Checksum() const;

    const std::vector<uint8_t> &Bytes() const { return m_image; }

private:
    std::vector<uint8_t> m_image;
    uint8_t m_work[255];
};
