/*
 * Registers the Z impedance test and supplies its fixed type data to the driven-limit base.
 */
#include "ZTestObject.h"

#include "StringIds.h"

IMPLEMENT_TESTOBJECT(CZTestObject, "Z")

const CDrivenLimitTestObject::Type &CZTestObject::GetType() const
{
    static constexpr Type type = {"Z", IDS_TITLE_IMPEDANCE_TEST, 167, false, kNoFieldLimits};
    return type;
}
