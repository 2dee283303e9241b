#include "HelpFormat.h"

#include "CLocale.h"
#include "StepWindow.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <iterator>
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

namespace {
// Whether `n`, read aloud in Italian, begins with a vowel: uno, otto,
// undici, ottanta..., ottocento..., ottomila, un milione.
bool italianVowel(unsigned long long n)
{
    if (n < 100)
        return n == 1 || n == 8 || n == 11 || n / 10 == 8;
    if (n < 1000)
        return n / 100 == 8;
    if (n < 1000000)
        return n / 1000 != 1 && italianVowel(n / 1000); // mille, but undicimila
    for (unsigned long long scale : {1000000000000ULL, 1000000000ULL, 1000000ULL}) {
        if (n >= scale)
            return n / scale == 1 || italianVowel(n / scale); // un milione, otto miliardi
    }
    return false;
}
} // namespace

std::string ItalianArticled(std::string_view preposition, std::string_view number)
{
    // The number as a reader meets it: tags are not read.
    std::string shown;
    for (size_t i = 0; i < number.size(); ++i) {
        if (number[i] == '<')
            i = std::min(number.find('>', i), number.size());
        else
            shown += number[i];
    }
    const size_t digit = shown.find_first_of("0123456789");
    if (digit == std::string::npos)
        return {};
    // "meno 5": the sign is read first. A number of ten million and more
    // stands as a power of ten ("10<sup>15</sup>", "dieci alla ..."), so
    // fifteen digits count every number a page writes.
    const bool negative = shown.substr(0, digit).find('-') != std::string::npos;
    const size_t end = std::min(shown.find_first_not_of("0123456789", digit), shown.size());
    const std::string digits = shown.substr(digit, std::min<size_t>(end - digit, 15));
    const unsigned long long n = std::stoull(digits);
    enum { Il, Lo, Elided } article = Il;
    if (!negative && n == 0)
        article = Lo; // zero
    else if (!negative && italianVowel(n))
        article = Elided;
    struct Merged
    {
        std::string_view preposition, il, lo, elided;
    };
    static constexpr Merged kMerged[] = {
        {"di", "del ", "dello ", "dell'"},
        {"a", "al ", "allo ", "all'"},
        {"da", "dal ", "dallo ", "dall'"},
        {"in", "nel ", "nello ", "nell'"},
        {"su", "sul ", "sullo ", "sull'"},
        {"", "il ", "lo ", "l'"},
    };
    std::string out;
    const Merged *merged = nullptr;
    for (const Merged &m : kMerged) {
        if (m.preposition == preposition)
            merged = &m;
    }
    if (!merged) {
        out.append(preposition).append(" ");
        merged = &kMerged[std::size(kMerged) - 1];
    }
    out += article == Il ? merged->il : article == Lo ? merged->lo : merged->elided;
    return out.append(number);
}

} // namespace helpformat
