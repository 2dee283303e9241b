#pragma once

#include "ManualClock.h"

#include <vector>

class CInstrumentSim;

// A manual clock for conversations with simulators: it holds still while a
// watched simulator is busy answering and until its answer has reached the
// port (a handshake with the simulator and the terminal, not a wait for
// quiet), so that an answer takes no time on it however slowly the machine
// runs, and otherwise moves on by a whole step at every idle pause. Long waits (15 s, 450 s) then
// pass in moments, and a time-out is reached only when the simulator truly stays silent.
// While a simulator holds an answer back for the test and the link waits for an answer, the
// clock stands still; the bytes of a request still on their way out take their time as ever.
class CSimClock : public CManualClock
{
public:
    explicit CSimClock(int pauseStepMs = 1000);

    // `sim` must outlive the clock or be unwatched first.
    void Watch(const CInstrumentSim &sim);
    void Unwatch(const CInstrumentSim &sim);

    void WaitForInput(int fd, int ms) override;

    // Longest a pause holds the clock for a busy simulator (real time): a
    // safety net for one that is stuck, generous so that a machine under
    // load never moves the clock past an answer on its way.
    static constexpr int kMaxHoldMs = 20000;

private:
    // The first watched simulator that holds the clock; null when none does.
    const CInstrumentSim *Holding() const;

    int m_stepMs;
    std::vector<const CInstrumentSim *> m_sims;
};
