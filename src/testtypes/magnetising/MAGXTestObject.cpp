/*
 * Ties CMAGXTestObject to the keyword MAGX; its behaviour comes from its base.
 */
#include "MAGXTestObject.h"

IMPLEMENT_TESTOBJECT(CMAGXTestObject, "MAGX")
