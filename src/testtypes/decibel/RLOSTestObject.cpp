/*
 * Reads, writes, range-checks and lists the return-loss step, sharing its limit fields and their
 * rules through kLimits and the CLimitBlock helpers. The range pairs are consecutive offsets from
 * the first pair of the keyword table's RLOS row. ReadLine stores the limit mode from the code and
 * checks it before scanning the fields.
 */
#include "RLOSTestObject.h"

#include "KeywordTable.h"
#include "LanguagePack.h"
#include "LineFields.h"
#include "RangeCheck.h"
#include "StringIds.h"
#include "TestLine.h"
#include "TestListing.h"

IMPLEMENT_TESTOBJECT(CRLOSTestObject, "RLOS")

namespace rlosstep {
constexpr int kFirstPair = CKeywordTable::Row("RLOS").firstPair;
} // namespace rlosstep

void CRLOSTestObject::GetTerminals(CStringArray &out) const
{
    out = {m_strHighTerminal, m_strLowTerminal};
}

void CRLOSTestObject::WriteLine(std::string &line) const
{
    // The code is the limit mode followed by the user-offset mode, which is the two-letter form
    // ReadLine treats as newest.
    CTestLine l("RLOS", std::string{m_cLimitMode, m_cUserOffsetMode});
    l.Eng(m_fLevel)
        .Eng(m_fFrequency)
        .Letter(m_cIntegration)
        .Terminal(m_strHighTerminal)
        .Terminal(m_strLowTerminal)
        .Eng(m_fImpedance1)
        .Eng(m_fImpedance2)
        .Raw(WriteUserOffset(true));
    // Limits follow the user offset, in the order ReadLine reads them.
    WriteLimits(kLimits, l);
    line = l.End();
}

bool CRLOSTestObject::ReadLine(const std::string &line)
{
    m_strKeyword = "RLOS";
    // Code: limit mode, user-offset mode; the older line has the limit mode
    // alone and no user offset.
    std::string code;
    if (!ReadVersionedCode(line, 1, code))
        return false;
    // Two letters are the newest form. A one-letter code is the older form without a user offset.
    const bool newest = code.size() == 2;
    m_cLimitMode = code[0];
    if (!IsLimitMode(kLimits))
        return false;

    // Level, frequency, integration, two terminals, two impedances, [user
    // offset,] limits.
    CLineFields f;
    // The newest form adds one 'e' for the user offset, giving "eectteee" instead of "eecttee",
    // followed by the mode's limit kinds.
    if (!f.Scan(line,
                CLineFields::Head("RLOS"),
                std::string(newest ? "eectteee" : "eecttee") + LimitKinds(kLimits)))
        return false;
    m_fLevel = f.Eng();
    m_fFrequency = f.Eng();
    m_cIntegration = f.Letter();
    m_strHighTerminal = f.Terminal();
    m_strLowTerminal = f.Terminal();
    m_fImpedance1 = f.Eng();
    m_fImpedance2 = f.Eng();
    // The older form passes an empty text and consumes no field.
    ParseUserOffset(newest ? f.Text() : std::string());
    ReadLimits(kLimits, f);
    // The integration letter is checked only after every field is assigned, so a bad letter leaves
    // the step filled in while the read still returns false.
    return IsIntegrationLetter(m_cIntegration);
}

bool CRLOSTestObject::CheckLimits(const CTestContainer *c) const
{
    // Pair offsets from the first pair: level +0, frequency +1, impedances +2 and +3, limits +4
    // and +5, user offset +6.
    return range::InPair(c, rlosstep::kFirstPair, m_fLevel)
           && range::InPair(c, rlosstep::kFirstPair + 1, m_fFrequency)
           && range::InPair(c, rlosstep::kFirstPair + 2, m_fImpedance1)
           && range::InPair(c, rlosstep::kFirstPair + 3, m_fImpedance2)
           && range::UserOffsetInPair(*this, c, rlosstep::kFirstPair + 6)
           && LimitsInRange(kLimits, c, rlosstep::kFirstPair + 4, rlosstep::kFirstPair + 5);
}

void CRLOSTestObject::GetListing(int index, std::string &out) const
{
    out.clear();
    if (m_strKeyword.empty())
        return;
    const std::string ohm = LoadString(IDS_UNIT_OHM);
    CTestListing l(out, *this, index, CKeywordTable::Row("RLOS").title);
    l.Value(IDS_LABEL_TEST_VOLTAGE, m_fLevel, "V")
        .Value(IDS_LABEL_FREQUENCY, m_fFrequency, "Hz")
        .Integration(m_cIntegration)
        .Texts(IDS_LABEL_HIGH_TERMINAL, m_strHighTerminal, IDS_LABEL_LOW_TERMINAL, m_strLowTerminal)
        .UserOffset("dB")
        .Values(IDS_LABEL_IMPEDANCE_1,
                m_fImpedance1,
                ohm.c_str(),
                IDS_LABEL_IMPEDANCE_2,
                m_fImpedance2,
                ohm.c_str());
    // The limit lines, in dB with the language-pack labels, come last.
    l.Raw(LimitListing(kLimits, *this, LimitLabels::FromPack(), "dB"));
}
