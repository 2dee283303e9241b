/*
 * Builds the LSB bias-inductance step, which hands its base the drive-level fields together with
 * the LPB row's title and a bias pair.
 */
#include "LSPBTestObject.h"

#include "KeywordTable.h"

IMPLEMENT_TESTOBJECT(CLSPBTestObject, "LSB")

namespace lspbstep {
// The bias takes offset 3 from the LSB row's first pair, so the limit and user offset sit at
// offsets 4 and 5.
const BiasInductanceType kType = {
    .base =
        {
            .keyword = "LSB",
            .titleId = CKeywordTable::Row("LSB").title,
            .unit = "H",
            .levelVoltagePair = CKeywordTable::Row("LSB").firstPair,
            .levelCurrentPair = CKeywordTable::Row("LSB").firstPair + 1,
            .frequencyPair = CKeywordTable::Row("LSB").firstPair + 2,
            .limitPair = CKeywordTable::Row("LSB").firstPair + 4,
            .userOffsetPair = CKeywordTable::Row("LSB").firstPair + 5,
            .limits = kEmptyFieldLimits,
        },
    .parallelTitleId = CKeywordTable::Row("LPB").title,
    .biasPair = CKeywordTable::Row("LSB").firstPair + 3,
};
} // namespace lspbstep

CLSPBTestObject::CLSPBTestObject()
    : CBiasInductanceTestObject(lspbstep::kType)
{}
