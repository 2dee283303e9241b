#include "SURGTestObject.h"

#include "CLocale.h"
#include "KeywordTable.h"
#include "LineFields.h"
#include "RangeCheck.h"
#include "StringIds.h"
#include "TestLine.h"
#include "TestListing.h"

#include <cmath>

IMPLEMENT_TESTOBJECT(CSURGTestObject, "SURG")

namespace surgstep {
constexpr int kFirstPair = CKeywordTable::Row("SURG").firstPair;
// Limits in volt-seconds: a letter outside the modes writes and lists as
// 'P' and passes the range check; the tolerances are not checked.
constexpr LimitRules kLimits = {.modes = "VGP",
                                .writeOther = 'P',
                                .listOther = 'P',
                                .checkOther = LimitRules::kNothing,
                                .checkTolerances = false};
} // namespace surgstep

void CSURGTestObject::GetTerminals(CStringArray &out) const
{
    out = {m_strHighTerminal, m_strLowTerminal};
}

void CSURGTestObject::WriteLine(std::string &line) const
{
    // The impulse count is written as a percent text (5 gives 05.00).
    CTestLine l("SURG", std::string{m_cLimitMode, m_cUserOffsetMode});
    l.Eng(m_fVoltage)
        .Percent(m_fImpulseCount)
        .Eng(m_fInductance)
        .Terminal(m_strHighTerminal)
        .Terminal(m_strLowTerminal)
        .Raw(WriteUserOffset(true));
    WriteLimits(surgstep::kLimits, l);
    line = l.Raw(WriteLoadCompensation(true)).End();
}

bool CSURGTestObject::ReadLine(const std::string &line)
{
    m_strKeyword = "SURG";
    // Code: limit mode, user-offset mode. The older line has the limit mode
    // alone, no user offset and no load compensation; the newest may stand
    // without its load compensation.
    std::string code;
    if (!ReadVersionedCode(line, 1, code))
        return false;
    const bool newest = code.size() == 2;
    m_cLimitMode = code[0];
    if (!IsLimitMode(surgstep::kLimits))
        return false;

    // Voltage, impulse count, inductance, two terminals, [user offset,]
    // limits, [load compensation]. The newest layout is tried with the load
    // compensation and then without it.
    const std::string kinds
        = std::string("eeett") + (newest ? "e" : "") + LimitKinds(surgstep::kLimits);
    CLineFields f;
    const bool withCompensation = newest && f.Scan(line, CLineFields::Head("SURG"), kinds + "e");
    if (!withCompensation && !f.Scan(line, CLineFields::Head("SURG"), kinds))
        return false;
    m_fVoltage = f.Eng();
    m_fImpulseCount = f.Percent();
    m_fInductance = f.Eng();
    m_strHighTerminal = f.Terminal();
    m_strLowTerminal = f.Terminal();
    ParseUserOffset(newest ? f.Text() : std::string());
    ReadLimits(surgstep::kLimits, f);
    ParseLoadCompensation(withCompensation ? f.Text() : std::string());
    return true;
}

bool CSURGTestObject::CheckLimits(const CTestContainer *c) const
{
    // The load compensation is not checked.
    return range::InPair(c, surgstep::kFirstPair, m_fVoltage)
           && range::PercentInPair(c, surgstep::kFirstPair + 1, m_fImpulseCount)
           && (m_fInductance == 0.0f || range::InPair(c, surgstep::kFirstPair + 2, m_fInductance))
           && range::UserOffsetInPair(*this, c, surgstep::kFirstPair + 4)
           && LimitsInRange(surgstep::kLimits, c, surgstep::kFirstPair + 3);
}

std::string CSURGTestObject::ImpulseCountText() const
{
    // Any whole part is shown in full; the listing never cuts it to a field.
    const double whole = std::trunc(static_cast<double>(m_fImpulseCount));
    if (std::isnan(whole))
        return "0";
    if (std::fabs(whole) < 1e15)
        return std::to_string(static_cast<long long>(whole));
    return clocale::format("%.0f", whole);
}

void CSURGTestObject::GetListing(int index, std::string &out) const
{
    out.clear();
    if (m_strKeyword.empty())
        return;
    CTestListing l(out, *this, index, CKeywordTable::Row("SURG").title);
    l.Value(IDS_LABEL_TEST_VOLTAGE, m_fVoltage, "V").Text(IDS_LABEL_IMPULSES, ImpulseCountText());
    if (m_fInductance != 0.0f)
        l.Value(IDS_LABEL_INDUCTANCE, m_fInductance, "H");
    else
        l.Setting(IDS_LABEL_INDUCTANCE, IDS_SETTING_NO_INDUCTANCE);
    l.Texts(IDS_LABEL_HIGH_TERMINAL, m_strHighTerminal, IDS_LABEL_LOW_TERMINAL, m_strLowTerminal)
        .UserOffset("Vs")
        .Raw(FormatLoadCompensation("Vs"))
        .Raw(LimitListing(surgstep::kLimits,
                          *this,
                          LimitLabels::FromPack(IDS_LABEL_SURGE_LOWER_LIMIT,
                                                IDS_LABEL_SURGE_UPPER_LIMIT,
                                                IDS_LABEL_SURGE_NOMINAL),
                          "Vs"));
}
