#include "LSPBTestObject.h"

IMPLEMENT_TESTOBJECT(CLSPBTestObject, "LSB")

namespace {
const BiasInductanceType kType = {
    .base =
        {
            .keyword = "LSB",
            .titleId = 61323,
            .unit = "H",
            .levelVoltagePair = 132,
            .levelCurrentPair = 133,
            .frequencyPair = 134,
            .limitPair = 136,
            .userOffsetPair = 137,
            .limits = kEmptyFieldLimits,
        },
    .parallelTitleId = 61324,
    .biasPair = 135,
};
} // namespace

CLSPBTestObject::CLSPBTestObject()
    : CBiasInductanceTestObject(kType)
{}
