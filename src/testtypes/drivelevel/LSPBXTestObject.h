#pragma once

#include "BiasInductanceTestObject.h"

// Series (LSBX) or parallel (LPBX) inductance with a bias current from an
// external source.
class CLSPBXTestObject : public CBiasInductanceTestObject
{
    DECLARE_TESTOBJECT(CLSPBXTestObject)
public:
    CLSPBXTestObject();
};
