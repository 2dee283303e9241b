#pragma once

#include "AppContext.h"
#include "InstrumentSim.h"
#include "ProgressWindow.h"
#include "ScopedService.h"
#include "ScriptedMessageService.h"
#include "WaitCursor.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace linktest {

// Lets `sim` catch up with the port (see CInstrumentSim::CatchUp). A
// simulator that is stuck fails the test with what it still held.
void Settle(CInstrumentSim &sim, bool untilSent = true);
// How a stuck simulator fails the test: by default the program stops with
// the description; a test main can report it as a test failure instead.
void OnSettleFailure(std::function<void(const std::string &)> report);

// What a progress window was told.
struct ProgressLog
{
    std::string caption;
    std::vector<std::string> statusTexts;
    int lower = 0, upper = 100, position = 0;
    int steps = 0;
    std::vector<int> positions; // after every step
    bool progressShown = false;
    bool destroyed = false;

    bool Showed(const std::string &text) const;
    // Some status text began with `prefix`.
    bool ShowedPrefix(const std::string &prefix) const;
};

// Records the progress windows and wait cursors an operation shows: the
// last window in detail (Log), and all of them in sum. Installs itself for
// its lifetime; the windows must be gone before it.
class CRecordingProgress : public IWaitCursor
{
public:
    CRecordingProgress();
    ~CRecordingProgress() override;
    CRecordingProgress(const CRecordingProgress &) = delete;
    CRecordingProgress &operator=(const CRecordingProgress &) = delete;

    void BeginWaitCursor() override { ++cursors; }
    void EndWaitCursor() override { --cursors; }

    // The window opened last.
    ProgressLog &Log() { return m_log; }
    // Language-pack texts of `ids`, to compare with `opened`.
    static std::vector<std::string> Texts(std::initializer_list<int> ids);

    std::vector<std::string> opened; // status texts of all windows, in order
    int open = 0;                    // windows open now
    int cursors = 0;                 // wait cursors begun and not ended
    int steps = 0;                   // StepBy calls on all windows

private:
    class Window;

    ProgressLog m_log;
    ProgressWindowFactory m_previousFactory;
    CScopedService<IWaitCursor> m_cursor{*this};
};

// What every conversation with a simulated instrument starts from: the
// simulator on a pseudo-terminal as the application's port, scripted
// message boxes, recorded progress windows and wait cursors, and the
// handshake that lets the simulator catch up. The application's port is
// given back at the end.
template<class Sim>
class CSimLine
{
public:
    CSimLine()
        : m_previousPort(TheApp().m_strComPort)
    {
        started = sim.Start();
        TheApp().m_strComPort = sim.SlavePath();
    }
    ~CSimLine()
    {
        sim.Hangup();
        TheApp().m_strComPort = m_previousPort;
    }
    CSimLine(const CSimLine &) = delete;
    CSimLine &operator=(const CSimLine &) = delete;

    void Settle() { linktest::Settle(sim, m_untilSent); }

    Sim sim;
    bool started = false; // a pseudo-terminal was had
    ScriptedMessageService messages;
    CRecordingProgress progress;

protected:
    // For a simulator on the test clock: answers that fall due later are
    // left to the clock, not waited for.
    void LeaveLaterAnswersToTheClock() { m_untilSent = false; }

private:
    std::string m_previousPort;
    bool m_untilSent = true;
};

} // namespace linktest
