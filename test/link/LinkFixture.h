#pragma once

#include "KMSeriesSim.h"
#include "ManualClock.h"
#include "SimLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// A link test: the KM Series simulator on a pseudo-terminal as the
// application's port, the test clock, scripted message boxes and recorded
// progress windows. The clock moves only once the simulator has caught up,
// so a reply is never late by accident and a 15-second time-out takes
// milliseconds.
class LinkFixture : public ::testing::Test, public linktest::CSimLine<CKMSeriesSim>
{
protected:
    LinkFixture();
    ~LinkFixture() override;

    // Virtual milliseconds since `start`.
    long long Since(long long start) { return clock.NowMs() - start; }
    // The lines the simulator received, once it has caught up with what the
    // port wrote (its thread may still be reading the last line of a command).
    std::vector<std::string> Received();
    // The lines the simulator received that begin with `prefix`.
    std::vector<std::string> ReceivedWith(const std::string &prefix);

    CManualClock clock;
};
