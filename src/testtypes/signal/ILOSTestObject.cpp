/*
 * Defines the ILOS step on the deviation base. Its own fields are four single terminals and two
 * resistances, written, read and listed in the order A, B, C, D, first resistance, second
 * resistance, with decibel limit modes.
 */
#include "ILOSTestObject.h"

#include "KeywordTable.h"
#include "LanguagePack.h"
#include "LineFields.h"
#include "RangeCheck.h"
#include "StringIds.h"
#include "TestLine.h"
#include "TestListing.h"

IMPLEMENT_TESTOBJECT(CILOSTestObject, "ILOS")

namespace ilosstep {
// Four terminals and the two resistances, checked against the one pair after
// the frequency's.
const DeviationSignalType kType = {.keyword = "ILOS",
                                   .title = CKeywordTable::Row("ILOS").title,
                                   .modes = &kDecibelLimitModes,
                                   .kinds = "ttttee",
                                   .firstPair = CKeywordTable::Row("ILOS").firstPair,
                                   .ownPairs = 1};
} // namespace ilosstep

CILOSTestObject::CILOSTestObject()
    : CDeviationSignalTestObject(ilosstep::kType)
{}

void CILOSTestObject::GetTerminals(CStringArray &out) const
{
    // Empty names are included, so the array always has four entries.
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

void CILOSTestObject::ReadOwn(CLineFields &fields)
{
    m_strTerminalA = fields.Text();
    m_strTerminalB = fields.Text();
    m_strTerminalC = fields.Text();
    m_strTerminalD = fields.Text();
    m_fFirstResistance = fields.Eng();
    m_fSecondResistance = fields.Eng();
}

// With ownPairs 1 there is one own pair, so both resistances must fall within that same pair; with
// firstPair 20 that is pair 22.
bool CILOSTestObject::OwnInRange(const CTestContainer *c, int firstOwnPair) const
{
    return range::InPair(c, firstOwnPair, m_fFirstResistance)
           && range::InPair(c, firstOwnPair, m_fSecondResistance);
}

void CILOSTestObject::ListOwn(CTestListing &listing) const
{
    // A and B are listed as the input pair and C and D as the output pair. The first resistance is
    // labelled the source resistance and the second the load resistance.
    listing
        .Texts(IDS_LABEL_HIGH_INPUT_TERMINAL,
               m_strTerminalA,
               IDS_LABEL_LOW_INPUT_TERMINAL,
               m_strTerminalB)
        .Texts(IDS_LABEL_HIGH_OUTPUT_TERMINAL,
               m_strTerminalC,
               IDS_LABEL_LOW_OUTPUT_TERMINAL,
               m_strTerminalD)
        .Raw("\t" + LoadString(IDS_LABEL_SOURCE_RESISTANCE) + ": "
             + listing.ValueText(m_fFirstResistance) + LoadString(IDS_LISTING_OHMS) + "\t"
             + LoadString(IDS_LABEL_LOAD_RESISTANCE) + ": " + listing.ValueText(m_fSecondResistance)
             + LoadString(IDS_UNIT_OHM) + "\n");
}
