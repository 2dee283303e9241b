/*
 * Defines the LP step as a drive-level measurement in henries, using range pairs 8 to 12 and
 * writing an empty field for an unaccepted limit letter.
 */
#include "LPTestObject.h"

#include "StringIds.h"

IMPLEMENT_TESTOBJECT(CLPTestObject, "LP")

namespace {
const DriveLevelType kType = {
    .keyword = "LP",
    .titleId = IDS_TITLE_PARALLEL_INDUCTANCE_TEST,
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
