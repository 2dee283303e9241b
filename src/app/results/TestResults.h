#pragma once

#include "StringArrays.h"

#include <ctime>
#include <string>

// The results of the runs of one results window, as the window shows them,
// prints them and saves them as CSV: every run's rows and time block,
// appended run after run, oldest first.
//
// A result row from the instrument reads "number, keyword, x, status digit,
// status text, value, polarity" (blanks around the commas optional). The
// status digit's bits 0x02, 0x04 and 0x08 mean the result failed, bit 0x01
// that its polarity failed; polarity 'X' means it has none.
class CTestResults
{
public:
    struct ResultLine
    {
        int number = 0;
        std::string keyword;
        char unused = '0';
        // A row cut short before its status digit never passes.
        char status = '?';
        std::string statusText;
        float value = 0;
        char polarity = 'X';

        static ResultLine Parse(const std::string &row);
        int StatusBits() const { return status - '0'; }
        const char *PassFail() const { return (StatusBits() & 0x0E) ? "FAIL" : "PASS"; }
        const char *PolarityPassFail() const { return (StatusBits() & 0x01) ? "FAIL" : "PASS"; }
        bool HasPolarity() const { return polarity != 'X'; }
    };

    // The unit of a test's measured value ("Ohm", "H", ...; the degree sign
    // is the code page's single byte 0xB0); empty for a keyword without one.
    static std::string GetUnits(const std::string &keyword);
    // The value's engineering number and its unit prefix letter (empty when none).
    static void SplitValue(float value, std::string &number, std::string &prefix);

    // Text rows of one run, each ending "\r\n"; adds the rows to `lineCount`.
    static std::string FormatText(const CStringArray &results, int *lineCount);
    // CSV rows of one run, each ending "\n": six fields, nine with polarity.
    static std::string FormatCsv(const CStringArray &results);
    // The time block of a run: four text lines, or one CSV row.
    static std::string FormatTextTime(float seconds);
    static std::string FormatCsvTime(float seconds);
    // A CSV field: the text in double quotes, a quote inside doubled.
    static std::string Quote(const std::string &text);
    // "Dec" and the like; "???" outside 0..11.
    static const char *MonthName(int month);

    explicit CTestResults(const std::string &partName = std::string());

    // Appends one run's rows and its time block to the text and the CSV rows.
    void AddRun(const CStringArray &results, float totalTime);

    const std::string &DisplayText() const { return m_strDisplay; }
    const std::string &CsvRows() const { return m_strCsv; }
    int LineCount() const { return m_nLineCount; }
    const std::string &PartName() const { return m_strPartName; }

    // The whole CSV file, taken at `when`, with CR LF line ends.
    std::string CsvFile(const std::tm &when) const;
    // Writes the CSV file; an existing file is replaced only by a complete
    // new one. False with the reason in `error`.
    bool SaveCsv(const std::string &path, const std::tm &when, std::string *error) const;

private:
    std::string m_strDisplay;
    std::string m_strCsv;
    std::string m_strPartName;
    int m_nLineCount = 0;
};
