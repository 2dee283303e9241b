#pragma once

#include "ImpedanceTestObject.h"

// Equivalent series resistance at an AC drive level and frequency.
class CRLSTestObject : public CImpedanceTestObject
{
    DECLARE_TESTOBJECT(CRLSTestObject)
public:
    CRLSTestObject();
};
