#pragma once

#include "ImpedanceTestObject.h"

// Equivalent parallel resistance at an AC drive level and frequency.
class CRLPTestObject : public CImpedanceTestObject
{
    DECLARE_TESTOBJECT(CRLPTestObject)
public:
    CRLPTestObject();
};
