#include "RLPTestObject.h"

#include "KeywordTable.h"

IMPLEMENT_TESTOBJECT(CRLPTestObject, "RLP")

const CImpedanceTestObject::Type &CRLPTestObject::GetType() const
{
    static constexpr Type type = {.keyword = "RLP",
                                  .title = CKeywordTable::Row("RLP").title,
                                  .firstPair = CKeywordTable::Row("RLP").firstPair,
                                  .integrationAfterOffset = true,
                                  .limits = kEmptyFieldLimits};
    return type;
}
