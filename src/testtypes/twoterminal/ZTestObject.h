#pragma once

#include "DrivenLimitTestObject.h"

// Impedance at an AC drive level and frequency.
class CZTestObject : public CDrivenLimitTestObject
{
    DECLARE_TESTOBJECT(CZTestObject)

protected:
    const Type &GetType() const override;
};
