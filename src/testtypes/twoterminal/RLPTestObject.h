#pragma once

#include "DrivenLimitTestObject.h"

// Equivalent parallel resistance at an AC drive level and frequency.
class CRLPTestObject : public CDrivenLimitTestObject
{
    DECLARE_TESTOBJECT(CRLPTestObject)

protected:
    const Type &GetType() const override;
};
