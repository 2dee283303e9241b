#include "STRXTestObject.h"

#include "KeywordTable.h"

IMPLEMENT_TESTOBJECT(CSTRXTestObject, "STRX")

namespace {
const StressTypeData kData = {.keyword = "STRX",
                              .titleId = CKeywordTable::Row("STRX").title,
                              .firstPair = CKeywordTable::Row("STRX").firstPair};
}

CSTRXTestObject::CSTRXTestObject()
    : CStressTestObject(kData)
{}
