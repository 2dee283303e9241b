/*
 * Registers VOC, the instrument-driven voltage step, built from static type data that the base
 * keeps a pointer to.
 */
#include "VOCTestObject.h"

#include "StringIds.h"

IMPLEMENT_TESTOBJECT(CVOCTestObject, "VOC")

namespace {
const SourceDriveType kData = {"VOC", IDS_TITLE_VOLTAGE_TEST, true, 63, 64, 65, 66, 69};
}

CVOCTestObject::CVOCTestObject()
    : CVoltageTestObject(kData)
{}
