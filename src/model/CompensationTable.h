#pragma once

#include <string>

// The compensation runs the instrument must make before a step of type
// `keyword` can be measured on a tester of model `testerType`:
// bit 1 short-circuit, bit 2 open-circuit. 0 for an unknown keyword.
int CompensationNeeds(const std::string &keyword, const std::string &testerType);

// True for the 53 keywords the program knows.
bool IsKnownKeyword(const std::string &keyword);
