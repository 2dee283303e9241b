/*
 * Builds and reads the comma-separated fields of a step's program-file line. A CTestLine collects
 * text in m_line: the constructor starts it with the keyword and code, each field method appends
 * its text and ", ", and End adds the closing stars. The free functions turn fields read back from
 * a line into names and values.
 */
#include "TestLine.h"

#include "EngNumber.h"
#include "FieldScanner.h"
#include "PercentValue.h"

#include <cmath>

CTestLine::CTestLine(std::string_view keyword, std::string_view code)
{
    // Every field, the code included, ends in ", ". For example "R" and "X1" start "R, X1, ", and
    // after Text("5") End() gives "R, X1, 5, **********".
    m_line.append(keyword).append(", ").append(code).append(", ");
}

CTestLine &CTestLine::Eng(float value)
{
    return Text(CEngNumber(value).GetText());
}

CTestLine &CTestLine::Percent(float value)
{
    return Text(CPercentValue(value).GetText());
}

CTestLine &CTestLine::MinusPercent(float value)
{
    return Text("-" + CPercentValue(value).GetText());
}

CTestLine &CTestLine::Letter(char c)
{
    // The view points at the parameter itself; this is sound because Text appends it before
    // returning.
    return Text(std::string_view(&c, 1));
}

CTestLine &CTestLine::Text(std::string_view text)
{
    m_line.append(text).append(", ");
    return *this;
}

CTestLine &CTestLine::Terminals(const CStringArray &names)
{
    return Text(TerminalField(names));
}

CTestLine &CTestLine::Terminal(const std::string &name)
{
    return Text(name.empty() ? std::string("*") : name);
}

CTestLine &CTestLine::Raw(std::string_view text)
{
    m_line.append(text);
    return *this;
}

std::string CTestLine::End() const
{
    return m_line + "**********";
}

std::string TerminalField(const CStringArray &names)
{
    if (names.empty())
        return "*";
    std::string field;
    for (const std::string &name : names)
        field.append(name).append(" ");
    return field;
}

std::string ReadCode(const std::string &line)
{
    std::string code;
    // "%*[^,\t ]" skips the keyword without storing it. Any count but 1 means no code was read, so
    // the partial result is cleared.
    if (ScanFields(line, "%*[^,\t ], %15[^,\t ], ", {&code}) != 1)
        code.clear();
    return code;
}

float EngValue(const std::string &field)
{
    return CEngNumber(field).GetValue();
}

float PercentField(const std::string &field)
{
    return CPercentValue(field).GetValue();
}

float MinusPercentField(const std::string &field)
{
    // The absolute value drops the "-" that MinusPercent writes, so the tolerance comes back
    // positive.
    return std::fabs(CPercentValue(field).GetValue());
}

std::string TerminalName(const std::string &field)
{
    return field == "*" ? std::string() : field;
}

bool IsIntegrationLetter(char c)
{
    return c == 'S' || c == 'M' || c == 'L';
}
