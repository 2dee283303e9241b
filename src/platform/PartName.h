#pragma once

#include "NameRule.h"

#include <cstddef>
#include <string_view>

// What a part name may hold: the name a program is filed under, which is
// the title of its file (the save prompt checks it and proposes one), the
// name the program server keeps it by and the name typed to fetch it back.
// One to kMaxLength characters of kCharacters: capital letters, digits,
// "()/-." and the blank, not blanks alone; a name typed in the part-name
// window may hold its letters in either case. Blanks at its ends are kept:
// a program filed under such a name is fetched by it. The instrument takes
// the same characters in its password (CSetPasswordDlg).
class CPartName : public CNameRule<CPartName>
{
public:
    static constexpr std::size_t kMaxLength = 20;
    static constexpr std::string_view kCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789()/-. ";
};
