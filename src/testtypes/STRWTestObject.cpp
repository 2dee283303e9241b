#include "STRWTestObject.h"

IMPLEMENT_TESTOBJECT(CSTRWTestObject, "STRW")

namespace {
const StressTypeData kData = {"STRW", 61356, 102};
}

CSTRWTestObject::CSTRWTestObject()
    : CStressTestObject(kData)
{}
