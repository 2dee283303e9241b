#pragma once

#include "LeakagePairsTestObject.h"

// Leakage inductance on two terminal pairs; the user offset stands in the
// line only when it is applied.
class CLLOTestObject : public CLeakagePairsTestObject
{
    DECLARE_TESTOBJECT(CLLOTestObject)
public:
    CLLOTestObject()
        : CLeakagePairsTestObject(leakage::kLLO)
    {}
};
