/*
 * Builds the LP drive-level step. Its base gets a DriveLevelType in henries whose five range pairs
 * run consecutively from the LP row's first pair, with limits following kEmptyFieldLimits.
 */
#include "LPTestObject.h"

#include "KeywordTable.h"

IMPLEMENT_TESTOBJECT(CLPTestObject, "LP")

namespace lpstep {
const DriveLevelType kType = {
    .keyword = "LP",
    .titleId = CKeywordTable::Row("LP").title,
    .unit = "H",
    .levelVoltagePair = CKeywordTable::Row("LP").firstPair,
    .levelCurrentPair = CKeywordTable::Row("LP").firstPair + 1,
    .frequencyPair = CKeywordTable::Row("LP").firstPair + 2,
    .limitPair = CKeywordTable::Row("LP").firstPair + 3,
    .userOffsetPair = CKeywordTable::Row("LP").firstPair + 4,
    .limits = kEmptyFieldLimits,
};
} // namespace lpstep

CLPTestObject::CLPTestObject()
    : CDriveLevelTestObject(lpstep::kType)
{}
