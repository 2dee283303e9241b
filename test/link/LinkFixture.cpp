/*
 * Points the application's port at the simulator's pseudo-terminal and ties the simulator to the
 * manual clock, whose every pause first lets the simulator settle; received lines are read only
 * after a settle.
 */
#include "LinkFixture.h"

#include "AppContext.h"
#include "TestEnvironment.h"

LinkFixture::LinkFixture()
{
    testenv::LoadEnglish();
    testenv::ResetApp();
    TheApp().m_strComPort = sim.SlavePath();
    EXPECT_TRUE(started);
    LeaveLaterAnswersToTheClock();
    sim.SetClock([this] { return clock.NowMs(); });
    clock.SetPauseHook([this] { Settle(); });
}

LinkFixture::~LinkFixture()
{
    clock.SetPauseHook(nullptr);
    // The simulator reads the clock: it stops before the clock goes.
    sim.Hangup();
    testenv::ResetApp();
}

std::vector<std::string> LinkFixture::Received()
{
    Settle();
    return sim.ReceivedLines();
}

std::vector<std::string> LinkFixture::ReceivedWith(const std::string &prefix)
{
    std::vector<std::string> lines;
    for (const std::string &line : Received()) {
        // An empty prefix keeps every line, and a line shorter than the prefix never matches.
        if (line.compare(0, prefix.size(), prefix) == 0)
            lines.push_back(line);
    }
    return lines;
}
