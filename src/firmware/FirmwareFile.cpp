/*
 * Reads a firmware text file into sections of data chunks. Load opens the named file and hands the
 * stream to Read, which checks the title line, takes the version from the second line, collects
 * every section header, then walks each section's data lines from the line its header names,
 * turning each data line that is not blank or all 'F' into a chunk at the running address. Any
 * failure goes through fail, which records the error and line and drops every section, so a failed
 * read leaves no sections. The count methods sum over the sections that were read.
 */
#include "FirmwareFile.h"

#include "FieldScanner.h"
#include "FileIO.h"
#include "MessageService.h"
#include "StringIds.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <fstream>

namespace {

std::string trim(const std::string &s)
{
    const size_t first = s.find_first_not_of(" \t\r\n\v\f");
    if (first == std::string::npos)
        return std::string();
    const size_t last = s.find_last_not_of(" \t\r\n\v\f");
    return s.substr(first, last - first + 1);
}

bool allF(const std::string &line)
{
    return line.find_first_not_of('F') == std::string::npos;
}

bool isHexData(const std::string &trimmed)
{
    for (char c : trimmed) {
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return false;
    }
    return true;
}
} // namespace

CFirmwareFile::CFirmwareFile(const std::string &path)
    : m_strFileName(path)
{}

// `line` is a zero-based index into the file's lines; the sections are cleared so a half-read file
// is never used.
bool CFirmwareFile::fail(Error error, int line)
{
    m_eError = error;
    m_nErrorLine = line;
    m_arSections.clear();
    return false;
}

bool CFirmwareFile::Load(const std::string &path)
{
    if (!path.empty())
        m_strFileName = path;
    // State is reset before the open, so a file that cannot be opened leaves no sections or
    // version from an earlier load.
    m_arSections.clear();
    m_strVersion.clear();
    m_eError = Error::None;
    m_nErrorLine = -1;

    // Opened exactly as the user chose it: names are case-sensitive here.
    std::ifstream in(m_strFileName, std::ios::binary);
    if (!in) {
        ShowMessage(
            IDS_FILE_UNREADABLE, MsgIcon::Warning, MsgButtons::Ok, fileio::PathText(m_strFileName));
        m_eError = Error::CannotOpen;
        return false;
    }
    return Read(in);
}

bool CFirmwareFile::Read(std::istream &in)
{
    m_arSections.clear();
    m_strVersion.clear();
    m_eError = Error::None;
    m_nErrorLine = -1;

    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) {
        // Files written on Windows end their lines with CR LF.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }

    // The title must match the first line exactly; a trailing CR was already removed.
    if (lines.empty() || lines[0] != kTitle)
        return fail(Error::NotFirmwareFile, 0);
    if (lines.size() > 1) {
        std::string version;
        // A second line without "Version:" is no error: the version stays empty. At most 29
        // characters are taken.
        if (ScanFields(lines[1], "Version:%29[^\n]", {&version}) == 1)
            m_strVersion = trim(version);
    }

    // Any line from the third on that starts with '-' is a header; its data lines are found later
    // through the header's first-data-line index.
    for (size_t n = 2; n < lines.size(); ++n) {
        if (!lines[n].empty() && lines[n][0] == '-') {
            auto section = std::make_unique<CFirmwareSection>();
            if (!section->ParseHeader(lines[n]))
                return fail(Error::BadHeader, static_cast<int>(n));
            // A section that reaches the end of the address space would
            // need no data and erase blocks without end.
            if (uint64_t(section->m_nAddress) + section->m_nLength >= 0x100000000ull)
                return fail(Error::BadHeader, static_cast<int>(n));
            m_arSections.push_back(std::move(section));
        }
    }

    for (const auto &section : m_arSections) {
        // Cannot wrap: the header check kept address plus length below 2^32.
        const uint32_t end = section->m_nAddress + section->m_nLength;
        uint32_t address = section->m_nAddress;
        size_t current = static_cast<size_t>(section->m_nFirstDataLine);
        while (address < end) {
            // The data ran out before the section's end; the error line is then the line count.
            if (current >= lines.size())
                return fail(Error::MissingDataLine, static_cast<int>(current));
            const std::string &data = lines[current];
            // Every four characters of the untrimmed line are one 16-bit unit: 32 digits advance
            // the address by 8.
            const int units = static_cast<int>(data.size() / 4);
            // Empty and all-'F' lines make no chunk but still move the address on by their units.
            if (!data.empty() && !allF(data)) {
                const std::string trimmed = trim(data);
                if (!isHexData(trimmed))
                    return fail(Error::BadData, static_cast<int>(current));
                auto chunk = std::make_unique<CFirmwareChunk>();
                chunk->m_nLength = units;
                chunk->m_nAddress = address;
                chunk->m_strData = trimmed;
                section->m_arChunks.push_back(std::move(chunk));
            }
            ++current;
            address += static_cast<uint32_t>(units);
        }
    }
    return true;
}

CFirmwareSection *CFirmwareFile::FindSection(const std::string &name) const
{
    for (const auto &section : m_arSections) {
        // The first section of that name wins; null when none has it.
        if (section->m_strName == name)
            return section.get();
    }
    return nullptr;
}

CFirmwareSection *CFirmwareFile::GetSection(int index) const
{
    if (index < 0 || index >= GetSectionCount())
        return nullptr;
    return m_arSections[static_cast<size_t>(index)].get();
}

int CFirmwareFile::GetChunkCount() const
{
    long long count = 0;
    for (const auto &section : m_arSections)
        count += static_cast<long long>(section->m_arChunks.size());
    // Summed in 64 bits and capped at INT_MAX.
    return static_cast<int>(std::min<long long>(count, INT_MAX));
}

int CFirmwareFile::GetBlockCount() const
{
    // Many sections of far-apart blocks must not overflow the total.
    long long count = 0;
    for (const auto &section : m_arSections)
        count += static_cast<long long>(section->m_nLastBlock) - section->m_nFirstBlock + 1;
    return static_cast<int>(std::clamp<long long>(count, INT_MIN, INT_MAX));
}
