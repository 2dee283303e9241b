#pragma once

#include "DriveLevelTestObject.h"

// A dimensionless value, the dissipation factor, between a high and a low
// terminal.
class CDTestObject : public CDriveLevelTestObject
{
    DECLARE_TESTOBJECT(CDTestObject)
public:
    CDTestObject();
};
