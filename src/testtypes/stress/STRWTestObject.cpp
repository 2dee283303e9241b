#include "STRWTestObject.h"

#include "KeywordTable.h"

IMPLEMENT_TESTOBJECT(CSTRWTestObject, "STRW")

namespace {
const StressTypeData kData = {.keyword = "STRW",
                              .titleId = CKeywordTable::Row("STRW").title,
                              .firstPair = CKeywordTable::Row("STRW").firstPair};
}

CSTRWTestObject::CSTRWTestObject()
    : CStressTestObject(kData)
{}
