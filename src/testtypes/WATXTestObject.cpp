#include "WATXTestObject.h"

#include "StringIds.h"

IMPLEMENT_TESTOBJECT(CWATXTestObject, "WATX")

namespace {
// No current drive: the current pair is never read.
const SourceDriveType kData
    = {"WATX", IDS_TITLE_POWER_TEST_EXTERNAL_SOURCE, false, 218, -1, 219, 220, 221};
} // namespace

CWATXTestObject::CWATXTestObject()
    : CPowerTestObject(kData)
{}
