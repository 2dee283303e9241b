#include "RLSTestObject.h"

#include "KeywordTable.h"

IMPLEMENT_TESTOBJECT(CRLSTestObject, "RLS")

namespace {
constexpr ImpedanceType kType = {.keyword = "RLS",
                                 .title = CKeywordTable::Row("RLS").title,
                                 .firstPair = CKeywordTable::Row("RLS").firstPair,
                                 .integrationAfterOffset = true,
                                 .limits = kEmptyFieldLimits};
} // namespace

CRLSTestObject::CRLSTestObject()
    : CImpedanceTestObject(kType)
{}
