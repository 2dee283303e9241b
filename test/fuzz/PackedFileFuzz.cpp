// Feeds arbitrary bytes to the readers of packed record files: once as a
// packed file as it stands, and once packed properly (scrambled, closed by
// the end mark and a right sum), so that the records themselves are explored
// and not only the scrambling.
#include "BootImage.h"
#include "FirmwarePacker.h"
#include "PackedFileReader.h"

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

namespace {

std::string packed(const uint8_t *data, size_t size)
{
    std::string out;
    uint32_t sum = 0;
    uint64_t position = 0;
    for (size_t i = 0; i < size; ++i) {
        out += char(CFirmwarePacker::Scramble(data[i], position++));
        sum += uint32_t(int32_t(int8_t(data[i])));
    }
    out += char(CFirmwarePacker::Scramble(0, position++));
    out += char(CFirmwarePacker::Scramble(0, position++));
    sum += uint32_t(CFirmwarePacker::kSumAddend);
    for (int i = 0; i < 4; ++i)
        out += char((sum >> (8 * i)) & 0xFF);
    return out;
}

void readAll(const std::string &bytes, bool padOdd)
{
    {
        std::istringstream in(bytes, std::ios::binary);
        CFirmwarePacker packer;
        std::string text;
        while (packer.ReadRecord(in, text) == CFirmwarePacker::Record) {
        }
        packer.VerifyPackedFile(in);
    }
    {
        std::istringstream in(bytes, std::ios::binary);
        CPackedFileReader::CheckFirmware(in);
    }
    {
        std::istringstream in(bytes, std::ios::binary);
        CBootImage image;
        std::string version;
        uint32_t checksum = 0;
        CPackedFileReader::ReadBootImage(in, padOdd, image, version, checksum);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const bool padOdd = size > 0 && (data[size - 1] & 1) != 0;
    readAll(std::string(reinterpret_cast<const char *>(data), size), padOdd);
    readAll(packed(data, size), padOdd);
    return 0;
}
