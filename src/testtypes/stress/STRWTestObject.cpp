/*
 * Takes the keyword, title and first range pair for STRW from its keyword-table row and passes
 * them to the stress base, which keeps a pointer to this static data.
 */
#include "STRWTestObject.h"

#include "KeywordTable.h"

IMPLEMENT_TESTOBJECT(CSTRWTestObject, "STRW")

namespace strwstep {
const StressType kType = {.keyword = "STRW",
                          .titleId = CKeywordTable::Row("STRW").title,
                          .firstPair = CKeywordTable::Row("STRW").firstPair};
} // namespace strwstep

CSTRWTestObject::CSTRWTestObject()
    : CStressTestObject(strwstep::kType)
{}
