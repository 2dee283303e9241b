#include "PowerTestObject.h"

#include "LineFields.h"
#include "StringIds.h"
#include "TestLine.h"
#include "TestListing.h"

namespace {} // namespace

void CPowerTestObject::GetTerminals(CStringArray &out) const
{
    out = {m_strHighTerminal, m_strLowTerminal};
}

void CPowerTestObject::WriteLine(std::string &line) const
{
    std::string code(1, m_cLimitMode);
    if (Type().fromInstrument)
        code += m_cSourceType;
    code += m_cUserOffsetMode;

    CTestLine l(Type().keyword, code);
    WriteDrive(l);
    l.Terminal(m_strHighTerminal).Terminal(m_strLowTerminal).Raw(WriteUserOffset(true));
    WriteLimits(kUpperLimits, l);
    line = l.End();
}

bool CPowerTestObject::ReadLine(const std::string &line)
{
    m_strKeyword = Type().keyword;
    m_cLimitMode = 0;
    m_cIntegration = 0;
    m_fLevel = m_fSecondLevel = m_fFrequency = m_fUpperLimit = m_fLowerLimit = 0.0f;

    // Code: limit mode, [drive,] user-offset mode. The older line has the
    // limit mode alone, no second level and no user offset.
    const std::string code = ReadCode(line);
    const size_t newestLength = Type().fromInstrument ? 3 : 2;
    if (code.size() == newestLength) {
        if (Type().fromInstrument)
            m_cSourceType = code[1];
        m_cUserOffsetMode = code.back();
    } else if (code.size() == 1) {
        // The instrument-driven reader marks its oldest layout with the
        // user-offset letter 'E' while it reads, so a newest code ending in
        // 'E' selects the oldest layout too.
        m_cSourceType = 'V';
        m_cUserOffsetMode = Type().fromInstrument ? 'E' : 'N';
    } else {
        return false;
    }
    m_cLimitMode = code[0];
    if (!IsLimitMode(kUpperLimits))
        return false;
    const bool older = Type().fromInstrument ? m_cUserOffsetMode == 'E' : code.size() == 1;

    // Level, [second level,] frequency, integration, two terminals, [user
    // offset,] [lower limit,] upper limit.
    const bool second = Type().fromInstrument && !older;
    const char *separator = Type().fromInstrument ? " , " : ", ";
    CLineFields f;
    if (!f.Scan(line,
                CLineFields::Head(Type().keyword, separator),
                DriveKinds(second) + "tt" + (older ? "" : "e") + LimitKinds(kUpperLimits),
                separator))
        return false;
    ReadDrive(f, second);
    m_strHighTerminal = f.Terminal();
    m_strLowTerminal = f.Terminal();
    ParseUserOffset(older ? std::string() : f.Text());
    ReadLimits(kUpperLimits, f);
    if (Type().fromInstrument && m_cUserOffsetMode == 'E')
        m_cUserOffsetMode = 'N';
    return IsIntegrationLetter(m_cIntegration);
}

bool CPowerTestObject::CheckLimits(const CTestContainer *c) const
{
    return InRange(kUpperLimits, c);
}

void CPowerTestObject::GetListing(int index, std::string &out) const
{
    out.clear();
    if (m_strKeyword.empty())
        return;
    CTestListing l(out, *this, index, Type().titleId);
    ListDrive(l);
    l.Integration(m_cIntegration)
        .Texts(IDS_LABEL_HIGH_TERMINAL, m_strHighTerminal, IDS_LABEL_LOW_TERMINAL, m_strLowTerminal)
        .UserOffset("W");
    l.Raw(LimitListing(kUpperLimits, *this, LimitLabels::FromPack(), "W"));
}
