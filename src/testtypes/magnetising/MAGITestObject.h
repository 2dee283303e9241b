#pragma once

#include "MagnetisingTestObject.h"

// Magnetising current: a test voltage from the tester at a frequency between
// a high and a low terminal, the current judged against its limits.
class CMAGITestObject : public CMagnetisingTestObject
{
    DECLARE_TESTOBJECT(CMAGITestObject)
public:
    CMAGITestObject()
        : CMagnetisingTestObject(magnetising::kMAGI)
    {}
};
