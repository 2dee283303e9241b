#pragma once

#include "DriveLevelTestObject.h"

// Series inductance in H between a high and a low terminal.
class CLSTestObject : public CDriveLevelTestObject
{
    DECLARE_TESTOBJECT(CLSTestObject)
public:
    CLSTestObject();
};
