/*
 * Ties CMAGITestObject to the keyword MAGI; its behaviour comes from its base.
 */
#include "MAGITestObject.h"

IMPLEMENT_TESTOBJECT(CMAGITestObject, "MAGI")
