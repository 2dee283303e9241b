#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// The binary packets of the boot loader's upload. A data packet carries up to
// 59 bytes for a 24-bit address: 1, n, the address high byte first, n bytes.
// A control packet carries one 24-bit value: 2, the value high byte first.
// Each packet goes over followed by its trailer, the 16-bit sum of its bytes
// (unsigned), high byte first.
class CBootPacket
{
public:
    static constexpr uint8_t kDataType = 1;
    static constexpr uint8_t kControlType = 2;
    static constexpr int kMaxData = 59;
    // Control values: the transfer is complete, or abandoned.
    static constexpr uint32_t kEndTransfer = 244;
    static constexpr uint32_t kAbortTransfer = 0;

    static std::vector<uint8_t> Data(uint32_t address, const std::vector<uint8_t> &data);
    static std::vector<uint8_t> Control(uint32_t value);

    // The data packet of an S2 record text as the packed-file reader gives it
    // ("S2", count, six address digits, the data, the record's checksum,
    // which is not sent). False, `packet` left empty, for a text that is no
    // such record or that carries more than kMaxData bytes.
    static bool FromS2Record(const std::string &record,
                             std::vector<uint8_t> &packet,
                             uint32_t &address);

    static std::array<uint8_t, 2> Trailer(const std::vector<uint8_t> &packet);
};
