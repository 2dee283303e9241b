#include "VOCTestObject.h"

IMPLEMENT_TESTOBJECT(CVOCTestObject, "VOC")

namespace {
const SourceDriveType kData = {"VOC", 61370, true, 63, 64, 65, 66, 69};
}

CVOCTestObject::CVOCTestObject()
    : CVoltageTestObject(kData)
{}
