/*
 * Registers RLP and gives its type data as one function-local constant, so the returned reference
 * stays valid.
 */
#include "RLPTestObject.h"

#include "StringIds.h"

IMPLEMENT_TESTOBJECT(CRLPTestObject, "RLP")

const CDrivenLimitTestObject::Type &CRLPTestObject::GetType() const
{
    static constexpr Type type
        = {"RLP", IDS_TITLE_EQUIVALENT_PARALLEL_RESISTANCE_TEST, 23, true, kEmptyFieldLimits};
    return type;
}
