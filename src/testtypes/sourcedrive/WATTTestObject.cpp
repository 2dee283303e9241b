/*
 * Builds the row data for the WATT power step, which the instrument drives, and passes it to the
 * shared power base. The keyword, title and five tester-range pairs all come from the
 * keyword-table row for WATT.
 */
#include "WATTTestObject.h"

#include "KeywordTable.h"

IMPLEMENT_TESTOBJECT(CWATTTestObject, "WATT")

namespace wattstep {
// The pairs run on from firstPair in this order: voltage, current, frequency, limit and offset. A
// firstPair of 40, for example, gives pairs 40 to 44.
const SourceDriveType kType = {.keyword = "WATT",
                               .titleId = CKeywordTable::Row("WATT").title,
                               .fromInstrument = true,
                               .voltagePair = CKeywordTable::Row("WATT").firstPair,
                               .currentPair = CKeywordTable::Row("WATT").firstPair + 1,
                               .frequencyPair = CKeywordTable::Row("WATT").firstPair + 2,
                               .limitPair = CKeywordTable::Row("WATT").firstPair + 3,
                               .offsetPair = CKeywordTable::Row("WATT").firstPair + 4};
} // namespace wattstep

CWATTTestObject::CWATTTestObject()
    : CPowerTestObject(wattstep::kType)
{}
