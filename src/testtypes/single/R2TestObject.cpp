/*
 * Reads and writes the R2 line, checks its values against the keyword table and lists them. The
 * fields run integration, four terminals, an optional user offset, two resistances and two
 * tolerances. ReadLine derives the ratio of the two resistances, which CheckLimits and the listing
 * use alongside the stored fields.
 */
#include "R2TestObject.h"

#include "KeywordTable.h"
#include "LanguagePack.h"
#include "LineFields.h"
#include "RangeCheck.h"
#include "StringIds.h"
#include "TestLine.h"
#include "TestListing.h"

IMPLEMENT_TESTOBJECT(CR2TestObject, "R2")

namespace r2step {
const std::vector<int> kTerminalLabels = {IDS_LABEL_FIRST_PAIR_HIGH,
                                          IDS_LABEL_FIRST_PAIR_LOW,
                                          IDS_LABEL_SECOND_PAIR_HIGH,
                                          IDS_LABEL_SECOND_PAIR_LOW};

// The ratio, resistance and offset pairs follow one another from the R2 row's first pair.
constexpr int kRatioPair = CKeywordTable::Row("R2").firstPair;
constexpr int kResistancePair = CKeywordTable::Row("R2").firstPair + 1;
constexpr int kOffsetPair = CKeywordTable::Row("R2").firstPair + 2;

// Blanks are accepted before the separators that follow the fields, not
// after the code.
constexpr const char *kHead = "R2 , %*[^,\t ], ";
constexpr const char *kSeparator = " , ";
} // namespace r2step

void CR2TestObject::GetTerminals(CStringArray &out) const
{
    out = {m_strTerminal1, m_strTerminal2, m_strTerminal3, m_strTerminal4};
}

void CR2TestObject::WriteLine(std::string &line) const
{
    // The first code letter is always written as 'X', and the second carries the user offset mode.
    line = CTestLine("R2", std::string{'X', m_cUserOffsetMode})
               .Letter(m_cIntegration)
               .Terminal(m_strTerminal1)
               .Terminal(m_strTerminal2)
               .Terminal(m_strTerminal3)
               .Terminal(m_strTerminal4)
               .Raw(WriteUserOffset(true))
               .Eng(m_fResistance1)
               .Eng(m_fResistance2)
               .MinusPercent(m_fMinusTolerance)
               .Percent(m_fPlusTolerance)
               .End();
}

bool CR2TestObject::ReadLine(const std::string &line)
{
    m_strKeyword = "R2";
    // The code's first letter is not examined.
    std::string code;
    if (!ReadVersionedCode(line, 1, code))
        return false;
    // A two-letter code marks the line with a user offset field, which adds one "e" to the kinds.
    const bool newest = code.size() == 2;

    // Integration, four terminals, [user offset,] two resistances, tolerances.
    CLineFields f;
    if (!f.Scan(line, r2step::kHead, newest ? "ctttteeepp" : "ctttteepp", r2step::kSeparator))
        return false;
    m_cIntegration = f.Letter();
    m_strTerminal1 = f.Terminal();
    m_strTerminal2 = f.Terminal();
    m_strTerminal3 = f.Terminal();
    m_strTerminal4 = f.Terminal();
    // The offset field comes before the resistances in the line, so its text is taken in order and
    // parsed once both resistances are read.
    const std::string offset = newest ? f.Text() : std::string();
    m_fResistance1 = f.Eng();
    m_fResistance2 = f.Eng();
    ParseUserOffset(offset);
    // For 150 and 50 ohms the ratio is 3, and a second resistance of 0 gives a ratio of 0 instead
    // of dividing.
    m_fRatio = m_fResistance2 != 0.0f ? m_fResistance1 / m_fResistance2 : 0.0f;
    m_fMinusTolerance = f.MinusPercent();
    m_fPlusTolerance = f.Percent();
    // Every field is stored before the integration letter is judged, so a bad letter refuses the
    // line after overwriting them.
    return IsIntegrationLetter(m_cIntegration);
}

bool CR2TestObject::CheckLimits(const CTestContainer *c) const
{
    // The tolerances are not checked.
    return range::InPair(c, r2step::kResistancePair, m_fResistance1)
           && range::InPair(c, r2step::kResistancePair, m_fResistance2)
           && range::UserOffsetInPair(*this, c, r2step::kOffsetPair)
           && range::InPair(c, r2step::kRatioPair, m_fRatio);
}

float CR2TestObject::RatioAsWritten(float first, float second)
{
    // This is the same ratio as ReadLine's, taken from the two values after range::AsWritten, with
    // 0 for a second value of 0.
    const float a = range::AsWritten(first);
    const float b = range::AsWritten(second);
    return b != 0.0f ? a / b : 0.0f;
}

void CR2TestObject::GetListing(int index, std::string &out) const
{
    out.clear();
    if (m_strKeyword.empty())
        return;
    // The unit is kept in a local so both c_str pointers refer to one string that lives through
    // the Values call.
    const std::string ohm = LoadString(IDS_UNIT_OHM);
    CTestListing(out, *this, index, CKeywordTable::Row("R2").title)
        .Integration(m_cIntegration)
        .TerminalPairs(r2step::kTerminalLabels,
                       {m_strTerminal1, m_strTerminal2, m_strTerminal3, m_strTerminal4})
        .Values(IDS_LABEL_RESISTANCE_1,
                m_fResistance1,
                ohm.c_str(),
                IDS_LABEL_RESISTANCE_2,
                m_fResistance2,
                ohm.c_str())
        .UserOffset("")
        .Text(IDS_LABEL_RATIO, PlainDecimal(m_fRatio))
        .Tolerances(IDS_LABEL_MINUS_TOLERANCE,
                    m_fMinusTolerance,
                    IDS_LABEL_PLUS_TOLERANCE,
                    m_fPlusTolerance);
}
