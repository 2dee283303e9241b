#include "HelpFormat.h"

#include "CLocale.h"
#include "TesterLimits.h"

#include <cmath>
#include <string>

namespace {
// Units whose values read better without a prefix: a "500 mdB" helps nobody.
bool takesPrefix(std::string_view unit)
{
    return !unit.empty() && unit != "dB" && unit != "\u00B0" && unit != "%";
}

std::string plain(double value)
{
    std::string text = clocale::format("%.6g", value);
    return text == "-0" ? "0" : text;
}
} // namespace

namespace helpformat {

std::string Quantity(double value, std::string_view unit)
{
    if (unit == "\u00B0")
        return plain(value) + "\u00B0";
    if (!takesPrefix(unit))
        return unit.empty() ? plain(value) : plain(value) + " " + std::string(unit);
    if (value == 0.0)
        return "0 " + std::string(unit);
    static constexpr const char *kPrefixes[] = {"p", "n", "\u00B5", "m", "", "k", "M", "G", "T"};
    // Bounds are floats: 0.001f is a hair above a thousandth, so the value
    // is rounded to the digits shown before its prefix is chosen, and the
    // steps between prefixes allow for the last bit of a double.
    double mantissa = clocale::atof(clocale::format("%.4e", value));
    int group = 0;
    while (std::fabs(mantissa) >= 1000.0 * (1.0 - 1e-12) && group < 4) {
        mantissa /= 1000.0;
        ++group;
    }
    while (std::fabs(mantissa) < 1.0 - 1e-12 && group > -4) {
        mantissa *= 1000.0;
        --group;
    }
    return clocale::format("%.4g", mantissa) + " " + kPrefixes[group + 4] + std::string(unit);
}

std::string Range(const TesterRange &range, std::string_view unit)
{
    return Quantity(range.min, unit) + " \u2026 " + Quantity(range.max, unit);
}

std::string Escape(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::string LabelText(std::string_view label)
{
    std::string out;
    for (size_t i = 0; i < label.size(); ++i) {
        // "&&" is a literal ampersand; a single one marks the access key.
        if (label[i] == '&' && i + 1 < label.size() && label[i + 1] == '&')
            out += label[++i];
        else if (label[i] != '&')
            out += label[i];
    }
    while (!out.empty() && (out.back() == ':' || out.back() == ' '))
        out.pop_back();
    return out;
}

} // namespace helpformat
