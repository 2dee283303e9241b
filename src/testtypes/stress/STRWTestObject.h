#pragma once

#include "StressTestObject.h"

// Stress test driven by the instrument.
class CSTRWTestObject : public CStressTestObject
{
    DECLARE_TESTOBJECT(CSTRWTestObject)
public:
    CSTRWTestObject();
};
