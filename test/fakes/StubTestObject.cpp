/*
 * Pairs the stub's DECLARE_TESTOBJECT with its implementation, given an empty string.
 */
#include "StubTestObject.h"

IMPLEMENT_TESTOBJECT(CStubTestObject, "")
