/*
 * Builds the boot loader's 128 KB image in memory: Place copies each record through a work buffer
 * into the 0xFF-filled image, and Checksum sums the finished image as big-endian 16-bit words.
 */
#include "BootImage.h"

#include <algorithm>
#include <cstring>

CBootImage::CBootImage()
{
    Clear();
}

void CBootImage::Clear()
{
    m_image.assign(kSize, 0xFF);
    std::memset(m_work, 0, sizeof m_work);
}

bool CBootImage::Place(uint32_t address, const std::vector<uint8_t> &data, bool padOdd)
{
    size_t length = data.size();
    if (length > sizeof m_work)
        return false;
    std::copy(data.begin(), data.end(), m_work);
    if (padOdd && length % 2 == 1 && length < sizeof m_work)
        ++length;
    if (address > kSize || length > kSize - address)
        return false;
    std::copy(m_work, m_work + length, m_image.begin() + address);
    return true;
}

uint32_t CBootImage::Checksum() const
{
    uint32_t sum = 0;
    // 65534 words cover bytes 0 to 131067, so the image's last four bytes are not summed.
    for (uint32_t i = 0; i < 65534; ++i) {
        const uint32_t word = 256u * m_image[2 * i] + m_image[2 * i + 1];
        sum += 0xFFFFu - word;
    }
    return ~sum & 0x7FFFFFFFu;
}
