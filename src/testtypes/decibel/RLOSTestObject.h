#pragma once

#include "DecibelLimitTestObject.h"

// Return-loss test: an AC level at one frequency between a high and a low
// terminal, with two impedance values, judged in decibels. The user offset
// is in dB.
class CRLOSTestObject : public CDecibelLimitTestObject
{
    DECLARE_TESTOBJECT(CRLOSTestObject)
public:
    void GetTerminals(CStringArray &out) const override;
    void WriteLine(std::string &line) const override;
    void GetListing(int index, std::string &out) const override;
    bool CheckLimits(const CTestContainer *c) const override;
    bool ReadLine(const std::string &line) override;

    std::string m_strHighTerminal;
    std::string m_strLowTerminal;
    float m_fImpedance1 = 0.0f; // ohm
    float m_fImpedance2 = 0.0f; // ohm, may be negative
};
