#pragma once

#include <array>
#include <string>
#include <string_view>

// The fields of one program-file line, scanned with the bounded scanner and
// handed out in line order.
//
// A reader describes its fields by kind letters:
//   'e' an engineering or percent text, at most 8 characters up to a blank,
//       tab or comma;
//   'l' a terminal-list field, 1 to 140 characters up to a comma, its blanks kept;
//   't' a terminal name, at most 6 characters up to a blank, tab or comma;
//   'c' one letter.
// Every field is followed by ", " and the stars close the line (1 to 10
// characters without blanks). A field longer than its width, an empty field
// or missing stars make the scan fall short.
class CLineFields
{
public:
    static constexpr size_t kMaxFields = 20;

    // Scans `line` with `head` (the keyword and the code, as literal text or
    // as a skip) followed by the fields of `kinds` and the stars; true when
    // every one of them converted.
    bool Scan(std::string_view line, std::string_view head, std::string_view kinds);

    // The next field, in line order.
    const std::string &Text();
    float Eng();          // read as engineering text
    float Percent();      // read as percent text
    float MinusPercent(); // the absolute value of a percent text
    char Letter();

private:
    std::array<std::string, kMaxFields> m_fields;
    size_t m_count = 0;
    size_t m_next = 0;
};
