/*
 * Gives the PHAS step its six terminals. They are written, read and listed in the order of the
 * array, and the first pair is the source.
 */
#include "PHASTestObject.h"

#include "LineFields.h"
#include "TestLine.h"
#include "TestListing.h"

IMPLEMENT_TESTOBJECT(CPHASTestObject, "PHAS")

namespace {
// Six terminals; limits in degrees, modes 'V' and 'D'.
const DeviationSignalType kType = {"PHAS", 61340, &kAngleLimitModes, "tttttt", 176, 0};
} // namespace

CPHASTestObject::CPHASTestObject()
    : CDeviationSignalTestObject(kType)
{}

void CPHASTestObject::GetTerminals(CStringArray &out) const
{
    out.assign(m_strTerminals.begin(), m_strTerminals.end());
}

void CPHASTestObject::GetSourceTerminals(CStringArray &out) const
{
    out = {m_strTerminals[0], m_strTerminals[1]};
}

void CPHASTestObject::WriteOwn(CTestLine &line) const
{
    // ReadOwn takes them back in this order, matching the six 't' kinds of kType.
    for (const std::string &terminal : m_strTerminals)
        line.Text(terminal);
}

void CPHASTestObject::ReadOwn(CLineFields &fields)
{
    for (std::string &terminal : m_strTerminals)
        terminal = fields.Text();
}

void CPHASTestObject::ListOwn(CTestListing &listing) const
{
    // The six labels pair with the terminals by position.
    listing.TerminalPairs({61277, 61280, 61315, 61313, 61316, 61314},
                          CStringArray(m_strTerminals.begin(), m_strTerminals.end()));
}
