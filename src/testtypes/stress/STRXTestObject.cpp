/*
 * Takes the keyword, title and first range pair for STRX from its keyword-table row and passes
 * them to the stress base, which keeps a pointer to this static data.
 */
#include "STRXTestObject.h"

#include "KeywordTable.h"

IMPLEMENT_TESTOBJECT(CSTRXTestObject, "STRX")

namespace strxstep {
const StressType kType = {.keyword = "STRX",
                          .titleId = CKeywordTable::Row("STRX").title,
                          .firstPair = CKeywordTable::Row("STRX").firstPair};
} // namespace strxstep

CSTRXTestObject::CSTRXTestObject()
    : CStressTestObject(strxstep::kType)
{}
