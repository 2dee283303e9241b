/*
 * Reads, writes, range-checks and lists the drive-level steps, taking every per-type difference
 * from the DriveLevelType that m_type points at. ReadLine splits the code with TakeCode and gets
 * the limit field kinds from LimitKinds. It then scans the line and hands the limit fields to
 * TakeLimits, and Compose writes the same field order back. The limit-mode letter picks the limit
 * fields in each of these switches and in the check and listing switches, so all of them must
 * agree on 'V', 'P', 'G' and 'L'.
 */
#include "DriveLevelTestObject.h"

#include "EngNumber.h"
#include "LanguagePack.h"
#include "LineFields.h"
#include "RangeCheck.h"
#include "TestLine.h"
#include "TestListing.h"

namespace {
// Listing labels shared by the family.
constexpr int kVoltageLevel = 61245;
constexpr int kCurrentLevel = 61246;
constexpr int kFrequency = 61247;
constexpr int kHighTerminal = 61252;
constexpr int kLowTerminal = 61253;
constexpr int kLowerLimit = 61254;
constexpr int kUpperLimit = 61255;
constexpr int kNominal = 61256;
constexpr int kMinusTolerance = 61257;
constexpr int kPlusTolerance = 61258;
} // namespace

void CDriveLevelTestObject::GetTerminals(CStringArray &out) const
{
    out = {m_strHighTerminal, m_strLowTerminal};
}

// Example: "VPU" gives drive 'V', limit mode 'P' and offset mode 'U', while "CV" gives drive 'C',
// limit mode 'V' and offset mode 'N'. All three letters are stored before the drive letter is
// tested, so a refused drive still leaves them set.
bool CDriveLevelTestObject::TakeCode(const std::string &code)
{
    if (code.size() != 2 && code.size() != 3)
        return false;
    m_cUserOffsetMode = code.size() == 3 ? code[2] : 'N';
    m_cDrive = code[0];
    m_cLimitMode = code[1];
    return m_cDrive == 'V' || m_cDrive == 'C';
}

const char *CDriveLevelTestObject::LimitKinds() const
{
    // The kinds follow the read order of TakeLimits: "ee" is lower then upper, "epp" is nominal
    // then minus and plus tolerance, and "e" is the one limit of a one-sided mode.
    switch (m_cLimitMode) {
    case 'V':
        return "ee";
    case 'P':
        return "epp";
    case 'G':
    case 'L':
        return "e";
    default:
        return nullptr;
    }
}

void CDriveLevelTestObject::TakeLimits(CLineFields &fields)
{
    // The one-sided modes zero the limit they do not read, so a value from an earlier line does
    // not remain.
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
        m_fUpperLimit = 0.0f;
        break;
    case 'L':
        m_fUpperLimit = fields.Eng();
        m_fLowerLimit = 0.0f;
        break;
    default:
        break;
    }
}

bool CDriveLevelTestObject::ReadLine(const std::string &line)
{
    // The keyword comes from the type, not from the line.
    m_strKeyword = m_type->keyword;
    const std::string code = ReadCode(line);
    if (!TakeCode(code))
        return false;
    const char *limits = LimitKinds();
    if (!limits)
        return false;
    // Only a three-letter code carries the user-offset field, as in TakeCode.
    const bool withOffset = code.size() == 3;

    // Level, frequency, integration, high, low, then the user offset (current
    // version) and the limits.
    CLineFields f;
    // Example: code "VP" scans the kinds "eectt" then "epp"; code "VPU" scans "eectt", an extra
    // "e" for the offset, then "epp".
    if (!f.Scan(line,
                CLineFields::Head(m_type->keyword),
                std::string("eectt") + (withOffset ? "e" : "") + limits))
        return false;
    m_fLevel = f.Eng();
    m_fFrequency = f.Eng();
    m_cIntegration = f.Letter();
    m_strHighTerminal = f.Terminal();
    m_strLowTerminal = f.Terminal();
    ParseUserOffset(withOffset ? f.Text() : std::string());
    TakeLimits(f);
    // The integration letter is judged only after every field is taken, so a line refused here has
    // already filled the members.
    return IsIntegrationLetter(m_cIntegration);
}

std::string CDriveLevelTestObject::Compose(std::string_view keyword,
                                           std::optional<float> bias) const
{
    // The code is always written with three letters, so a line read with a two-letter code is
    // written back in the newer form with offset mode 'N'.
    const char code[] = {m_cDrive, m_cLimitMode, m_cUserOffsetMode};
    CTestLine line(keyword, std::string_view(code, sizeof code));
    line.Eng(m_fLevel).Eng(m_fFrequency);
    // The bias sits between the frequency and the integration letter, the place of the optional
    // bias field of the driven line.
    if (bias)
        line.Eng(*bias);
    line.Letter(m_cIntegration)
        .Terminal(m_strHighTerminal)
        .Terminal(m_strLowTerminal)
        .Raw(WriteUserOffset(true));
    switch (m_cLimitMode) {
    case 'V':
        line.Eng(m_fLowerLimit).Eng(m_fUpperLimit);
        break;
    case 'P':
        line.Eng(m_fNominal).MinusPercent(m_fMinusTolerance).Percent(m_fPlusTolerance);
        break;
    case 'G':
        line.Eng(m_fLowerLimit);
        break;
    case 'L':
        line.Eng(m_fUpperLimit);
        break;
    default:
        // No limit field: the user offset's ", " is followed by ", " and the stars.
        line.Text("");
        break;
    }
    return line.End();
}

void CDriveLevelTestObject::WriteLine(std::string &line) const
{
    line = Compose(m_type->keyword, std::nullopt);
}

bool CDriveLevelTestObject::LevelAndFrequencyInRange(const CTestContainer *c) const
{
    // Any drive letter other than 'V' checks the level against the current pair.
    const int levelPair = m_cDrive == 'V' ? m_type->levelVoltagePair : m_type->levelCurrentPair;
    return range::InPair(c, levelPair, m_fLevel)
           && range::InPair(c, m_type->frequencyPair, m_fFrequency);
}

bool CDriveLevelTestObject::LimitsInRange(const CTestContainer *c) const
{
    const int pair = m_type->limitPair;
    switch (m_cLimitMode) {
    case 'V':
        return range::InPair(c, pair, m_fLowerLimit) && range::InPair(c, pair, m_fUpperLimit);
    case 'P':
        // Only the nominal meets the limit pair; the tolerances are checked, against the tolerance
        // range, only when the type sets checkTolerances.
        return range::InPair(c, pair, m_fNominal)
               && (!m_type->checkTolerances
                   || (range::ToleranceInRange(m_fMinusTolerance)
                       && range::ToleranceInRange(m_fPlusTolerance)));
    case 'G':
        return range::InPair(c, pair, m_fLowerLimit);
    case 'L':
        return range::InPair(c, pair, m_fUpperLimit);
    default:
        // An unknown mode is judged on the upper limit alone, as mode 'L' is, unless the type sets
        // unknownModeFails.
        return !m_type->unknownModeFails && range::InPair(c, pair, m_fUpperLimit);
    }
}

bool CDriveLevelTestObject::CheckLimits(const CTestContainer *c) const
{
    // The checks run in this order and stop at the first failure.
    return LevelAndFrequencyInRange(c) && range::UserOffsetInPair(*this, c, m_type->userOffsetPair)
           && LimitsInRange(c);
}

void CDriveLevelTestObject::ListLimits(CTestListing &listing) const
{
    const char *unit = m_type->unit;
    // The plain form has no unit. In mode 'V', the ending " " after the lower limit and "\n" after
    // the upper put both on one line.
    auto plain = [](int label, float value, const char *end) {
        return "\t" + LoadString(label) + ": " + CEngNumber(value).GetText() + end;
    };
    switch (m_cLimitMode) {
    case 'V':
        if (m_type->plainLimitText)
            listing.Raw(plain(kLowerLimit, m_fLowerLimit, " ")
                        + plain(kUpperLimit, m_fUpperLimit, "\n"));
        else
            listing.Values(kLowerLimit, m_fLowerLimit, unit, kUpperLimit, m_fUpperLimit, unit);
        break;
    case 'P':
        listing.Value(kNominal, m_fNominal, unit)
            .Tolerances(kMinusTolerance, m_fMinusTolerance, kPlusTolerance, m_fPlusTolerance);
        break;
    case 'G':
        if (m_type->plainLimitText)
            listing.Raw(plain(kLowerLimit, m_fLowerLimit, " \n"));
        else
            listing.Value(kLowerLimit, m_fLowerLimit, unit);
        break;
    // The default covers 'L' and any unknown letter, as the upper-limit fallback of LimitsInRange
    // does.
    default:
        if (m_type->plainLimitText)
            listing.Raw(plain(kUpperLimit, m_fUpperLimit, " \n"));
        else
            listing.Value(kUpperLimit, m_fUpperLimit, unit);
        break;
    }
}

std::string CDriveLevelTestObject::Listing(int index,
                                           int titleId,
                                           const std::string &afterFrequency) const
{
    CTestListing listing(*this, index, titleId);
    // Any drive other than 'V' lists its level in A.
    if (m_cDrive == 'V')
        listing.Value(kVoltageLevel, m_fLevel, "V");
    else
        listing.Value(kCurrentLevel, m_fLevel, "A");
    listing.Value(kFrequency, m_fFrequency, "Hz")
        .Raw(afterFrequency)
        .Integration(m_cIntegration)
        .Texts(kHighTerminal, m_strHighTerminal, kLowTerminal, m_strLowTerminal)
        .UserOffset(m_type->unit);
    ListLimits(listing);
    return listing.Str();
}

void CDriveLevelTestObject::GetListing(int index, std::string &out) const
{
    out.clear();
    // ReadLine sets m_strKeyword at its start; while the keyword is still empty, the listing stays
    // empty.
    if (m_strKeyword.empty())
        return;
    out = Listing(index, m_type->titleId, std::string());
}
