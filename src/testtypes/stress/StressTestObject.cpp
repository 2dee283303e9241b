/*
 * Writes, reads, range-checks and lists the stress step that STRW and STRX share. Each method
 * takes the keyword, title and range pairs from the StressType the subclass passes in. ReadLine
 * fills the fields, and WriteLine and GetListing use them in line order.
 */
#include "StressTestObject.h"

#include "LineFields.h"
#include "RangeCheck.h"
#include "StringIds.h"
#include "TestLine.h"
#include "TestListing.h"

namespace {} // namespace

void CStressTestObject::GetTerminals(CStringArray &out) const
{
    out = {m_strHighTerminal, m_strLowTerminal};
}

void CStressTestObject::WriteLine(std::string &line) const
{
    // The code is always "X" plus the user offset mode. ReadLine treats this two-letter form as
    // the newest layout.
    line = CTestLine(Type().keyword, std::string("X") + m_cUserOffsetMode)
               .Eng(m_fVoltage)
               .Eng(m_fFrequency)
               .Eng(m_fTime)
               .Terminal(m_strHighTerminal)
               .Terminal(m_strLowTerminal)
               .Raw(WriteUserOffset(true))
               .Eng(m_fMaxPower)
               .End();
}

bool CStressTestObject::ReadLine(const std::string &line)
{
    m_strKeyword = Type().keyword;
    // The older line has the code "X" alone and no user offset. The code's
    // first letter is not examined.
    std::string code;
    if (!ReadVersionedCode(line, 1, code))
        return false;
    // With a two-letter code, a user-offset text field sits between the low terminal and the
    // maximum power. An older one-letter code leaves the offset text empty.
    const bool newest = code.size() == 2;

    // The terminal names run up to their commas, blanks included.
    CLineFields f;
    if (!f.Scan(line, CLineFields::Head(Type().keyword), newest ? "eeeTTee" : "eeeTTe"))
        return false;
    m_fVoltage = f.Eng();
    m_fFrequency = f.Eng();
    m_fTime = f.Eng();
    m_strHighTerminal = f.Terminal();
    m_strLowTerminal = f.Terminal();
    ParseUserOffset(newest ? f.Text() : std::string());
    m_fMaxPower = f.Eng();
    // No field value is checked here, so any line that scans is accepted.
    return true;
}

bool CStressTestObject::CheckLimits(const CTestContainer *c) const
{
    const int p = Type().firstPair;
    // The pairs count from firstPair: voltage, frequency, time, maximum power at +3 and user
    // offset at +4. With firstPair 10, for example, the offset is checked against pair 14.
    return range::InPair(c, p, m_fVoltage) && range::InPair(c, p + 1, m_fFrequency)
           && range::InPair(c, p + 2, m_fTime) && range::UserOffsetInPair(*this, c, p + 4)
           && range::InPair(c, p + 3, m_fMaxPower);
}

void CStressTestObject::GetListing(int index, std::string &out) const
{
    out.clear();
    // The listing stays empty while m_strKeyword is empty, for example before ReadLine has set it.
    if (m_strKeyword.empty())
        return;
    CTestListing(out, *this, index, Type().titleId)
        .Value(IDS_LABEL_TEST_VOLTAGE, m_fVoltage, "V")
        .Value(IDS_LABEL_FREQUENCY, m_fFrequency, "Hz")
        .Value(IDS_LABEL_DWELL_TIME, m_fTime, "s")
        .Texts(IDS_LABEL_HIGH_TERMINAL, m_strHighTerminal, IDS_LABEL_LOW_TERMINAL, m_strLowTerminal)
        .UserOffset("W")
        .Value(IDS_LABEL_MAXIMUM_POWER, m_fMaxPower, "W");
}
