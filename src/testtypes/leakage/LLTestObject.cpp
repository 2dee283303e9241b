/*
 * Ties CLLTestObject to the keyword LL; its behaviour comes from its base.
 */
#include "LLTestObject.h"

IMPLEMENT_TESTOBJECT(CLLTestObject, "LL")
