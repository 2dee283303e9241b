#pragma once

#include "NameRule.h"

#include <cstddef>
#include <string_view>

// What a terminal name may hold: the name of a winding's end, a core or a
// screen in the schematic, in the program file's schematic lines and in the
// steps' terminal lists. One to kMaxLength characters of kCharacters:
// capital letters, digits and "()/-."; a name as typed, or as the file
// reader takes it, may hold its letters in either case (the file holds them
// in capitals). A blank would split the name in a terminal list and a comma
// the schematic line, and a name longer than kMaxLength does not fit the
// steps' terminal fields.
class CTerminalName : public CNameRule<CTerminalName>
{
public:
    static constexpr std::size_t kMaxLength = 6;
    static constexpr std::string_view kCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789()/-.";

    // True for a character that shows nothing when printed: a blank, a
    // tab, a line end or another control character.
    static bool IsInvisible(char c)
    {
        const auto u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7F;
    }
};
