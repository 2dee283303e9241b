#pragma once

#include "PowerTestObject.h"

// Power test driven by the program's external source; the document checks
// its test voltage and frequency against that source.
class CWATXTestObject : public CPowerTestObject
{
    DECLARE_TESTOBJECT(CWATXTestObject)
public:
    CWATXTestObject();
    float GetTestVoltage() const override { return m_fLevel; }
};
