#include "VOCXTestObject.h"

IMPLEMENT_TESTOBJECT(CVOCXTestObject, "VOCX")

namespace {
// No current drive: the current pair is never read.
const SourceDriveType kData = {"VOCX", 61372, false, 227, -1, 228, 229, 232};
} // namespace

CVOCXTestObject::CVOCXTestObject()
    : CVoltageTestObject(kData)
{}
