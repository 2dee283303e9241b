#pragma once

#include "KMSeriesSim.h"
#include "ManualClock.h"
#include "ProgressWindow.h"
#include "ScopedService.h"
#include "ScriptedMessageService.h"
#include "WaitCursor.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// Records the progress windows and wait cursors the link shows.
// Installs itself for its lifetime.
class CRecordingProgress : public IWaitCursor
{
public:
    CRecordingProgress();
    ~CRecordingProgress() override;

    void BeginWaitCursor() override { ++cursors; }
    void EndWaitCursor() override { --cursors; }

    // Language-pack texts of `ids`, to compare with `opened`.
    static std::vector<std::string> Texts(std::initializer_list<int> ids);

    std::vector<std::string> opened; // status texts of the windows opened, in order
    int open = 0;                    // windows open now
    int cursors = 0;                 // wait cursors begun and not ended
    int steps = 0;                   // StepBy calls on all windows

private:
    ProgressWindowFactory m_previousFactory;
    CScopedService<IWaitCursor> m_cursor{*this};
};

// A link test: the KM Series simulator on a pseudo-terminal as the
// application's port, the test clock, scripted message boxes and recorded
// progress windows. The clock moves only while the simulator has nothing to
// do, so a reply is never late by accident and a 15-second time-out takes
// milliseconds.
class LinkFixture : public ::testing::Test
{
protected:
    LinkFixture();
    ~LinkFixture() override;

    // Virtual milliseconds since `start`.
    long long Since(long long start) { return clock.NowMs() - start; }
    // Lets the simulator catch up: what the port wrote has been answered,
    // what is due has been written and has reached the port.
    void Settle();
    // The lines the simulator received, once it has caught up with what the
    // port wrote (its thread may still be reading the last line of a command).
    std::vector<std::string> Received();
    // The lines the simulator received that begin with `prefix`.
    std::vector<std::string> ReceivedWith(const std::string &prefix);

    CManualClock clock;
    CKMSeriesSim sim;
    ScriptedMessageService messages;
    CRecordingProgress progress;

private:
    long long m_written0;
    long long m_read0;
};
