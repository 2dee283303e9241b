#include "ZTestObject.h"

IMPLEMENT_TESTOBJECT(CZTestObject, "Z")

const CDrivenLimitTestObject::Type &CZTestObject::GetType() const
{
    static constexpr Type type = {"Z", 61376, 167, false, kNoFieldLimits};
    return type;
}
