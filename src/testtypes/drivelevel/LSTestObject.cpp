/*
 * Builds the LS drive-level step: a DriveLevelType in henries whose level-voltage, level-current,
 * frequency, limit and user-offset pairs take offsets 0 to 4 from the LS row's first pair.
 */
#include "LSTestObject.h"

#include "KeywordTable.h"

IMPLEMENT_TESTOBJECT(CLSTestObject, "LS")

namespace lsstep {
const DriveLevelType kType = {
    .keyword = "LS",
    .titleId = CKeywordTable::Row("LS").title,
    .unit = "H",
    .levelVoltagePair = CKeywordTable::Row("LS").firstPair,
    .levelCurrentPair = CKeywordTable::Row("LS").firstPair + 1,
    .frequencyPair = CKeywordTable::Row("LS").firstPair + 2,
    .limitPair = CKeywordTable::Row("LS").firstPair + 3,
    .userOffsetPair = CKeywordTable::Row("LS").firstPair + 4,
    .limits = kEmptyFieldLimits,
};
} // namespace lsstep

CLSTestObject::CLSTestObject()
    : CDriveLevelTestObject(lsstep::kType)
{}
