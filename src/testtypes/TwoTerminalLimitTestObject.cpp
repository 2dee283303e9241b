/*
 * Gives two-terminal limit steps their terminal list and listing line, high terminal first in
 * both.
 */
#include "TwoTerminalLimitTestObject.h"

#include "TestListing.h"

namespace {
constexpr int kHighTerminal = 61252;
constexpr int kLowTerminal = 61253;
} // namespace

void CTwoTerminalLimitTestObject::GetTerminals(CStringArray &out) const
{
    out = {m_strHighTerminal, m_strLowTerminal};
}

void CTwoTerminalLimitTestObject::ListTerminals(CTestListing &listing) const
{
    listing.Texts(kHighTerminal, m_strHighTerminal, kLowTerminal, m_strLowTerminal);
}
