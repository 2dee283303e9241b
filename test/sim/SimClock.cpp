#include "SimClock.h"

#include "InstrumentSim.h"
#include "LinkActivity.h"

#include <algorithm>
#include <chrono>

#include <poll.h>

CSimClock::CSimClock(int pauseStepMs)
    : CManualClock(pauseStepMs)
    , m_stepMs(pauseStepMs)
{}

void CSimClock::Watch(const CInstrumentSim &sim)
{
    m_sims.push_back(&sim);
}

void CSimClock::Unwatch(const CInstrumentSim &sim)
{
    std::erase(m_sims, &sim);
}

const CInstrumentSim *CSimClock::Holding() const
{
    const auto at = std::find_if(m_sims.begin(), m_sims.end(), [](const CInstrumentSim *sim) {
        return sim->HoldsTheClock();
    });
    return at == m_sims.end() ? nullptr : *at;
}

void CSimClock::WaitForInput(int fd, int)
{
    // An answer the test holds back is on its way for as long as the test
    // wants: no time passes for the wait for it. The release reaches the
    // port as input; the wait returns to the caller's events at least every
    // millisecond, as the test may release it from there. Before the link
    // waits (the last bytes of its request still on their way out), time
    // passes as the line takes it.
    if (LinkWaitsRunning() > 0
        && std::any_of(m_sims.begin(), m_sims.end(), [](const CInstrumentSim *sim) {
               return sim->IsHolding();
           })) {
        if (fd >= 0) {
            pollfd p{fd, POLLIN, 0};
            ::poll(&p, 1, 1);
        }
        return;
    }
    // What the port wrote reaches the simulator without fail (the terminal
    // is made to pass it on), so the clock holds exactly while a simulator
    // has something in hand; then its answer is passed on to the port. A
    // simulator's state changes only in its rounds, so the clock waits for
    // the next round of the one that holds it.
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(kMaxHoldMs);
    for (;;) {
        std::vector<unsigned long long> seen;
        for (const CInstrumentSim *sim : m_sims)
            seen.push_back(sim->Rounds());
        const CInstrumentSim *holding = Holding();
        if (!holding || std::chrono::steady_clock::now() >= until)
            break;
        const auto index = std::find(m_sims.begin(), m_sims.end(), holding) - m_sims.begin();
        holding->WaitForRound(seen[size_t(index)], until);
    }
    for (const CInstrumentSim *sim : m_sims)
        sim->BytesTowardsPort();
    Advance(m_stepMs);
}
