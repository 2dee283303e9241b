/*
 * Reads, writes, range-checks and lists an "L2" step line. The line holds a code of a drive
 * letter, a second-level letter and an optional third user-offset letter, then the levels,
 * frequency, integration letter, four terminals, an optional user offset, the nominal and the
 * tolerances. ReadLine builds a scan format from that code and walks the scanned fields in line
 * order. WriteLine emits the same order through CTestLine. CheckLimits checks the values against
 * range pairs numbered from kFirstPair. ReadLine is also what sets m_strKeyword, and GetListing
 * returns nothing until that is non-empty.
 */
#include "L2TestObject.h"

#include "FieldScanner.h"
#include "RangeCheck.h"
#include "TestLine.h"
#include "TestListing.h"

IMPLEMENT_TESTOBJECT(CL2TestObject, "L2")

namespace {
// The five range pairs are consecutive, 117 to 121, in the order voltage level, current level,
// frequency, nominal and user offset.
constexpr int kFirstPair = 117;
constexpr int kVoltageLevelPair = kFirstPair;
constexpr int kCurrentLevelPair = kFirstPair + 1;
constexpr int kFrequencyPair = kFirstPair + 2;
constexpr int kNominalPair = kFirstPair + 3;
constexpr int kUserOffsetPair = kFirstPair + 4;

// Every separator of the line may carry blanks before its comma.
constexpr const char *kLevel = "%8[^ \t,] , ";
// Despite the name, this covers the frequency (up to 8 characters) and the single integration
// letter, then the four terminal names of up to 6 characters each.
constexpr const char *kTerminals = "%8[^ \t,] , %c , %6[^ \t,] , %6[^ \t,] , %6[^ \t,] , "
                                   "%6[^ \t,] , ";
// Nominal, minus and plus tolerance of up to 8 characters each, then a last field of up to 10
// non-blank characters.
constexpr const char *kLimits = "%8[^ \t,] , %8[^ \t,] , %8[^ \t,] , %10s";

bool isLevelLetter(char c)
{
    return c == 'V' || c == 'C';
}
} // namespace

void CL2TestObject::GetTerminals(CStringArray &out) const
{
    out.assign(m_strTerminals.begin(), m_strTerminals.end());
}

void CL2TestObject::WriteLine(std::string &line) const
{
    // The code is always written with three letters, so a line read with a two-letter code comes
    // back with the 'N' that ReadLine stored as its third letter.
    const char code[] = {m_cDrive, m_cSecondLevel, m_cUserOffsetMode};
    CTestLine l("L2", std::string_view(code, sizeof code));
    l.Eng(m_fLevel);
    if (HasSecondLevel())
        l.Eng(m_fSecondLevel);
    l.Eng(m_fFrequency).Letter(m_cIntegration);
    for (const std::string &name : m_strTerminals)
        l.Terminal(name);
    line = l.Raw(WriteUserOffset(true))
               .Eng(m_fNominal)
               .MinusPercent(m_fMinusTolerance)
               .Percent(m_fPlusTolerance)
               .End();
}

bool CL2TestObject::ReadLine(const std::string &line)
{
    m_strKeyword = "L2";
    const std::string code = ReadCode(line);
    // Example: "VC" drives a voltage with a current second level and no user offset; "VCN" adds
    // the offset letter and one more field.
    if (code.size() != 2 && code.size() != 3)
        return false;
    const bool withOffset = code.size() == 3;
    m_cUserOffsetMode = withOffset ? code[2] : 'N';
    m_cDrive = code[0];
    m_cSecondLevel = code[1];
    // The drive must be V or C. The second level may also be 'A', which CheckLimits does not
    // range-check and GetListing shows as a setting rather than a value.
    if (!isLevelLetter(m_cDrive) || !(isLevelLetter(m_cSecondLevel) || m_cSecondLevel == 'A'))
        return false;

    // The suppressed conversion skips the code field, which has already been taken by ReadCode.
    std::string format = std::string("L2 , %*[^,\t ] , ") + kLevel;
    if (HasSecondLevel())
        format += kLevel;
    format += kTerminals;
    if (withOffset)
        format += "%8[^ \t,] , ";
    format += kLimits;

    // First level, [second level,] frequency, integration, four terminals,
    // [user offset,] nominal, tolerances, stars.
    std::string f[13];
    // The 11 fixed fields are the level, frequency, integration, four terminals, nominal, two
    // tolerances and the last field. Example: code "VCN" with a second level expects 13 and fills
    // every entry of f.
    const int expected = 11 + (HasSecondLevel() ? 1 : 0) + (withOffset ? 1 : 0);
    if (ScanFields(line,
                   format,
                   {&f[0],
                    &f[1],
                    &f[2],
                    &f[3],
                    &f[4],
                    &f[5],
                    &f[6],
                    &f[7],
                    &f[8],
                    &f[9],
                    &f[10],
                    &f[11],
                    &f[12]})
        != expected)
        return false;

    // The optional fields advance the cursor only when present, so the remaining values shift down
    // one entry for each absent one.
    const std::string *next = f;
    m_fLevel = EngValue(*next++);
    if (HasSecondLevel())
        m_fSecondLevel = EngValue(*next++);
    m_fFrequency = EngValue(*next++);
    m_cIntegration = (*next++)[0];
    for (std::string &name : m_strTerminals)
        name = TerminalName(*next++);
    // An empty text is passed when the code has no third letter.
    ParseUserOffset(withOffset ? *next++ : std::string());
    m_fNominal = EngValue(*next++);
    m_fMinusTolerance = MinusPercentField(*next++);
    // The last scanned field is counted in `expected` but is not stored.
    m_fPlusTolerance = PercentField(*next);
    // All members are already overwritten when this returns false for a bad integration letter.
    return IsIntegrationLetter(m_cIntegration);
}

bool CL2TestObject::CheckLimits(const CTestContainer *c) const
{
    // The second level is checked against the voltage or current pair chosen by its letter; any
    // other letter passes.
    const bool secondInRange
        = m_cSecondLevel == 'V'   ? range::InPair(c, kVoltageLevelPair, m_fSecondLevel)
          : m_cSecondLevel == 'C' ? range::InPair(c, kCurrentLevelPair, m_fSecondLevel)
                                  : true;
    // The tolerances are not checked.
    return range::InPair(c, m_cDrive == 'V' ? kVoltageLevelPair : kCurrentLevelPair, m_fLevel)
           && secondInRange && range::InPair(c, kFrequencyPair, m_fFrequency)
           && range::UserOffsetInPair(*this, c, kUserOffsetPair)
           && range::InPair(c, kNominalPair, m_fNominal);
}

void CL2TestObject::GetListing(int index, std::string &out) const
{
    out.clear();
    // An object that was never read lists as an empty text.
    if (m_strKeyword.empty())
        return;
    CTestListing listing(*this, index, 61299);
    if (m_cDrive == 'V')
        listing.Value(61300, m_fLevel, "V");
    else
        listing.Value(61301, m_fLevel, "A");
    // Any second-level letter other than V or C gets a setting line instead of a value.
    if (m_cSecondLevel == 'V')
        listing.Value(61302, m_fSecondLevel, "V");
    else if (m_cSecondLevel == 'C')
        listing.Value(61303, m_fSecondLevel, "A");
    else
        listing.Setting(61304, 61305);
    listing.Value(61247, m_fFrequency, "Hz")
        .Integration(m_cIntegration)
        .TerminalPairs({61306, 61307, 61308, 61309},
                       CStringArray(m_strTerminals.begin(), m_strTerminals.end()))
        .UserOffset("")
        // The nominal without trailing zeros: 1.5, 10, 0.25.
        .Text(61268, PlainDecimal(m_fNominal))
        .Tolerances(61257, m_fMinusTolerance, 61258, m_fPlusTolerance);
    out = listing.Str();
}
