/*
 * Derives a source's effective output value, compares two sources and writes a source as
 * comma-separated text for the program file or the settings file. EffectiveValue feeds both SameAs
 * and ProgramLine, and both text forms begin with the same fields from one helper, so they differ
 * only in their tail.
 */
#include "ExternalSource.h"

#include "CLocale.h"

float ExternalSource::EffectiveValue() const
{
    if (m_cDrive != 'C')
        return m_fValue;
    // Drive 'C' divides value C by the divisor, so value C 40 with divisor 2 gives 20; a divisor
    // of 0 yields value C unchanged rather than dividing by zero.
    return m_fDivisor != 0.0f ? m_fValueC / m_fDivisor : m_fValueC;
}

bool ExternalSource::SameAs(const ExternalSource &other) const
{
    return m_nType == other.m_nType && m_fValue1 == other.m_fValue1 && m_fValue2 == other.m_fValue2
           && m_fValue3 == other.m_fValue3 && m_fValue4 == other.m_fValue4
           && m_cDrive == other.m_cDrive && EffectiveValue() == other.EffectiveValue();
}

namespace {
std::string commonFields(const ExternalSource &s)
{
    // The prefix ends in a comma, so each caller appends its last fields directly.
    return clocale::format("%s,%d,%f,%f,%f,%f,%c,",
                           s.m_strName.c_str(),
                           s.m_nType,
                           double(s.m_fValue1),
                           double(s.m_fValue2),
                           double(s.m_fValue3),
                           double(s.m_fValue4),
                           s.m_cDrive);
}
} // namespace

std::string ExternalSource::ProgramLine() const
{
    return commonFields(*this)
           + clocale::format("%f,%d", double(EffectiveValue()), m_bEnabled ? 1 : 0);
}

std::string ExternalSource::SettingsEntry(bool withEnabled) const
{
    std::string entry = commonFields(*this);
    // Only drive 'C' keeps both numbers; any other drive writes its single value followed by 0 so
    // the field count stays the same.
    if (m_cDrive == 'C')
        entry += clocale::format("%f,%f", double(m_fDivisor), double(m_fValueC));
    else
        entry += clocale::format("%f,%f", double(m_fValue), 0.0);
    if (withEnabled)
        entry += m_bEnabled ? ",1" : ",0";
    return entry;
}
