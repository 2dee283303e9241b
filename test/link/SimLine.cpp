/*
 * Supports tests of a simulated instrument line by recording progress windows and settling the
 * simulator. CRecordingProgress installs a window factory whose windows all write into its one
 * ProgressLog. Each new window clears that log, and the owner keeps the open-window count, status
 * texts and step total across windows. Destroying it restores the previous factory. Settle asks
 * the simulator to catch up and hands any stuck description to a replaceable report, which by
 * default prints it and aborts.
 */
#include "SimLine.h"

#include "LanguagePack.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace linktest {

class CRecordingProgress::Window : public IProgressWindow
{
public:
    explicit Window(CRecordingProgress &owner)
        : m_owner(owner)
        , m_log(owner.m_log)
    {
        m_log = ProgressLog();
        ++m_owner.open;
    }
    ~Window() override
    {
        // The log outlives the window, so this flag lets tests see that the window ended.
        m_log.destroyed = true;
        --m_owner.open;
    }
    void SetCaption(const std::string &text) override { m_log.caption = text; }
    void SetStatusText(const std::string &text) override
    {
        m_log.statusTexts.push_back(text);
        m_owner.opened.push_back(text);
    }
    void SetRange(int lower, int upper) override
    {
        m_log.lower = lower;
        m_log.upper = upper;
        m_log.position = lower;
    }
    void StepBy(int amount, bool wrap) override
    {
        ++m_log.steps;
        ++m_owner.steps;
        m_log.position += amount;
        // A step past upper wraps to lower or stays at upper: with range 0..10 at 9, StepBy(3)
        // gives 0 when wrapping and 10 otherwise.
        if (m_log.position > m_log.upper)
            m_log.position = wrap ? m_log.lower : m_log.upper;
        m_log.positions.push_back(m_log.position);
    }
    void ShowProgress() override { m_log.progressShown = true; }
    void HideProgress() override { m_log.progressShown = false; }

private:
    CRecordingProgress &m_owner;
    ProgressLog &m_log;
};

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

CRecordingProgress::CRecordingProgress()
    : m_previousFactory(SetProgressWindowFactory(
        [this] { return std::unique_ptr<IProgressWindow>(new Window(*this)); }))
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

namespace {
std::function<void(const std::string &)> &failureReport()
{
    // The function-local static gives the default report before any OnSettleFailure call replaces
    // it.
    static std::function<void(const std::string &)> report = [](const std::string &text) {
        std::fprintf(stderr, "%s\n", text.c_str());
        std::abort();
    };
    return report;
}
} // namespace

void OnSettleFailure(std::function<void(const std::string &)> report)
{
    failureReport() = std::move(report);
}

void Settle(CInstrumentSim &sim, bool untilSent)
{
    const std::string stuck = sim.CatchUp(untilSent);
    if (!stuck.empty())
        failureReport()(stuck);
}

} // namespace linktest
