/*
 * Supplies the ILOS parts to CDeviationSignalTestObject. kType holds the keyword, the title, the
 * decibel limit modes, the field kinds "ttttee" of the step's own fields and its pair data. The
 * Own methods read, write, check and list the four terminals and two resistances, always in that
 * same order.
 */
#include "ILOSTestObject.h"

#include "LanguagePack.h"
#include "LineFields.h"
#include "RangeCheck.h"
#include "TestLine.h"
#include "TestListing.h"

IMPLEMENT_TESTOBJECT(CILOSTestObject, "ILOS")

namespace {
// Four terminals and the two resistances, checked against the one pair after
// the frequency's.
const DeviationSignalType kType = {"ILOS", 61290, &kDecibelLimitModes, "ttttee", 151, 1};
} // namespace

CILOSTestObject::CILOSTestObject()
    : CDeviationSignalTestObject(kType)
{}

void CILOSTestObject::GetTerminals(CStringArray &out) const
{
    out = {m_strTerminalA, m_strTerminalB, m_strTerminalC, m_strTerminalD};
}

void CILOSTestObject::WriteOwn(CTestLine &line) const
{
    line.Text(m_strTerminalA)
        .Text(m_strTerminalB)
        .Text(m_strTerminalC)
        .Text(m_strTerminalD)
        .Eng(m_fFirstResistance)
        .Eng(m_fSecondResistance);
}

// The order must match the "ttttee" kinds in kType: four terminals, then two resistances.
void CILOSTestObject::ReadOwn(CLineFields &fields)
{
    m_strTerminalA = fields.Text();
    m_strTerminalB = fields.Text();
    m_strTerminalC = fields.Text();
    m_strTerminalD = fields.Text();
    m_fFirstResistance = fields.Eng();
    m_fSecondResistance = fields.Eng();
}

bool CILOSTestObject::OwnInRange(const CTestContainer *c, int firstOwnPair) const
{
    // Both resistances are checked against the same pair, firstOwnPair.
    return range::InPair(c, firstOwnPair, m_fFirstResistance)
           && range::InPair(c, firstOwnPair, m_fSecondResistance);
}

void CILOSTestObject::ListOwn(CTestListing &listing) const
{
    // The terminals are listed as two pairs, A with B and C with D. The two resistances share one
    // raw line: the first is followed by "Ohms" and a tab, the second by a loaded string.
    listing.Texts(61291, m_strTerminalA, 61292, m_strTerminalB)
        .Texts(61293, m_strTerminalC, 61294, m_strTerminalD)
        .Raw("\t" + LoadString(61295) + ": " + listing.ValueText(m_fFirstResistance) + "Ohms\t"
             + LoadString(61296) + ": " + listing.ValueText(m_fSecondResistance) + LoadString(61345)
             + "\n");
}
