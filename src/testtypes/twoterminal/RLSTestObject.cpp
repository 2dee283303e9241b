/*
 * Registers the RLS keyword and builds its objects on a constant ImpedanceType. Title and range
 * start come from the keyword table's RLS row; integration is listed after the offset, with
 * kEmptyFieldLimits.
 */
#include "RLSTestObject.h"

#include "KeywordTable.h"

IMPLEMENT_TESTOBJECT(CRLSTestObject, "RLS")

namespace rlsstep {
constexpr ImpedanceType kType = {.keyword = "RLS",
                                 .title = CKeywordTable::Row("RLS").title,
                                 .firstPair = CKeywordTable::Row("RLS").firstPair,
                                 .integrationAfterOffset = true,
                                 .limits = kEmptyFieldLimits};
} // namespace rlsstep

CRLSTestObject::CRLSTestObject()
    : CImpedanceTestObject(rlsstep::kType)
{}
