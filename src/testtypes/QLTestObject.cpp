/*
 * Defines the QL step as a drive-level step with no unit, the factor limits and tester-range pairs
 * 13 to 17; the base does the rest.
 */
#include "QLTestObject.h"

#include "StringIds.h"

IMPLEMENT_TESTOBJECT(CQLTestObject, "QL")

namespace {
const DriveLevelType kType = {
    .keyword = "QL",
    .titleId = IDS_TITLE_QUALITY_FACTOR_TEST,
    .unit = "",
    .levelVoltagePair = 13,
    .levelCurrentPair = 14,
    .frequencyPair = 15,
    .limitPair = 16,
    .userOffsetPair = 17,
    .limits = kFactorLimits,
};
} // namespace

CQLTestObject::CQLTestObject()
    : CDriveLevelTestObject(kType)
{}
