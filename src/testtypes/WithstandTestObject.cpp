/*
 * Writes, reads, range-checks and lists a withstand step from the table that GetLayout returns, so
 * each method walks the same field order and reaches members through the pointers-to-members that
 * table holds. WriteLine emits the fields in layout order. ReadLine first builds a field-kind
 * string from that order, scans it, and then assigns the members in the same order. CheckLimits
 * and GetListing walk the layout's check items and listing items. The limit-mode letter decides
 * which limit members are written, read, checked and listed, so ReadLine stores it before any
 * field is scanned.
 */
#include "WithstandTestObject.h"

#include "LanguagePack.h"
#include "LineFields.h"
#include "RangeCheck.h"
#include "TestContainer.h"
#include "TestLine.h"
#include "TestListing.h"

#include <cstring>

namespace {
// Listing strings of the limits.
constexpr int kLowerLimit = 61254;
constexpr int kUpperLimit = 61255;
constexpr int kNominal = 61256;
constexpr int kMinusTolerance = 61257;
constexpr int kPlusTolerance = 61258;

// A unit with a nonzero string id is loaded by that id. Id zero falls back to the unit's literal
// text.
std::string unitText(const CWithstandTestObject::Unit &unit)
{
    return unit.id ? LoadString(unit.id) : std::string(unit.text);
}

// strchr would also match the terminating null of `letters`, so the null character is rejected
// first. Any other character is accepted only when it is one of the letters.
bool accepts(const char *letters, char c)
{
    return c != '\0' && std::strchr(letters, c) != nullptr;
}

// The pair's bounds, widened where the type asks for it so that a value the
// dialogs rounded onto a bound still passes.
using Factor = CWithstandTestObject::RangeItem::Factor;
bool inPair(const CTestContainer *c, int pair, float value, Factor factor = Factor::None)
{
    // A null container fails every check made through this helper.
    if (!c)
        return false;
    const TesterRange &r = c->m_Limits.GetPair(pair);
    double min = r.min;
    double max = r.max;
    // Widening multiplies the bound, so a positive bound moves outward: a maximum of 1000 becomes
    // 1000.001, and a minimum of 10 becomes 9.99999.
    if (factor == Factor::OnMinimum || factor == Factor::OnBoth)
        min *= 0.999999;
    if (factor == Factor::OnMaximum || factor == Factor::OnBoth)
        max *= 1.000001;
    const double v = value;
    // Inclusive at both ends, so a value equal to either bound passes.
    return !(min > v || v > max);
}
} // namespace

// High terminals come first, then low ones, in one list. The previous contents of out are
// replaced.
void CWithstandTestObject::GetTerminals(CStringArray &out) const
{
    out = m_arHighTerminals;
    out.insert(out.end(), m_arLowTerminals.begin(), m_arLowTerminals.end());
}

// Returns the limit-mode letter from the member the layout names, or 'X' when the layout has no
// such member.
char CWithstandTestObject::CodeLetter() const
{
    const LimitMembers &limits = GetLayout().limits;
    return limits.mode ? this->*limits.mode : 'X';
}

void CWithstandTestObject::WriteLine(std::string &line) const
{
    const Layout &layout = GetLayout();
    // The code is the limit letter followed by the user-offset mode letter. This is the two-letter
    // form that ReadLine treats as current.
    CTestLine out(TypeKeyword(), std::string{CodeLetter(), m_cUserOffsetMode});
    for (const LineField &field : layout.line) {
        switch (field.kind) {
        case LineField::Value:
            out.Eng(this->*field.value);
            break;
        case LineField::Character:
            out.Letter(this->*field.letter);
            break;
        case LineField::HighList:
            out.Terminals(m_arHighTerminals);
            break;
        case LineField::LowList:
            out.Terminals(m_arLowTerminals);
            break;
        case LineField::UserOffset:
            out.Raw(WriteUserOffset(true));
            break;
        case LineField::Limits: {
            const LimitMembers &l = layout.limits;
            const char mode = this->*l.mode;
            // Mode 'V' writes lower and upper, 'P' writes nominal with minus and plus percent, and
            // any other letter writes the upper limit only. ReadLine expects the same field
            // counts.
            if (mode == 'V')
                out.Eng(this->*l.lower).Eng(this->*l.upper);
            else if (mode == 'P')
                out.Eng(this->*l.nominal).MinusPercent(this->*l.minus).Percent(this->*l.plus);
            else
                out.Eng(this->*l.upper);
            break;
        }
        }
    }
    line = out.End();
}

bool CWithstandTestObject::ReadLine(const std::string &line)
{
    const Layout &layout = GetLayout();
    // The keyword is set before any check, so it stays set even when the line is then rejected.
    m_strKeyword = TypeKeyword();

    const std::string code = ReadCode(line);
    // Two letters are the current form. A single letter is allowed only when the layout reads the
    // older version, which has no user offset. For example, "VN" is current, "V" is the older
    // form, and an empty code or "VNX" is rejected; this also guarantees that code[0] exists
    // below.
    const bool current = code.size() == 2;
    if (!current && !(code.size() == 1 && layout.readsOlderVersion))
        return false;
    const LimitMembers &limits = layout.limits;
    // Without a limit-mode member, the first letter is neither checked nor stored.
    if (limits.mode) {
        if (!accepts(layout.limitModes, code[0]))
            return false;
        this->*limits.mode = code[0];
    }
    // The older form carries no user-offset mode, so it defaults to 'N'.
    m_cUserOffsetMode = current ? code[1] : 'N';

    // The field kinds of this version and limit mode, from the line's fields.
    std::string kinds;
    // Builds one kind letter per field, in layout order, for the scan. A user offset adds a field
    // only in the current form, and limits add one to three fields by mode. For example, a layout
    // of Value, Limits, UserOffset in mode 'P', current form, gives "eeppe".
    for (const LineField &field : layout.line) {
        switch (field.kind) {
        case LineField::Value:
            kinds += 'e';
            break;
        case LineField::Character:
            kinds += 'c';
            break;
        case LineField::HighList:
        case LineField::LowList:
            kinds += field.keepsLeadingBlank ? 'L' : 'l';
            break;
        case LineField::UserOffset:
            if (current)
                kinds += 'e';
            break;
        case LineField::Limits: {
            // Relies on the mode letter stored above.
            const char mode = this->*limits.mode;
            kinds += mode == 'V' ? "ee" : mode == 'P' ? "epp" : "e";
            break;
        }
        }
    }
    CLineFields f;
    // The scan fails when the line does not hold these fields after the keyword head. No field
    // member has been assigned at that point, but the mode letters already have been.
    if (!f.Scan(line, CLineFields::Head(TypeKeyword()), kinds))
        return false;

    // A letter outside its field's accepted set does not stop the read. Every field is still
    // assigned, and the failure is reported only in the return value.
    bool lettersAccepted = true;
    for (const LineField &field : layout.line) {
        switch (field.kind) {
        case LineField::Value:
            // Fields are consumed from f in the order the kinds string was built, so this loop and
            // the one above must stay in step.
            this->*field.value = f.Eng();
            break;
        case LineField::Character: {
            const char c = f.Letter();
            this->*field.letter = c;
            lettersAccepted = lettersAccepted && accepts(field.accepted, c);
            break;
        }
        case LineField::HighList:
            ParseTerminalList(m_arHighTerminals, f.Text());
            break;
        case LineField::LowList:
            ParseTerminalList(m_arLowTerminals, f.Text());
            break;
        case LineField::UserOffset:
            // In the older form, ParseUserOffset gets an empty text and no field is consumed.
            ParseUserOffset(current ? f.Text() : std::string());
            break;
        case LineField::Limits: {
            const char mode = this->*limits.mode;
            if (mode == 'V') {
                this->*limits.lower = f.Eng();
                this->*limits.upper = f.Eng();
            } else if (mode == 'P') {
                this->*limits.nominal = f.Eng();
                this->*limits.minus = f.MinusPercent();
                this->*limits.plus = f.Percent();
            } else {
                this->*limits.upper = f.Eng();
            }
            break;
        }
        }
    }
    return lettersAccepted;
}

bool CWithstandTestObject::CheckLimits(const CTestContainer *c) const
{
    const Layout &layout = GetLayout();
    // Stops at the first failing check item.
    for (const RangeItem &item : layout.checks) {
        switch (item.kind) {
        case RangeItem::Value:
            // item.factor widens the pair's bounds where the layout asks for it.
            if (!inPair(c, item.pair, this->*item.value, item.factor))
                return false;
            break;
        case RangeItem::UserOffset:
            if (!range::UserOffsetInPair(*this, c, item.pair))
                return false;
            break;
        case RangeItem::Limits: {
            // Only the limits the mode uses; the tolerances are not checked.
            const LimitMembers &l = layout.limits;
            const char mode = this->*l.mode;
            bool ok = true;
            if (mode == 'V')
                ok = inPair(c, item.pair, this->*l.lower) && inPair(c, item.pair, this->*l.upper);
            else if (mode == 'P')
                ok = inPair(c, item.pair, this->*l.nominal);
            else if (mode == 'L')
                ok = inPair(c, item.pair, this->*l.upper);
            if (!ok)
                return false;
            break;
        }
        }
    }
    return true;
}

void CWithstandTestObject::GetListing(int index, std::string &out) const
{
    out.clear();
    // ReadLine always sets the keyword, so an empty keyword yields an empty listing.
    if (m_strKeyword.empty())
        return;
    const Layout &layout = GetLayout();
    CTestListing listing(*this, index, layout.title);
    for (const ListingLine &entry : layout.listing) {
        switch (entry.kind) {
        case ListingLine::Value: {
            const std::string unit = unitText(entry.unit);
            // A literal label is written as given, tab-indented with a colon, instead of being
            // loaded by string id.
            if (entry.literalLabel)
                listing.Raw(std::string("\t") + entry.literalLabel + ": "
                            + listing.ValueText(this->*entry.value) + unit + "\n");
            else
                listing.Value(entry.label, this->*entry.value, unit.c_str());
            break;
        }
        case ListingLine::Integration:
            listing.Integration(this->*entry.letter);
            break;
        case ListingLine::UserOffset:
            listing.Raw(FormatUserOffset(unitText(layout.userOffsetUnit)));
            break;
        case ListingLine::Terminals:
            listing.Terminals(m_arHighTerminals, m_arLowTerminals);
            break;
        case ListingLine::Limits: {
            const LimitMembers &l = layout.limits;
            const std::string unit = unitText(layout.limitUnit);
            const char mode = this->*l.mode;
            // Here 'V' lists both limits and 'L' only the upper one. Every other letter, 'P'
            // included, lists the nominal with both tolerances.
            if (mode == 'V') {
                listing.Values(kLowerLimit,
                               this->*l.lower,
                               unit.c_str(),
                               kUpperLimit,
                               this->*l.upper,
                               unit.c_str());
            } else if (mode == 'L') {
                listing.Value(kUpperLimit, this->*l.upper, unit.c_str());
            } else {
                listing.Value(kNominal, this->*l.nominal, unit.c_str())
                    .Tolerances(kMinusTolerance, this->*l.minus, kPlusTolerance, this->*l.plus);
            }
            break;
        }
        }
    }
    // The text is copied to out only after every entry has been added.
    out = listing.Str();
}
