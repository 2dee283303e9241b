#pragma once

#include "DriveLevelTestObject.h"

// Quality factor (no unit) of the winding between a high and a low terminal.
class CQLTestObject : public CDriveLevelTestObject
{
    DECLARE_TESTOBJECT(CQLTestObject)
public:
    CQLTestObject();
};
