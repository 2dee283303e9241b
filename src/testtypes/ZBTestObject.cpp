#include "ZBTestObject.h"

IMPLEMENT_TESTOBJECT(CZBTestObject, "ZB")

const CDrivenLimitTestObject::Type &CZBTestObject::GetType() const
{
    static constexpr Type type = {"ZB", 61375, 197, false, kNoFieldLimits};
    return type;
}
