#include "LPTestObject.h"

IMPLEMENT_TESTOBJECT(CLPTestObject, "LP")

namespace {
const DriveLevelType kType = {
    .keyword = "LP",
    .titleId = 61322,
    .unit = "H",
    .levelVoltagePair = 8,
    .levelCurrentPair = 9,
    .frequencyPair = 10,
    .limitPair = 11,
    .userOffsetPair = 12,
    .limits = kEmptyFieldLimits,
};
} // namespace

CLPTestObject::CLPTestObject()
    : CDriveLevelTestObject(kType)
{}
