/*
 * Builds a packed record file in memory and writes it out. Record and Data append records to
 * m_body; Bytes scrambles each body byte by its position, optionally adds two zero bytes as an end
 * mark, and ends with a four-byte sum; WriteTo saves those bytes under the temporary directory.
 */
#include "PackedTestFile.h"

#include "FirmwarePacker.h"

#include <filesystem>
#include <fstream>

#include <unistd.h>

PackedTestFile &PackedTestFile::Record(char type, const std::vector<uint8_t> &bytes)
{
    m_body.push_back(static_cast<uint8_t>(type));
    // The count byte keeps only the low eight bits of the size.
    m_body.push_back(static_cast<uint8_t>(bytes.size()));
    m_body.insert(m_body.end(), bytes.begin(), bytes.end());
    return *this;
}

PackedTestFile &PackedTestFile::Data(uint32_t address, const std::vector<uint8_t> &data)
{
    std::vector<uint8_t> bytes{static_cast<uint8_t>(address >> 16),
                               static_cast<uint8_t>(address >> 8),
                               static_cast<uint8_t>(address)};
    bytes.insert(bytes.end(), data.begin(), data.end());
    // The sum starts at the count (the bytes plus their checksum byte): address 0x001000 with data
    // 0x41 gives 00 10 00 41, sum 5 + 0x51 = 0x56, checksum 0xA9.
    unsigned sum = static_cast<unsigned>(bytes.size() + 1);
    for (uint8_t b : bytes)
        sum += b;
    bytes.push_back(static_cast<uint8_t>(~sum & 0xFF));
    return Record('2', bytes);
}

std::string PackedTestFile::Bytes(bool endMark, int32_t sumError) const
{
    std::string out;
    uint64_t position = 0;
    uint32_t sum = 0;
    for (uint8_t b : m_body) {
        out += static_cast<char>(CFirmwarePacker::Scramble(b, position++));
        // Each unscrambled byte is added sign-extended, so 0xFE adds -2; the end mark adds
        // nothing.
        sum += static_cast<uint32_t>(static_cast<int32_t>(static_cast<int8_t>(b)));
    }
    if (endMark) {
        out += static_cast<char>(CFirmwarePacker::Scramble(0, position++));
        out += static_cast<char>(CFirmwarePacker::Scramble(0, position++));
    }
    // A nonzero sumError shifts the stored sum so a reader's check fails.
    sum += static_cast<uint32_t>(CFirmwarePacker::kSumAddend + sumError);
    // The sum is stored low byte first.
    for (int i = 0; i < 4; ++i)
        out += static_cast<char>((sum >> (8 * i)) & 0xFF);
    return out;
}

std::string PackedTestFile::WriteTo(const std::string &name, bool endMark, int32_t sumError) const
{
    // The process id in the name keeps test processes running at once from sharing a file.
    const std::string path
        = (std::filesystem::temp_directory_path() / (std::to_string(::getpid()) + "-" + name))
              .string();
    std::ofstream(path, std::ios::binary) << Bytes(endMark, sumError);
    return path;
}
