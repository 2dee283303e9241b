/*
 * Reads and writes the L2 line and checks and lists its values. The code letters carry the first
 * level's kind, the second level's kind or 'A' for none, and the user offset mode. HasSecondLevel,
 * driven by the second letter, decides whether the second level field appears in the line, in the
 * scan and in the range check. ReadLine fills the members that WriteLine, CheckLimits and
 * GetListing read back.
 */
#include "L2TestObject.h"

#include "KeywordTable.h"
#include "LineFields.h"
#include "RangeCheck.h"
#include "StringIds.h"
#include "TestLine.h"
#include "TestListing.h"

IMPLEMENT_TESTOBJECT(CL2TestObject, "L2")

namespace l2step {
constexpr int kFirstPair = CKeywordTable::Row("L2").firstPair;
// The voltage pair is the row's first pair, and the current, frequency, nominal and offset pairs
// follow it in that order.
constexpr int kVoltageLevelPair = kFirstPair;
constexpr int kCurrentLevelPair = kFirstPair + 1;
constexpr int kFrequencyPair = kFirstPair + 2;
constexpr int kNominalPair = kFirstPair + 3;
constexpr int kUserOffsetPair = kFirstPair + 4;

// Every separator of the line may carry blanks before its comma.
constexpr const char *kHead = "L2 , %*[^,\t ] , ";
constexpr const char *kSeparator = " , ";

// Only 'V' and 'C' name a level kind; 'A' is accepted separately, and for the second level alone.
bool isLevelLetter(char c)
{
    return c == 'V' || c == 'C';
}
} // namespace l2step

void CL2TestObject::GetTerminals(CStringArray &out) const
{
    out.assign(m_strTerminals.begin(), m_strTerminals.end());
}

void CL2TestObject::WriteLine(std::string &line) const
{
    // The array has no terminator, so its size is exactly the three letters.
    const char code[] = {m_cDrive, m_cSecondLevel, m_cUserOffsetMode};
    CTestLine l("L2", std::string_view(code, sizeof code));
    l.Eng(m_fLevel);
    if (HasSecondLevel())
        l.Eng(m_fSecondLevel);
    l.Eng(m_fFrequency).Letter(m_cIntegration);
    for (const std::string &name : m_strTerminals)
        l.Terminal(name);
    line = l.Raw(WriteUserOffset(true))
               .Eng(m_fNominal)
               .MinusPercent(m_fMinusTolerance)
               .Percent(m_fPlusTolerance)
               .End();
}

bool CL2TestObject::ReadLine(const std::string &line)
{
    m_strKeyword = "L2";
    std::string code;
    if (!ReadVersionedCode(line, 2, code))
        return false;
    const bool withOffset = code.size() == 3;
    // The letters are stored before they are checked, so a refused code still leaves them changed.
    m_cDrive = code[0];
    m_cSecondLevel = code[1];
    if (!l2step::isLevelLetter(m_cDrive)
        || !(l2step::isLevelLetter(m_cSecondLevel) || m_cSecondLevel == 'A'))
        return false;

    // First level, [second level,] frequency, integration, four terminals,
    // [user offset,] nominal, tolerances.
    CLineFields f;
    // With code "VA" and no offset the kinds are "eectttteee": one level, frequency, integration,
    // four terminals, nominal and two tolerances. "VC" adds a second "e" at the front.
    if (!f.Scan(line,
                l2step::kHead,
                std::string(HasSecondLevel() ? "ee" : "e") + "ectttt" + (withOffset ? "e" : "")
                    + "eee",
                l2step::kSeparator))
        return false;
    m_fLevel = f.Eng();
    if (HasSecondLevel())
        m_fSecondLevel = f.Eng();
    m_fFrequency = f.Eng();
    m_cIntegration = f.Letter();
    for (std::string &name : m_strTerminals)
        name = f.Terminal();
    ParseUserOffset(withOffset ? f.Text() : std::string());
    m_fNominal = f.Eng();
    m_fMinusTolerance = f.MinusPercent();
    m_fPlusTolerance = f.Percent();
    // Every field is stored before the integration letter is judged, so a bad letter refuses the
    // line after overwriting them.
    return IsIntegrationLetter(m_cIntegration);
}

bool CL2TestObject::CheckLimits(const CTestContainer *c) const
{
    // The second level is checked against the voltage or current pair its own letter names, and
    // 'A' skips the check.
    const bool secondInRange
        = m_cSecondLevel == 'V'   ? range::InPair(c, l2step::kVoltageLevelPair, m_fSecondLevel)
          : m_cSecondLevel == 'C' ? range::InPair(c, l2step::kCurrentLevelPair, m_fSecondLevel)
                                  : true;
    // The tolerances are not checked.
    return range::InPair(
               c, m_cDrive == 'V' ? l2step::kVoltageLevelPair : l2step::kCurrentLevelPair, m_fLevel)
           && secondInRange && range::InPair(c, l2step::kFrequencyPair, m_fFrequency)
           && range::UserOffsetInPair(*this, c, l2step::kUserOffsetPair)
           && range::InPair(c, l2step::kNominalPair, m_fNominal);
}

void CL2TestObject::GetListing(int index, std::string &out) const
{
    out.clear();
    if (m_strKeyword.empty())
        return;
    CTestListing listing(out, *this, index, CKeywordTable::Row("L2").title);
    if (m_cDrive == 'V')
        listing.Value(IDS_LABEL_FIRST_TEST_VOLTAGE, m_fLevel, "V");
    else
        listing.Value(IDS_LABEL_FIRST_TEST_CURRENT, m_fLevel, "A");
    // Without a second level the listing shows a setting line in place of a value.
    if (m_cSecondLevel == 'V')
        listing.Value(IDS_LABEL_SECOND_TEST_VOLTAGE, m_fSecondLevel, "V");
    else if (m_cSecondLevel == 'C')
        listing.Value(IDS_LABEL_SECOND_TEST_CURRENT, m_fSecondLevel, "A");
    else
        listing.Setting(IDS_LABEL_SECOND_LEVEL, IDS_SETTING_NO_SECOND_LEVEL);
    listing.Value(IDS_LABEL_FREQUENCY, m_fFrequency, "Hz")
        .Integration(m_cIntegration)
        .TerminalPairs({IDS_LABEL_FIRST_PAIR_HIGH,
                        IDS_LABEL_FIRST_PAIR_LOW,
                        IDS_LABEL_SECOND_PAIR_HIGH,
                        IDS_LABEL_SECOND_PAIR_LOW},
                       CStringArray(m_strTerminals.begin(), m_strTerminals.end()))
        .UserOffset("")
        // The nominal without trailing zeros: 1.5, 10, 0.25.
        .Text(IDS_LABEL_RATIO, PlainDecimal(m_fNominal))
        .Tolerances(IDS_LABEL_MINUS_TOLERANCE,
                    m_fMinusTolerance,
                    IDS_LABEL_PLUS_TOLERANCE,
                    m_fPlusTolerance);
}
