#pragma once

#include "DeviationLimits.h"
#include "TestObject.h"

// An angle in degrees between a high and a low terminal, driven by a voltage
// or a current at a level and a frequency, with a user offset in degrees.
class CANGLTestObject : public CTestObject
{
    DECLARE_TESTOBJECT(CANGLTestObject)
public:
    void GetTerminals(CStringArray &out) const override;
    void WriteLine(std::string &line) const override;
    void GetListing(int index, std::string &out) const override;
    float GetFrequency() const override { return m_fFrequency; }
    bool CheckLimits(const CTestContainer *c) const override;
    bool ReadLine(const std::string &line) override;

    char m_cDrive = 'V';           // 'V' voltage drive, 'C' current drive
    char m_cIntegration = 'M';     // 'S', 'M' or 'L'
    float m_fLevel = 0.0f;         // V for drive 'V', A for drive 'C'
    float m_fFrequency = 0.0f;     // Hz
    std::string m_strHighTerminal; // at most 6 characters each
    std::string m_strLowTerminal;
    CDeviationLimits m_Limits; // degrees; modes 'V' and 'D'
};
