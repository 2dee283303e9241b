/*
 * Registers RLS; its type data is a static constant, so the reference GetType returns stays valid.
 */
#include "RLSTestObject.h"

#include "StringIds.h"

IMPLEMENT_TESTOBJECT(CRLSTestObject, "RLS")

const CDrivenLimitTestObject::Type &CRLSTestObject::GetType() const
{
    static constexpr Type type
        = {"RLS", IDS_TITLE_EQUIVALENT_SERIES_RESISTANCE_TEST, 18, true, kEmptyFieldLimits};
    return type;
}
