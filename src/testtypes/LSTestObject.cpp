/*
 * Defines the LS step as a drive-level measurement in henries, using range pairs 3 to 7 and
 * writing an empty field for an unaccepted limit letter.
 */
#include "LSTestObject.h"

#include "StringIds.h"

IMPLEMENT_TESTOBJECT(CLSTestObject, "LS")

namespace {
const DriveLevelType kType = {
    .keyword = "LS",
    .titleId = IDS_TITLE_SERIES_INDUCTANCE_TEST,
    .unit = "H",
    .levelVoltagePair = 3,
    .levelCurrentPair = 4,
    .frequencyPair = 5,
    .limitPair = 6,
    .userOffsetPair = 7,
    .limits = kEmptyFieldLimits,
};
} // namespace

CLSTestObject::CLSTestObject()
    : CDriveLevelTestObject(kType)
{}
