/*
 * Registers the RLP keyword and builds its objects on a constant ImpedanceType. Title and range
 * start come from the keyword table's RLP row; integration is listed after the offset, with
 * kEmptyFieldLimits.
 */
#include "RLPTestObject.h"

#include "KeywordTable.h"

IMPLEMENT_TESTOBJECT(CRLPTestObject, "RLP")

namespace rlpstep {
constexpr ImpedanceType kType = {.keyword = "RLP",
                                 .title = CKeywordTable::Row("RLP").title,
                                 .firstPair = CKeywordTable::Row("RLP").firstPair,
                                 .integrationAfterOffset = true,
                                 .limits = kEmptyFieldLimits};
} // namespace rlpstep

CRLPTestObject::CRLPTestObject()
    : CImpedanceTestObject(rlpstep::kType)
{}
