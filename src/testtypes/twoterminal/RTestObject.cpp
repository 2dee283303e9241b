/*
 * Writes, reads, range-checks and lists the R line. The line holds a code of limit mode and offset
 * mode, an integration letter, two terminals, an optional user offset and the limits. The limit
 * rules take the modes V, P, G and L. With a one-letter code the line has no user-offset field,
 * and the offset is parsed from empty text. The range check uses two pairs from the keyword
 * table's R row.
 */
#include "RTestObject.h"

#include "KeywordTable.h"
#include "LanguagePack.h"
#include "LineFields.h"
#include "RangeCheck.h"
#include "StringIds.h"
#include "TestLine.h"
#include "TestListing.h"

IMPLEMENT_TESTOBJECT(CRTestObject, "R")

namespace rstep {
// Limits use the row's first pair and the user offset the pair right after it.
constexpr int kLimitsPair = CKeywordTable::Row("R").firstPair;
constexpr int kOffsetPair = CKeywordTable::Row("R").firstPair + 1;
// A letter outside the modes writes, lists and checks no limits.
constexpr LimitRules kLimits = {.modes = "VPGL",
                                .writeOther = LimitRules::kNothing,
                                .listOther = LimitRules::kNothing,
                                .checkOther = LimitRules::kNothing};
} // namespace rstep

void CRTestObject::WriteLine(std::string &line) const
{
    // The code field is two letters: the limit mode followed by the user-offset mode.
    CTestLine out("R", std::string{m_cLimitMode, m_cUserOffsetMode});
    // Only a known speed is written; the field and its separator go together.
    if (IsIntegrationLetter(m_cIntegration))
        out.Letter(m_cIntegration);
    out.Terminal(m_strHighTerminal).Terminal(m_strLowTerminal).Raw(WriteUserOffset(true));
    WriteLimits(rstep::kLimits, out);
    line = out.End();
}

bool CRTestObject::ReadLine(const std::string &line)
{
    m_strKeyword = "R";
    std::string code;
    if (!ReadVersionedCode(line, 1, code))
        return false;
    // Only a two-letter code carries the user-offset field on the line.
    const bool newest = code.size() == 2;
    m_cLimitMode = code[0];
    // The letter just stored is checked against the rule modes, so an unknown mode fails before
    // any field is scanned.
    if (!IsLimitMode(rstep::kLimits))
        return false;

    // Integration, two terminals, [user offset,] limits.
    CLineFields f;
    // The scan format is one letter, two terminals, an offset text for a two-letter code only,
    // then the limit kinds of the current mode; the reads below follow the same order.
    if (!f.Scan(line,
                CLineFields::Head("R"),
                std::string("ctt") + (newest ? "e" : "") + LimitKinds(rstep::kLimits)))
        return false;
    m_cIntegration = f.Letter();
    m_strHighTerminal = f.Terminal();
    m_strLowTerminal = f.Terminal();
    // A one-letter code leaves the offset empty, and that empty text is what ParseUserOffset gets.
    const std::string offset = newest ? f.Text() : std::string();
    ReadLimits(rstep::kLimits, f);
    ParseUserOffset(offset);
    // Every field is stored even when the integration letter is unknown; only the return value
    // reports it.
    return IsIntegrationLetter(m_cIntegration);
}

bool CRTestObject::CheckLimits(const CTestContainer *c) const
{
    // The user offset is checked before the limits, and a failing offset skips the limit check.
    return range::UserOffsetInPair(*this, c, rstep::kOffsetPair)
           && LimitsInRange(rstep::kLimits, c, rstep::kLimitsPair);
}

void CRTestObject::GetListing(int index, std::string &out) const
{
    out.clear();
    if (m_strKeyword.empty())
        return;
    const std::string ohm = LoadString(IDS_UNIT_OHM);
    // The listing order is integration, terminals, user offset, then limits in ohms.
    CTestListing listing(out, *this, index, CKeywordTable::Row("R").title);
    listing.Integration(m_cIntegration);
    ListTerminals(listing);
    listing.UserOffset(ohm.c_str());
    listing.Raw(LimitListing(rstep::kLimits, *this, LimitLabels::FromPack(), ohm));
}
