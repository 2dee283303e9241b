#pragma once

#include "WithstandTestObject.h"

// High-potential DC test: a DC test voltage with two times between the high
// and the low terminals, with a current limit. The user offset is in amperes.
class CHPDCTestObject : public CWithstandTestObject
{
    DECLARE_TESTOBJECT(CHPDCTestObject)
public:
    CHPDCTestObject();
    float m_fVoltage = 0.0f;      // V
    float m_fFirstTime = 0.0f;    // s
    float m_fSecondTime = 0.0f;   // s
    float m_fCurrentLimit = 0.0f; // A
};
