#pragma once

#include "VoltageTestObject.h"

// Voltage test driven by the program's external source; the document checks
// its test voltage, polarity and frequency against that source.
class CVOCXTestObject : public CVoltageTestObject
{
    DECLARE_TESTOBJECT(CVOCXTestObject)
public:
    CVOCXTestObject();
    float GetTestVoltage() const override { return m_fLevel; }
    char GetPolarity() const override { return m_cPolarity; }
};
