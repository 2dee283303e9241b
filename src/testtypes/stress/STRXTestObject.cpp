#include "STRXTestObject.h"

#include "KeywordTable.h"

IMPLEMENT_TESTOBJECT(CSTRXTestObject, "STRX")

namespace {
const StressType kType = {.keyword = "STRX",
                          .titleId = CKeywordTable::Row("STRX").title,
                          .firstPair = CKeywordTable::Row("STRX").firstPair};
}

CSTRXTestObject::CSTRXTestObject()
    : CStressTestObject(kType)
{}
