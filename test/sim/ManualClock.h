#pragma once

#include "SerialClock.h"

#include <atomic>
#include <functional>
#include <vector>

// A serial clock that moves only when told: by Advance, and by a fixed step
// at every idle pause of a wait. Timers started on it fire inside Advance,
// in the order they fall due. Installs itself for its lifetime.
class CManualClock : public CSerialClock
{
public:
    // `pauseStepMs`: how far each idle pause moves the clock.
    explicit CManualClock(int pauseStepMs = 100);
    ~CManualClock() override;

    qint64 NowMs() override;
    // Looks for input for at most a millisecond of real time, then moves
    // the clock on by the pause step.
    void WaitForInput(int fd, int ms) override;
    QObject *StartTimer(QObject *owner, int periodMs, std::function<void()> onTimeout) override;

    // Moves the clock on, firing the timers that fall due on the way.
    void Advance(qint64 ms);
    // Idle pauses taken so far.
    int Pauses() const { return m_pauses; }
    // Called at the start of every idle pause, before the clock moves: a
    // test lets the simulator catch up there, so that the clock never runs
    // ahead of an answer that is on its way.
    void SetPauseHook(std::function<void()> hook) { m_pauseHook = std::move(hook); }

private:
    class Timer;

    // Read by the simulator's thread as its clock.
    std::atomic<qint64> m_now = 0;
    std::function<void()> m_pauseHook;
    int m_pauseStepMs;
    int m_pauses = 0;
    std::vector<Timer *> m_timers;
    CSerialClock *m_previous;
};
