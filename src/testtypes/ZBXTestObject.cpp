/*
 * Registers the ZBX impedance test with external bias and supplies its fixed type data to the
 * driven-limit base.
 */
#include "ZBXTestObject.h"

#include "StringIds.h"

IMPLEMENT_TESTOBJECT(CZBXTestObject, "ZBX")

const CDrivenLimitTestObject::Type &CZBXTestObject::GetType() const
{
    static constexpr Type type
        = {"ZBX", IDS_TITLE_IMPEDANCE_TEST_WITH_EXTERNAL_BIAS, 203, false, kNoFieldLimits};
    return type;
}
