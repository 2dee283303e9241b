/*
 * Builds the row data for the WATX power step, which an external source drives, and passes it to
 * the shared power base. It has no current pair, so its frequency, limit and offset pairs sit one
 * place lower than WATT's, and its test voltage is the level.
 */
#include "WATXTestObject.h"

#include "KeywordTable.h"

IMPLEMENT_TESTOBJECT(CWATXTestObject, "WATX")

namespace watxstep {
// No current drive: the current pair is never read.
const SourceDriveType kType = {.keyword = "WATX",
                               .titleId = CKeywordTable::Row("WATX").title,
                               .fromInstrument = false,
                               .voltagePair = CKeywordTable::Row("WATX").firstPair,
                               .currentPair = -1,
                               .frequencyPair = CKeywordTable::Row("WATX").firstPair + 1,
                               .limitPair = CKeywordTable::Row("WATX").firstPair + 2,
                               .offsetPair = CKeywordTable::Row("WATX").firstPair + 3};
} // namespace watxstep

CWATXTestObject::CWATXTestObject()
    : CPowerTestObject(watxstep::kType)
{}
