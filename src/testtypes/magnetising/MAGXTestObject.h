#pragma once

#include "MagnetisingTestObject.h"

// Magnetising current with the test signal of the program's external source.
class CMAGXTestObject : public CMagnetisingTestObject
{
    DECLARE_TESTOBJECT(CMAGXTestObject)
public:
    CMAGXTestObject()
        : CMagnetisingTestObject(magnetising::kMAGX)
    {}
};
