#pragma once

#include "WithstandTestObject.h"

// DC withstand: a DC test voltage for a time between the high and the low
// terminals, with a current limit. The user offset is in volts.
class CDCRTTestObject : public CWithstandTestObject
{
    DECLARE_TESTOBJECT(CDCRTTestObject)
public:
    CDCRTTestObject();
    float m_fVoltage = 0.0f;      // V
    float m_fTime = 0.0f;         // s
    float m_fCurrentLimit = 0.0f; // A
};
