#include "LinkFixture.h"

#include "AppContext.h"
#include "LanguagePack.h"
#include "TermiosPort.h"
#include "TestEnvironment.h"

#include <chrono>
#include <sys/ioctl.h>
#include <thread>

namespace {

class RecordedWindow : public IProgressWindow
{
public:
    explicit RecordedWindow(CRecordingProgress &owner)
        : m_owner(owner)
    {
        ++m_owner.open;
    }
    ~RecordedWindow() override { --m_owner.open; }
    void SetCaption(const std::string &) override {}
    void SetStatusText(const std::string &text) override { m_owner.opened.push_back(text); }
    void SetRange(int, int) override {}
    void StepBy(int, bool) override { ++m_owner.steps; }
    void ShowProgress() override {}
    void HideProgress() override {}

private:
    CRecordingProgress &m_owner;
};

} // namespace

CRecordingProgress::CRecordingProgress()
    : m_previousFactory(SetProgressWindowFactory(
        [this] { return std::unique_ptr<IProgressWindow>(new RecordedWindow(*this)); }))
{}

CRecordingProgress::~CRecordingProgress()
{
    SetProgressWindowFactory(std::move(m_previousFactory));
}

std::vector<std::string> CRecordingProgress::Texts(std::initializer_list<int> ids)
{
    std::vector<std::string> texts;
    for (int id : ids)
        texts.push_back(LoadString(id));
    return texts;
}

LinkFixture::LinkFixture()
    : m_written0(TermiosBytesWritten())
    , m_read0(TermiosBytesRead())
{
    testenv::LoadEnglish();
    testenv::ResetApp();
    EXPECT_TRUE(sim.Start());
    TheApp().m_strComPort = sim.SlavePath();
    sim.SetClock([this] { return clock.NowMs(); });
    clock.SetPauseHook([this] { Settle(); });
}

LinkFixture::~LinkFixture()
{
    clock.SetPauseHook(nullptr);
    sim.Hangup();
    testenv::ResetApp();
}

void LinkFixture::Settle()
{
    using namespace std::chrono;
    const auto until = steady_clock::now() + milliseconds(2000);
    size_t handled = sim.BytesHandled();
    auto progressed = steady_clock::now();
    for (;;) {
        const auto written = size_t(TermiosBytesWritten() - m_written0);
        // Bytes the simulator wrote that the port can neither read yet nor
        // has read. Once some are readable the port can go on by itself (a
        // long answer may not fit into the terminal's buffer at once).
        bool onTheWay = false;
        if (sim.SlaveDescriptor() >= 0) {
            int atPort = 0;
            ::ioctl(sim.SlaveDescriptor(), FIONREAD, &atPort);
            onTheWay = atPort == 0 && (long long)sim.BytesWritten() > TermiosBytesRead() - m_read0;
        }
        if ((sim.IsSettled(written) && !onTheWay) || steady_clock::now() > until)
            return;
        // What a port wrote just before it closed may never arrive: the
        // next open clears the line's transmit queue, as with a real port.
        // Bytes that stop coming for a while are taken as lost.
        const size_t nowHandled = sim.BytesHandled();
        if (nowHandled != handled) {
            handled = nowHandled;
            progressed = steady_clock::now();
        } else if (nowHandled < written && steady_clock::now() - progressed > milliseconds(250)) {
            m_written0 += static_cast<long long>(written - nowHandled);
        }
        std::this_thread::sleep_for(microseconds(50));
    }
}

std::vector<std::string> LinkFixture::Received()
{
    Settle();
    return sim.ReceivedLines();
}

std::vector<std::string> LinkFixture::ReceivedWith(const std::string &prefix)
{
    std::vector<std::string> lines;
    for (const std::string &line : Received()) {
        if (line.compare(0, prefix.size(), prefix) == 0)
            lines.push_back(line);
    }
    return lines;
}
