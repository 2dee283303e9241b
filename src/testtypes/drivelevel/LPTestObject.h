#pragma once

#include "DriveLevelTestObject.h"

// Parallel inductance in H between a high and a low terminal.
class CLPTestObject : public CDriveLevelTestObject
{
    DECLARE_TESTOBJECT(CLPTestObject)
public:
    CLPTestObject();
};
