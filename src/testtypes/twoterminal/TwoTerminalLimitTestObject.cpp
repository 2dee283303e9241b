/*
 * Gives two-terminal objects their terminal list, high first and low second, and one listing line
 * with both names labelled.
 */
#include "TwoTerminalLimitTestObject.h"

#include "StringIds.h"
#include "TestListing.h"

namespace {} // namespace

void CTwoTerminalLimitTestObject::GetTerminals(CStringArray &out) const
{
    out = {m_strHighTerminal, m_strLowTerminal};
}

void CTwoTerminalLimitTestObject::ListTerminals(CTestListing &listing) const
{
    listing.Texts(
        IDS_LABEL_HIGH_TERMINAL, m_strHighTerminal, IDS_LABEL_LOW_TERMINAL, m_strLowTerminal);
}
