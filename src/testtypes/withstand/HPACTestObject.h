#pragma once

#include "WithstandTestObject.h"

// High-potential AC test: an AC test voltage at a frequency with two times
// between the high and the low terminals, with a current limit. The user
// offset is in amperes.
class CHPACTestObject : public CWithstandTestObject
{
    DECLARE_TESTOBJECT(CHPACTestObject)
public:
    CHPACTestObject();
    float GetFrequency() const override { return m_fFrequency; }

    float m_fVoltage = 0.0f;      // V
    float m_fFrequency = 0.0f;    // Hz
    float m_fFirstTime = 0.0f;    // s
    float m_fSecondTime = 0.0f;   // s
    float m_fCurrentLimit = 0.0f; // A
};
