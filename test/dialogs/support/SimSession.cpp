/*
 * Ties the simulator to the application and the simulated clock: the constructor starts it, makes
 * its slave path the application's port and lets the clock watch it. The destructor unwatches
 * before hanging up.
 */
#include "SimSession.h"

#include "AppContext.h"

SimSession::SimSession()
{
    sim.Start();
    TheApp().m_strComPort = sim.SlavePath();
    sim.SetClock([this] { return clock.NowMs(); });
    clock.Watch(sim);
}

SimSession::~SimSession()
{
    clock.Unwatch(sim);
    sim.Hangup();
}

void SimSession::Result(const std::string &row, const std::string &conditions)
{
    sim.SetMeasurement(row, conditions);
}

std::vector<std::string> SimSession::TrialLines() const
{
    static const std::string tag = "E_MEAS_TEST_A,";
    std::vector<std::string> lines;
    for (const std::string &line : sim.ReceivedLines()) {
        // Keeps only lines that start with the tag, without it.
        if (line.compare(0, tag.size(), tag) == 0)
            lines.push_back(line.substr(tag.size()));
    }
    return lines;
}
