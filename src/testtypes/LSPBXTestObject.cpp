#include "LSPBXTestObject.h"

IMPLEMENT_TESTOBJECT(CLSPBXTestObject, "LSBX")

namespace {
const BiasInductanceType kType = {
    .base =
        {
            .keyword = "LSBX",
            .titleId = 61393,
            .unit = "H",
            .levelVoltagePair = 138,
            .levelCurrentPair = 139,
            .frequencyPair = 140,
            .limitPair = 142,
            .userOffsetPair = 143,
            .limits = kEmptyFieldLimits,
        },
    .parallelTitleId = 61394,
    .biasPair = 141,
};
} // namespace

CLSPBXTestObject::CLSPBXTestObject()
    : CBiasInductanceTestObject(kType)
{}
