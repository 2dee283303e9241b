/*
 * Registers the ZBX keyword and builds its objects on CBiasImpedanceTestObject with the keyword
 * table's ZBX row. Integration is listed before the user offset, with kNoFieldLimits.
 */
#include "ZBXTestObject.h"

#include "KeywordTable.h"

IMPLEMENT_TESTOBJECT(CZBXTestObject, "ZBX")

namespace zbxstep {
constexpr ImpedanceType kType = {.keyword = "ZBX",
                                 .title = CKeywordTable::Row("ZBX").title,
                                 .firstPair = CKeywordTable::Row("ZBX").firstPair,
                                 .integrationAfterOffset = false,
                                 .limits = kNoFieldLimits};
} // namespace zbxstep

CZBXTestObject::CZBXTestObject()
    : CBiasImpedanceTestObject(zbxstep::kType)
{}
