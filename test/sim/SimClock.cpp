#include "SimClock.h"

#include "InstrumentSim.h"

#include <algorithm>
#include <chrono>
#include <poll.h>

CSimClock::CSimClock(int pauseStepMs)
    : CManualClock(pauseStepMs)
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

void CSimClock::WaitForInput(int fd, int ms)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(kMaxHoldMs);
    while (AnyBusy() && std::chrono::steady_clock::now() < until) {
        pollfd p{fd, POLLIN, 0};
        ::poll(&p, fd >= 0 ? 1 : 0, 1);
    }
    CManualClock::WaitForInput(fd, ms);
}
