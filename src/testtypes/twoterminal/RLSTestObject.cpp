#include "RLSTestObject.h"

#include "KeywordTable.h"

IMPLEMENT_TESTOBJECT(CRLSTestObject, "RLS")

const CImpedanceTestObject::Type &CRLSTestObject::GetType() const
{
    static constexpr Type type = {.keyword = "RLS",
                                  .title = CKeywordTable::Row("RLS").title,
                                  .firstPair = CKeywordTable::Row("RLS").firstPair,
                                  .integrationAfterOffset = true,
                                  .limits = kEmptyFieldLimits};
    return type;
}
