/*
 * Sets up the VOC step as a voltage step driven from the instrument, with its tester-range pairs
 * counted from the keyword row's first pair.
 */
#include "VOCTestObject.h"

#include "KeywordTable.h"

IMPLEMENT_TESTOBJECT(CVOCTestObject, "VOC")

namespace vocstep {
// The limits start at +3 and the measure type adds 0 to 2 ('A', 'D', 'R'), so they use +3 to +5
// and the user offset is at +6.
const SourceDriveType kType = {.keyword = "VOC",
                               .titleId = CKeywordTable::Row("VOC").title,
                               .fromInstrument = true,
                               .voltagePair = CKeywordTable::Row("VOC").firstPair,
                               .currentPair = CKeywordTable::Row("VOC").firstPair + 1,
                               .frequencyPair = CKeywordTable::Row("VOC").firstPair + 2,
                               .limitPair = CKeywordTable::Row("VOC").firstPair + 3,
                               .offsetPair = CKeywordTable::Row("VOC").firstPair + 6};
} // namespace vocstep

CVOCTestObject::CVOCTestObject()
    : CVoltageTestObject(vocstep::kType)
{}
