#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

// Reads one program-file line by its layout: the keyword and ", ", the
// setting code (skipped), then the fields in order, each followed by the
// separator, then the terminator (1 to 10 characters without blanks). The
// scan format is built from the fields, so a reader states each layout once,
// as the list of its fields, and the values go straight to their members.
//
// A field longer than its width, an empty field or a literal that does not
// match ends the scan, and the line is refused. Nothing is stored unless the
// whole line converted.
class CLineScanner
{
public:
    explicit CLineScanner(std::string_view keyword, std::string_view separator = ", ");

    // Engineering text of up to 8 characters.
    CLineScanner &Eng(float &value);
    // Percent text (read as a decimal number) of up to `width` characters.
    CLineScanner &Percent(float &value, int width = 7);
    // A minus tolerance: the absolute value of the percent text.
    CLineScanner &MinusPercent(float &value, int width = 7);
    // A terminal name of up to 6 characters up to a blank, tab or comma;
    // "*" stands for no name.
    CLineScanner &Terminal(std::string &name);
    // The same, read up to the comma with the blanks before it.
    CLineScanner &TerminalToComma(std::string &name);
    // One character.
    CLineScanner &Letter(char &c);
    // An engineering-text field kept as its text (the user offset, whose
    // value depends on its mode letter).
    CLineScanner &Number(std::string &text);
    // Any other field, kept as its text; `conversion` is its scan conversion.
    CLineScanner &Text(std::string &text, std::string_view conversion);

    // True, with every field stored, when the whole layout converted.
    bool Scan(std::string_view line) const;
    // The scan format of the layout.
    std::string Format() const;

    // The most fields one layout may have.
    static constexpr size_t kMaxFields = 15;

private:
    enum class Kind { Eng, Percent, MinusPercent, Terminal, Letter, Text };
    struct Field
    {
        std::string conversion;
        Kind kind;
        std::variant<float *, std::string *, char *> target;
    };
    CLineScanner &add(std::string conversion,
                      Kind kind,
                      std::variant<float *, std::string *, char *> target);

    std::string m_keyword;
    std::string m_separator;
    std::vector<Field> m_fields;
};
