#pragma once

#include "WithstandTestObject.h"

// DC breakdown: a DC test current for a time between the high and the low
// terminals; the resulting voltage is judged against limits in volts by the
// limit mode. The user offset is in volts.
class CDCVBTestObject : public CWithstandTestObject
{
    DECLARE_TESTOBJECT(CDCVBTestObject)
public:
    CDCVBTestObject();
    float m_fCurrent = 0.0f;        // A
    float m_fTime = 0.0f;           // s
    float m_fLowerLimit = 0.0f;     // V, mode 'V'
    float m_fUpperLimit = 0.0f;     // V, modes 'V' and 'L'
    float m_fNominal = 0.0f;        // V, mode 'P'
    float m_fMinusTolerance = 0.0f; // percent, held positive, mode 'P'
    float m_fPlusTolerance = 0.0f;  // percent, mode 'P'
    // 'V', 'P' or 'L'. A new step starts at 'V' so that it writes a line the
    // reader takes.
    char m_cLimitMode = 'V';
};
