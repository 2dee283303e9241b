#pragma once

#include "InstrumentSim.h"
#include "MainWindowAccess.h"
#include "SimClock.h"
#include "SimLine.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace fwtest {

// The main window: enabled or not, and how often it was switched.
class MainWindowRecorder : public IMainWindowAccess
{
public:
    MainWindowRecorder();
    ~MainWindowRecorder() override;
    void EnableMainWindow(bool enable) override;
    bool enabled = true;
    int switches = 0;

private:
    IMainWindowAccess *m_previous;
};

// A folder of its own for the files of one test, removed afterwards.
class TempFolder
{
public:
    TempFolder();
    ~TempFolder();
    std::string Path(const std::string &name) const { return (m_path / name).string(); }
    std::string Write(const std::string &name, const std::string &bytes) const;
    const std::filesystem::path &Dir() const { return m_path; }

private:
    std::filesystem::path m_path;
};

// A sectioned firmware file of the KM7100, written from sections and their
// data lines (64 hexadecimal digits each unless given).
class KmfwWriter
{
public:
    struct Section
    {
        std::string name;
        int enabled;
        uint32_t address;
        uint32_t checksum;
        std::vector<std::string> lines;
    };
    KmfwWriter &Add(Section section);
    // The whole text, CR LF line ends.
    std::string Text() const;
    const std::vector<Section> &Sections() const { return m_sections; }
    // Units by address, as the instrument should hold them afterwards.
    std::map<uint32_t, uint16_t> Expected(const std::vector<std::string> &names) const;

private:
    std::vector<Section> m_sections;
};

// A data line of 16 units counting up from `seed`.
std::string DataLine(int seed, int units = 16);

// The KM7100's four sections with a data line each: the smallest file a
// whole download walks through.
KmfwWriter FourSections();

// A firmware conversation against one simulator on the test clock: the
// main window recorded, a folder for the files.
struct Conversation : linktest::CSimLine<CInstrumentSim>
{
    Conversation() { clock.Watch(sim); }
    MainWindowRecorder mainWindow;
    TempFolder folder;
    CSimClock clock; // a member: gone before the simulator
};

} // namespace fwtest
