#include "STRWTestObject.h"

#include "KeywordTable.h"

IMPLEMENT_TESTOBJECT(CSTRWTestObject, "STRW")

namespace {
const StressType kType = {.keyword = "STRW",
                          .titleId = CKeywordTable::Row("STRW").title,
                          .firstPair = CKeywordTable::Row("STRW").firstPair};
}

CSTRWTestObject::CSTRWTestObject()
    : CStressTestObject(kType)
{}
