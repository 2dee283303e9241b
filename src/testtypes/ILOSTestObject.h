#pragma once

#include "DeviationLimits.h"
#include "SignalTestObject.h"

// A loss in decibels on four single terminals, listed as two pairs (A, B and
// C, D), with two resistances as measurement settings and a user offset in dB.
class CILOSTestObject : public CSignalTestObject
{
    DECLARE_TESTOBJECT(CILOSTestObject)
public:
    CILOSTestObject();

    // A, B, C, D.
    void GetTerminals(CStringArray &out) const override;
    void WriteLine(std::string &line) const override;
    void GetListing(int index, std::string &out) const override;
    bool CheckLimits(const CTestContainer *c) const override;
    bool ReadLine(const std::string &line) override;

    std::string m_strTerminalA; // at most 6 characters each
    std::string m_strTerminalB;
    std::string m_strTerminalC;
    std::string m_strTerminalD;
    CDeviationLimits m_Limits;        // dB
    float m_fFirstResistance = 0.0f;  // ohm
    float m_fSecondResistance = 0.0f; // ohm
};
