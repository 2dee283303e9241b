#include "TestListing.h"

#include "CLocale.h"
#include "EngNumber.h"
#include "LanguagePack.h"
#include "PercentValue.h"
#include "StringIds.h"
#include "TestObject.h"

namespace {
std::string cell(const std::string &name)
{
    std::string c = name;
    if (c.size() < 8)
        c.append(8 - c.size(), ' ');
    return c;
}
} // namespace

CTestListing::CTestListing(const CTestObject &step, int index, int titleId)
    : m_step(step)
{
    m_text = std::to_string(index + 1) + ".\t" + LoadString(titleId) + "\n";
}

std::string CTestListing::ValueText(float value) const
{
    return m_step.FormatValueUnit(CEngNumber(value).GetText());
}

CTestListing &CTestListing::Value(int labelId, float value, const char *unit)
{
    m_text += "\t" + LoadString(labelId) + ": " + ValueText(value) + unit + "\n";
    return *this;
}

CTestListing &CTestListing::Values(
    int label1, float v1, const char *unit1, int label2, float v2, const char *unit2)
{
    m_text += "\t" + LoadString(label1) + ": " + ValueText(v1) + unit1 + "\t" + LoadString(label2)
              + ": " + ValueText(v2) + unit2 + "\n";
    return *this;
}

CTestListing &CTestListing::Tolerances(int minusLabel, float minus, int plusLabel, float plus)
{
    m_text += "\t" + LoadString(minusLabel) + ": -" + CPercentValue(minus).GetText() + "%\t"
              + LoadString(plusLabel) + ": " + CPercentValue(plus).GetText() + "%\n";
    return *this;
}

CTestListing &CTestListing::Setting(int labelId, int textId)
{
    return Text(labelId, LoadString(textId));
}

CTestListing &CTestListing::Text(int labelId, const std::string &text)
{
    m_text += "\t" + LoadString(labelId) + ": " + text + "\n";
    return *this;
}

CTestListing &CTestListing::Texts(int label1,
                                  const std::string &t1,
                                  int label2,
                                  const std::string &t2)
{
    m_text += "\t" + LoadString(label1) + ": " + t1 + "\t" + LoadString(label2) + ": " + t2 + "\n";
    return *this;
}

CTestListing &CTestListing::Integration(char letter)
{
    const int speed = letter == 'S'   ? IDS_SETTING_SHORT
                      : letter == 'L' ? IDS_SETTING_LONG
                                      : IDS_SETTING_MEDIUM;
    return Text(IDS_LABEL_INTEGRATION, " " + LoadString(speed));
}

CTestListing &CTestListing::TerminalPairs(const std::vector<int> &labels, const CStringArray &names)
{
    m_text += "\t" + LoadString(IDS_LABEL_TERMINALS) + ":\n";
    for (size_t k = 0; k + 1 < labels.size() && k + 1 < names.size(); k += 2) {
        m_text += "\t  " + LoadString(labels[k]) + ": " + names[k] + "\t"
                  + LoadString(labels[k + 1]) + ": " + names[k + 1] + "\n";
    }
    return *this;
}

CTestListing &CTestListing::UserOffset(const char *unit)
{
    m_text += m_step.FormatUserOffset(unit);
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
    return "\t" + LoadString(IDS_LABEL_TERMINALS) + ":\n\t  " + LoadString(IDS_LABEL_HIGH) + ":\t"
           + LoadString(IDS_LABEL_LOW) + ":\n" + TerminalRows(high, low);
}

std::string TerminalRows(const CStringArray &high, const CStringArray &low)
{
    std::string out;
    for (size_t row = 0; row * 4 < high.size() || row * 4 < low.size(); ++row) {
        out += "\t  ";
        for (size_t k = row * 4; k < row * 4 + 4; ++k)
            out += k < high.size() ? cell(high[k]) : std::string(8, ' ');
        out += "\t";
        for (size_t k = row * 4; k < row * 4 + 4 && k < low.size(); ++k)
            out += cell(low[k]);
        out += "\n";
    }
    return out;
}

std::string PlainDecimal(float value)
{
    std::string text = clocale::format("%f", static_cast<double>(value));
    StripTrailingZeros(text);
    return text;
}
