#include "ZBTestObject.h"

#include "KeywordTable.h"

IMPLEMENT_TESTOBJECT(CZBTestObject, "ZB")

namespace {
constexpr ImpedanceType kType = {.keyword = "ZB",
                                 .title = CKeywordTable::Row("ZB").title,
                                 .firstPair = CKeywordTable::Row("ZB").firstPair,
                                 .integrationAfterOffset = false,
                                 .limits = kNoFieldLimits};
} // namespace

CZBTestObject::CZBTestObject()
    : CBiasImpedanceTestObject(kType)
{}
