/*
 * A sscanf-like scanner over a string_view. It handles %d, %x, %f, %e, %g, %s, %c and %[set], each
 * with an optional '*' and width. ScanFields walks the format and the input together, takes
 * targets in order, and writes through store, which converts by each target's pointee type via
 * std::visit. It returns the number of fields stored so far at the first mismatch, unknown
 * conversion or failed store. Numbers are read in the C locale.
 */
#include "FieldScanner.h"

#include "CLocale.h"

#include <cctype>
#include <climits>
#include <cstdlib>
#include <string>

namespace {

bool isSpace(char c)
{
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

// A parsed %[...] set.
struct CharSet
{
    bool negated = false;
    bool member[256] = {};

    // A byte belongs when its flag differs from negated, so a negated set accepts exactly the
    // bytes not listed.
    bool contains(char c) const { return member[static_cast<unsigned char>(c)] != negated; }
};

// Parses the set after "%[" at fmt[pos]; returns false for an unterminated set.
bool parseSet(std::string_view fmt, size_t &pos, CharSet &set)
{
    if (pos < fmt.size() && fmt[pos] == '^') {
        set.negated = true;
        ++pos;
    }
    bool first = true;
    while (pos < fmt.size()) {
        const char c = fmt[pos];
        // A ']' straight after "[" or "[^" is a member, not the end: "%[]a]" accepts ']' and 'a'.
        if (c == ']' && !first) {
            ++pos;
            return true;
        }
        // A range needs a character after '-' other than ']'. "a-z" marks 'a' through 'z', a
        // trailing "-]" makes '-' a plain member, and a reversed range such as "z-a" marks
        // nothing.
        if (pos + 2 < fmt.size() && fmt[pos + 1] == '-' && fmt[pos + 2] != ']') {
            const auto lo = static_cast<unsigned char>(c);
            const auto hi = static_cast<unsigned char>(fmt[pos + 2]);
            for (unsigned v = lo; v <= hi; ++v)
                set.member[v] = true;
            pos += 3;
        } else {
            set.member[static_cast<unsigned char>(c)] = true;
            ++pos;
        }
        first = false;
    }
    return false;
}

// The first character of a text field; clang instantiates the branch that
// uses it for every field type, so it must compile for numbers too.
template<typename T>
char firstChar(const T &value)
{
    if constexpr (std::is_same_v<T, std::string>)
        return value.empty() ? '\0' : value[0];
    else
        return '\0';
}

template<typename T>
bool store(const ScanTarget *target, const T &value)
{
    if (!target)
        return false;
    return std::visit(
        [&](auto *p) -> bool {
            using P = std::remove_pointer_t<decltype(p)>;
            if (!p)
                return false;
            // A text field fills a std::string whole, or a char with its first byte. A number
            // fills any arithmetic pointee by static_cast. Any other pairing fails and ends the
            // scan.
            if constexpr (std::is_same_v<P, std::string> && std::is_same_v<T, std::string>) {
                *p = value;
                return true;
            } else if constexpr (std::is_same_v<P, char> && std::is_same_v<T, std::string>) {
                *p = firstChar(value);
                return true;
            } else if constexpr (std::is_arithmetic_v<P> && std::is_arithmetic_v<T>) {
                *p = static_cast<P>(value);
                return true;
            } else {
                return false;
            }
        },
        *target);
}

} // namespace

int ScanFields(std::string_view in, std::string_view fmt, std::initializer_list<ScanTarget> targets)
{
    const ScanTarget *next = targets.begin();
    // Only non-suppressed conversions take a target. When the targets run out, null comes back and
    // store rejects it, so extra conversions end the scan.
    auto takeTarget = [&]() -> const ScanTarget * {
        if (next == targets.end())
            return nullptr;
        return next++;
    };

    int stored = 0;
    size_t i = 0; // input position
    size_t f = 0; // format position
    while (f < fmt.size()) {
        const char fc = fmt[f];
        if (isSpace(fc)) {
            while (f < fmt.size() && isSpace(fmt[f]))
                ++f;
            while (i < in.size() && isSpace(in[i]))
                ++i;
            continue;
        }
        // A literal character, or "%%" for one '%', must match the next input byte exactly.
        if (fc != '%' || (f + 1 < fmt.size() && fmt[f + 1] == '%')) {
            if (fc == '%')
                ++f;
            if (i >= in.size() || in[i] != fmt[f])
                return stored;
            ++i;
            ++f;
            continue;
        }

        // A conversion.
        ++f;
        bool suppress = false;
        if (f < fmt.size() && fmt[f] == '*') {
            suppress = true;
            ++f;
        }
        size_t width = 0;
        while (f < fmt.size() && std::isdigit(static_cast<unsigned char>(fmt[f])))
            width = width * 10 + static_cast<size_t>(fmt[f++] - '0');
        if (f >= fmt.size())
            return stored;
        const char conv = fmt[f++];
        const ScanTarget *target = suppress ? nullptr : takeTarget();

        switch (conv) {
        case '[':
        case 's': {
            CharSet set;
            if (conv == '[') {
                if (!parseSet(fmt, f, set))
                    return stored;
            } else {
                // %s skips leading whitespace and %[ does not, as in scanf.
                while (i < in.size() && isSpace(in[i]))
                    ++i;
                set.negated = true;
                for (char w : {' ', '\t', '\n', '\r', '\v', '\f'})
                    set.member[static_cast<unsigned char>(w)] = true;
            }
            const size_t start = i;
            while (i < in.size() && set.contains(in[i]) && (width == 0 || i - start < width))
                ++i;
            if (i == start)
                return stored;
            // A field that fills its width and is followed by another accepted byte fails instead
            // of splitting: "%3s" on "abcd" stores nothing.
            if (width != 0 && i < in.size() && set.contains(in[i]))
                return stored; // longer than its field
            if (!suppress) {
                if (!store(target, std::string(in.substr(start, i - start))))
                    return stored;
                ++stored;
            }
            break;
        }
        case 'c': {
            const size_t n = width == 0 ? 1 : width;
            // %c skips no whitespace and needs all n bytes; with a width it stores them as one
            // string.
            if (in.size() - i < n)
                return stored;
            const std::string text(in.substr(i, n));
            i += n;
            if (!suppress) {
                if (!store(target, text))
                    return stored;
                ++stored;
            }
            break;
        }
        case 'd':
        case 'x': {
            while (i < in.size() && isSpace(in[i]))
                ++i;
            // A width caps the characters the number may read: "%2d" on "1234" stores 12 and
            // leaves "34".
            const size_t limit = width == 0 ? in.size() - i : std::min(width, in.size() - i);
            std::string field(in.substr(i, limit));
            size_t k = 0;
            bool negative = false;
            if (k < field.size() && (field[k] == '+' || field[k] == '-')) {
                negative = field[k] == '-';
                ++k;
            }
            const int base = conv == 'd' ? 10 : 16;
            // The "0x" prefix is skipped only when a hex digit follows, so "0x" alone reads the
            // digit 0 and leaves "x".
            if (base == 16 && k + 1 < field.size() && field[k] == '0'
                && (field[k + 1] == 'x' || field[k + 1] == 'X') && k + 2 < field.size()
                && std::isxdigit(static_cast<unsigned char>(field[k + 2])))
                k += 2;
            const size_t digitsStart = k;
            unsigned long long magnitude = 0;
            while (k < field.size()) {
                const auto ch = static_cast<unsigned char>(field[k]);
                int digit;
                if (std::isdigit(ch))
                    digit = ch - '0';
                else if (base == 16 && std::isxdigit(ch))
                    digit = std::tolower(ch) - 'a' + 10;
                else
                    break;
                // Once magnitude reaches 2^40, further digits are consumed but not added, which
                // keeps v far inside long long. %d then clamps: "99999999999" stores INT_MAX.
                if (magnitude < (1ULL << 40))
                    magnitude
                        = magnitude * static_cast<unsigned>(base) + static_cast<unsigned>(digit);
                ++k;
            }
            if (k == digitsStart)
                return stored;
            i += k;
            if (!suppress) {
                long long v = static_cast<long long>(magnitude);
                if (negative)
                    v = -v;
                bool ok;
                if (conv == 'd') {
                    if (v > INT_MAX)
                        v = INT_MAX;
                    if (v < INT_MIN)
                        v = INT_MIN;
                    ok = store(target, static_cast<int>(v));
                } else {
                    // The cast is modular, so "-1" under %x stores UINT_MAX.
                    ok = store(target, static_cast<unsigned>(v));
                }
                if (!ok)
                    return stored;
                ++stored;
            }
            break;
        }
        case 'f':
        case 'e':
        case 'g': {
            while (i < in.size() && isSpace(in[i]))
                ++i;
            const size_t limit = width == 0 ? in.size() - i : std::min(width, in.size() - i);
            const std::string field(in.substr(i, limit));
            const char *end = nullptr;
            // strtod reads "1.5" as 1.5 whatever the desktop locale. used counts the bytes it
            // took, and none taken ends the scan.
            const double v = clocale::strtod(field.c_str(), &end);
            const size_t used = static_cast<size_t>(end - field.c_str());
            if (used == 0)
                return stored;
            i += used;
            if (!suppress) {
                if (!store(target, v))
                    return stored;
                ++stored;
            }
            break;
        }
        default:
            // Any other letter, such as %u or %i, ends the scan.
            return stored;
        }
    }
    // Input left over after the format is finished is ignored.
    return stored;
}
