#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Writes packed record files for the tests, the way the firmware tools do.
class PackedTestFile
{
public:
    // A record of `type` with the bytes after its count (address, data, checksum).
    PackedTestFile &Record(char type, const std::vector<uint8_t> &bytes);
    // An S2 data record at a 24-bit address, with its S-record checksum.
    PackedTestFile &Data(uint32_t address, const std::vector<uint8_t> &data);
    // The packed bytes: records, end mark, sum (optionally spoilt).
    std::string Bytes(bool endMark = true, int32_t sumError = 0) const;
    std::string WriteTo(const std::string &name, bool endMark = true, int32_t sumError = 0) const;

private:
    std::vector<uint8_t> m_body;
};
