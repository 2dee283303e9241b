#pragma once

#include "KMSeriesSim.h"
#include "SimClock.h"

// The instrument for a trial measurement: the KM Series simulator on a
// pseudo-terminal as the application's port, and a clock that moves only
// while the simulator has nothing to do, so a time-out takes moments.
class SimSession
{
public:
    SimSession();
    ~SimSession();
    SimSession(const SimSession &) = delete;
    SimSession &operator=(const SimSession &) = delete;

    // Sets the result row of the next measurement and the conditions the
    // instrument reports with it.
    void Result(const std::string &row, const std::string &conditions = "1.5, 2500, 0.002");
    // The single-test lines the instrument received ("E_MEAS_TEST_A,..." without the tag).
    std::vector<std::string> TrialLines() const;

    CKMSeriesSim sim;
    CSimClock clock;
};
