// Feeds arbitrary text to the reader of the KM7100's sectioned firmware
// files and walks the model it builds, as the download does.
#include "FirmwareFile.h"

#include <cstddef>
#include <cstdint>
#include <sstream>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    std::istringstream in(std::string(reinterpret_cast<const char *>(data), size),
                          std::ios::binary);
    CFirmwareFile file;
    if (!file.Read(in))
        return 0;
    size_t digits = file.GetVersion().size();
    for (int i = file.GetSectionCount() - 1; i >= 0; --i) {
        const CFirmwareSection *section = file.GetSection(i);
        for (const auto &chunk : section->m_arChunks)
            digits += chunk->m_strData.size() + size_t(chunk->m_nLength);
    }
    digits += size_t(file.GetChunkCount()) + size_t(file.GetBlockCount());
    // Kept, so that the walk is not optimised away; libFuzzer takes only 0 or -1.
    [[maybe_unused]] static volatile size_t sink;
    sink = digits + (file.FindSection("MAIN") ? 1 : 0);
    return 0;
}
