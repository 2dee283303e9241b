#pragma once

#include "LimitBlock.h"
#include "SignalTestObject.h"

// Capacitance between the high and the low terminals, at a signal voltage
// and a frequency, judged in farads in one of four limit modes.
class CCTestObject : public CSignalTestObject, public CLimitBlock
{
    DECLARE_TESTOBJECT(CCTestObject)
public:
    void GetTerminals(CStringArray &out) const override;
    void WriteLine(std::string &line) const override;
    void GetListing(int index, std::string &out) const override;
    bool CheckLimits(const CTestContainer *c) const override;
    bool ReadLine(const std::string &line) override;

    CStringArray m_arHighTerminals;
    CStringArray m_arLowTerminals;
    // The limits are in farads.
};
