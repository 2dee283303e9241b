#pragma once

#include <cstdint>
#include <string>

// One data line of a firmware section that holds data: written to the
// instrument with one command.
struct CFirmwareChunk
{
    int m_nLength = 0;       // address units covered (16 bits each)
    uint32_t m_nAddress = 0; // flash address of the first unit
    std::string m_strData;   // the line's hexadecimal digits, trimmed
};
