/*
 * Small helpers over strings and CStringArray: trimming a formatted number, and membership and
 * removal by linear search with exact, case-sensitive comparison, and appending pieces after one
 * reservation.
 */
#include "StringArrays.h"

#include <algorithm>

void StripTrailingZeros(std::string &text)
{
    if (text.size() < 2)
        return;
    // Stops at the first other character or right after removing the point, and never empties the
    // text: "0.000" becomes "0".
    while (text.size() > 1) {
        const char c = text.back();
        if (c == '0') {
            text.pop_back();
        } else if (c == '.') {
            text.pop_back();
            break;
        } else {
            break;
        }
    }
}

bool IsStringInArray(const std::string &s, const CStringArray &a)
{
    return std::find(a.begin(), a.end(), s) != a.end();
}

void RemoveStringsInArray(CStringArray &from, const CStringArray &which)
{
    for (const std::string &w : which) {
        // Only the first match per element goes: removing {"A"} from {"A","A"} leaves {"A"}.
        const auto it = std::find(from.begin(), from.end(), w);
        if (it != from.end())
            from.erase(it);
    }
}

bool AnyStringInBoth(const CStringArray &a, const CStringArray &b)
{
    return std::any_of(
        a.begin(), a.end(), [&](const std::string &s) { return IsStringInArray(s, b); });
}

void AppendPieces(std::string &out, std::initializer_list<std::string_view> pieces)
{
    size_t size = out.size();
    for (const std::string_view piece : pieces)
        size += piece.size();
    out.reserve(size);
    for (const std::string_view piece : pieces)
        out.append(piece);
}
