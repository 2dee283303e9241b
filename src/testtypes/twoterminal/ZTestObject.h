#pragma once

#include "ImpedanceTestObject.h"

// Impedance at an AC drive level and frequency.
class CZTestObject : public CImpedanceTestObject
{
    DECLARE_TESTOBJECT(CZTestObject)
public:
    CZTestObject();
};
