#include "STRXTestObject.h"

IMPLEMENT_TESTOBJECT(CSTRXTestObject, "STRX")

namespace {
const StressTypeData kData = {"STRX", 61358, 222};
}

CSTRXTestObject::CSTRXTestObject()
    : CStressTestObject(kData)
{}
