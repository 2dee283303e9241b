#include "WATXTestObject.h"

IMPLEMENT_TESTOBJECT(CWATXTestObject, "WATX")

namespace {
// No current drive: the current pair is never read.
const SourceDriveType kData = {"WATX", 61374, false, 218, -1, 219, 220, 221};
} // namespace

CWATXTestObject::CWATXTestObject()
    : CPowerTestObject(kData)
{}
