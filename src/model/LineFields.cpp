#include "LineFields.h"

#include "CLocale.h"
#include "FieldScanner.h"
#include "TestLine.h"

#include <cctype>
#include <cmath>
#include <vector>

namespace {
// The conversions of the number fields (engineering, percent and deviation
// texts), as opposed to names, lists and letters.
bool isNumberConversion(std::string_view conversion)
{
    return conversion == "%8[^ \t,]" || conversion == "%7[^ \t,]";
}

// "nan", "inf" or a number too large for a float: such a text has no value
// the step could write back, so the line is refused where it is read.
bool isNonFinite(const std::string &text)
{
    return !std::isfinite(static_cast<float>(clocale::atof(text)));
}

// The conversions of `format` that store a field, in order.
std::vector<std::string_view> storingConversions(std::string_view format)
{
    std::vector<std::string_view> conversions;
    for (size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%')
            continue;
        const size_t start = i++;
        if (i < format.size() && format[i] == '%')
            continue;
        const bool suppressed = i < format.size() && format[i] == '*';
        while (i < format.size() && std::isdigit(static_cast<unsigned char>(format[i])))
            ++i;
        if (suppressed)
            ++i;
        while (i < format.size() && std::isdigit(static_cast<unsigned char>(format[i])))
            ++i;
        if (i < format.size() && format[i] == '[') {
            // A set may begin with "]" or "^]", which then belongs to it.
            i += 1 + (i + 1 < format.size() && format[i + 1] == '^');
            if (i < format.size() && format[i] == ']')
                ++i;
            while (i < format.size() && format[i] != ']')
                ++i;
        }
        if (!suppressed && i < format.size())
            conversions.push_back(format.substr(start, i + 1 - start));
    }
    return conversions;
}
const char *conversion(char kind)
{
    switch (kind) {
    case 'e':
        return "%8[^ \t,]";
    case 'p':
        return "%7[^ \t,]";
    case 't':
        return "%6[^ \t,]";
    case 'T':
        return "%6[^,]";
    case 'l':
    case 'L':
        return "%140[^,]";
    case 'c':
        return "%c";
    case 'x':
        return "%x";
    default:
        return nullptr;
    }
}

// Appends the conversions of `kinds`, each followed by `separator`; false
// for a letter that is no kind.
bool appendConversions(std::string &format, std::string_view kinds, std::string_view separator)
{
    for (char kind : kinds) {
        const char *conv = conversion(kind);
        if (!conv)
            return false;
        if (kind == 'L') {
            while (!format.empty() && format.back() == ' ')
                format.pop_back();
        }
        format.append(conv);
        // A blank may stand between a hexadecimal field and its comma.
        if (kind == 'x' && !separator.empty() && separator.front() != ' ')
            format.append(" ");
        format.append(separator);
    }
    return true;
}
} // namespace

std::string CLineFields::Conversions(std::string_view kinds, std::string_view separator)
{
    std::string format;
    return appendConversions(format, kinds, separator) ? format : std::string();
}

std::string CLineFields::Head(std::string_view keyword, std::string_view separator)
{
    return std::string(keyword).append(", %*[^ \t,]").append(separator);
}

bool CLineFields::Scan(std::string_view line,
                       std::string_view head,
                       std::string_view kinds,
                       std::string_view separator)
{
    m_count = 0;
    m_next = 0;
    if (kinds.size() + 1 > kMaxFields)
        return false;
    std::string format(head);
    if (!appendConversions(format, kinds, separator))
        return false;
    format.append("%10s");

    // A hexadecimal field is stored as a number; every other as its text.
    const auto target = [&](size_t k) -> ScanTarget {
        if (k < kinds.size() && kinds[k] == 'x')
            return &m_numbers[k];
        return &m_fields[k];
    };
    const int count
        = ScanFields(line, format, {target(0),  target(1),  target(2),  target(3),  target(4),
                                    target(5),  target(6),  target(7),  target(8),  target(9),
                                    target(10), target(11), target(12), target(13), target(14),
                                    target(15), target(16), target(17), target(18), target(19)});
    static_assert(kMaxFields == 20);
    if (count != static_cast<int>(kinds.size() + 1))
        return false;
    for (size_t k = 0; k < kinds.size(); ++k) {
        if ((kinds[k] == 'e' || kinds[k] == 'p') && isNonFinite(m_fields[k]))
            return false;
    }
    m_count = kinds.size();
    return true;
}

bool CLineFields::ScanFormat(std::string_view line, std::string_view format, size_t count)
{
    m_count = 0;
    m_next = 0;
    if (count > kMaxFields)
        return false;
    auto &f = m_fields;
    const int read
        = ScanFields(line, format, {&f[0],  &f[1],  &f[2],  &f[3],  &f[4],  &f[5],  &f[6],
                                    &f[7],  &f[8],  &f[9],  &f[10], &f[11], &f[12], &f[13],
                                    &f[14], &f[15], &f[16], &f[17], &f[18], &f[19]});
    if (read != static_cast<int>(count))
        return false;
    const std::vector<std::string_view> conversions = storingConversions(format);
    for (size_t k = 0; k < count && k < conversions.size(); ++k) {
        if (isNumberConversion(conversions[k]) && isNonFinite(m_fields[k]))
            return false;
    }
    m_count = count;
    return true;
}

const std::string &CLineFields::Text()
{
    static const std::string none;
    return m_next < m_count ? m_fields[m_next++] : none;
}

float CLineFields::Eng()
{
    return EngValue(Text());
}

float CLineFields::Percent()
{
    return PercentField(Text());
}

float CLineFields::MinusPercent()
{
    return MinusPercentField(Text());
}

char CLineFields::Letter()
{
    const std::string &text = Text();
    return text.empty() ? '\0' : text[0];
}

std::string CLineFields::Terminal()
{
    return TerminalName(Text());
}

unsigned CLineFields::Hex()
{
    return m_next < m_count ? m_numbers[m_next++] : 0u;
}
