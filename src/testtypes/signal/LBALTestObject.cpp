/*
 * Defines the LBAL step on the deviation base. Its own fields are five single terminals, always
 * handled in the order A, B, E, C, D, with decibel limit modes.
 */
#include "LBALTestObject.h"

#include "KeywordTable.h"
#include "LanguagePack.h"
#include "LineFields.h"
#include "StringIds.h"
#include "TestLine.h"
#include "TestListing.h"

IMPLEMENT_TESTOBJECT(CLBALTestObject, "LBAL")

namespace lbalstep {
// Five terminals in the order A, B, E, C, D.
const DeviationSignalType kType = {.keyword = "LBAL",
                                   .title = CKeywordTable::Row("LBAL").title,
                                   .modes = &kDecibelLimitModes,
                                   .kinds = "ttttt",
                                   .firstPair = CKeywordTable::Row("LBAL").firstPair,
                                   .ownPairs = 0};
} // namespace lbalstep

// ownPairs 0 leaves OwnInRange at the base's default of true, so no terminal is range-checked and
// the limits take the pair right after the frequency.
CLBALTestObject::CLBALTestObject()
    : CDeviationSignalTestObject(lbalstep::kType)
{}

void CLBALTestObject::GetTerminals(CStringArray &out) const
{
    out = {m_strTerminalA, m_strTerminalB, m_strTerminalE, m_strTerminalC, m_strTerminalD};
}

void CLBALTestObject::GetSourceTerminals(CStringArray &out) const
{
    // Only the source pair A, B, the terminals the listing labels as input.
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
    m_strTerminalA = fields.Text();
    m_strTerminalB = fields.Text();
    m_strTerminalE = fields.Text();
    m_strTerminalC = fields.Text();
    m_strTerminalD = fields.Text();
}

void CLBALTestObject::ListOwn(CTestListing &listing) const
{
    // E gets a line of its own between the input pair A, B and the output pair C, D.
    listing
        .Texts(IDS_LABEL_HIGH_INPUT_TERMINAL,
               m_strTerminalA,
               IDS_LABEL_LOW_INPUT_TERMINAL,
               m_strTerminalB)
        .Raw("\t" + LoadString(IDS_LABEL_TERMINAL_E) + ": " + m_strTerminalE + "\n")
        .Texts(IDS_LABEL_HIGH_OUTPUT_TERMINAL,
               m_strTerminalC,
               IDS_LABEL_LOW_OUTPUT_TERMINAL,
               m_strTerminalD);
}
