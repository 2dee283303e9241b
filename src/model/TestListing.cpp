/*
 * Formats a step's listing entry. CTestListing writes straight into the caller's string: it starts
 * with the numbered title, and each call appends tab-indented labelled text. Labels come from
 * LoadString by string id. Values pass through the engineering text and the step's
 * FormatValueUnit, and percentages through CPercentValue. The free functions build the high/low
 * terminal table, which Terminals appends.
 */
#include "TestListing.h"

#include "CLocale.h"
#include "EngNumber.h"
#include "LanguagePack.h"
#include "PercentValue.h"
#include "StringIds.h"
#include "TestObject.h"

#include <charconv>

namespace {
// A name in a column eight characters wide.
void appendCell(std::string &out, const std::string &name)
{
    out += name;
    // Names of eight or more characters are kept whole and not padded, which pushes the rest of
    // that row to the right.
    if (name.size() < 8)
        out.append(8 - name.size(), ' ');
}

// The rows of the terminal table, four names per column.
void appendTerminalRows(std::string &out, const CStringArray &high, const CStringArray &low)
{
    // Rows go on while either list has a name at row*4. For example, 5 high names and 2 low names
    // give 2 rows.
    for (size_t row = 0; row * 4 < high.size() || row * 4 < low.size(); ++row) {
        out += "\t  ";
        for (size_t k = row * 4; k < row * 4 + 4; ++k) {
            // Missing high names become eight blanks, so the low column still starts after the tab
            // at the same place. The low side is not padded because nothing follows it on the row.
            if (k < high.size())
                appendCell(out, high[k]);
            else
                out.append(8, ' ');
        }
        out += "\t";
        for (size_t k = row * 4; k < row * 4 + 4 && k < low.size(); ++k)
            appendCell(out, low[k]);
        out += "\n";
    }
}
} // namespace

CTestListing::CTestListing(std::string &out, const CTestObject &step, int index, int titleId)
    : m_step(step)
    , m_text(out)
{
    // Clearing first lets one string be reused for each step, keeping its capacity.
    m_text.clear();
    char number[16];
    // 16 characters hold any int in decimal, so to_chars cannot run out of room. Index 0 is shown
    // as "1".
    const auto done = std::to_chars(number, number + sizeof number, index + 1).ptr;
    Append({std::string_view(number, static_cast<size_t>(done - number)),
            ".\t",
            LoadString(titleId),
            "\n"});
}

std::string CTestListing::ValueText(float value) const
{
    return m_step.FormatValueUnit(CEngNumber(value).GetText());
}

CTestListing &CTestListing::Value(int labelId, float value, const char *unit)
{
    Append({"\t", LoadString(labelId), ": ", ValueText(value), unit, "\n"});
    return *this;
}

CTestListing &CTestListing::Values(
    int label1, float v1, const char *unit1, int label2, float v2, const char *unit2)
{
    // This first half ends without "\n", so the second value goes on the same line after a tab.
    Append({"\t", LoadString(label1), ": ", ValueText(v1), unit1});
    Append({"\t", LoadString(label2), ": ", ValueText(v2), unit2, "\n"});
    return *this;
}

CTestListing &CTestListing::Tolerances(int minusLabel, float minus, int plusLabel, float plus)
{
    // The "-" is literal: the minus tolerance is stored as a positive number and shown negated.
    Append({"\t", LoadString(minusLabel), ": -", CPercentValue(minus).GetText(), "%"});
    Append({"\t", LoadString(plusLabel), ": ", CPercentValue(plus).GetText(), "%\n"});
    return *this;
}

CTestListing &CTestListing::Setting(int labelId, int textId)
{
    return Text(labelId, LoadString(textId));
}

CTestListing &CTestListing::Text(int labelId, const std::string &text)
{
    Append({"\t", LoadString(labelId), ": ", text, "\n"});
    return *this;
}

CTestListing &CTestListing::Texts(int label1,
                                  const std::string &t1,
                                  int label2,
                                  const std::string &t2)
{
    Append({"\t", LoadString(label1), ": ", t1, "\t", LoadString(label2), ": ", t2, "\n"});
    return *this;
}

CTestListing &CTestListing::Integration(char letter)
{
    // Any letter other than 'S' or 'L', including an invalid one, is listed as medium.
    const int speed = letter == 'S'   ? IDS_SETTING_SHORT
                      : letter == 'L' ? IDS_SETTING_LONG
                                      : IDS_SETTING_MEDIUM;
    Append({"\t", LoadString(IDS_LABEL_INTEGRATION), ":  ", LoadString(speed), "\n"});
    return *this;
}

CTestListing &CTestListing::TerminalPairs(const std::vector<int> &labels, const CStringArray &names)
{
    Append({"\t", LoadString(IDS_LABEL_TERMINALS), ":\n"});
    // Labels and names are taken two at a time while both lists still have a full pair. With 3
    // names and 4 labels, only the first pair is listed.
    for (size_t k = 0; k + 1 < labels.size() && k + 1 < names.size(); k += 2) {
        Append({"\t  ", LoadString(labels[k]), ": ", names[k]});
        Append({"\t", LoadString(labels[k + 1]), ": ", names[k + 1], "\n"});
    }
    return *this;
}

CTestListing &CTestListing::UserOffset(const char *unit)
{
    // The step appends directly into m_text rather than returning a string to be concatenated.
    m_step.AppendUserOffset(m_text, unit);
    return *this;
}

CTestListing &CTestListing::Terminals(const CStringArray &high, const CStringArray &low)
{
    m_text += TerminalTable(high, low);
    return *this;
}

CTestListing &CTestListing::Raw(const std::string &text)
{
    m_text += text;
    return *this;
}

std::string TerminalTable(const CStringArray &high, const CStringArray &low)
{
    // The column labels sit on their own line after the heading. appendTerminalRows then adds the
    // name rows beneath them.
    std::string out = "\t" + LoadString(IDS_LABEL_TERMINALS) + ":\n\t  "
                      + LoadString(IDS_LABEL_HIGH) + ":\t" + LoadString(IDS_LABEL_LOW) + ":\n";
    appendTerminalRows(out, high, low);
    return out;
}

std::string TerminalRows(const CStringArray &high, const CStringArray &low)
{
    std::string out;
    appendTerminalRows(out, high, low);
    return out;
}

std::string PlainDecimal(float value)
{
    // Six fixed decimals come first; for example 2.5 becomes "2.500000" and then "2.5" once
    // StripTrailingZeros has run.
    std::string text = clocale::fixed(static_cast<double>(value), 6);
    StripTrailingZeros(text);
    return text;
}
