#include "HelpFormat.h"

#include "CLocale.h"
#include "StepWindow.h"

#include <cctype>
#include <cmath>
#include <string>

namespace helpformat {

std::string Number(double value)
{
    // Bounds are floats: a thousandth must read as 0.001, not 0.0010000000475.
    const double rounded = clocale::atof(clocale::format("%.4e", value));
    const double size = std::fabs(rounded);
    if (size == 0.0)
        return "0";
    if (size >= 1e-4 && size < 1e7)
        return clocale::format("%.10g", rounded);
    const int exponent = int(std::floor(std::log10(size) + 1e-9));
    const std::string mantissa = clocale::format("%.5g", rounded / std::pow(10.0, exponent));
    const std::string power = "10<sup>" + std::to_string(exponent) + "</sup>";
    if (mantissa == "1" || mantissa == "-1")
        return (mantissa == "-1" ? "-" : "") + power;
    return mantissa + "\u00B7" + power;
}

std::string Quantity(const WindowQuantity &quantity)
{
    const std::string number = Number(quantity.number);
    if (quantity.unit.empty())
        return number;
    // An angle's degree sign stands close to its number.
    if (quantity.unit == "\u00B0")
        return number + quantity.unit;
    return number + " " + Escape(quantity.unit);
}

std::string Range(const WindowQuantity &low, const WindowQuantity &high)
{
    return Quantity(low) + " \u2026 " + Quantity(high);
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

char AccessKey(std::string_view text)
{
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&')
            continue;
        if (text[i + 1] == '&') {
            ++i;
            continue;
        }
        const auto c = static_cast<unsigned char>(text[i + 1]);
        return c < 0x80 && std::isalnum(c) ? char(std::toupper(c)) : 0;
    }
    return 0;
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
