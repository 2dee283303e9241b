/*
 * Defines the PHAS step on the deviation base. Its own fields are six terminals held in an array,
 * written, read and listed in index order, with limits in angle modes and no own range pairs.
 */
#include "PHASTestObject.h"

#include "KeywordTable.h"
#include "LineFields.h"
#include "StringIds.h"
#include "TestLine.h"
#include "TestListing.h"

IMPLEMENT_TESTOBJECT(CPHASTestObject, "PHAS")

namespace phasstep {
// Six terminals; limits in degrees, modes 'V' and 'D'.
const DeviationSignalType kType = {.keyword = "PHAS",
                                   .title = CKeywordTable::Row("PHAS").title,
                                   .modes = &kAngleLimitModes,
                                   .kinds = "tttttt",
                                   .firstPair = CKeywordTable::Row("PHAS").firstPair,
                                   .ownPairs = 0};
} // namespace phasstep

CPHASTestObject::CPHASTestObject()
    : CDeviationSignalTestObject(phasstep::kType)
{}

void CPHASTestObject::GetTerminals(CStringArray &out) const
{
    out.assign(m_strTerminals.begin(), m_strTerminals.end());
}

void CPHASTestObject::GetSourceTerminals(CStringArray &out) const
{
    // Indices 0 and 1 are the first pair, listed as source high and low.
    out = {m_strTerminals[0], m_strTerminals[1]};
}

void CPHASTestObject::WriteOwn(CTestLine &line) const
{
    // The loop visits the array in index order, the same order in which ReadOwn fills it.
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
    // The six labels pair with the terminals by position: source, primary and secondary, each high
    // then low.
    listing.TerminalPairs({IDS_LABEL_SOURCE_HIGH,
                           IDS_LABEL_SOURCE_LOW,
                           IDS_LABEL_PRIMARY_HIGH,
                           IDS_LABEL_PRIMARY_LOW,
                           IDS_LABEL_SECONDARY_HIGH,
                           IDS_LABEL_SECONDARY_LOW},
                          CStringArray(m_strTerminals.begin(), m_strTerminals.end()));
}
