/*
 * Turns the raw result rows of test runs into two forms kept side by side: a fixed-column text
 * report for display and a CSV export. Each row is parsed into a ResultLine, its value is split
 * into a number and an engineering prefix, and its unit is looked up by keyword. AddRun appends
 * one run to both accumulated strings and counts the display lines. CsvFile puts a title, date,
 * time, part name and column heads before the accumulated rows and turns every line end into CR
 * LF; SaveCsv writes that text atomically.
 */
#include "TestResults.h"

#include "CLocale.h"
#include "EngNumber.h"
#include "FieldScanner.h"
#include "FileIO.h"
#include "KeywordTable.h"
#include "LanguagePack.h"
#include "StringIds.h"

#include <cctype>

CTestResults::ResultLine CTestResults::ResultLine::Parse(const std::string &row)
{
    ResultLine line;
    // Fields are separated by commas, with blanks allowed around them; the two string fields stop
    // at a blank or a comma, so a status text holding a blank keeps only its first word.
    ScanFields(row,
               " %d , %[^ ,] , %c , %c , %[^ ,] , %f , %c",
               {&line.number,
                &line.keyword,
                &line.unused,
                &line.status,
                &line.statusText,
                &line.value,
                &line.polarity});
    return line;
}

std::string CTestResults::GetUnits(const std::string &keyword)
{
    const KeywordRow *row = CKeywordTable::Find(keyword);
    // A keyword missing from the table gets no unit.
    return row ? std::string(row->resultUnit) : std::string();
}

void CTestResults::SplitValue(float value, std::string &number, std::string &prefix)
{
    number = CEngNumber(value).GetText();
    prefix.clear();
    // A trailing letter is the engineering prefix, so a text such as 4.7k splits into 4.7 and k,
    // and the unit can then follow the prefix.
    if (!number.empty() && std::isalpha(static_cast<unsigned char>(number.back()))) {
        prefix = number.substr(number.size() - 1);
        number.pop_back();
    }
}

std::string CTestResults::FormatText(const CStringArray &results, int *lineCount)
{
    std::string text;
    for (const std::string &row : results) {
        const ResultLine line = ResultLine::Parse(row);
        std::string number, prefix;
        SplitValue(line.value, number, prefix);
        const std::string value = number + " " + prefix + GetUnits(line.keyword);
        text += clocale::format("%2d  %-4s  %-12s  %s  %s\r\n",
                                line.number,
                                line.keyword.c_str(),
                                value.c_str(),
                                line.PassFail(),
                                line.statusText.c_str());
        // The count may be null; when given, it grows by one per row, or by two for a row with
        // polarity.
        if (lineCount)
            ++*lineCount;
        if (line.HasPolarity()) {
            text += clocale::format(
                "          POL %c         %s\r\n", line.polarity, line.PolarityPassFail());
            if (lineCount)
                ++*lineCount;
        }
    }
    return text;
}

std::string CTestResults::Quote(const std::string &text)
{
    std::string quoted = "\"";
    for (char c : text) {
        // Embedded quotes are doubled, as CSV expects, so a"b becomes "a""b".
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

std::string CTestResults::FormatCsv(const CStringArray &results)
{
    std::string csv;
    for (const std::string &row : results) {
        const ResultLine line = ResultLine::Parse(row);
        std::string number, prefix;
        SplitValue(line.value, number, prefix);
        csv += Quote(clocale::format("%d", line.number)) + "," + Quote(line.keyword) + ","
               + Quote(number) + "," + Quote(prefix + GetUnits(line.keyword)) + ","
               + Quote(line.PassFail()) + "," + Quote(line.statusText);
        if (line.HasPolarity())
            csv += ",\"POL\"," + Quote(std::string(1, line.polarity)) + ","
                   + Quote(line.PolarityPassFail());
        csv += "\n";
    }
    return csv;
}

std::string CTestResults::FormatTextTime(float seconds)
{
    std::string time;
    // For example, 0.25 s reads 250 msec, 2.5 s reads 2.50 sec and 12.34 s reads 12.3 sec.
    if (seconds < 1.0f)
        time = clocale::format("  %.0f msec", double(seconds) * 1000.0);
    else if (seconds < 10.0f)
        time = clocale::format("  %.2f sec", double(seconds));
    else
        time = clocale::format("  %.1f sec", double(seconds));
    return "\r\n" + LoadString(IDS_RESULTS_TOTAL_TIME) + time + "\r\n\r\n\r\n";
}

std::string CTestResults::FormatCsvTime(float seconds)
{
    // Below a second the CSV keeps seconds too, so such a time reads 0 or 1.
    const char *format = seconds < 1.0f ? "%.0f" : seconds < 10.0f ? "%.2f" : "%.1f";
    return "\"\"," + Quote(LoadString(IDS_RESULTS_TOTAL_TIME)) + ","
           + Quote(clocale::format(format, double(seconds))) + ",\"sec\"\n";
}

const char *CTestResults::MonthName(int month)
{
    static const char *const kMonths[]
        = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    return month >= 0 && month < 12 ? kMonths[month] : "???";
}

CTestResults::CTestResults(const std::string &partName)
    : m_strPartName(partName)
{}

void CTestResults::AddRun(const CStringArray &results, float totalTime)
{
    m_strDisplay += FormatText(results, &m_nLineCount);
    m_strDisplay += FormatTextTime(totalTime);
    // The time block spans four lines: a blank line, the total-time line and two more blank lines.
    m_nLineCount += 4;
    m_strCsv += FormatCsv(results);
    m_strCsv += FormatCsvTime(totalTime);
}

std::string CTestResults::CsvFile(const std::tm &when) const
{
    std::string text = Quote(LoadString(IDS_RESULTS_TITLE)) + "\n";
    text += "\"DATE:\","
            + Quote(clocale::format(
                "%02d/%s/%d", when.tm_mday, MonthName(when.tm_mon), when.tm_year + 1900))
            + "\n";
    text += "\"TIME:\"," + Quote(clocale::format("%d:%02d", when.tm_hour, when.tm_min)) + "\n";
    text += Quote(LoadString(IDS_RESULTS_PART) + ":") + "," + Quote(m_strPartName) + "\n";
    text += "\"ID\",\"TEST\",\"RESULT\",\"UNITS\",\"PASS/FAIL\",\"STATUS\",\"POL\",\"+/-\","
            "\"RESULT\"\n";
    text += m_strCsv;

    // Spreadsheets expect the line ends of the file's home platform: CR LF.
    std::string file;
    // The extra sixteenth leaves room for some of the CRs the loop adds.
    file.reserve(text.size() + text.size() / 16);
    for (char c : text) {
        // Every LF, in the header and in the rows alike, gains a CR before it.
        if (c == '\n')
            file += '\r';
        file += c;
    }
    return file;
}

bool CTestResults::SaveCsv(const std::string &path, const std::tm &when, std::string *error) const
{
    return fileio::WriteFileAtomically(path, CsvFile(when), error);
}
