#include "RLSTestObject.h"

IMPLEMENT_TESTOBJECT(CRLSTestObject, "RLS")

const CDrivenLimitTestObject::Type &CRLSTestObject::GetType() const
{
    static constexpr Type type = {"RLS", 61354, 18, true, kEmptyFieldLimits};
    return type;
}
