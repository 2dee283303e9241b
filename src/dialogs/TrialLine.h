#pragma once

#include <string>

class CTestDialog;

// What the trial measurements of the terminal-list dialogs share: the
// longest line the instrument's line protocol carries, and the plain-number
// text of a measured nominal.
class CTrialLine
{
public:
    // The longest request line, its tag included ("E_MEAS_TEST_A,...").
    static constexpr size_t kMaxRequest = 255;
    static constexpr const char *kTag = "E_MEAS_TEST_A,";

    // True when `line` fits one request; otherwise the message and false,
    // and nothing is sent (a cut line would measure other terminals).
    static bool Fits(CTestDialog &dialog, const std::string &line);
    // "%f" without trailing zeros or a trailing point, of any size:
    // 2.5 gives "2.5", 3 gives "3", 1e7 gives "10000000".
    static std::string PlainNumber(float value);
};
