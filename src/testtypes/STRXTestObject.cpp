/*
 * Registers STRX, the external-source stress step, built from its constant type data.
 */
#include "STRXTestObject.h"

#include "StringIds.h"

IMPLEMENT_TESTOBJECT(CSTRXTestObject, "STRX")

namespace {
const StressTypeData kData = {"STRX", IDS_TITLE_STRESS_TEST_EXTERNAL_SOURCE, 222};
}

CSTRXTestObject::CSTRXTestObject()
    : CStressTestObject(kData)
{}
