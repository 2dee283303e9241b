#pragma once

#include "WithstandTestObject.h"

// Leakage-current test: an AC test voltage at a frequency between the high
// and the low terminals, with an integration setting and a current limit.
// The user offset is in amperes.
class CILKTestObject : public CWithstandTestObject
{
    DECLARE_TESTOBJECT(CILKTestObject)
public:
    CILKTestObject();
    float GetFrequency() const override { return m_fFrequency; }

    float m_fVoltage = 0.0f;      // V
    float m_fFrequency = 0.0f;    // Hz
    float m_fCurrentLimit = 0.0f; // A
    // 'S', 'M' or 'L'. A new step starts at medium, so that it never writes
    // a line the reader would refuse.
    char m_cIntegration = 'M';
};
