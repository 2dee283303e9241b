#include "EngNumber.h"

#include "CLocale.h"

#include <cctype>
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

    const std::string printed = clocale::format("%6.4E", static_cast<double>(v));
    const size_t e = printed.find('E');
    const std::string mantissaText = printed.substr(0, e);
    const int exponent = e == std::string::npos ? 0 : std::atoi(printed.c_str() + e + 1);
    const float m = static_cast<float>(clocale::atof(mantissaText));

    int k = exponent / 3;
    int r = exponent % 3;
    if (exponent < 0 && r != 0) {
        k -= 1;
        r += 3;
    }

    std::string out;
    if (r == 0)
        out = clocale::format("%6.4f", static_cast<double>(m));
    else if (r == 1)
        out = clocale::format("%6.3f", static_cast<double>(m * 10.0f));
    else
        out = clocale::format("%6.2f", static_cast<double>(m * 100.0f));
    if (k != 0 && k >= -6 && k <= 6)
        out += kWriteLetters[k + 6];
    if (negative)
        out.insert(out.begin(), '-');
    return out;
}
