/*
 * Implements the widget-free dialog arithmetic: unit scaling and splitting, number parsing,
 * five-digit rounding and texts through "%6.4E", and the turns-ratio searches. None of the
 * functions keeps state between calls.
 */
#include "DialogValues.h"

#include "CLocale.h"
#include "EngNumber.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

namespace dialogvalues {

float ScaleByUnit(float base, int index)
{
    float scaled = base;
    // Each multiply rounds to float, so a power-of-ten base drifts from the exact power;
    // ScaledValue avoids this path for such bases.
    for (int i = 0; i < index; ++i)
        scaled *= 1000.0f;
    return scaled;
}

namespace {
// The exponent e when `base` is the float nearest 10^e.
std::optional<int> decimalExponent(float base)
{
    if (!std::isfinite(base) || base <= 0.0f)
        return std::nullopt;
    // Example: 1e-9f gives a log10 near -9, so -9, and 10^-9 as a float equals 1e-9f. For 2e-3f
    // the log rounds to -3, but 1e-3f differs from it, so that base gets no exponent.
    const int exponent = int(std::lround(std::log10(double(base))));
    if (float(std::pow(10.0, exponent)) != base)
        return std::nullopt;
    return exponent;
}
} // namespace

float ScaledValue(double number, float base, int index)
{
    const int steps = std::max(index, 0);
    const std::optional<int> exponent = decimalExponent(base);
    if (!exponent)
        return float(number * double(ScaleByUnit(base, steps)));
    // Example: 1e9 typed in mH with base 1e-9f and index 2 gives power -9 + 6 = -3, so the result
    // is 1e9 / 1000 = 1e6 exactly.
    const int power = *exponent + 3 * steps;
    // Every power of ten up to 1e22 is exact as a double, so that the product
    // (or the quotient, for a negative power) is rounded once.
    double factor = 1.0;
    for (int i = 0; i < std::abs(power); ++i)
        factor *= 10.0;
    return float(power < 0 ? number / factor : number * factor);
}

UnitValue SplitValueToUnit(float value, float base, int maxIndex)
{
    if (!std::isfinite(value) || !std::isfinite(base) || base <= 0.0f)
        return {};
    const float magnitude = std::fabs(value);
    int index = 0;
    float scale = base;
    while (index < maxIndex) {
        // The threshold is rounded as the display rounds, so that 999.995
        // shows as 1 k rather than as 1000 of the smaller unit.
        const float threshold = RoundFiveDigits(scale * 1000.0f);
        // The magnitude is compared, so a negative value takes the same unit as its positive. With
        // base 1e-3f, 1000 passes thresholds 1 and 1000 and gets index 2 with mantissa 1.
        if (threshold > magnitude)
            break;
        ++index;
        // Each next threshold is formed from the rounded one, so rounding errors do not build up
        // across the units.
        scale = threshold;
    }
    const float mantissa = magnitude / scale;
    return {value < 0.0f ? -mantissa : mantissa, index};
}

bool IsNumericText(std::string_view text, bool allowNegative)
{
    if (text.empty())
        return false;
    for (char c : text) {
        const bool digit = c >= '0' && c <= '9';
        if (!digit && c != '+' && c != '-' && c != '.' && c != 'E' && c != 'e')
            return false;
    }
    // Only the first character is checked for '-', so an exponent sign, as in "1E-3", passes
    // without negatives.
    return allowNegative || text.front() != '-';
}

bool ParseNumber(std::string_view text, double &out)
{
    // The copy gives strtod a terminating NUL, which a string_view need not have.
    const std::string copy(text);
    const char *p = copy.c_str();
    while (*p == ' ' || *p == '\t')
        ++p;
    const char *first = p;
    const char *end = nullptr;
    const double value = clocale::strtod(p, &end);
    if (!end || end == first)
        return false;
    for (const char *q = end; *q; ++q) {
        if (*q != ' ' && *q != '\t')
            return false;
    }
    // strtod also returns 0 on underflow, so a text such as "1e-999" is refused here as well.
    if (value == 0.0 && *first != '0')
        return false;
    out = value;
    return true;
}

std::string FiveDigitText(float value)
{
    return clocale::format("%6.4E", double(value));
}

float RoundFiveDigits(float value)
{
    if (!std::isfinite(value))
        return value;
    return float(clocale::atof(FiveDigitText(value)));
}

std::string ReadingText(float value)
{
    const float rounded = RoundFiveDigits(value);
    if (!std::isfinite(rounded) || rounded == 0.0f)
        return "0.";
    const float magnitude = std::fabs(rounded);
    auto dropZeros = [](std::string text, std::size_t end) {
        std::size_t last = end;
        while (last > 0 && text[last - 1] == '0')
            --last;
        return text.erase(last, end - last);
    };
    std::string text = FiveDigitText(rounded);
    const std::size_t exponent = text.find('E');
    if (magnitude >= 0.1f && magnitude < 100000.0f) {
        // Five significant digits: as many decimals as the exponent leaves.
        const int decimals = 4 - std::atoi(text.c_str() + exponent + 1);
        text = clocale::format("%.*f", decimals, double(rounded));
        if (decimals == 0)
            return text + ".";
        return dropZeros(text, text.size());
    }
    // Zeros are dropped only before the E, so "1.2340E-02" becomes "1.234E-02". The range test
    // uses the rounded value, so 99999.7 rounds to 1.0000E+05 and is shown in exponent form.
    return dropZeros(text, exponent);
}

std::string MantissaText(float mantissa)
{
    if (!std::isfinite(mantissa))
        return "0";
    // Five significant digits, as the program file keeps them: a converted
    // tolerance of 9.99999 shows as 10.
    return clocale::format("%.5g", double(mantissa));
}

std::string EngineeringText(float value)
{
    CEngNumber number(0.0f);
    number.SetValue(value);
    return number.GetText();
}

std::string ListingText(float value)
{
    CEngNumber number(0.0f);
    number.SetValue(value);
    return number.GetListingText();
}

float Clamp(float value, float lo, float hi)
{
    if (value < lo)
        return lo;
    if (value > hi)
        return hi;
    return value;
}

void FitIntegerRatio(float &numerator, float &denominator, float ratio)
{
    if (!std::isfinite(ratio) || ratio <= 0.0f || !std::isfinite(numerator)
        || !std::isfinite(denominator) || numerator <= 0.0f || denominator <= 0.0f) {
        numerator = 1.0f;
        denominator = 1.0f;
        return;
    }
    const float lo = ratio * 0.9998f;
    const float hi = ratio * 1.0002f;
    float bestN = numerator;
    float bestD = denominator;
    float bestError = std::fabs(numerator / denominator - ratio);
    for (int step = 0; step < kMaxRatioSteps; ++step) {
        const float q = numerator / denominator;
        const float error = std::fabs(q - ratio);
        if (error < bestError) {
            bestError = error;
            bestN = numerator;
            bestD = denominator;
        }
        // A pair within 200 ppm of the ratio returns at once, even when an earlier pair was
        // closer.
        if (q >= lo && q <= hi)
            return;
        // Each step moves q toward the ratio. Example: ratio 1.5 from 1/1; 1 is low, giving 2/1; 2
        // is high and the ratio is above 1, so both grow to 3/2, which fits.
        if (q > ratio) {
            denominator += 1.0f;
            if (ratio > 1.0f)
                numerator += 1.0f;
        } else {
            numerator += 1.0f;
            if (ratio <= 1.0f)
                denominator += 1.0f;
        }
    }
    // A ratio the walk cannot reach within its steps (an extreme one, or a
    // start far off): the closest pair it met.
    numerator = bestN;
    denominator = bestD;
}

float SmallestIntegerRatio(float a, float b)
{
    if (a == 0.0f || b == 0.0f || !std::isfinite(a) || !std::isfinite(b))
        return 1.0f;
    const float s = std::min(std::fabs(a), std::fabs(b));
    const float g = std::max(std::fabs(a), std::fabs(b));
    float m = 1.0f / s;
    for (int k = 1; k <= kMaxRatioSteps; ++k) {
        m = float(k) / s;
        const float c = m * g;
        const float d = std::floor(c + 0.5f);
        // Example a=2, b=3: k=1 gives 1.5, which is not near 2; k=2 gives m=1 and c=3, so the
        // result is 1. A scaled larger value of 99999 or more also ends the search.
        if ((0.99998f * d <= c && c <= 1.00002f * d) || c >= 99999.0f)
            return m;
    }
    return m;
}

void RoundClamp99999(float &value)
{
    if (std::isnan(value)) {
        value = 0.0f;
        return;
    }
    if (value > 99999.0f) {
        value = 99999.0f;
        return;
    }
    if (value < -99999.0f) {
        // Casting a huge negative float to int is undefined; such a value
        // is no turns count anyway.
        value = -99999.0f;
        return;
    }
    const int whole = int(value);
    // whole is the value truncated; adding the fraction plus 0.5, truncated, rounds halves up for
    // positive values: 2.5 gives 3 and 2.4 gives 2.
    value = float(whole + int(value - float(whole) + 0.5f));
}

} // namespace dialogvalues
