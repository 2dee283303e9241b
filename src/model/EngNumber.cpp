#include "EngNumber.h"

#include "CLocale.h"

#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace {
constexpr float kMax = 1e18f;
constexpr float kMin = 1e-18f;
constexpr const char kWriteLetters[] = "afpnum0kMGTPE";
constexpr const char kReadLetters[] = "afpnum*kMGTPE";
constexpr float kMultipliers[13]
    = {1e-18f, 1e-15f, 1e-12f, 1e-9f, 1e-6f, 1e-3f, 1.0f, 1e3f, 1e6f, 1e9f, 1e12f, 1e15f, 1e18f};
} // namespace

float CEngNumber::Clamp(float v)
{
    // A non-finite value has no engineering text; NaN reads as nothing at all.
    if (std::isnan(v))
        return 0.0f;
    if (v > kMax)
        return kMax;
    if (v < -kMax)
        return -kMax;
    if (v > 0.0f && v < kMin)
        return kMin;
    if (v < 0.0f && v > -kMin)
        return -kMin;
    return v;
}

CEngNumber::CEngNumber(float v)
{
    value = Clamp(v);
    text = Format(value);
}

namespace {
// Digits with at most one point among them, after an optional sign.
bool isPlainDecimal(std::string_view text)
{
    if (!text.empty() && (text.front() == '+' || text.front() == '-'))
        text.remove_prefix(1);
    bool digit = false;
    bool point = false;
    for (const char c : text) {
        if (c >= '0' && c <= '9')
            digit = true;
        else if (c == '.' && !point)
            point = true;
        else
            return false;
    }
    return digit;
}

// The number `text` starts with, times 10^power, as the float nearest that
// decimal. A product of two floats (1.0000f x 1e-3f) may land a float step
// away from it, and then a value at a bound of the tester's table (each the
// float nearest a decimal) read back from its own text would no longer lie
// on the bound. A number that is no plain decimal (hexadecimal, infinity,
// not a number) is multiplied as it reads.
float scaledDecimal(const std::string &text, int power, float multiplier)
{
    const char *start = text.c_str();
    const char *end = nullptr;
    const double read = clocale::strtod(start, &end);
    const std::string_view number(start, static_cast<size_t>(end - start));
    const size_t e = number.find_first_of("eE");
    const std::string_view mantissa = number.substr(0, e);
    if (!isPlainDecimal(mantissa))
        return static_cast<float>(read) * multiplier;
    long exponent = power;
    if (e != std::string_view::npos)
        exponent += std::strtol(std::string(number.substr(e + 1)).c_str(), nullptr, 10);
    const std::string decimal = std::string(mantissa) + "e" + std::to_string(exponent);
    return clocale::strtof(decimal.c_str());
}
} // namespace

CEngNumber::CEngNumber(const std::string &t)
{
    const char *letter = nullptr;
    for (const char *l = kReadLetters; *l && !letter; ++l) {
        if (t.find(*l) != std::string::npos)
            letter = l;
    }
    float v;
    if (letter) {
        const auto index = static_cast<int>(letter - kReadLetters);
        v = scaledDecimal(t.substr(0, 7), 3 * (index - 6), kMultipliers[index]);
    } else {
        v = clocale::strtof(t.c_str());
    }
    value = Clamp(v);
}

void CEngNumber::SetValue(float v)
{
    value = v;
    text = Format(v);
}

std::string CEngNumber::GetListingText() const
{
    if (!text.empty() && std::isalpha(static_cast<unsigned char>(text.back())))
        return text.substr(0, text.size() - 1) + " " + text.back();
    return text + " ";
}

namespace {
// 10^0 .. 10^38, exact in 128 bits.
struct PowersOfTen
{
    unsigned __int128 value[39];
    constexpr PowersOfTen()
        : value()
    {
        value[0] = 1;
        for (int i = 1; i < 39; ++i)
            value[i] = value[i - 1] * 10;
    }
};
constexpr PowersOfTen kPowersOfTen;

// The five significant digits of a finite, non-negative `v` and its power of
// ten, rounded as printf's "%.4E" rounds: on the exact binary value, halves
// to even. A float is m * 2^e with m below 2^24; within the clamped
// magnitudes v * 10^(4 - d) is a fraction whose numerator and denominator fit
// in 128 bits, so the rounding is exact and needs neither printf nor a locale
// (a long program formats thousands of these per listing).
void FiveDigits(float v, char digits[5], int &exponent)
{
    if (v == 0.0f) {
        std::memset(digits, '0', 5);
        exponent = 0;
        return;
    }
    int binary = 0;
    const float fraction = std::frexp(v, &binary); // v = fraction * 2^binary, fraction in [0.5, 1)
    const auto m = static_cast<uint64_t>(std::ldexp(fraction, 24));
    const int e = binary - 24;
    // floor(log10 v) from the binary exponent (log10(2) is about 78913 / 2^18),
    // corrected below when one off.
    int d = ((binary - 1) * 78913) >> 18;
    for (;;) {
        const int k = 4 - d;
        unsigned __int128 num = m;
        unsigned __int128 den = 1;
        if (e >= 0)
            num <<= e;
        else
            den <<= -e;
        if (k >= 0)
            num *= kPowersOfTen.value[k];
        else
            den *= kPowersOfTen.value[-k];
        unsigned __int128 q = num / den;
        if (q >= 100000) {
            ++d;
            continue;
        }
        if (q < 10000) {
            --d;
            continue;
        }
        const unsigned __int128 rest = num - q * den;
        if (2 * rest > den || (2 * rest == den && (q & 1) != 0))
            ++q;
        if (q == 100000) {
            q = 10000;
            ++d;
        }
        auto n = static_cast<unsigned>(q);
        for (int i = 4; i >= 0; --i) {
            digits[i] = static_cast<char>('0' + n % 10);
            n /= 10;
        }
        exponent = d;
        return;
    }
}
} // namespace

std::string CEngNumber::Format(float v)
{
    // Values outside the 13 letters (or not numbers at all) would index past
    // the prefix row; format what the constructors would have stored.
    v = Clamp(v);
    const bool negative = std::signbit(v);
    v = std::fabs(v);

    // Five significant digits and the power of ten, as "%.4E" gives them.
    char digits[5];
    int exponent = 0;
    FiveDigits(v, digits, exponent);

    int k = exponent / 3;
    int r = exponent % 3;
    if (exponent < 0 && r != 0) {
        k -= 1;
        r += 3;
    }

    // The point goes after the first, second or third digit so that the
    // power left over is a multiple of three, named by the prefix letter.
    std::string out;
    if (negative)
        out += '-';
    out.append(digits, static_cast<size_t>(r) + 1);
    out += '.';
    out.append(digits + r + 1, static_cast<size_t>(4 - r));
    if (k != 0 && k >= -6 && k <= 6)
        out += kWriteLetters[k + 6];
    return out;
}
