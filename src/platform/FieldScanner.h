#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

// A bounded replacement for sscanf, with the semantics the file and reply
// readers need.
//
// Directives: a blank (space, tab, newline) matches any run of white space,
// including none; any other character matches itself; conversions are
// %[set], %[^set], %s, %c, %d, %x and %f, each with an optional width and an
// optional '*' that reads without storing. %%, matches a percent sign.
//
// Unlike sscanf, a text conversion (%[ and %s) whose field is longer than
// its width fails instead of truncating, so the count falls short; this is
// how the readers refuse over-long fields. Text conversions store into
// std::string, so no field can overrun a buffer. %c with a width stores
// that many characters into a std::string, or one into a char.
//
// Returns the number of stored conversions; scanning stops at the first
// mismatch or failed conversion. Input after the last directive is ignored.
using ScanTarget = std::variant<std::string *, char *, int *, unsigned *, float *, double *>;

int ScanFields(std::string_view input,
               std::string_view format,
               std::initializer_list<ScanTarget> targets);
