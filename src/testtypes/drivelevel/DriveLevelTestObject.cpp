/*
 * Implements the drive-level step shared by the inductance, quality and dissipation types, driven
 * entirely by the DriveLevelType the subclass passes in. Type() supplies the keyword, range pairs,
 * unit and limit rules. ReadLine and Compose pass the same member fields to DrivenLine, with the
 * step itself passed twice. The checks and the listing pick the voltage or current form from the
 * drive letter.
 */
#include "DriveLevelTestObject.h"

#include "RangeCheck.h"
#include "StringIds.h"
#include "TestListing.h"

void CDriveLevelTestObject::GetTerminals(CStringArray &out) const
{
    out = {m_strHighTerminal, m_strLowTerminal};
}

bool CDriveLevelTestObject::TakeCode(const std::string &code)
{
    // For example, "CL" gives drive 'C', limit mode 'L' and user-offset mode 'N'. In a
    // three-letter code, the third letter is the user-offset mode.
    if (code.size() != 2 && code.size() != 3)
        return false;
    // All settings are stored before the drive check, so a rejected drive letter still leaves them
    // changed.
    m_cUserOffsetMode = code.size() == 3 ? code[2] : 'N';
    m_cDrive = code[0];
    m_cLimitMode = code[1];
    return m_cDrive == 'V' || m_cDrive == 'C';
}

std::string CDriveLevelTestObject::Compose(std::string_view keyword, const float *bias) const
{
    // A null bias writes no bias field.
    return WriteDrivenLine(keyword,
                           {m_cDrive,
                            m_fLevel,
                            m_fFrequency,
                            bias,
                            m_cIntegration,
                            m_strHighTerminal,
                            m_strLowTerminal},
                           *this,
                           *this,
                           Type().limits);
}

bool CDriveLevelTestObject::ReadLine(const std::string &line)
{
    const DrivenLine fields{m_cDrive,
                            m_fLevel,
                            m_fFrequency,
                            nullptr,
                            m_cIntegration,
                            m_strHighTerminal,
                            m_strLowTerminal};
    // A null bias means a plain drive-level line has no bias field to read.
    return fields.Read(line, Type().keyword, Type().limits, *this, *this);
}

void CDriveLevelTestObject::WriteLine(std::string &line) const
{
    line = Compose(Type().keyword, nullptr);
}

bool CDriveLevelTestObject::LevelAndFrequencyInRange(const CTestContainer *c) const
{
    // Drive 'V' checks the level against the voltage pair. Any other letter checks it against the
    // current pair.
    const int levelPair = m_cDrive == 'V' ? Type().levelVoltagePair : Type().levelCurrentPair;
    return range::InPair(c, levelPair, m_fLevel)
           && range::InPair(c, Type().frequencyPair, m_fFrequency);
}

bool CDriveLevelTestObject::CheckLimits(const CTestContainer *c) const
{
    return LevelAndFrequencyInRange(c) && range::UserOffsetInPair(*this, c, Type().userOffsetPair)
           && LimitsInRange(Type().limits, c, Type().limitPair);
}

void CDriveLevelTestObject::Listing(std::string &out,
                                    int index,
                                    int titleId,
                                    const std::string &afterFrequency) const
{
    CTestListing listing(out, *this, index, titleId);
    // Drive 'V' lists the level in volts. Any other letter lists it in amperes.
    if (m_cDrive == 'V')
        listing.Value(IDS_LABEL_TEST_VOLTAGE, m_fLevel, "V");
    else
        listing.Value(IDS_LABEL_TEST_CURRENT, m_fLevel, "A");
    listing.Value(IDS_LABEL_FREQUENCY, m_fFrequency, "Hz")
        .Raw(afterFrequency)
        .Integration(m_cIntegration)
        .Texts(IDS_LABEL_HIGH_TERMINAL, m_strHighTerminal, IDS_LABEL_LOW_TERMINAL, m_strLowTerminal)
        .UserOffset(Type().unit)
        .Raw(LimitListing(Type().limits, *this, LimitLabels::FromPack(), Type().unit));
}

void CDriveLevelTestObject::GetListing(int index, std::string &out) const
{
    out.clear();
    if (m_strKeyword.empty())
        return;
    // The plain step inserts nothing after the frequency line.
    Listing(out, index, Type().titleId, std::string());
}
