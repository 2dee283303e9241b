/*
 * Builds the QL drive-level step, whose range pairs take offsets 0 to 4 from the QL row's first
 * pair.
 */
#include "QLTestObject.h"

#include "KeywordTable.h"

IMPLEMENT_TESTOBJECT(CQLTestObject, "QL")

namespace qlstep {
// Unlike the inductance types, the unit is empty and the limits follow kFactorLimits.
const DriveLevelType kType = {
    .keyword = "QL",
    .titleId = CKeywordTable::Row("QL").title,
    .unit = "",
    .levelVoltagePair = CKeywordTable::Row("QL").firstPair,
    .levelCurrentPair = CKeywordTable::Row("QL").firstPair + 1,
    .frequencyPair = CKeywordTable::Row("QL").firstPair + 2,
    .limitPair = CKeywordTable::Row("QL").firstPair + 3,
    .userOffsetPair = CKeywordTable::Row("QL").firstPair + 4,
    .limits = kFactorLimits,
};
} // namespace qlstep

CQLTestObject::CQLTestObject()
    : CDriveLevelTestObject(qlstep::kType)
{}
