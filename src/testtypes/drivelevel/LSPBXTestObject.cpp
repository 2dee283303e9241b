/*
 * Builds the LSBX bias-inductance step from the drive-level fields in henries, plus the LPBX row's
 * title and a bias pair.
 */
#include "LSPBXTestObject.h"

#include "KeywordTable.h"

IMPLEMENT_TESTOBJECT(CLSPBXTestObject, "LSBX")

namespace lspbxstep {
// Offsets from the LSBX row's first pair: 0 to 2 are level voltage, level current and frequency, 3
// is the bias, 4 the limit and 5 the user offset.
const BiasInductanceType kType = {
    .base =
        {
            .keyword = "LSBX",
            .titleId = CKeywordTable::Row("LSBX").title,
            .unit = "H",
            .levelVoltagePair = CKeywordTable::Row("LSBX").firstPair,
            .levelCurrentPair = CKeywordTable::Row("LSBX").firstPair + 1,
            .frequencyPair = CKeywordTable::Row("LSBX").firstPair + 2,
            .limitPair = CKeywordTable::Row("LSBX").firstPair + 4,
            .userOffsetPair = CKeywordTable::Row("LSBX").firstPair + 5,
            .limits = kEmptyFieldLimits,
        },
    .parallelTitleId = CKeywordTable::Row("LPBX").title,
    .biasPair = CKeywordTable::Row("LSBX").firstPair + 3,
};
} // namespace lspbxstep

CLSPBXTestObject::CLSPBXTestObject()
    : CBiasInductanceTestObject(lspbxstep::kType)
{}
