#pragma once

#include "LeakagePairsTestObject.h"

// Leakage inductance on two terminal pairs with a load compensation in H,
// which ends the line.
class CLLTestObject : public CLeakagePairsTestObject
{
    DECLARE_TESTOBJECT(CLLTestObject)
public:
    CLLTestObject()
        : CLeakagePairsTestObject(leakage::kLL)
    {}
};
