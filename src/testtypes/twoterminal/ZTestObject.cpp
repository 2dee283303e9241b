#include "ZTestObject.h"

#include "KeywordTable.h"

IMPLEMENT_TESTOBJECT(CZTestObject, "Z")

const CImpedanceTestObject::Type &CZTestObject::GetType() const
{
    static constexpr Type type = {.keyword = "Z",
                                  .title = CKeywordTable::Row("Z").title,
                                  .firstPair = CKeywordTable::Row("Z").firstPair,
                                  .integrationAfterOffset = false,
                                  .limits = kNoFieldLimits};
    return type;
}
