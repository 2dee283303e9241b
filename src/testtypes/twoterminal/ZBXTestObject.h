#pragma once

#include "BiasImpedanceTestObject.h"

// Impedance with a DC bias current from an external source.
class CZBXTestObject : public CBiasImpedanceTestObject
{
    DECLARE_TESTOBJECT(CZBXTestObject)
public:
    CZBXTestObject();
};
