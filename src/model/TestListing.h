#pragma once

#include "StringArrays.h"

#include <string>
#include <vector>

class CTestObject;

// Builds one numbered listing entry: the title line, then one line per
// setting, each ending in "\n". Labels and titles are language-pack strings.
class CTestListing
{
public:
    // Replaces `out` with "<index+1>.\t<title>\n"; the lines below are
    // appended to it. Writing into the caller's text keeps its capacity from
    // one step to the next when a whole program is listed.
    CTestListing(std::string &out, const CTestObject &step, int index, int titleId);

    // "\t<label>: <value> <unit>\n"
    CTestListing &Value(int labelId, float value, const char *unit);
    // Two values on one line: "\t<l1>: <v1> <u1>\t<l2>: <v2> <u2>\n"
    CTestListing &Values(
        int label1, float v1, const char *unit1, int label2, float v2, const char *unit2);
    // "\t<minus label>: -<pct>%\t<plus label>: <pct>%\n"
    CTestListing &Tolerances(int minusLabel, float minus, int plusLabel, float plus);
    // "\t<label>: <string textId>\n"
    CTestListing &Setting(int labelId, int textId);
    // "\t<label>: <text>\n"
    CTestListing &Text(int labelId, const std::string &text);
    // "\t<l1>: <t1>\t<l2>: <t2>\n"
    CTestListing &Texts(int label1, const std::string &t1, int label2, const std::string &t2);
    // The integration line: "\t<label>:  <Short|Medium|Long>\n" (Medium for
    // any letter but 'S' and 'L').
    CTestListing &Integration(char letter);
    // Terminals named in pairs: the heading, then one row per two names,
    // "\t  <label>: <name>\t<label>: <name>\n"; one label per name.
    CTestListing &TerminalPairs(const std::vector<int> &labels, const CStringArray &names);
    // The user-offset line with `unit`.
    CTestListing &UserOffset(const char *unit);
    // The terminal table with a high and a low column.
    CTestListing &Terminals(const CStringArray &high, const CStringArray &low);
    CTestListing &Raw(const std::string &text);

    // A value's text ready for its unit, as the lines above show it.
    std::string ValueText(float value) const;

private:
    void Append(std::initializer_list<std::string_view> pieces) { AppendPieces(m_text, pieces); }

    const CTestObject &m_step;
    std::string &m_text;
};

// The terminal table of a listing entry: a heading, the column labels and
// rows of four names per column.
std::string TerminalTable(const CStringArray &high, const CStringArray &low);
// The rows of that table alone, for steps whose tables carry their own headings.
std::string TerminalRows(const CStringArray &high, const CStringArray &low);

// A number as a plain decimal without trailing zeros ("%f", then
// StripTrailingZeros): 10 gives 10, 2.5 gives 2.5.
std::string PlainDecimal(float value);
