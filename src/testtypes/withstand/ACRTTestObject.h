#pragma once

#include "WithstandTestObject.h"

// AC withstand: a test voltage at a frequency for a time between the high
// and the low terminals, with a current limit. The user offset is in volts.
class CACRTTestObject : public CWithstandTestObject
{
    DECLARE_TESTOBJECT(CACRTTestObject)
public:
    CACRTTestObject();
    float GetFrequency() const override { return m_fFrequency; }

    float m_fVoltage = 0.0f;      // V
    float m_fFrequency = 0.0f;    // Hz
    float m_fTime = 0.0f;         // s
    float m_fCurrentLimit = 0.0f; // A
};
