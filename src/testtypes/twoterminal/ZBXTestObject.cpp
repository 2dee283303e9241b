#include "ZBXTestObject.h"

#include "KeywordTable.h"

IMPLEMENT_TESTOBJECT(CZBXTestObject, "ZBX")

namespace {
constexpr ImpedanceType kType = {.keyword = "ZBX",
                                 .title = CKeywordTable::Row("ZBX").title,
                                 .firstPair = CKeywordTable::Row("ZBX").firstPair,
                                 .integrationAfterOffset = false,
                                 .limits = kNoFieldLimits};
} // namespace

CZBXTestObject::CZBXTestObject()
    : CBiasImpedanceTestObject(kType)
{}
