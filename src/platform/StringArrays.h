#pragma once

#include <string>
#include <vector>

// An ordered list of names, as the program files and dialogs hold them.
using CStringArray = std::vector<std::string>;

// Removes trailing zeros of a "%f" text, and its point when nothing follows
// it: 100.000000 becomes 100, 2.500000 becomes 2.5. The first character stays.
void StripTrailingZeros(std::string &text);

bool IsStringInArray(const std::string &s, const CStringArray &a);
// For each element of `which`, removes the first equal element of `from`.
void RemoveStringsInArray(CStringArray &from, const CStringArray &which);
bool AnyStringInBoth(const CStringArray &a, const CStringArray &b);
