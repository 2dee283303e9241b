#pragma once

#include <string>
#include <string_view>

// Model text is 8-bit in the Windows-1252 code page (0xB0 degree sign,
// 0xB1 plus-minus sign), as in the program files and on the serial line.
// Language packs are stored as UTF-8 and the windows use Unicode; these
// convert at those two boundaries only.
namespace codepage {

// Characters that Windows-1252 cannot hold become '?'.
std::string utf8ToAnsi(std::string_view utf8);
std::string ansiToUtf8(std::string_view ansi);

} // namespace codepage
