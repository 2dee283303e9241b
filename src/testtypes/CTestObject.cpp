/*
 * Reads, writes, range-checks and lists the capacitance line "C". The code is the limit-mode
 * letter, optionally followed by the user-offset mode. A one-letter code is read with no offset
 * field and offset mode 'N'. The signal fields go through the base's WriteSignal, ReadSignal,
 * SignalInRange and ListSignal. The terminal lists, the offset and the mode's limits follow. Every
 * method switches on the same limit modes, with default standing for 'L'.
 */
#include "CTestObject.h"

#include "LineFields.h"
#include "RangeCheck.h"
#include "TestLine.h"
#include "TestListing.h"

IMPLEMENT_TESTOBJECT(CCTestObject, "C")

namespace {
// SignalInRange is given this first pair. Every limit value of any mode is checked against the one
// pair at +2, and the user offset against +3.
constexpr int kFirstPair = 44; // voltage, frequency, limits, user offset
constexpr int kLimitPair = kFirstPair + 2;
constexpr int kUserOffsetPair = kFirstPair + 3;

// Field kinds of the limits of each mode; nullptr for a letter the reader refuses.
const char *limitKinds(char mode)
{
    switch (mode) {
    case 'V':
        return "ee";
    case 'P':
        return "eee";
    case 'G':
    case 'L':
        return "e";
    default:
        return nullptr;
    }
}
} // namespace

void CCTestObject::GetTerminals(CStringArray &out) const
{
    out = m_arHighTerminals;
    out.insert(out.end(), m_arLowTerminals.begin(), m_arLowTerminals.end());
}

void CCTestObject::WriteLine(std::string &line) const
{
    // The code always has two letters, so a line read with a one-letter code is written back
    // ending in 'N'.
    CTestLine l("C", std::string{m_cLimitMode, m_cUserOffsetMode});
    WriteSignal(l);
    l.Terminals(m_arHighTerminals).Terminals(m_arLowTerminals).Raw(WriteUserOffset(true));
    switch (m_cLimitMode) {
    case 'V':
        l.Eng(m_fLowerLimit).Eng(m_fUpperLimit);
        break;
    case 'P':
        // In mode 'P' the minus tolerance, held positive, is written through MinusPercent.
        l.Eng(m_fNominal).MinusPercent(m_fMinusTolerance).Percent(m_fPlusTolerance);
        break;
    case 'G':
        l.Eng(m_fLowerLimit);
        break;
    default:
        l.Eng(m_fUpperLimit);
        break;
    }
    line = l.End();
}

bool CCTestObject::ReadLine(const std::string &line)
{
    m_strKeyword = "C";
    const std::string code = ReadCode(line);
    // A one-letter code is the line from before the user offset.
    if (code.size() != 1 && code.size() != 2)
        return false;
    const bool withOffset = code.size() == 2;
    // An unknown mode letter is refused before any field is scanned.
    const char *limits = limitKinds(code[0]);
    if (!limits)
        return false;

    CLineFields fields;
    // The kinds are the signal's, "ll" for the two terminal lists, "e" for the offset when
    // present, then the limits. For example, code "PN" adds "ll" + "e" + "eee".
    if (!fields.Scan(line,
                     "C, %*[^,\t ], ",
                     std::string(kSignalKinds) + "ll" + (withOffset ? "e" : "") + limits))
        return false;
    if (!ReadSignal(fields))
        return false;
    // Mode and offset are stored only after the scan and signal read succeed. The keyword was set
    // above regardless.
    m_cLimitMode = code[0];
    m_cUserOffsetMode = withOffset ? code[1] : 'N';
    const std::string high = fields.Text();
    const std::string low = fields.Text();
    ParseTerminalList(m_arHighTerminals, high);
    ParseTerminalList(m_arLowTerminals, low);
    // CLineFields hands fields out in scan order, so these reads must follow the kind string.
    ParseUserOffset(withOffset ? fields.Text() : std::string());
    switch (m_cLimitMode) {
    case 'V':
        m_fLowerLimit = fields.Eng();
        m_fUpperLimit = fields.Eng();
        break;
    case 'P':
        m_fNominal = fields.Eng();
        m_fMinusTolerance = fields.MinusPercent();
        m_fPlusTolerance = fields.Percent();
        break;
    case 'G':
        m_fLowerLimit = fields.Eng();
        break;
    default:
        m_fUpperLimit = fields.Eng();
        break;
    }
    return true;
}

bool CCTestObject::CheckLimits(const CTestContainer *c) const
{
    if (!SignalInRange(c, kFirstPair) || !range::UserOffsetInPair(*this, c, kUserOffsetPair))
        return false;
    switch (m_cLimitMode) {
    case 'V':
        return range::InPair(c, kLimitPair, m_fLowerLimit)
               && range::InPair(c, kLimitPair, m_fUpperLimit);
    case 'P':
        // Tolerances are percentages, checked by ToleranceInRange rather than against a pair.
        return range::InPair(c, kLimitPair, m_fNominal)
               && range::ToleranceInRange(m_fMinusTolerance)
               && range::ToleranceInRange(m_fPlusTolerance);
    case 'G':
        return range::InPair(c, kLimitPair, m_fLowerLimit);
    default:
        return range::InPair(c, kLimitPair, m_fUpperLimit);
    }
}

void CCTestObject::GetListing(int index, std::string &out) const
{
    out.clear();
    if (m_strKeyword.empty())
        return;
    CTestListing listing(*this, index, 61269);
    ListSignal(listing);
    listing.Terminals(m_arHighTerminals, m_arLowTerminals).UserOffset("F");
    switch (m_cLimitMode) {
    case 'V':
        listing.Values(61270, m_fLowerLimit, "F", 61271, m_fUpperLimit, "F");
        break;
    case 'P':
        listing.Value(61272, m_fNominal, "F")
            .Tolerances(61257, m_fMinusTolerance, 61258, m_fPlusTolerance);
        break;
    case 'G':
        listing.Value(61270, m_fLowerLimit, "F");
        break;
    default:
        listing.Value(61271, m_fUpperLimit, "F");
        break;
    }
    out = listing.Str();
}
