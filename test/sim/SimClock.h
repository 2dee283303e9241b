#pragma once

#include "ManualClock.h"

#include <vector>

class CInstrumentSim;

// A manual clock for conversations with simulators: it holds still while a
// watched simulator is busy answering, so that an answer takes no time on it
// however slowly the machine runs, and otherwise moves on by a whole step at
// every idle pause. Long waits (15 s, 450 s) then pass in moments, and a
// time-out is reached only when the simulator truly stays silent.
class CSimClock : public CManualClock
{
public:
    explicit CSimClock(int pauseStepMs = 1000);

    // `sim` must outlive the clock or be unwatched first.
    void Watch(const CInstrumentSim &sim);
    void Unwatch(const CInstrumentSim &sim);

    void WaitForInput(int fd, int ms) override;

    // Longest a pause holds the clock for a busy simulator (real time).
    static constexpr int kMaxHoldMs = 3000;
    // Longest a pause waits for an answer to reach the port (real time).
    static constexpr int kMaxArrivalMs = 250;

private:
    struct Watched
    {
        const CInstrumentSim *sim;
        size_t seen; // bytes it had written when the port last had input
    };

    bool AnyBusy() const;
    // A request the port wrote that no simulator has taken yet.
    long long RequestBytesOnTheWay() const;
    // An answer written by a simulator that has not reached the port yet:
    // the terminal hands bytes on in its own time, later under load.
    bool AnyOnTheWay() const;
    void MarkSeen();

    int m_stepMs;
    std::vector<Watched> m_sims;
    // Bytes the ports wrote that are not meant for the watched simulators
    // (written before they were watched, or lost with a closed port).
    long long m_writtenElsewhere = 0;
};
