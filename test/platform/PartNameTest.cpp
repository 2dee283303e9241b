#include "PartName.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

// The one part-name rule: as the save prompt checks a file's title (capital
// letters) and as a name is typed to fetch a program (either case).
TEST(PartName, NamesAsStoredAndAsTyped)
{
    using namespace std::string_literals;
    const struct
    {
        std::string name;
        bool stored;
        bool typed;
    } cases[] = {
        {"TX1042", true, true},
        {"COIL 7 (REV.2)/A-B", true, true},
        {"()/-. ", true, true},
        {" ", false, false},
        {std::string(20, ' '), false, false},
        {" TX 1042 ", true, true},
        {"tx1042", false, true},
        {std::string(20, 'A'), true, true},
        {std::string(21, 'A'), false, false},
        {"", false, false},
        {"PT_7", false, false},
        {"A,B", false, false},
        {"A;B", false, false},
        {"A\rB", false, false},
        {"A\0B"s, false, false},
        {"CAF\xC9", false, false},
        {"caf\xE9", false, false},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(CPartName::IsValid(c.name), c.stored) << c.name;
        EXPECT_EQ(CPartName::IsValidTyped(c.name), c.typed) << c.name;
    }
}

// The characters are written once each.
TEST(PartName, EachCharacterOnce)
{
    const std::string_view all = CPartName::kCharacters;
    for (size_t i = 0; i < all.size(); ++i)
        EXPECT_EQ(all.find(all[i]), i) << all[i];
}

// Exactly the characters of the rule, over the whole 8-bit code page.
TEST(PartName, EveryCharacterOfTheCodePage)
{
    for (int code = 0; code < 256; ++code) {
        const char c = static_cast<char>(code);
        const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        const bool other
            = (c >= '0' && c <= '9') || std::string("()/-. ").find(c) != std::string::npos;
        EXPECT_EQ(CPartName::IsTypedCharacter(c), letter || other) << code;
        EXPECT_EQ(CPartName::IsCharacter(c), (letter && c <= 'Z') || other) << code;
    }
}
