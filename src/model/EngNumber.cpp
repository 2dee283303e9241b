#include "EngNumber.h"

#include "CLocale.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>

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

CEngNumber::CEngNumber(const std::string &t)
{
    const char *letter = nullptr;
    for (const char *l = kReadLetters; *l && !letter; ++l) {
        if (t.find(*l) != std::string::npos)
            letter = l;
    }
    float v;
    if (letter) {
        const std::string number = t.substr(0, 7);
        const float read = static_cast<float>(clocale::atof(number));
        v = read * kMultipliers[letter - kReadLetters];
    } else {
        v = static_cast<float>(clocale::atof(t));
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

std::string CEngNumber::Format(float v)
{
    // Values outside the 13 letters (or not numbers at all) would index past
    // the prefix row; format what the constructors would have stored.
    v = Clamp(v);
    const bool negative = v < 0.0f;
    if (negative)
        v = -v;

    // Five significant digits and the power of ten, as "%.4E" gives them
    // ("d.dddde+XX"). std::to_chars promises printf's digits in the C locale
    // and needs no locale switch.
    char printed[32];
    const auto result = std::to_chars(printed,
                                      printed + sizeof printed,
                                      static_cast<double>(v),
                                      std::chars_format::scientific,
                                      4);
    const char *p = printed;
    const bool minusZero = *p == '-'; // only -0.0 keeps a sign here
    if (minusZero)
        ++p;
    const char digits[5] = {p[0], p[2], p[3], p[4], p[5]};
    const char *e = p + 6; // "e+XX"
    int exponent = 0;
    for (const char *d = e + 2; d < result.ptr; ++d)
        exponent = exponent * 10 + (*d - '0');
    if (e[1] == '-')
        exponent = -exponent;

    int k = exponent / 3;
    int r = exponent % 3;
    if (exponent < 0 && r != 0) {
        k -= 1;
        r += 3;
    }

    // The mantissa scaled by 1, 10 or 100 and printed with 4, 3 or 2
    // decimals shows the same five digits with the point moved: a float holds
    // them to within a part in ten million, far from any rounding boundary.
    std::string out;
    if (negative || minusZero)
        out += '-';
    out.append(digits, static_cast<size_t>(r) + 1);
    out += '.';
    out.append(digits + r + 1, static_cast<size_t>(4 - r));
    if (k != 0 && k >= -6 && k <= 6)
        out += kWriteLetters[k + 6];
    return out;
}
