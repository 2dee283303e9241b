/*
 * Walks the text once, copying plain characters and filling each printf-style placeholder with the
 * next argument, shown by the argument's own type, not the conversion letter.
 */
#include "SafeFormat.h"

#include "CLocale.h"

#include <cstring>

std::string SafeFormat(std::string_view text, std::initializer_list<FormatArg> args)
{
    std::string out;
    auto next = args.begin();
    size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c != '%') {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 < text.size() && text[i + 1] == '%') {
            out += '%';
            i += 2;
            continue;
        }
        // Flags, width, precision and length modifiers, then the conversion letter.
        size_t j = i + 1;
        while (j < text.size() && std::strchr("-+ #0123456789.hlLqjzt", text[j]))
            ++j;
        // An unknown conversion such as "%y" or a trailing "%5" is copied as written and takes no
        // argument.
        if (j >= text.size() || !std::strchr("sdicufFgGeExXop", text[j])) {
            // Not a placeholder: show the text as written.
            out.append(text.substr(i, j - i));
            i = j;
            continue;
        }
        i = j + 1;
        // A placeholder past the last argument still consumes its text but shows nothing.
        if (next == args.end())
            continue;
        // Flags and width are dropped: "%05d" with Arg(7) gives "7".
        const FormatArg &arg = *next++;
        if (const auto *s = std::get_if<std::string>(&arg)) {
            out += *s;
        } else if (const auto *n = std::get_if<long long>(&arg)) {
            out += std::to_string(*n);
        } else if (const auto *ch = std::get_if<char>(&arg)) {
            out += *ch;
        } else if (const auto *d = std::get_if<double>(&arg)) {
            out += clocale::format("%g", *d);
        }
    }
    return out;
}
