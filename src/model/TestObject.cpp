/*
 * Implements the helpers shared by every test step: reading and writing the user offset and load
 * compensation, and formatting values for listings. Reading is order-dependent: ReadVersionedCode
 * stores the user-offset mode letter that ParseUserOffset then checks. Written fields end in ", "
 * so CTestLine::Raw can append them. Listing lines use LoadString labels, and values go through
 * FormatValueUnit.
 */
#include "TestObject.h"

#include "AppContext.h"
#include "EngNumber.h"
#include "KeywordTable.h"
#include "LanguagePack.h"
#include "RangeCheck.h"
#include "StringArrays.h"
#include "StringIds.h"
#include "TestLine.h"

int CTestObject::GetCompensationNeeds() const
{
    // The answer depends on both the step's type keyword and the tester type held by the
    // application.
    return CKeywordTable::CompensationNeeds(TypeKeyword(), TheApp().m_strTesterType);
}

const char *CTestObject::TypeKeyword() const
{
    const CRuntimeClass *record = GetRuntimeClass();
    // An empty keyword is returned when the class has no record or no keyword.
    return record && record->m_lpszKeyword ? record->m_lpszKeyword : "";
}

std::string CTestObject::FormatValueUnit(const std::string &text) const
{
    std::string out;
    // An empty text still yields one blank, so the unit that follows stays separated.
    if (text.empty()) {
        out = " ";
        return out;
    }
    out.reserve(text.size() + 1);
    const char last = text.back();
    // A text ending in a digit has no prefix letter; "10" becomes "10 ".
    if (last >= '0' && last <= '9') {
        out.append(text).append(1, ' ');
        return out;
    }
    // The blank goes before the final prefix letter, so "4.7k" becomes "4.7 k", and the caller's
    // unit then follows directly.
    out.append(text, 0, text.size() - 1).append(1, ' ').append(1, last);
    return out;
}

std::string CTestObject::WriteUserOffset(bool forced) const
{
    // The offset is written only when applied or when forced; otherwise the field is left out
    // entirely.
    if (m_cUserOffsetMode == 'A' || forced)
        return CEngNumber(m_fUserOffset).GetText() + ", ";
    return std::string();
}

void CTestObject::ParseUserOffset(const std::string &text)
{
    // Unless the mode read from the code is 'A', the text is ignored and the offset is zeroed. The
    // mode must therefore be read before this call.
    m_fUserOffset = m_cUserOffsetMode == 'A' ? CEngNumber(text).GetValue() : 0.0f;
}

bool CTestObject::IsUserOffsetInRange(float min, float max) const
{
    return range::InBounds(m_fUserOffset, min, max);
}

std::string CTestObject::FormatUserOffset(const std::string &unit) const
{
    std::string out;
    AppendUserOffset(out, unit);
    return out;
}

void CTestObject::AppendUserOffset(std::string &out, std::string_view unit) const
{
    AppendPieces(out,
                 {"\t",
                  LoadString(IDS_LISTING_USER_OFFSET),
                  ": ",
                  FormatValueUnit(CEngNumber(m_fUserOffset).GetText()),
                  unit,
                  "\n"});
}

std::string CTestObject::WriteLoadCompensation(bool forced) const
{
    // A zero compensation is left out of the line unless forced.
    if (m_fLoadCompensation != 0.0f || forced)
        return CEngNumber(m_fLoadCompensation).GetText() + ", ";
    return std::string();
}

void CTestObject::ParseLoadCompensation(const std::string &text)
{
    m_fLoadCompensation = CEngNumber(text).GetValue();
}

bool CTestObject::IsLoadCompensationInRange(float min, float max) const
{
    return range::InBounds(m_fLoadCompensation, min, max);
}

std::string CTestObject::FormatLoadCompensation(const std::string &unit) const
{
    std::string out;
    // Zero means no compensation, so the pack's "none" text is listed instead of a value.
    if (m_fLoadCompensation == 0.0f) {
        AppendPieces(out,
                     {"\t",
                      LoadString(IDS_LISTING_LOAD_COMPENSATION),
                      ": ",
                      LoadString(IDS_SOURCE_NONE),
                      "\n"});
        return out;
    }
    AppendPieces(out,
                 {"\t",
                  LoadString(IDS_LISTING_LOAD_COMPENSATION),
                  ": ",
                  FormatValueUnit(CEngNumber(m_fLoadCompensation).GetText()),
                  unit,
                  "\n"});
    return out;
}

std::string CTestObject::SwitchStateCell(bool on)
{
    const std::string &state = LoadString(on ? IDS_SETTING_ON : IDS_SETTING_OFF);
    // The state is right-aligned in three characters: "On" becomes " On   ". A state longer than
    // three characters is kept whole, and the cell widens.
    std::string cell(state.size() < 3 ? 3 - state.size() : 0, ' ');
    return cell + state + "   ";
}

bool CTestObject::ReadVersionedCode(const std::string &line, size_t letters, std::string &code)
{
    code = ReadCode(line);
    // When letters is 3, "ABC" and "ABCA" are accepted and "AB" is refused. On refusal `code`
    // keeps what was read and the mode is left unchanged.
    if (code.size() != letters && code.size() != letters + 1)
        return false;
    // The extra letter is stored as read, even if it is neither 'A' nor 'N'.
    m_cUserOffsetMode = code.size() > letters ? code[letters] : 'N';
    return true;
}

void CTestObject::ParseTerminalList(CStringArray &out, const std::string &text)
{
    // A first list is read from right after its comma and keeps the blank
    // that follows it, so an empty list written as "*" comes back as " *".
    const size_t first = text.find_first_not_of(' ');
    const size_t last = text.find_last_not_of(' ');
    // Both the bare "*" and a "*" with blanks around it count as the empty list.
    if (text == "*" || (first != std::string::npos && first == last && text[first] == '*')) {
        out.clear();
        return;
    }
    size_t pos = 0;
    // Splitting on single blanks: empty pieces from doubled or trailing blanks are skipped, so "A
    // B " adds "A" and "B". Names are appended to what `out` already holds.
    while (pos < text.size()) {
        const size_t blank = text.find(' ', pos);
        const size_t end = blank == std::string::npos ? text.size() : blank;
        if (end > pos)
            out.push_back(text.substr(pos, end - pos));
        pos = end + 1;
    }
}
