#pragma once

#include "BiasImpedanceTestObject.h"

// Impedance with a DC bias current from the tester.
class CZBTestObject : public CBiasImpedanceTestObject
{
    DECLARE_TESTOBJECT(CZBTestObject)
public:
    CZBTestObject();
};
