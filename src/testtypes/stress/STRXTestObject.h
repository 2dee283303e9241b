#pragma once

#include "StressTestObject.h"

// Stress test driven by the program's external source; the document checks
// its test voltage against that source.
class CSTRXTestObject : public CStressTestObject
{
    DECLARE_TESTOBJECT(CSTRXTestObject)
public:
    CSTRXTestObject();
    float GetTestVoltage() const override { return m_fVoltage; }
};
