#pragma once

#include <array>
#include <string>
#include <string_view>

// The fields of one program-file line, scanned with the bounded scanner and
// handed out in line order.
//
// A reader describes its fields by kind letters:
//   'e' an engineering, number or percent text, at most 8 characters up to
//       a blank, tab or comma;
//   'p' a percent text of at most 7 characters, up to the same;
//   't' a terminal name, at most 6 characters up to a blank, tab or comma;
//   'T' a terminal name of at most 6 characters up to the comma, blanks kept;
//   'l' a terminal list, 1 to 140 characters up to a comma, its blanks kept;
//   'L' the same list read from right after its comma, so that a blank
//       before it stays part of it;
//   'c' one letter;
//   'x' a hexadecimal number, blanks after it allowed.
// Every field is followed by the separator (", " unless the reader gives
// another) and the stars close the line (1 to 10 characters without blanks).
// A field longer than its width, an empty field or missing stars make the
// scan fall short. A number field ('e', 'p', or a reader's own 7- or
// 8-character field) whose text reads as "nan", "inf" or beyond a float's
// range refuses the line: no value could be written back for it.
class CLineFields
{
public:
    static constexpr size_t kMaxFields = 20;

    // The scan conversions of `kinds`, each followed by `separator`.
    static std::string Conversions(std::string_view kinds, std::string_view separator = ", ");
    // The start of most layouts: the keyword, the setting code skipped, each
    // followed by a separator (the first always ", ").
    static std::string Head(std::string_view keyword, std::string_view separator = ", ");

    // Scans `line` with `head` (the keyword and the code, as literal text or
    // as a skip) followed by the fields of `kinds` and the stars; true when
    // every one of them converted.
    bool Scan(std::string_view line,
              std::string_view head,
              std::string_view kinds,
              std::string_view separator = ", ");
    // Scans `line` with a reader's own format of text and letter
    // conversions; true when exactly `count` of them converted.
    bool ScanFormat(std::string_view line, std::string_view format, size_t count);

    // The next field, in line order.
    const std::string &Text();
    float Eng();          // read as engineering text
    float Percent();      // read as percent text
    float MinusPercent(); // the absolute value of a percent text
    char Letter();
    std::string Terminal(); // "*" stands for no name
    unsigned Hex();         // a field of kind 'x'

private:
    std::array<std::string, kMaxFields> m_fields;
    std::array<unsigned, kMaxFields> m_numbers{};
    size_t m_count = 0;
    size_t m_next = 0;
};
