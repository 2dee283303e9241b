#include "TerminalName.h"

#include <gtest/gtest.h>

#include <string>

// The one terminal-name rule of the program file's reader and the Winding
// Terminals window: what a name may hold, and the character a refusal names.
TEST(TerminalName, NamesAndTheCharacterARefusalNames)
{
    using namespace std::string_literals;
    const struct
    {
        std::string name;
        bool valid;
        char bad; // 0: none
    } cases[] = {
        {"AZ09()", true, 0},
        {"/-.", true, 0},
        {"tap", true, 0}, // either case
        {"SCRN4", true, 0},
        {"", false, 0},
        {"ABCDEF", true, 0},
        {"ABCDEFG", false, 0}, // seven characters
        {"SCRN 1", false, ' '},
        {"S\r1", false, '\r'},
        {"S\t1", false, '\t'},
        {"a_b", false, '_'}, // named in capitals
        {"A,B", false, ','}, // would split the schematic line
        {"caf\xE9", false, '\xE9'},
        {"A\0B"s, false, ' '}, // a zero byte shows as a blank, never as none
    };
    for (const auto &c : cases) {
        EXPECT_EQ(CTerminalName::IsValidTyped(c.name), c.valid) << c.name;
        EXPECT_EQ(CTerminalName::FirstBadTypedCharacter(c.name), c.bad) << c.name;
    }
}

// A refusal of a character that shows nothing is worded without it.
TEST(TerminalName, CharactersThatShowNothing)
{
    for (const char c : {' ', '\t', '\r', '\n', '\x01', '\x7F'})
        EXPECT_TRUE(CTerminalName::IsInvisible(c)) << int(c);
    for (const char c : {'A', '#', '_', '\xE9'})
        EXPECT_FALSE(CTerminalName::IsInvisible(c)) << c;
}
