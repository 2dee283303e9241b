/*
 * Reads, writes, range-checks and lists a C2 step. Its line carries the signal, four terminal
 * lists (high X, low X, high Y, low Y), an optional user offset, a nominal value and two
 * tolerances. ReadLine and WriteLine keep that field order, while GetTerminals returns the lists
 * as high X, high Y, low X, low Y. The tester-range pairs are counted from the keyword's
 * firstPair: voltage, frequency, nominal, user offset.
 */
#include "C2TestObject.h"

#include "KeywordTable.h"
#include "LanguagePack.h"
#include "LineFields.h"
#include "RangeCheck.h"
#include "StringIds.h"
#include "TestLine.h"
#include "TestListing.h"

IMPLEMENT_TESTOBJECT(CC2TestObject, "C2")

namespace c2step {
// With firstPair 10, for example, the nominal is checked against pair 12 and the user offset
// against pair 13.
constexpr int kFirstPair
    = CKeywordTable::Row("C2").firstPair; // voltage, frequency, nominal, user offset
constexpr int kNominalPair = kFirstPair + 2;
constexpr int kUserOffsetPair = kFirstPair + 3;

void append(CStringArray &out, const CStringArray &names)
{
    out.insert(out.end(), names.begin(), names.end());
}
} // namespace c2step

void CC2TestObject::GetTerminals(CStringArray &out) const
{
    out.clear();
    c2step::append(out, m_arHighTerminalsX);
    c2step::append(out, m_arHighTerminalsY);
    c2step::append(out, m_arLowTerminalsX);
    c2step::append(out, m_arLowTerminalsY);
}

void CC2TestObject::WriteLine(std::string &line) const
{
    // The code is always the letter X followed by the user-offset mode, so a line written here is
    // read back as the two-letter form with an offset field.
    CTestLine l("C2", std::string{'X', m_cUserOffsetMode});
    WriteSignal(l);
    line = l.Terminals(m_arHighTerminalsX)
               .Terminals(m_arLowTerminalsX)
               .Terminals(m_arHighTerminalsY)
               .Terminals(m_arLowTerminalsY)
               .Raw(WriteUserOffset(true))
               .Eng(m_fNominal)
               .MinusPercent(m_fMinusTolerance)
               .Percent(m_fPlusTolerance)
               .End();
}

bool CC2TestObject::ReadLine(const std::string &line)
{
    m_strKeyword = "C2";
    std::string code;
    if (!ReadVersionedCode(line, 1, code))
        return false;
    // The line from before the user offset has the code X alone.
    const bool withOffset = code.size() == 2;

    CLineFields fields;
    // The older line has the literal code X and one engineering field fewer (three instead of
    // four), so both the format and the kinds string depend on withOffset. The terminal lists are
    // taken as text and split only afterwards.
    if (!fields.Scan(line,
                     withOffset ? "C2, %*[^,\t ], " : "C2, X, ",
                     std::string(kSignalKinds) + "llll" + (withOffset ? "eeee" : "eee")))
        return false;
    if (!ReadSignal(fields))
        return false;
    const std::string highX = fields.Text();
    const std::string lowX = fields.Text();
    const std::string highY = fields.Text();
    const std::string lowY = fields.Text();
    ParseTerminalList(m_arHighTerminalsX, highX);
    ParseTerminalList(m_arLowTerminalsX, lowX);
    ParseTerminalList(m_arHighTerminalsY, highY);
    ParseTerminalList(m_arLowTerminalsY, lowY);
    ParseUserOffset(withOffset ? fields.Text() : std::string());
    m_fNominal = fields.Eng();
    m_fMinusTolerance = fields.MinusPercent();
    m_fPlusTolerance = fields.Percent();
    return true;
}

bool CC2TestObject::CheckLimits(const CTestContainer *c) const
{
    // The tolerances are not checked.
    return SignalInRange(c, c2step::kFirstPair)
           && range::UserOffsetInPair(*this, c, c2step::kUserOffsetPair)
           && range::InPair(c, c2step::kNominalPair, m_fNominal);
}

void CC2TestObject::GetListing(int index, std::string &out) const
{
    out.clear();
    // An empty keyword gives an empty listing; ReadLine sets the keyword before anything else.
    if (m_strKeyword.empty())
        return;
    CTestListing listing(out, *this, index, CKeywordTable::Row("C2").title);
    ListSignal(listing);
    listing
        .Raw("\t" + LoadString(IDS_LABEL_TERMINALS) + ":\n\t  " + LoadString(IDS_LABEL_HIGH_X)
             + ":\t" + LoadString(IDS_LABEL_LOW_X) + ":\n"
             + TerminalRows(m_arHighTerminalsX, m_arLowTerminalsX))
        .Raw("\t  " + LoadString(IDS_LABEL_HIGH_Y) + ":\t" + LoadString(IDS_LABEL_LOW_Y) + ":\n"
             + TerminalRows(m_arHighTerminalsY, m_arLowTerminalsY))
        .UserOffset("")
        .Text(IDS_LABEL_RATIO, PlainDecimal(m_fNominal))
        .Tolerances(IDS_LABEL_MINUS_TOLERANCE,
                    m_fMinusTolerance,
                    IDS_LABEL_PLUS_TOLERANCE,
                    m_fPlusTolerance);
}
