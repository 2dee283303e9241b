#pragma once

#include "StringArrays.h"

#include <string>
#include <string_view>

// Builds one program-file line: keyword, ", ", code, ", ", then each field
// followed by ", ", then the ten stars.
class CTestLine
{
public:
    CTestLine(std::string_view keyword, std::string_view code);

    CTestLine &Eng(float value);          // engineering text
    CTestLine &Percent(float value);      // "%05.2f" text
    CTestLine &MinusPercent(float value); // "-" and the percent text
    CTestLine &Letter(char c);
    CTestLine &Text(std::string_view text);
    // Every name followed by one blank; "*" for an empty list, which the
    // readers take as no names (an empty field would be refused on reading).
    CTestLine &Terminals(const CStringArray &names);
    // A single terminal name; "*" for an empty one, as for an empty list.
    CTestLine &Terminal(const std::string &name);
    // Text that carries its own ", " (the user offset and load compensation writers).
    CTestLine &Raw(std::string_view text);

    // The finished line.
    std::string End() const;

private:
    std::string m_line;
};

// The terminal-list field text (without the following ", ").
std::string TerminalField(const CStringArray &names);

// Reading helpers shared by the step readers.
// The setting code: the second token of the line, up to a comma, tab or
// blank, at most 15 characters; empty when there is none or it is longer.
std::string ReadCode(const std::string &line);
// The value of an engineering-text field.
float EngValue(const std::string &field);
// The value of a percent field; the absolute value for a minus tolerance.
float PercentField(const std::string &field);
float MinusPercentField(const std::string &field);

// A single terminal-name field as read: "*" stands for no name.
std::string TerminalName(const std::string &field);
// The integration (measuring speed) letters: 'S', 'M' or 'L'.
bool IsIntegrationLetter(char c);
