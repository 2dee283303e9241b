/*
 * Holds what LLO, LL and LLU share: range checks, the head of the line, and the head and limit
 * part of the listing, all driven by the LeakageType each subclass passes in. LineHead and
 * ReadHead keep one field order: level, frequency, then integration letter.
 */
#include "LeakageTestObject.h"

#include "EngNumber.h"
#include "LineFields.h"
#include "RangeCheck.h"
#include "TestContainer.h"
#include "TestLine.h"

bool CLeakageTestObject::CheckLimits(const CTestContainer *c) const
{
    if (!c)
        return false;
    // Drive 'C' checks the level against the current pair; any other letter checks it against the
    // voltage pair.
    const int levelPair = m_cDrive == 'C' ? Type().currentPair : Type().voltagePair;
    if (!range::InPair(c, levelPair, m_fLevel)
        || !range::InPair(c, Type().frequencyPair, m_fFrequency)
        || !range::UserOffsetInPair(*this, c, Type().userOffsetPair))
        return false;
    // A type whose pair is -1, as LLO and LLU have, skips this check.
    if (Type().loadCompensationPair >= 0) {
        const TesterRange &r = c->m_Limits.GetPair(Type().loadCompensationPair);
        if (!IsLoadCompensationInRange(r.min, r.max))
            return false;
    }
    return LimitsInRange(leakage::kLimits, c, Type().inductancePair);
}

CTestLine CLeakageTestObject::LineHead(const char *keyword, const std::string &code) const
{
    CTestLine line(keyword, code);
    line.Eng(m_fLevel).Eng(m_fFrequency).Letter(m_cIntegration);
    return line;
}

void CLeakageTestObject::ReadHead(CLineFields &fields)
{
    m_fLevel = fields.Eng();
    m_fFrequency = fields.Eng();
    m_cIntegration = fields.Letter();
}

std::string CLeakageTestObject::ValueText(float value) const
{
    return FormatValueUnit(CEngNumber(value).GetText());
}

std::string CLeakageTestObject::ListingHead(int index, const LeakageTexts &t) const
{
    // With drive 'X', LLU lists a voltage while LLO and LL list a current.
    const bool voltage = Type().voltageUnlessCurrent ? m_cDrive != 'C' : m_cDrive == 'V';
    // Any integration letter other than S or L is listed as medium.
    const std::string &integrationText = m_cIntegration == 'S'   ? t.shortText
                                         : m_cIntegration == 'L' ? t.longText
                                                                 : t.mediumText;
    // Index 0 is listed as entry 1.
    std::string out = std::to_string(index + 1) + ".\t" + t.title + "\n";
    out += "\t" + (voltage ? t.voltage : t.current) + ": " + ValueText(m_fLevel)
           + (voltage ? "V\n" : "A\n");
    out += "\t" + t.frequency + ": " + ValueText(m_fFrequency) + "Hz\n";
    out += "\t" + t.integration + ":  " + integrationText + "\n";
    return out;
}

std::string CLeakageTestObject::ListingLimits(const LeakageTexts &t) const
{
    std::string out = FormatUserOffset("H");
    if (Type().loadCompensationPair >= 0)
        out += FormatLoadCompensation("H");
    return out + LimitListing(leakage::kLimits, *this, t.limits, "H");
}
