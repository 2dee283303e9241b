#pragma once

#include "BiasInductanceTestObject.h"

// Series (LSB) or parallel (LPB) inductance with a bias current from the
// instrument.
class CLSPBTestObject : public CBiasInductanceTestObject
{
    DECLARE_TESTOBJECT(CLSPBTestObject)
public:
    CLSPBTestObject();
};
