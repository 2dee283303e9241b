/*
 * Defines the LSB step as an inductance measurement with bias in henries. It uses range pairs 132
 * to 137, with the bias pair 135 between the frequency and limit pairs, and adds a title id for
 * the parallel form.
 */
#include "LSPBTestObject.h"

#include "StringIds.h"

IMPLEMENT_TESTOBJECT(CLSPBTestObject, "LSB")

namespace {
const BiasInductanceType kType = {
    .base =
        {
            .keyword = "LSB",
            .titleId = IDS_TITLE_SERIES_INDUCTANCE_TEST_WITH_BIAS,
            .unit = "H",
            .levelVoltagePair = 132,
            .levelCurrentPair = 133,
            .frequencyPair = 134,
            .limitPair = 136,
            .userOffsetPair = 137,
            .limits = kEmptyFieldLimits,
        },
    .parallelTitleId = IDS_TITLE_PARALLEL_INDUCTANCE_TEST_WITH_BIAS,
    .biasPair = 135,
};
} // namespace

CLSPBTestObject::CLSPBTestObject()
    : CBiasInductanceTestObject(kType)
{}
