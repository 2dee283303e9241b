#include "VOCXTestObject.h"

#include "StringIds.h"

IMPLEMENT_TESTOBJECT(CVOCXTestObject, "VOCX")

namespace {
// No current drive: the current pair is never read.
const SourceDriveType kData
    = {"VOCX", IDS_TITLE_VOLTAGE_TEST_EXTERNAL_SOURCE, false, 227, -1, 228, 229, 232};
} // namespace

CVOCXTestObject::CVOCXTestObject()
    : CVoltageTestObject(kData)
{}
