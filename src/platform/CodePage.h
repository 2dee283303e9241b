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

// The bytes a line of text may hold, on the serial line and in a program
// file alike. A control character (below a blank but the tab, and DEL) is
// in none: a line end ends a line, and any other is noise.
//
// A printable ASCII character or a tab: all that a line of the protocol, a
// tag, a flag, a number or a keyword holds.
bool isPlainByte(unsigned char byte);
// A character of the code page: a plain byte, or one from 0x80 that the code
// page assigns (the few it leaves unassigned are noise): what a text a user
// writes may hold, and what a reader passes over (a comment).
bool isTextByte(unsigned char byte);
bool holdsOnlyPlainBytes(std::string_view text);
bool holdsOnlyTextBytes(std::string_view text);
// The bytes noise on the serial line puts into a line: those from 0x80 and
// the control characters, the tab and DEL too. One reply cannot tell them
// from the code page's letters or a tab of the line's own.
bool isNoiseByte(unsigned char byte);
// Whether `text` holds such a byte: one reply of it may hold noise.
bool holdsANoiseByte(std::string_view text);
// The commonest noise flips a byte's top bit: `text` with the top bit
// cleared of every byte it turns into a printable ASCII character reads as
// it was sent (a byte no printable character gives so stays).
std::string withTopBitsCleared(std::string_view text);

} // namespace codepage
