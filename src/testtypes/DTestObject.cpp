#include "DTestObject.h"

IMPLEMENT_TESTOBJECT(CDTestObject, "D")

namespace {
const DriveLevelType kType = {
    .keyword = "D",
    .titleId = 61275,
    .unit = "",
    .levelVoltagePair = 187,
    .levelCurrentPair = 188,
    .frequencyPair = 189,
    .limitPair = 190,
    .userOffsetPair = 191,
    .limits = kFactorLimits,
};
} // namespace

CDTestObject::CDTestObject()
    : CDriveLevelTestObject(kType)
{}
