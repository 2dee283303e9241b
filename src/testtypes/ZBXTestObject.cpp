#include "ZBXTestObject.h"

IMPLEMENT_TESTOBJECT(CZBXTestObject, "ZBX")

const CDrivenLimitTestObject::Type &CZBXTestObject::GetType() const
{
    static constexpr Type type = {"ZBX", 61392, 203, false, kNoFieldLimits};
    return type;
}
