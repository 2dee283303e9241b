#pragma once

#include "PowerTestObject.h"

// Power test driven by the instrument with a voltage or a current.
class CWATTTestObject : public CPowerTestObject
{
    DECLARE_TESTOBJECT(CWATTTestObject)
public:
    CWATTTestObject();
};
