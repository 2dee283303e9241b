/*
 * Implements the shared behaviour of the withstand steps by walking the WithstandType row of the
 * object's type. WriteLine and ReadLine walk its line fields in order, CheckLimits walks its range
 * items, and GetListing walks its listing lines. The row holds pointers to members, so this base
 * reads and writes values that only the derived classes declare. Limit values go through a
 * CLimitBlock that Limits copies out and SetLimits stores back, all under kLimitRules. ReadLine
 * must work out the field kinds before it scans, because the user-offset field and the limit
 * fields depend on the code's length and on its limit-mode letter.
 */
#include "WithstandTestObject.h"

#include "LanguagePack.h"
#include "LineFields.h"
#include "RangeCheck.h"
#include "TestContainer.h"
#include "TestLine.h"
#include "TestListing.h"

#include <cstring>

namespace withstandstep {
// The breakdown types' limits in volts: a letter outside the modes writes
// the upper limit, lists as 'P' and passes the range check; the tolerances
// are not checked.
constexpr LimitRules kLimitRules = {.modes = "VPL",
                                    .writeOther = 'L',
                                    .listOther = 'P',
                                    .checkOther = LimitRules::kNothing,
                                    .checkTolerances = false};

// A nonzero id takes the language-pack string and ignores `text`; with id 0 the literal is used,
// which is "" by default.
std::string unitText(const CWithstandTestObject::Unit &unit)
{
    return unit.id ? LoadString(unit.id) : std::string(unit.text);
}

// strchr would find the terminating NUL for '\0', so that letter is excluded first; an empty
// `letters` rejects every letter.
bool accepts(const char *letters, char c)
{
    return c != '\0' && std::strchr(letters, c) != nullptr;
}
} // namespace withstandstep

// Assignment replaces whatever `out` held before the high terminals are copied in.
void CWithstandTestObject::GetTerminals(CStringArray &out) const
{
    out = m_arHighTerminals;
    out.insert(out.end(), m_arLowTerminals.begin(), m_arLowTerminals.end());
}

CLimitBlock CWithstandTestObject::Limits() const
{
    // Each pointer is dereferenced without a check, so a type whose line, checks or listing has a
    // Limits entry must set all six LimitMembers pointers.
    const LimitMembers &l = Type().limits;
    CLimitBlock block;
    block.m_cLimitMode = this->*l.mode;
    block.m_fLowerLimit = this->*l.lower;
    block.m_fUpperLimit = this->*l.upper;
    block.m_fNominal = this->*l.nominal;
    block.m_fMinusTolerance = this->*l.minus;
    block.m_fPlusTolerance = this->*l.plus;
    return block;
}

void CWithstandTestObject::SetLimits(const CLimitBlock &block)
{
    // The mode letter is not written back here; ReadLine stores it straight from the code before
    // the limit fields are read.
    const LimitMembers &l = Type().limits;
    this->*l.lower = block.m_fLowerLimit;
    this->*l.upper = block.m_fUpperLimit;
    this->*l.nominal = block.m_fNominal;
    this->*l.minus = block.m_fMinusTolerance;
    this->*l.plus = block.m_fPlusTolerance;
}

char CWithstandTestObject::CodeLetter() const
{
    const LimitMembers &limits = Type().limits;
    // Types without a limit mode write 'X' as the first code letter, and ReadLine never stores it.
    return limits.mode ? this->*limits.mode : 'X';
}

void CWithstandTestObject::WriteLine(std::string &line) const
{
    const WithstandType &type = Type();
    // The code is two letters: the limit-mode letter (or 'X'), then m_cUserOffsetMode.
    CTestLine out(TypeKeyword(), std::string{CodeLetter(), m_cUserOffsetMode});
    for (const LineField &field : type.line) {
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
        case LineField::Limits:
            Limits().WriteLimits(withstandstep::kLimitRules, out);
            break;
        }
    }
    line = out.End();
}

bool CWithstandTestObject::ReadLine(const std::string &line)
{
    const WithstandType &type = Type();
    m_strKeyword = TypeKeyword();

    std::string code;
    // A one-letter code is the older form, which has no user-offset field; it is refused unless
    // the type sets readsOlderVersion.
    if (!ReadVersionedCode(line, 1, code) || (code.size() == 1 && !type.readsOlderVersion))
        return false;
    const bool current = code.size() == 2;
    const LimitMembers &limits = type.limits;
    // The mode must be stored before IsLimitMode and LimitKinds run, because both read it through
    // Limits().
    if (limits.mode) {
        this->*limits.mode = code[0];
        if (!Limits().IsLimitMode(withstandstep::kLimitRules))
            return false;
    }

    // The field kinds of this version and limit mode, from the line's fields.
    std::string kinds;
    for (const LineField &field : type.line) {
        switch (field.kind) {
        case LineField::Value:
            kinds += 'e';
            break;
        case LineField::Character:
            kinds += 'c';
            break;
        case LineField::HighList:
        case LineField::LowList:
            // 'L' marks a list read from right after its comma, keeping a leading blank; 'l' marks
            // one read without it.
            kinds += field.keepsLeadingBlank ? 'L' : 'l';
            break;
        case LineField::UserOffset:
            // An older one-letter line has no user-offset field, so it adds no kind and the reader
            // consumes nothing for it.
            if (current)
                kinds += 'e';
            break;
        case LineField::Limits:
            kinds += Limits().LimitKinds(withstandstep::kLimitRules);
            break;
        }
    }
    CLineFields f;
    // A line whose head or fields do not fit `kinds` is refused before any member is changed.
    if (!f.Scan(line, CLineFields::Head(TypeKeyword()), kinds))
        return false;

    // A letter outside `accepted` does not stop the read: every field is still stored, and only
    // the result turns false.
    bool lettersAccepted = true;
    for (const LineField &field : type.line) {
        switch (field.kind) {
        case LineField::Value:
            this->*field.value = f.Eng();
            break;
        case LineField::Character: {
            const char c = f.Letter();
            this->*field.letter = c;
            lettersAccepted = lettersAccepted && withstandstep::accepts(field.accepted, c);
            break;
        }
        case LineField::HighList:
            ParseTerminalList(m_arHighTerminals, f.Text());
            break;
        case LineField::LowList:
            ParseTerminalList(m_arLowTerminals, f.Text());
            break;
        case LineField::UserOffset:
            // An older line passes an empty text, so the user offset is still reset from no field.
            ParseUserOffset(current ? f.Text() : std::string());
            break;
        case LineField::Limits: {
            // The read starts from the current block, so its mode letter, already set from the
            // code, is carried through SetLimits.
            CLimitBlock block = Limits();
            block.ReadLimits(withstandstep::kLimitRules, f);
            SetLimits(block);
            break;
        }
        }
    }
    return lettersAccepted;
}

bool CWithstandTestObject::CheckLimits(const CTestContainer *c) const
{
    const WithstandType &type = Type();
    // Items are checked in row order and the first failing one ends the check; a type with no
    // items passes.
    for (const RangeItem &item : type.checks) {
        switch (item.kind) {
        case RangeItem::Value:
            if (!range::InPair(c, item.pair, this->*item.value))
                return false;
            break;
        case RangeItem::UserOffset:
            if (!range::UserOffsetInPair(*this, c, item.pair))
                return false;
            break;
        case RangeItem::Limits:
            if (!Limits().LimitsInRange(withstandstep::kLimitRules, c, item.pair))
                return false;
            break;
        }
    }
    return true;
}

void CWithstandTestObject::GetListing(int index, std::string &out) const
{
    out.clear();
    // Without a keyword the listing stays empty; ReadLine sets it.
    if (m_strKeyword.empty())
        return;
    const WithstandType &type = Type();
    CTestListing listing(out, *this, index, type.title);
    for (const ListingLine &entry : type.listing) {
        switch (entry.kind) {
        case ListingLine::Value: {
            const std::string unit = withstandstep::unitText(entry.unit);
            // A literal label is written as given, in place of the pack label `entry.label`, on a
            // tab-indented line of its own.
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
            listing.UserOffset(withstandstep::unitText(type.userOffsetUnit).c_str());
            break;
        case ListingLine::Terminals:
            listing.Terminals(m_arHighTerminals, m_arLowTerminals);
            break;
        case ListingLine::Limits:
            // The limit values are listed in volts.
            listing.Raw(Limits().LimitListing(
                withstandstep::kLimitRules, *this, LimitLabels::FromPack(), "V"));
            break;
        }
    }
}
