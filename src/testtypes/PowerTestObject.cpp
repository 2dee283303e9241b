/*
 * Writes, reads, checks and lists one power step from the type data it points at, so WATT and WATX
 * differ only in that data. ReadLine accepts the newest and the older code layouts and scans the
 * fields in the order WriteLine writes them. GetListing prints nothing while the keyword is empty,
 * and ReadLine is what sets it.
 */
#include "PowerTestObject.h"

#include "DriveLevels.h"
#include "LanguagePack.h"
#include "LineFields.h"
#include "RangeCheck.h"
#include "TestLine.h"
#include "TestListing.h"

namespace {
constexpr int kFrequencyLabel = 61247;
constexpr int kHighLabel = 61252;
constexpr int kLowLabel = 61253;
} // namespace

void CPowerTestObject::GetTerminals(CStringArray &out) const
{
    out = {m_strHighTerminal, m_strLowTerminal};
}

void CPowerTestObject::WriteLine(std::string &line) const
{
    // An instrument step in mode 'V' with a current drive and offset mode 'N' gets code "VCN"; an
    // external-source step gets "VN".
    std::string code(1, m_cLimitMode);
    if (m_pData->fromInstrument)
        code += m_cSourceType;
    code += m_cUserOffsetMode;

    CTestLine l(m_pData->keyword, code);
    l.Eng(m_fLevel);
    if (m_pData->fromInstrument)
        l.Eng(m_fSecondLevel);
    l.Eng(m_fFrequency)
        .Letter(m_cIntegration)
        .Terminal(m_strHighTerminal)
        .Terminal(m_strLowTerminal)
        .Raw(WriteUserOffset(true));
    WriteLimits(kUpperLimits, l);
    line = l.End();
}

bool CPowerTestObject::ReadLine(const std::string &line)
{
    m_strKeyword = m_pData->keyword;
    // Cleared first so a refused line leaves these at zero rather than at earlier values.
    m_cLimitMode = 0;
    m_cIntegration = 0;
    m_fLevel = m_fSecondLevel = m_fFrequency = m_fUpperLimit = m_fLowerLimit = 0.0f;

    // Code: limit mode, [drive,] user-offset mode. The older line has the
    // limit mode alone, no second level and no user offset.
    const std::string code = ReadCode(line);
    // Instrument steps carry three letters, external-source steps two.
    const size_t newestLength = m_pData->fromInstrument ? 3 : 2;
    if (code.size() == newestLength) {
        if (m_pData->fromInstrument)
            m_cSourceType = code[1];
        m_cUserOffsetMode = code.back();
    } else if (code.size() == 1) {
        // The instrument-driven reader marks its oldest layout with the
        // user-offset letter 'E' while it reads, so a newest code ending in
        // 'E' selects the oldest layout too.
        m_cSourceType = 'V';
        m_cUserOffsetMode = m_pData->fromInstrument ? 'E' : 'N';
    } else {
        return false;
    }
    m_cLimitMode = code[0];
    if (!IsLimitMode(kUpperLimits))
        return false;
    // Instrument code "L" gives 'E' and so the older layout; code "LVN" gives the newest.
    const bool older = m_pData->fromInstrument ? m_cUserOffsetMode == 'E' : code.size() == 1;

    // Level, [second level,] frequency, integration, two terminals, [user
    // offset,] [lower limit,] upper limit.
    const bool second = m_pData->fromInstrument && !older;
    // In a scanf format the blank before the comma matches any run of whitespace, including none.
    const char *separator = m_pData->fromInstrument ? " , " : ", ";
    CLineFields f;
    // Instrument code "LVN" asks for "eee" + "ctt" + "e" followed by the limit kinds; code "L"
    // asks for "ee" + "ctt" followed by them.
    if (!f.Scan(line,
                CLineFields::Head(m_pData->keyword, separator),
                std::string(second ? "eee" : "ee") + "ctt" + (older ? "" : "e")
                    + LimitKinds(kUpperLimits),
                separator))
        return false;
    m_fLevel = f.Eng();
    if (second)
        m_fSecondLevel = f.Eng();
    m_fFrequency = f.Eng();
    m_cIntegration = f.Letter();
    m_strHighTerminal = f.Terminal();
    m_strLowTerminal = f.Terminal();
    // The older layout has no offset field, so the offset is parsed from empty text and no field
    // is consumed.
    ParseUserOffset(older ? std::string() : f.Text());
    ReadLimits(kUpperLimits, f);
    // The 'E' marker is used only while reading and is stored as 'N'.
    if (m_pData->fromInstrument && m_cUserOffsetMode == 'E')
        m_cUserOffsetMode = 'N';
    // The fields above are stored even when the integration letter is then refused.
    return IsIntegrationLetter(m_cIntegration);
}

bool CPowerTestObject::CheckLimits(const CTestContainer *c) const
{
    const PowerTypeData &d = *m_pData;
    // Each check runs only when the ones before it passed.
    return drive::InRange(c,
                          d.fromInstrument,
                          m_cSourceType,
                          m_fLevel,
                          m_fSecondLevel,
                          d.voltagePair,
                          d.currentPair)
           && range::InPair(c, d.frequencyPair, m_fFrequency)
           && range::UserOffsetInPair(*this, c, d.offsetPair)
           && LimitsInRange(kUpperLimits, c, d.limitPair);
}

void CPowerTestObject::GetListing(int index, std::string &out) const
{
    out.clear();
    if (m_strKeyword.empty())
        return;
    CTestListing l(*this, index, m_pData->titleId);
    l.Raw(drive::Listing(l, m_pData->fromInstrument, m_cSourceType, m_fLevel, m_fSecondLevel))
        .Raw("\t" + LoadString(kFrequencyLabel) + " : " + l.ValueText(m_fFrequency) + "Hz\n")
        .Integration(m_cIntegration)
        .Texts(kHighLabel, m_strHighTerminal, kLowLabel, m_strLowTerminal)
        .UserOffset("W");
    l.Raw(LimitListing(kUpperLimits, *this, LimitLabels::FromPack(), "W"));
    out = l.Str();
}
