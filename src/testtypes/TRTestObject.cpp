/*
 * Turns-ratio step TR with six terminals: the base's names plus terminals 5 and 6, with the first
 * pair as the source.
 */
#include "TRTestObject.h"

IMPLEMENT_TESTOBJECT(CTRTestObject, "TR")

const CTurnsRatioTestObject::Type &CTRTestObject::GetType() const
{
    static constexpr Type type
        = {"TR", 61367, 48, 5, 61245, 6, {61277, 61280, 61315, 61313, 61316, 61314}, 0, false};
    return type;
}

void CTRTestObject::GetSourceTerminals(CStringArray &out) const
{
    out = {m_strTerminal1, m_strTerminal2};
}

CStringArray CTRTestObject::TerminalNames() const
{
    // Order matters: SetTerminalNames reads terminals 5 and 6 back from positions 4 and 5.
    CStringArray names = CTurnsRatioTestObject::TerminalNames();
    names.push_back(m_strTerminal5);
    names.push_back(m_strTerminal6);
    return names;
}

void CTRTestObject::SetTerminalNames(const CStringArray &names)
{
    CTurnsRatioTestObject::SetTerminalNames(names);
    // at throws std::out_of_range when fewer than six names are given, after the base has already
    // taken its names.
    m_strTerminal5 = names.at(4);
    m_strTerminal6 = names.at(5);
}
