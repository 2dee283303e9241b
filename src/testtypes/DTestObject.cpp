/*
 * Dissipation factor is a CDriveLevelTestObject configured by kType: keyword "D", no unit, pairs
 * 187 to 191, and factor limits.
 */
#include "DTestObject.h"

#include "StringIds.h"

IMPLEMENT_TESTOBJECT(CDTestObject, "D")

namespace {
const DriveLevelType kType = {
    .keyword = "D",
    .titleId = IDS_TITLE_DISSIPATION_FACTOR_TEST,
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
