/*
 * Registers the Z keyword and builds its objects directly on CImpedanceTestObject, so they have no
 * bias. The ZB row gives title and range start; integration precedes the offset.
 */
#include "ZTestObject.h"

#include "KeywordTable.h"

IMPLEMENT_TESTOBJECT(CZTestObject, "Z")

namespace zstep {
constexpr ImpedanceType kType = {.keyword = "Z",
                                 .title = CKeywordTable::Row("Z").title,
                                 .firstPair = CKeywordTable::Row("Z").firstPair,
                                 .integrationAfterOffset = false,
                                 .limits = kNoFieldLimits};
} // namespace zstep

CZTestObject::CZTestObject()
    : CImpedanceTestObject(zstep::kType)
{}
