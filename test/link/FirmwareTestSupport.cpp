/*
 * Supplies test doubles and fixture data for the firmware tests. MainWindowRecorder installs
 * itself as main-window access for its lifetime and counts each enable switch. TempFolder creates
 * a folder named per process and instance, and deletes it on destruction. KmfwWriter collects
 * sections and renders them as a firmware file text. It also computes the address-to-unit map that
 * a download of chosen sections should produce, and DataLine and FourSections build its sample
 * data.
 */
#include "FirmwareTestSupport.h"

#include "CLocale.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <unistd.h>

namespace fwtest {

MainWindowRecorder::MainWindowRecorder()
    : m_previous(SetMainWindowAccess(this))
{}

MainWindowRecorder::~MainWindowRecorder()
{
    SetMainWindowAccess(m_previous);
}

void MainWindowRecorder::EnableMainWindow(bool enable)
{
    enabled = enable;
    ++switches;
}

TempFolder::TempFolder()
{
    // The process id separates concurrent test processes, and the atomic counter separates folders
    // within one process.
    static std::atomic<int> serial{0};
    m_path = std::filesystem::temp_directory_path()
             / ("tessel-fw-" + std::to_string(getpid()) + "-" + std::to_string(serial++));
    // Any leftover folder with the same name from an earlier run is cleared first.
    std::filesystem::remove_all(m_path);
    std::filesystem::create_directories(m_path);
}

TempFolder::~TempFolder()
{
    std::error_code error;
    // The error_code overload keeps the destructor from throwing if removal fails.
    std::filesystem::remove_all(m_path, error);
}

std::string TempFolder::Write(const std::string &name, const std::string &bytes) const
{
    const std::string path = Path(name);
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

KmfwWriter &KmfwWriter::Add(Section section)
{
    m_sections.push_back(std::move(section));
    return *this;
}

std::string KmfwWriter::Text() const
{
    std::string text = "---KM7100 Firmware File---\r\nVersion: 2.70\r\n";
    int line = 2 + int(m_sections.size());
    std::string data;
    for (const Section &s : m_sections) {
        uint32_t units = 0;
        for (const std::string &l : s.lines)
            units += uint32_t(l.size() / 4);
        text += clocale::format("-%s: %d %08X %08X %08X %08X\r\n",
                                s.name.c_str(),
                                s.enabled,
                                s.address,
                                units,
                                s.checksum,
                                unsigned(line));
        for (const std::string &l : s.lines)
            data += l + "\r\n";
        line += int(s.lines.size());
    }
    return text + data;
}

std::map<uint32_t, uint16_t> KmfwWriter::Expected(const std::vector<std::string> &names) const
{
    std::map<uint32_t, uint16_t> units;
    for (const Section &s : m_sections) {
        if (std::find(names.begin(), names.end(), s.name) == names.end())
            continue;
        uint32_t address = s.address;
        for (const std::string &l : s.lines) {
            // A line made only of F characters counts as erased: its units stay out of the map,
            // but the address still advances past them.
            const bool erased = l.find_first_not_of('F') == std::string::npos;
            for (size_t i = 0; i + 4 <= l.size(); i += 4, ++address) {
                if (!erased)
                    units[address] = uint16_t(std::stoul(l.substr(i, 4), nullptr, 16));
            }
        }
    }
    return units;
}

std::string DataLine(int seed, int units)
{
    std::string line;
    for (int i = 0; i < units; ++i)
        line += clocale::format("%04X", unsigned(seed * 256 + i) & 0xFFFF);
    return line;
}

KmfwWriter FourSections()
{
    KmfwWriter writer;
    writer.Add({"OTP", 0, 0x0F0000, 0x11111111, {DataLine(1)}})
        .Add({"MAIN", 0, 0x000000, 0x22222222, {DataLine(2)}})
        .Add({"GUI", 1, 0x100000, 0x33333333, {DataLine(4)}})
        .Add({"EXTMAIN", 1, 0x1017F0, 0x44444444, {DataLine(6)}});
    return writer;
}

} // namespace fwtest
