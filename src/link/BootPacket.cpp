/*
 * Builds the byte packets sent over the boot link: data packets (a type byte, a length byte, a
 * three-byte address and the data), control packets carrying a three-byte value, and data packets
 * parsed from S2 records. FromS2Record checks the record's hex and length, then goes through Data,
 * so both routes give the same layout; Trailer gives a two-byte sum of a packet.
 */
#include "BootPacket.h"

namespace {
int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The byte of the hexadecimal pair at `at`, or -1.
int hexByte(const std::string &text, size_t at)
{
    // A pair that would run past the end gives -1: a text of four characters fails at 3.
    if (at + 1 >= text.size())
        return -1;
    const int high = hexDigit(text[at]);
    const int low = hexDigit(text[at + 1]);
    return high < 0 || low < 0 ? -1 : high * 16 + low;
}
} // namespace

std::vector<uint8_t> CBootPacket::Data(uint32_t address, const std::vector<uint8_t> &data)
{
    std::vector<uint8_t> packet;
    packet.reserve(5 + data.size());
    // The address goes high byte first, only its low 24 bits: 0x012345 gives 01 23 45.
    for (const uint8_t b : {kDataType,
                            static_cast<uint8_t>(data.size()),
                            static_cast<uint8_t>(address >> 16),
                            static_cast<uint8_t>(address >> 8),
                            static_cast<uint8_t>(address)})
        packet.push_back(b);
    for (const uint8_t b : data)
        packet.push_back(b);
    return packet;
}

std::vector<uint8_t> CBootPacket::Control(uint32_t value)
{
    return {kControlType,
            static_cast<uint8_t>(value >> 16),
            static_cast<uint8_t>(value >> 8),
            static_cast<uint8_t>(value)};
}

bool CBootPacket::FromS2Record(const std::string &record,
                               std::vector<uint8_t> &packet,
                               uint32_t &address)
{
    packet.clear();
    if (record.size() < 4 || record[0] != 'S' || record[1] != '2')
        return false;
    // A bad count gives -1 here, so n is -5 and is refused below.
    const int count = hexByte(record, 2);
    // Three address bytes and the checksum byte frame the data.
    const int n = count - 4;
    // A count of 20 gives 16 data bytes and needs at least 44 characters.
    if (n < 0 || n > kMaxData || record.size() < 4 + 2 * size_t(count))
        return false;
    std::vector<int> bytes;
    for (int i = 0; i < count - 1; ++i) {
        const int b = hexByte(record, 4 + 2 * size_t(i));
        if (b < 0)
            return false;
        bytes.push_back(b);
    }
    address = uint32_t(bytes[0]) << 16 | uint32_t(bytes[1]) << 8 | uint32_t(bytes[2]);
    std::vector<uint8_t> data;
    for (int i = 3; i < count - 1; ++i)
        data.push_back(static_cast<uint8_t>(bytes[size_t(i)]));
    packet = Data(address, data);
    return true;
}

std::array<uint8_t, 2> CBootPacket::Trailer(const std::vector<uint8_t> &packet)
{
    unsigned sum = 0;
    for (uint8_t b : packet)
        sum += b;
    // The sum of every byte, high byte first: a sum of 0x1234 gives 12 34, and bits above 16 drop.
    return {static_cast<uint8_t>(sum >> 8), static_cast<uint8_t>(sum)};
}
