#include "ZBXTestObject.h"

#include "KeywordTable.h"

IMPLEMENT_TESTOBJECT(CZBXTestObject, "ZBX")

const CImpedanceTestObject::Type &CZBXTestObject::GetType() const
{
    static constexpr Type type = {.keyword = "ZBX",
                                  .title = CKeywordTable::Row("ZBX").title,
                                  .firstPair = CKeywordTable::Row("ZBX").firstPair,
                                  .integrationAfterOffset = false,
                                  .limits = kNoFieldLimits};
    return type;
}
