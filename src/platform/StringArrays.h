#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// An ordered list of names, as the program files and dialogs hold them.
using CStringArray = std::vector<std::string>;

// Removes trailing zeros of a "%f" text, and its point when nothing follows
// it: 100.000000 becomes 100, 2.500000 becomes 2.5. The first character stays.
void StripTrailingZeros(std::string &text);

// Appends the pieces in turn: one growing text instead of a chain of
// temporaries, for texts built thousands of times (the listings).
void AppendPieces(std::string &out, std::initializer_list<std::string_view> pieces);

bool IsStringInArray(const std::string &s, const CStringArray &a);
// For each element of `which`, removes the first equal element of `from`.
void RemoveStringsInArray(CStringArray &from, const CStringArray &which);
bool AnyStringInBoth(const CStringArray &a, const CStringArray &b);
