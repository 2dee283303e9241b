#pragma once

#include "FirmwareChunk.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// One named flash section of a firmware file, cut into chunks.
class CFirmwareSection
{
public:
    CFirmwareSection() = default;
    explicit CFirmwareSection(const std::string &headerLine);

    // Reads a "-NAME: dAAAAAAAALLLLLLLLCCCCCCCCNNNNNNNN" header; false when
    // any of its six fields is missing or the name is too long.
    bool ParseHeader(const std::string &line);

    std::string m_strName;
    bool m_bEnabled = false;
    int m_nFirstBlock = 0; // external-flash blocks the section touches
    int m_nLastBlock = 0;
    uint32_t m_nAddress = 0;
    uint32_t m_nLength = 0; // address units
    uint32_t m_nChecksum = 0xAAAAAAAA;
    int m_nFirstDataLine = 0;
    std::vector<std::unique_ptr<CFirmwareChunk>> m_arChunks; // in address order

    // The external flash is erased in blocks of 0x800 units from 0x100000.
    static constexpr uint32_t kFlashBase = 0x100000;
};
