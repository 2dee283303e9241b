#pragma once

#include "LeakageTestObject.h"

// Leakage inductance between a primary high and low terminal while relays
// of the tester's user port short-circuit the secondary; the secondary
// terminals stand in the line only when the step uses them. Its listing
// texts are the program's own.
class CLLUTestObject : public CLeakageTestObject
{
    DECLARE_TESTOBJECT(CLLUTestObject)
public:
    CLLUTestObject();

    // The primary terminals, then the secondary ones when used (empty names included).
    void GetTerminals(CStringArray &out) const override;
    void WriteLine(std::string &line) const override;
    void GetListing(int index, std::string &out) const override;
    // Refuses a relay mask that its two-digit field cannot hold (above FF).
    bool ReadLine(const std::string &line) override;

    // The relays of the user port, numbered 0 to 5.
    static constexpr int kRelayCount = 6;

    char m_cSecondary = 0; // 'S': the secondary terminals are used
    std::string m_strPrimaryHigh;
    std::string m_strPrimaryLow;
    std::string m_strSecondaryHigh; // meaningful with 'S' only
    std::string m_strSecondaryLow;
    // The relays switched on for the step: bit value 2 to the power i for relay i.
    int m_nRelayMask = 0;
};
