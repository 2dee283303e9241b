#pragma once

#include "WithstandTestObject.h"

// Insulation resistance: a test voltage between the high and the low
// terminals, with an integration setting and a resistance limit. The user
// offset is in ohms.
class CIRTestObject : public CWithstandTestObject
{
    DECLARE_TESTOBJECT(CIRTestObject)
public:
    CIRTestObject();
    // The download check applies the smaller testers' rules to these two.
    float GetTestVoltage() const override { return m_fVoltage; }
    float GetResistanceLimit() const override { return m_fResistanceLimit; }

    float m_fResistanceLimit = 0.0f; // ohm
    float m_fVoltage = 0.0f;         // V
    // 'S', 'M' or 'L'. A new step starts at medium, so that it never writes
    // a line the reader would refuse.
    char m_cIntegration = 'M';
};
