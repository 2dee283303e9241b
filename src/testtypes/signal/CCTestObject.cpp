/*
 * Handles the C step, capacitance measured in farads. Its two-letter code holds the limit mode and
 * the user-offset mode, and its line runs signal, high list, low list, optional user offset, then
 * the limit fields the mode calls for. ReadLine and WriteLine share that order, and kLimits drives
 * the limit fields in both as well as in their range check and listing. Tester-range pairs run
 * voltage, frequency, limits, user offset from the keyword's firstPair, so the offset's pair comes
 * after the limits' pair even though its field comes before them in the line.
 */
#include "CCTestObject.h"

#include "KeywordTable.h"
#include "LineFields.h"
#include "RangeCheck.h"
#include "StringIds.h"
#include "TestLine.h"
#include "TestListing.h"

IMPLEMENT_TESTOBJECT(CCTestObject, "C")

namespace ccstep {
constexpr int kFirstPair
    = CKeywordTable::Row("C").firstPair; // voltage, frequency, limits, user offset
constexpr int kLimitPair = kFirstPair + 2;
constexpr int kUserOffsetPair = kFirstPair + 3;

// Limits in farads; the tolerance fields are read 8 characters wide, and a
// letter outside the modes acts as 'L'.
constexpr LimitRules kLimits
    = {.modes = "VPGL", .writeOther = 'L', .listOther = 'L', .checkOther = 'L', .tolerance = 'e'};
} // namespace ccstep

void CCTestObject::GetTerminals(CStringArray &out) const
{
    out = m_arHighTerminals;
    out.insert(out.end(), m_arLowTerminals.begin(), m_arLowTerminals.end());
}

void CCTestObject::WriteLine(std::string &line) const
{
    CTestLine l("C", std::string{m_cLimitMode, m_cUserOffsetMode});
    WriteSignal(l);
    l.Terminals(m_arHighTerminals).Terminals(m_arLowTerminals).Raw(WriteUserOffset(true));
    WriteLimits(ccstep::kLimits, l);
    line = l.End();
}

bool CCTestObject::ReadLine(const std::string &line)
{
    m_strKeyword = "C";
    std::string code;
    // A one-letter code is the line from before the user offset.
    if (!ReadVersionedCode(line, 1, code))
        return false;
    const bool withOffset = code.size() == 2;
    // The first code letter is stored as the limit mode and must pass IsLimitMode before any field
    // is scanned. A one-letter code means a line without an offset field, so no 'e' kind is added
    // for it.
    m_cLimitMode = code[0];
    if (!IsLimitMode(ccstep::kLimits))
        return false;

    CLineFields fields;
    if (!fields.Scan(line,
                     "C, %*[^,\t ], ",
                     std::string(kSignalKinds) + "ll" + (withOffset ? "e" : "")
                         + LimitKinds(ccstep::kLimits)))
        return false;
    if (!ReadSignal(fields))
        return false;
    const std::string high = fields.Text();
    const std::string low = fields.Text();
    ParseTerminalList(m_arHighTerminals, high);
    ParseTerminalList(m_arLowTerminals, low);
    ParseUserOffset(withOffset ? fields.Text() : std::string());
    ReadLimits(ccstep::kLimits, fields);
    return true;
}

bool CCTestObject::CheckLimits(const CTestContainer *c) const
{
    // All three checks must pass, and && stops at the first one that fails.
    return SignalInRange(c, ccstep::kFirstPair)
           && range::UserOffsetInPair(*this, c, ccstep::kUserOffsetPair)
           && LimitsInRange(ccstep::kLimits, c, ccstep::kLimitPair);
}

void CCTestObject::GetListing(int index, std::string &out) const
{
    out.clear();
    if (m_strKeyword.empty())
        return;
    CTestListing listing(out, *this, index, CKeywordTable::Row("C").title);
    ListSignal(listing);
    listing.Terminals(m_arHighTerminals, m_arLowTerminals)
        .UserOffset("F")
        .Raw(LimitListing(ccstep::kLimits,
                          *this,
                          LimitLabels::FromPack(IDS_LABEL_CAPACITANCE_LOWER_LIMIT,
                                                IDS_LABEL_CAPACITANCE_UPPER_LIMIT,
                                                IDS_LABEL_NOMINAL_CAPACITANCE),
                          "F"));
}
