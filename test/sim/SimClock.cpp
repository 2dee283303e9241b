#include "SimClock.h"

#include "InstrumentSim.h"
#include "TermiosPort.h"

#include <algorithm>
#include <chrono>
#include <poll.h>

CSimClock::CSimClock(int pauseStepMs)
    : CManualClock(pauseStepMs)
    , m_stepMs(pauseStepMs)
{}

void CSimClock::Watch(const CInstrumentSim &sim)
{
    if (m_sims.empty())
        m_writtenElsewhere = TermiosBytesWritten();
    m_sims.push_back({&sim, sim.BytesWritten()});
    m_writtenElsewhere -= static_cast<long long>(sim.BytesHandled());
}

long long CSimClock::RequestBytesOnTheWay() const
{
    long long handled = 0;
    for (const Watched &w : m_sims)
        handled += static_cast<long long>(w.sim->BytesHandled());
    return TermiosBytesWritten() - m_writtenElsewhere - handled;
}

void CSimClock::Unwatch(const CInstrumentSim &sim)
{
    m_writtenElsewhere += static_cast<long long>(sim.BytesHandled());
    std::erase_if(m_sims, [&](const Watched &w) { return w.sim == &sim; });
}

bool CSimClock::AnyBusy() const
{
    return std::any_of(
        m_sims.begin(), m_sims.end(), [](const Watched &w) { return w.sim->IsBusy(); });
}

bool CSimClock::AnyOnTheWay() const
{
    return std::any_of(m_sims.begin(), m_sims.end(), [](const Watched &w) {
        return w.sim->BytesWritten() > w.seen;
    });
}

void CSimClock::MarkSeen()
{
    for (Watched &w : m_sims)
        w.seen = w.sim->BytesWritten();
}

void CSimClock::WaitForInput(int fd, int)
{
    // A millisecond of real time first, so that what the port has just
    // written reaches the simulator, then as long as it is busy with it and
    // until its answer has reached the port.
    const auto start = std::chrono::steady_clock::now();
    const auto until = start + std::chrono::milliseconds(kMaxHoldMs);
    const auto arrivalLimit = start + std::chrono::milliseconds(kMaxArrivalMs);
    for (;;) {
        pollfd p{fd, POLLIN, 0};
        const bool input = ::poll(&p, fd >= 0 ? 1 : 0, 1) > 0 && (p.revents & POLLIN);
        if (input)
            MarkSeen();
        const auto now = std::chrono::steady_clock::now();
        const long long request = RequestBytesOnTheWay();
        if (!AnyBusy() && request <= 0 && (input || !AnyOnTheWay()))
            break;
        if (!AnyBusy() && now >= arrivalLimit) {
            // A request or an answer that does not arrive was cut off with
            // its port, or goes to a simulator that no longer reads.
            MarkSeen();
            if (request > 0)
                m_writtenElsewhere += request;
            break;
        }
        if (now >= until) {
            // Bytes the port never gets (it closed, or the line was cut) are lost.
            MarkSeen();
            break;
        }
    }
    Advance(m_stepMs);
}
