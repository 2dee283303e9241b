#include "ZBTestObject.h"

#include "KeywordTable.h"

IMPLEMENT_TESTOBJECT(CZBTestObject, "ZB")

const CImpedanceTestObject::Type &CZBTestObject::GetType() const
{
    static constexpr Type type = {.keyword = "ZB",
                                  .title = CKeywordTable::Row("ZB").title,
                                  .firstPair = CKeywordTable::Row("ZB").firstPair,
                                  .integrationAfterOffset = false,
                                  .limits = kNoFieldLimits};
    return type;
}
