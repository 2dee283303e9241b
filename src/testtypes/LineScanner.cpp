/*
 * Records each field's conversion, kind and destination in call order and builds the scan format
 * from them. On a full match it converts each text into its destination by kind. The scanner keeps
 * raw pointers to the caller's variables, so those must outlive every Scan call; each builder call
 * returns the scanner so a layout chains.
 */
#include "LineScanner.h"

#include "FieldScanner.h"
#include "TestLine.h"

#include <array>

CLineScanner::CLineScanner(std::string_view keyword, std::string_view separator)
    : m_keyword(keyword)
    , m_separator(separator)
{}

CLineScanner &CLineScanner::add(std::string conversion,
                                Kind kind,
                                std::variant<float *, std::string *, char *> target)
{
    // Fields are kept in call order, which is their order in the line.
    m_fields.push_back({std::move(conversion), kind, target});
    return *this;
}

CLineScanner &CLineScanner::Eng(float &value)
{
    return add("%8[^ \t,]", Kind::Eng, &value);
}

CLineScanner &CLineScanner::Percent(float &value, int width)
{
    // With the default width 7 the conversion is "%7[^ \t,]".
    return add("%" + std::to_string(width) + "[^ \t,]", Kind::Percent, &value);
}

CLineScanner &CLineScanner::MinusPercent(float &value, int width)
{
    return add("%" + std::to_string(width) + "[^ \t,]", Kind::MinusPercent, &value);
}

CLineScanner &CLineScanner::Terminal(std::string &name)
{
    return add("%6[^ \t,]", Kind::Terminal, &name);
}

CLineScanner &CLineScanner::TerminalToComma(std::string &name)
{
    // Unlike Terminal, a blank does not end the field, so "A B" reads whole.
    return add("%6[^,]", Kind::Terminal, &name);
}

CLineScanner &CLineScanner::Letter(char &c)
{
    return add("%c", Kind::Letter, &c);
}

CLineScanner &CLineScanner::Number(std::string &text)
{
    return add("%8[^ \t,]", Kind::Text, &text);
}

CLineScanner &CLineScanner::Text(std::string &text, std::string_view conversion)
{
    return add(std::string(conversion), Kind::Text, &text);
}

std::string CLineScanner::Format() const
{
    // The code field after the keyword is matched with %* and stored nowhere, so it takes no
    // target.
    std::string format = m_keyword + ", %*[^ \t,]" + m_separator;
    for (const Field &field : m_fields)
        format += field.conversion + m_separator;
    return format + "%10s";
}

bool CLineScanner::Scan(std::string_view line) const
{
    // Fifteen fields plus the stars fill the sixteen targets below.
    if (m_fields.size() > kMaxFields)
        return false;
    std::array<std::string, kMaxFields + 1> texts;
    // The stars count as the last converted text; a scan short of them fails.
    const int expected = static_cast<int>(m_fields.size()) + 1;
    // One target per text; the format's conversions take them in order.
    if (ScanFields(line,
                   Format(),
                   {&texts[0],
                    &texts[1],
                    &texts[2],
                    &texts[3],
                    &texts[4],
                    &texts[5],
                    &texts[6],
                    &texts[7],
                    &texts[8],
                    &texts[9],
                    &texts[10],
                    &texts[11],
                    &texts[12],
                    &texts[13],
                    &texts[14],
                    &texts[15]})
        != expected)
        return false;

    // Values are stored only here, after the count matched, so a refused line leaves every
    // destination unchanged.
    for (size_t k = 0; k < m_fields.size(); ++k) {
        const Field &field = m_fields[k];
        const std::string &text = texts[k];
        switch (field.kind) {
        case Kind::Eng:
            *std::get<float *>(field.target) = EngValue(text);
            break;
        case Kind::Percent:
            *std::get<float *>(field.target) = PercentField(text);
            break;
        case Kind::MinusPercent:
            *std::get<float *>(field.target) = MinusPercentField(text);
            break;
        case Kind::Terminal:
            *std::get<std::string *>(field.target) = text == "*" ? std::string() : text;
            break;
        case Kind::Letter:
            *std::get<char *>(field.target) = text.empty() ? '\0' : text[0];
            break;
        case Kind::Text:
            *std::get<std::string *>(field.target) = text;
            break;
        }
    }
    return true;
}
