#include "ZTestObject.h"

#include "KeywordTable.h"

IMPLEMENT_TESTOBJECT(CZTestObject, "Z")

namespace {
constexpr ImpedanceType kType = {.keyword = "Z",
                                 .title = CKeywordTable::Row("Z").title,
                                 .firstPair = CKeywordTable::Row("Z").firstPair,
                                 .integrationAfterOffset = false,
                                 .limits = kNoFieldLimits};
} // namespace

CZTestObject::CZTestObject()
    : CImpedanceTestObject(kType)
{}
