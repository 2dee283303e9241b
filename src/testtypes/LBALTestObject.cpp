/*
 * Gives the LBAL step its five terminals on top of the shared signal type. kType hands the base
 * the keyword, the decibel limit modes and one text field kind per terminal. The own hooks write,
 * read and list the terminals in the order A, B, E, C, D, and ReadOwn must take them in the same
 * order WriteOwn writes them.
 */
#include "LBALTestObject.h"

#include "LanguagePack.h"
#include "LineFields.h"
#include "TestLine.h"
#include "TestListing.h"

IMPLEMENT_TESTOBJECT(CLBALTestObject, "LBAL")

namespace {
// Five terminals in the order A, B, E, C, D.
const DeviationSignalType kType = {"LBAL", 61310, &kDecibelLimitModes, "ttttt", 157, 0};
} // namespace

CLBALTestObject::CLBALTestObject()
    : CDeviationSignalTestObject(kType)
{}

void CLBALTestObject::GetTerminals(CStringArray &out) const
{
    out = {m_strTerminalA, m_strTerminalB, m_strTerminalE, m_strTerminalC, m_strTerminalD};
}

void CLBALTestObject::GetSourceTerminals(CStringArray &out) const
{
    out = {m_strTerminalA, m_strTerminalB};
}

void CLBALTestObject::WriteOwn(CTestLine &line) const
{
    line.Text(m_strTerminalA)
        .Text(m_strTerminalB)
        .Text(m_strTerminalE)
        .Text(m_strTerminalC)
        .Text(m_strTerminalD);
}

void CLBALTestObject::ReadOwn(CLineFields &fields)
{
    // Order A, B, E, C, D must match WriteOwn, since the fields are taken one after another.
    m_strTerminalA = fields.Text();
    m_strTerminalB = fields.Text();
    m_strTerminalE = fields.Text();
    m_strTerminalC = fields.Text();
    m_strTerminalD = fields.Text();
}

void CLBALTestObject::ListOwn(CTestListing &listing) const
{
    // E has no paired label, so it gets its own tab-indented line from a single language-pack
    // label.
    listing.Texts(61291, m_strTerminalA, 61292, m_strTerminalB)
        .Raw("\t" + LoadString(61311) + ": " + m_strTerminalE + "\n")
        .Texts(61293, m_strTerminalC, 61294, m_strTerminalD);
}
