#pragma once

#include "TestObject.h"

// AC withstand: a test voltage at a frequency for a time between the high
// and the low terminals, with a current limit.
class CACRTTestObject : public CTestObject
{
    DECLARE_TESTOBJECT(CACRTTestObject)
public:
    void GetTerminals(CStringArray &out) const override;
    void WriteLine(std::string &line) const override;
    void GetListing(int index, std::string &out) const override;
    float GetFrequency() const override { return m_fFrequency; }
    bool CheckLimits(const CTestContainer *c) const override;
    bool ReadLine(const std::string &line) override;

    CStringArray m_arHighTerminals;
    CStringArray m_arLowTerminals;
    float m_fVoltage = 0.0f;      // V
    float m_fFrequency = 0.0f;    // Hz
    float m_fTime = 0.0f;         // s
    float m_fCurrentLimit = 0.0f; // A
};
