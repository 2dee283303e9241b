#include "RLPTestObject.h"

IMPLEMENT_TESTOBJECT(CRLPTestObject, "RLP")

const CDrivenLimitTestObject::Type &CRLPTestObject::GetType() const
{
    static constexpr Type type = {"RLP", 61353, 23, true, kEmptyFieldLimits};
    return type;
}
