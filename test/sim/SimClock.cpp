#include "SimClock.h"

#include "InstrumentSim.h"

#include <algorithm>
#include <chrono>
#include <thread>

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
    return std::any_of(m_sims.begin(), m_sims.end(), [](const CInstrumentSim *sim) {
        return sim->HoldsTheClock();
    });
}

void CSimClock::WaitForInput(int, int)
{
    // An answer the test holds back is on its way for as long as the test
    // wants: no time passes for it.
    if (std::any_of(m_sims.begin(), m_sims.end(), [](const CInstrumentSim *sim) {
            return sim->IsHolding();
        })) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return;
    }
    // What the port wrote reaches the simulator without fail (the terminal
    // is made to pass it on), so the clock holds exactly while a simulator
    // has something in hand; then its answer is passed on to the port.
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(kMaxHoldMs);
    while (AnyBusy() && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::microseconds(50));
    for (const CInstrumentSim *sim : m_sims)
        sim->BytesTowardsPort();
    Advance(m_stepMs);
}
