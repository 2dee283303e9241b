#include "FirmwareSection.h"

#include "FieldScanner.h"

CFirmwareSection::CFirmwareSection(const std::string &headerLine)
{
    ParseHeader(headerLine);
}

bool CFirmwareSection::ParseHeader(const std::string &line)
{
    std::string name;
    int enabled = 0;
    unsigned address = 0, length = 0, checksum = 0, firstLine = 0;
    const int fields = ScanFields(line,
                                  "-%9[^:]: %1d%8x%8x%8x%8x",
                                  {&name, &enabled, &address, &length, &checksum, &firstLine});
    if (fields >= 1)
        m_strName = name;
    if (fields >= 2)
        m_bEnabled = enabled > 0;
    if (fields >= 3)
        m_nAddress = address;
    if (fields >= 4)
        m_nLength = length;
    if (fields >= 5)
        m_nChecksum = checksum;
    if (fields >= 6)
        m_nFirstDataLine = static_cast<int>(firstLine);
    m_nFirstBlock = static_cast<int>((m_nAddress - kFlashBase) >> 11);
    m_nLastBlock = static_cast<int>((m_nAddress + m_nLength - (kFlashBase + 1)) >> 11);
    return fields == 6;
}
