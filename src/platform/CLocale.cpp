/*
 * Gives printf and strtod forms pinned to the C locale. One "C" locale_t is made on first use,
 * shared and never freed. The *_l parsers take it directly. Scope installs it on the calling
 * thread with uselocale and restores the previous locale when it is destroyed. format, and fixed's
 * fallback, print inside such a Scope.
 */
#include "CLocale.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <locale.h>
#include <vector>

namespace clocale {

namespace {
locale_t cLocale()
{
    static locale_t loc = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return loc;
}
} // namespace

Scope::Scope()
    : m_previous(uselocale(cLocale()))
{}

Scope::~Scope()
{
    uselocale(static_cast<locale_t>(m_previous));
}

std::string format(const char *fmt, ...)
{
    Scope scope;
    char small[128];
    va_list args;
    va_start(args, fmt);
    va_list copy;
    // The first vsnprintf consumes args, so the copy is what the second, larger pass reads.
    va_copy(copy, args);
    const int n = std::vsnprintf(small, sizeof small, fmt, args);
    va_end(args);
    std::string result;
    if (n < 0) {
        va_end(copy);
        return result;
    }
    // n counts no terminating null, so 127 characters fit the 128-byte buffer, while 128
    // characters take the heap path with n + 1 bytes.
    if (static_cast<size_t>(n) < sizeof small) {
        result.assign(small, static_cast<size_t>(n));
    } else {
        std::vector<char> big(static_cast<size_t>(n) + 1);
        std::vsnprintf(big.data(), big.size(), fmt, copy);
        result.assign(big.data(), static_cast<size_t>(n));
    }
    va_end(copy);
    return result;
}

double strtod(const char *text, const char **end)
{
    char *stop = nullptr;
    const double v = strtod_l(text, &stop, cLocale());
    if (end)
        *end = stop;
    return v;
}

float strtof(const char *text, const char **end)
{
    char *stop = nullptr;
    const float v = strtof_l(text, &stop, cLocale());
    if (end)
        *end = stop;
    return v;
}

double atof(const char *text)
{
    return strtod(text, nullptr);
}

std::string fixed(double value, int decimals)
{
    // std::to_chars gives printf's digits in the C locale for finite values.
    char digits[400];
    if (std::isfinite(value)) {
        const auto done = std::to_chars(
            digits, digits + sizeof digits, value, std::chars_format::fixed, decimals);
        if (done.ec == std::errc())
            return std::string(digits, done.ptr);
    }
    // Reached for NaN and infinity, or when to_chars reports an error.
    return format("%.*f", decimals, value);
}

} // namespace clocale
