#pragma once

#include "VoltageTestObject.h"

// Voltage test driven by the instrument with a voltage or a current.
class CVOCTestObject : public CVoltageTestObject
{
    DECLARE_TESTOBJECT(CVOCTestObject)
public:
    CVOCTestObject();
};
