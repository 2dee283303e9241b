#pragma once

#include "DrivenLimitTestObject.h"

// Equivalent series resistance at an AC drive level and frequency.
class CRLSTestObject : public CDrivenLimitTestObject
{
    DECLARE_TESTOBJECT(CRLSTestObject)

protected:
    const Type &GetType() const override;
};
