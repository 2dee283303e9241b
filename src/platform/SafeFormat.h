#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

// Fills the placeholders of a text that comes from a language pack.
//
// A translated text is data, not code: it may hold a placeholder of the wrong
// kind, too many or too few. Each placeholder (%s, %d, %c, %f and the like,
// flags and width allowed) takes the next argument and shows it by the
// argument's own type; a placeholder without an argument shows nothing; "%%"
// is a percent sign. Nothing here can read past its arguments.
using FormatArg = std::variant<std::string, long long, char, double>;

std::string SafeFormat(std::string_view text, std::initializer_list<FormatArg> args);

inline FormatArg Arg(const std::string &s)
{
    return s;
}
inline FormatArg Arg(const char *s)
{
    return std::string(s ? s : "");
}
inline FormatArg Arg(int v)
{
    return static_cast<long long>(v);
}
inline FormatArg Arg(long long v)
{
    return v;
}
inline FormatArg Arg(char c)
{
    return c;
}
inline FormatArg Arg(double v)
{
    return v;
}
