#pragma once

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <string>
#include <string_view>

// What a kind of name may hold: one to Rule::kMaxLength characters of
// Rule::kCharacters, which holds capital letters and no small ones, and not
// blanks alone (a name of blanks names nothing, and the program server
// refuses it). A name as stored holds its letters as capitals; a name as
// typed (or as a file gives it) in either case. The rules of part names
// (CPartName) and of terminal names (CTerminalName) derive from it, each
// naming its length and its characters.
template<class Rule>
class CNameRule
{
public:
    // One of the characters, as they stand: a capital letter, not a small one.
    static bool IsCharacter(char c)
    {
        return c != '\0' && Rule::kCharacters.find(c) != std::string_view::npos;
    }
    // One of the characters once upper-cased: a letter of either case.
    static bool IsTypedCharacter(char c) { return IsCharacter(upper(c)); }
    // 1 to kMaxLength characters, each one of them, not all blanks.
    static bool IsValid(std::string_view name) { return valid(name, IsCharacter); }
    // The same with letters of either case.
    static bool IsValidTyped(std::string_view name) { return valid(name, IsTypedCharacter); }
    // The marks among the characters, in their order: neither a letter, a
    // digit nor the blank.
    static std::string Marks()
    {
        std::string marks;
        for (const char c : Rule::kCharacters) {
            if (c != ' ' && !std::isalnum(static_cast<unsigned char>(c)))
                marks += c;
        }
        return marks;
    }
    // The first character of a name as typed that is none of them,
    // upper-cased (a zero byte as the blank it shows as); 0 when there is
    // none.
    static char FirstBadTypedCharacter(std::string_view name)
    {
        for (const char c : name) {
            if (c == '\0')
                return ' ';
            if (!IsTypedCharacter(c))
                return upper(c);
        }
        return 0;
    }

private:
    static char upper(char c)
    {
        return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    static bool valid(std::string_view name, bool (*character)(char))
    {
        return name.size() <= Rule::kMaxLength
               && name.find_first_not_of(' ') != std::string_view::npos
               && std::all_of(name.begin(), name.end(), character);
    }
};
