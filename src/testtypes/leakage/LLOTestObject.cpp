/*
 * Ties CLLOTestObject to the keyword LLO; its behaviour comes from its base.
 */
#include "LLOTestObject.h"

IMPLEMENT_TESTOBJECT(CLLOTestObject, "LLO")
