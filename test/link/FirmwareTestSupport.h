#pragma once

#include "InstrumentSim.h"
#include "MainWindowAccess.h"
#include "ProgressWindow.h"
#include "ScriptedMessageService.h"
#include "SimClock.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace fwtest {

// What the progress windows of a test were told.
struct ProgressLog
{
    std::string caption;
    std::vector<std::string> statusTexts;
    int lower = 0, upper = 100, position = 0;
    int steps = 0;
    bool progressShown = false;
    bool destroyed = false;

    bool Showed(const std::string &text) const;
    // Some status text began with `prefix`.
    bool ShowedPrefix(const std::string &prefix) const;
};

// Installs a progress-window factory whose windows write into Log().
class ProgressRecorder
{
public:
    ProgressRecorder();
    ~ProgressRecorder();
    ProgressLog &Log() { return *m_log; }

private:
    std::shared_ptr<ProgressLog> m_log;
    ProgressWindowFactory m_previous;
};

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

// Waits (real time) until `sim` has taken and answered all that was sent to it.
void Settle(const CInstrumentSim &sim);

// A data line of 16 units counting up from `seed`.
std::string DataLine(int seed, int units = 16);

// The parts of a firmware conversation against one simulator, on the test
// clock: messages scripted, progress and main window recorded, the
// application's port the simulator's.
struct Conversation
{
    Conversation();
    void Settle() { fwtest::Settle(sim); }
    CInstrumentSim sim;
    ScriptedMessageService messages;
    ProgressRecorder progress;
    MainWindowRecorder mainWindow;
    TempFolder folder;
    CSimClock clock; // last: gone before the simulator
};

} // namespace fwtest
