/*
 * Registers the WATT power step under its keyword and builds it from fixed drive data.
 */
#include "WATTTestObject.h"

#include "StringIds.h"

IMPLEMENT_TESTOBJECT(CWATTTestObject, "WATT")

namespace {
const SourceDriveType kData = {"WATT", IDS_TITLE_POWER_TEST, true, 58, 59, 60, 61, 62};
}

CWATTTestObject::CWATTTestObject()
    : CPowerTestObject(kData)
{}
