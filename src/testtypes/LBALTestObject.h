#pragma once

#include "DeviationLimits.h"
#include "SignalTestObject.h"

// A balance in decibels on five terminals: the source pair A, B, the second
// pair C, D and a fifth terminal E, with a user offset in dB. Outside the
// object the terminals always go in the order A, B, E, C, D.
class CLBALTestObject : public CSignalTestObject
{
    DECLARE_TESTOBJECT(CLBALTestObject)
public:
    CLBALTestObject();

    // A, B, E, C, D (empty names included).
    void GetTerminals(CStringArray &out) const override;
    // A, B.
    void GetSourceTerminals(CStringArray &out) const override;
    void WriteLine(std::string &line) const override;
    void GetListing(int index, std::string &out) const override;
    bool CheckLimits(const CTestContainer *c) const override;
    bool ReadLine(const std::string &line) override;

    std::string m_strTerminalA; // at most 6 characters each
    std::string m_strTerminalB;
    std::string m_strTerminalC;
    std::string m_strTerminalD;
    std::string m_strTerminalE;
    CDeviationLimits m_Limits; // dB
};
