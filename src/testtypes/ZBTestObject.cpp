/*
 * Registers the ZB impedance test with bias and supplies its fixed type data to the driven-limit
 * base.
 */
#include "ZBTestObject.h"

#include "StringIds.h"

IMPLEMENT_TESTOBJECT(CZBTestObject, "ZB")

const CDrivenLimitTestObject::Type &CZBTestObject::GetType() const
{
    static constexpr Type type
        = {"ZB", IDS_TITLE_IMPEDANCE_TEST_WITH_BIAS, 197, false, kNoFieldLimits};
    return type;
}
