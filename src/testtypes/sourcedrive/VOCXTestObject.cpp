/*
 * Sets up the VOCX step as a voltage step driven by an external source, so its line has no drive
 * letter and no second level.
 */
#include "VOCXTestObject.h"

#include "KeywordTable.h"

IMPLEMENT_TESTOBJECT(CVOCXTestObject, "VOCX")

namespace vocxstep {
// No current drive: the current pair is never read.
const SourceDriveType kType = {.keyword = "VOCX",
                               .titleId = CKeywordTable::Row("VOCX").title,
                               .fromInstrument = false,
                               .voltagePair = CKeywordTable::Row("VOCX").firstPair,
                               .currentPair = -1,
                               .frequencyPair = CKeywordTable::Row("VOCX").firstPair + 1,
                               .limitPair = CKeywordTable::Row("VOCX").firstPair + 2,
                               .offsetPair = CKeywordTable::Row("VOCX").firstPair + 5};
} // namespace vocxstep

// There is no current pair, so the frequency sits at +1, the limits from +2 and the user offset at
// +5, each one lower than in VOC.
CVOCXTestObject::CVOCXTestObject()
    : CVoltageTestObject(vocxstep::kType)
{}
