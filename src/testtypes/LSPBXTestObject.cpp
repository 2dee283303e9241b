/*
 * Defines the LSBX step as an inductance measurement with external bias in henries. It uses range
 * pairs 138 to 143, with the bias pair 141 between the frequency and limit pairs, and adds a title
 * id for the parallel form.
 */
#include "LSPBXTestObject.h"

#include "StringIds.h"

IMPLEMENT_TESTOBJECT(CLSPBXTestObject, "LSBX")

namespace {
const BiasInductanceType kType = {
    .base =
        {
            .keyword = "LSBX",
            .titleId = IDS_TITLE_SERIES_INDUCTANCE_TEST_WITH_EXTERNAL_BIAS,
            .unit = "H",
            .levelVoltagePair = 138,
            .levelCurrentPair = 139,
            .frequencyPair = 140,
            .limitPair = 142,
            .userOffsetPair = 143,
            .limits = kEmptyFieldLimits,
        },
    .parallelTitleId = IDS_TITLE_PARALLEL_INDUCTANCE_TEST_WITH_EXTERNAL_BIAS,
    .biasPair = 141,
};
} // namespace

CLSPBXTestObject::CLSPBXTestObject()
    : CBiasInductanceTestObject(kType)
{}
