#include "DriveLevelTestObject.h"

#include "LineFields.h"
#include "RangeCheck.h"
#include "StringIds.h"
#include "TestLine.h"
#include "TestListing.h"

void CDriveLevelTestObject::GetTerminals(CStringArray &out) const
{
    out = {m_strHighTerminal, m_strLowTerminal};
}

bool CDriveLevelTestObject::TakeCode(const std::string &code)
{
    if (code.size() != 2 && code.size() != 3)
        return false;
    m_cUserOffsetMode = code.size() == 3 ? code[2] : 'N';
    m_cDrive = code[0];
    m_cLimitMode = code[1];
    return m_cDrive == 'V' || m_cDrive == 'C';
}

bool CDriveLevelTestObject::ReadLine(const std::string &line)
{
    m_strKeyword = m_type->keyword;
    const std::string code = ReadCode(line);
    if (!TakeCode(code))
        return false;
    if (!IsLimitMode(m_type->limits))
        return false;
    const bool withOffset = code.size() == 3;

    // Level, frequency, integration, high, low, then the user offset (current
    // version) and the limits.
    CLineFields f;
    if (!f.Scan(line,
                CLineFields::Head(m_type->keyword),
                std::string("eectt") + (withOffset ? "e" : "") + LimitKinds(m_type->limits)))
        return false;
    m_fLevel = f.Eng();
    m_fFrequency = f.Eng();
    m_cIntegration = f.Letter();
    m_strHighTerminal = f.Terminal();
    m_strLowTerminal = f.Terminal();
    ParseUserOffset(withOffset ? f.Text() : std::string());
    ReadLimits(m_type->limits, f);
    return IsIntegrationLetter(m_cIntegration);
}

std::string CDriveLevelTestObject::Compose(std::string_view keyword,
                                           std::optional<float> bias) const
{
    const char code[] = {m_cDrive, m_cLimitMode, m_cUserOffsetMode};
    CTestLine line(keyword, std::string_view(code, sizeof code));
    line.Eng(m_fLevel).Eng(m_fFrequency);
    if (bias)
        line.Eng(*bias);
    line.Letter(m_cIntegration)
        .Terminal(m_strHighTerminal)
        .Terminal(m_strLowTerminal)
        .Raw(WriteUserOffset(true));
    WriteLimits(m_type->limits, line);
    return line.End();
}

void CDriveLevelTestObject::WriteLine(std::string &line) const
{
    line = Compose(m_type->keyword, std::nullopt);
}

bool CDriveLevelTestObject::LevelAndFrequencyInRange(const CTestContainer *c) const
{
    const int levelPair = m_cDrive == 'V' ? m_type->levelVoltagePair : m_type->levelCurrentPair;
    return range::InPair(c, levelPair, m_fLevel)
           && range::InPair(c, m_type->frequencyPair, m_fFrequency);
}

bool CDriveLevelTestObject::CheckLimits(const CTestContainer *c) const
{
    return LevelAndFrequencyInRange(c) && range::UserOffsetInPair(*this, c, m_type->userOffsetPair)
           && LimitsInRange(m_type->limits, c, m_type->limitPair);
}

void CDriveLevelTestObject::Listing(std::string &out,
                                    int index,
                                    int titleId,
                                    const std::string &afterFrequency) const
{
    CTestListing listing(out, *this, index, titleId);
    if (m_cDrive == 'V')
        listing.Value(IDS_LABEL_TEST_VOLTAGE, m_fLevel, "V");
    else
        listing.Value(IDS_LABEL_TEST_CURRENT, m_fLevel, "A");
    listing.Value(IDS_LABEL_FREQUENCY, m_fFrequency, "Hz")
        .Raw(afterFrequency)
        .Integration(m_cIntegration)
        .Texts(IDS_LABEL_HIGH_TERMINAL, m_strHighTerminal, IDS_LABEL_LOW_TERMINAL, m_strLowTerminal)
        .UserOffset(m_type->unit)
        .Raw(LimitListing(m_type->limits, *this, LimitLabels::FromPack(), m_type->unit));
}

void CDriveLevelTestObject::GetListing(int index, std::string &out) const
{
    out.clear();
    if (m_strKeyword.empty())
        return;
    Listing(out, index, m_type->titleId, std::string());
}
