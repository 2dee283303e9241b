#include "FirmwareTestSupport.h"

#include "AppContext.h"
#include "CLocale.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <thread>
#include <unistd.h>

namespace fwtest {

namespace {

class RecordingProgressWindow : public IProgressWindow
{
public:
    explicit RecordingProgressWindow(std::shared_ptr<ProgressLog> log)
        : m_log(std::move(log))
    {
        *m_log = ProgressLog();
    }
    ~RecordingProgressWindow() override { m_log->destroyed = true; }
    void SetCaption(const std::string &text) override { m_log->caption = text; }
    void SetStatusText(const std::string &text) override { m_log->statusTexts.push_back(text); }
    void SetRange(int lower, int upper) override
    {
        m_log->lower = lower;
        m_log->upper = upper;
        m_log->position = lower;
    }
    void StepBy(int amount, bool wrap) override
    {
        ++m_log->steps;
        m_log->position += amount;
        if (m_log->position > m_log->upper)
            m_log->position = wrap ? m_log->lower : m_log->upper;
    }
    void ShowProgress() override { m_log->progressShown = true; }
    void HideProgress() override { m_log->progressShown = false; }

private:
    std::shared_ptr<ProgressLog> m_log;
};

} // namespace

bool ProgressLog::Showed(const std::string &text) const
{
    return std::find(statusTexts.begin(), statusTexts.end(), text) != statusTexts.end();
}

bool ProgressLog::ShowedPrefix(const std::string &prefix) const
{
    return std::any_of(statusTexts.begin(), statusTexts.end(), [&](const std::string &s) {
        return s.compare(0, prefix.size(), prefix) == 0;
    });
}

ProgressRecorder::ProgressRecorder()
    : m_log(std::make_shared<ProgressLog>())
{
    m_previous = SetProgressWindowFactory(
        [log = m_log]() { return std::make_unique<RecordingProgressWindow>(log); });
}

ProgressRecorder::~ProgressRecorder()
{
    SetProgressWindowFactory(m_previous);
}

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
    static std::atomic<int> serial{0};
    m_path = std::filesystem::temp_directory_path()
             / ("tessel-fw-" + std::to_string(getpid()) + "-" + std::to_string(serial++));
    std::filesystem::remove_all(m_path);
    std::filesystem::create_directories(m_path);
}

TempFolder::~TempFolder()
{
    std::error_code error;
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

Conversation::Conversation()
{
    sim.Start();
    clock.Watch(sim);
    TheApp().m_strComPort = sim.SlavePath();
}

} // namespace fwtest

namespace fwtest {

void Settle(const CInstrumentSim &sim)
{
    // Quiet for a while: the terminal may hand the last bytes on late under load.
    using namespace std::chrono;
    const auto until = steady_clock::now() + seconds(3);
    size_t seen = sim.Received().size();
    auto quietSince = steady_clock::now();
    while (steady_clock::now() < until) {
        std::this_thread::sleep_for(milliseconds(5));
        const size_t now = sim.Received().size();
        if (sim.IsBusy() || now != seen) {
            seen = now;
            quietSince = steady_clock::now();
        } else if (steady_clock::now() - quietSince >= milliseconds(60)) {
            return;
        }
    }
}

} // namespace fwtest
