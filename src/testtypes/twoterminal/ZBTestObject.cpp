/*
 * Registers the ZB keyword and builds its objects on CBiasImpedanceTestObject with the keyword
 * table's ZB row. Integration is listed before the user offset, with kNoFieldLimits.
 */
#include "ZBTestObject.h"

#include "KeywordTable.h"

IMPLEMENT_TESTOBJECT(CZBTestObject, "ZB")

namespace zbstep {
constexpr ImpedanceType kType = {.keyword = "ZB",
                                 .title = CKeywordTable::Row("ZB").title,
                                 .firstPair = CKeywordTable::Row("ZB").firstPair,
                                 .integrationAfterOffset = false,
                                 .limits = kNoFieldLimits};
} // namespace zbstep

CZBTestObject::CZBTestObject()
    : CBiasImpedanceTestObject(zbstep::kType)
{}
