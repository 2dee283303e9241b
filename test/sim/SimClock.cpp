#include "SimClock.h"

#include "InstrumentSim.h"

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

bool CSimClock::AnyBusy() const
{
    return std::any_of(
        m_sims.begin(), m_sims.end(), [](const CInstrumentSim *sim) { return sim->IsBusy(); });
}

void CSimClock::WaitForInput(int fd, int)
{
    // A millisecond of real time first, so that what the port has just
    // written reaches the simulator, then as long as it is busy with it.
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(kMaxHoldMs);
    do {
        pollfd p{fd, POLLIN, 0};
        ::poll(&p, fd >= 0 ? 1 : 0, 1);
    } while (AnyBusy() && std::chrono::steady_clock::now() < until);
    Advance(m_stepMs);
}
