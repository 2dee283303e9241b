/*
 * Registers STRW as a stress step built from its constant type data.
 */
#include "STRWTestObject.h"

#include "StringIds.h"

IMPLEMENT_TESTOBJECT(CSTRWTestObject, "STRW")

namespace {
const StressTypeData kData = {"STRW", IDS_TITLE_STRESS_TEST, 102};
}

CSTRWTestObject::CSTRWTestObject()
    : CStressTestObject(kData)
{}
