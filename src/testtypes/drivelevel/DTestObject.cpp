/*
 * Registers the D step and builds it from drive-level data. Its range pairs are the first pair of
 * the keyword table's D row and the four after it, and its limits are unitless factor limits.
 */
#include "DTestObject.h"

#include "KeywordTable.h"

IMPLEMENT_TESTOBJECT(CDTestObject, "D")

namespace dstep {
const DriveLevelType kType = {
    .keyword = "D",
    .titleId = CKeywordTable::Row("D").title,
    .unit = "",
    .levelVoltagePair = CKeywordTable::Row("D").firstPair,
    .levelCurrentPair = CKeywordTable::Row("D").firstPair + 1,
    .frequencyPair = CKeywordTable::Row("D").firstPair + 2,
    .limitPair = CKeywordTable::Row("D").firstPair + 3,
    .userOffsetPair = CKeywordTable::Row("D").firstPair + 4,
    .limits = kFactorLimits,
};
} // namespace dstep

CDTestObject::CDTestObject()
    : CDriveLevelTestObject(dstep::kType)
{}
