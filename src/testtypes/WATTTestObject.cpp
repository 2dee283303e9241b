#include "WATTTestObject.h"

IMPLEMENT_TESTOBJECT(CWATTTestObject, "WATT")

namespace {
const SourceDriveType kData = {"WATT", 61373, true, 58, 59, 60, 61, 62};
}

CWATTTestObject::CWATTTestObject()
    : CPowerTestObject(kData)
{}
