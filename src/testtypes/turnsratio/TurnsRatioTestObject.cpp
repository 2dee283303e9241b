/*
 * Provides the line writer, reader, range check and listing that TR and TRL share, plus the
 * ratio-field writer. Each method takes the keyword, separators, terminal count and range pairs
 * from the step's TurnsRatioType, and calls virtual hooks for terminal names, level letters and
 * the second voltage. TurnsRatioField and its helpers shorten N1:N2 to fit the 14-character field
 * the reader scans.
 */
#include "TurnsRatioTestObject.h"

#include "EngNumber.h"
#include "LineFields.h"
#include "RangeCheck.h"
#include "StringIds.h"
#include "TestLine.h"
#include "TestListing.h"

#include <cctype>
#include <cstring>

namespace turnsratiostep {
constexpr const char *kPlusMinus = " \xB1 ";

constexpr size_t kRatioWidth = 14;
// The prefix letters go in powers of a thousand. Index 6, the '0', means no prefix, so the index
// minus 6 is the power: 'k' at 7 is one and 'm' at 5 is minus one.
constexpr const char kPrefixes[] = "afpnum0kMGTPE";
constexpr int kNoPrefix = 6;
constexpr int kLastPrefix = 12;

// An engineering text taken apart: sign, mantissa and prefix letter.
struct EngParts
{
    bool negative = false;
    std::string mantissa;
    int prefix = kNoPrefix;
};

// A trailing non-digit must be one of the prefix letters, or the split fails. It also fails when
// nothing is left, as with "" or "-k". For example, "-12.5m" gives negative, mantissa "12.5" and
// index 5.
bool split(const std::string &text, EngParts &p)
{
    std::string t = text;
    p.negative = !t.empty() && t[0] == '-';
    if (p.negative)
        t.erase(0, 1);
    p.prefix = kNoPrefix;
    if (!t.empty() && !std::isdigit(static_cast<unsigned char>(t.back()))) {
        const char *at = std::strchr(kPrefixes, t.back());
        if (!at || t.back() == '0')
            return false;
        p.prefix = static_cast<int>(at - kPrefixes);
        t.pop_back();
    }
    p.mantissa = t;
    return !t.empty();
}

std::string join(const EngParts &p)
{
    std::string out = p.negative ? "-" : "";
    out += p.mantissa;
    if (p.prefix != kNoPrefix)
        out += kPrefixes[p.prefix];
    return out;
}

// Only a number with a point loses its trailing zeros and then any bare point: "2.500" becomes
// "2.5" and "3.0" becomes "3", while "300" stays as it is.
void stripFraction(std::string &number)
{
    if (number.find('.') == std::string::npos)
        return;
    while (number.back() == '0')
        number.pop_back();
    if (number.back() == '.')
        number.pop_back();
}

// The number without its prefix letter: the point moved three places per step.
std::string plain(const EngParts &p)
{
    // The point moves 3 × (prefix − 6) places from the end of the whole part. For "1.2345k" the
    // position is 4, giving "1234.5". For "123.45m" it is 0, giving ".12345". For "12k" it is 5
    // with two digits, giving "12000".
    const size_t point = p.mantissa.find('.');
    const std::string whole = p.mantissa.substr(0, point);
    const std::string digits
        = whole + (point == std::string::npos ? "" : p.mantissa.substr(point + 1));
    const long at = static_cast<long>(whole.size()) + 3L * (p.prefix - kNoPrefix);
    const long count = static_cast<long>(digits.size());
    std::string out;
    if (at >= count)
        out = digits + std::string(static_cast<size_t>(at - count), '0');
    else if (at > 0)
        out = digits.substr(0, static_cast<size_t>(at)) + "."
              + digits.substr(static_cast<size_t>(at));
    else
        out = "." + std::string(static_cast<size_t>(-at), '0') + digits;
    stripFraction(out);
    return (p.negative ? "-" : "") + out;
}

// The shortest spelling that reads back to the same engineering text.
std::string shortest(const std::string &text)
{
    EngParts p;
    if (!split(text, p))
        return text;
    EngParts stripped = p;
    stripFraction(stripped.mantissa);
    std::string best = text;
    // A candidate replaces the best so far only if it is shorter and CEngNumber turns its value
    // back into exactly the original text. The written field therefore reads back as the same
    // number.
    for (const std::string &candidate : {join(stripped), plain(p)}) {
        if (candidate.size() < best.size()
            && CEngNumber(CEngNumber(candidate).GetValue()).GetText() == text)
            best = candidate;
    }
    return best;
}

// The same digits a thousand times larger.
bool shiftUp(std::string &text)
{
    EngParts p;
    // Fails at the last prefix or on text that split rejects. One step up from 'm' drops the
    // letter, so "12.5m" becomes "12.5" and "12.5" becomes "12.5k".
    if (!split(text, p) || p.prefix >= kLastPrefix)
        return false;
    ++p.prefix;
    text = join(p);
    return true;
}
} // namespace turnsratiostep

// Tries up to 13 rounds. Each round tries the texts as they are, then both in shortest spelling,
// then shifts both a thousand up, which keeps the ratio. For example, two 8-character texts make
// 17 characters, which is over 14.
std::string TurnsRatioField(float n1, float n2)
{
    std::string a = CEngNumber(n1).GetText();
    std::string b = CEngNumber(n2).GetText();
    std::string unshifted;
    for (int step = 0; step <= turnsratiostep::kLastPrefix; ++step) {
        if (a.size() + 1 + b.size() <= turnsratiostep::kRatioWidth)
            return a + ":" + b;
        const std::string shorter = turnsratiostep::shortest(a) + ":" + turnsratiostep::shortest(b);
        if (shorter.size() <= turnsratiostep::kRatioWidth)
            return shorter;
        // The shortened pair from the first round is what gets returned if no round fits.
        if (step == 0)
            unshifted = shorter;
        if (!turnsratiostep::shiftUp(a) || !turnsratiostep::shiftUp(b))
            break;
    }
    // Out of reach of the dialogs and the reader alike.
    return unshifted;
}

CStringArray CTurnsRatioTestObject::TerminalNames() const
{
    return {m_strTerminal1, m_strTerminal2, m_strTerminal3, m_strTerminal4};
}

void CTurnsRatioTestObject::SetTerminalNames(const CStringArray &names)
{
    m_strTerminal1 = names.at(0);
    m_strTerminal2 = names.at(1);
    m_strTerminal3 = names.at(2);
    m_strTerminal4 = names.at(3);
}

void CTurnsRatioTestObject::WriteLine(std::string &line) const
{
    const bool ratio = m_cLimitType == 'P';
    // The code is TRL's level letter, then P or T, then the user offset mode. For example, a TRL
    // ratio step with two voltages starts "SP".
    CTestLine out(Type().keyword, LevelLetters() + (ratio ? 'P' : 'T') + m_cUserOffsetMode);
    out.Eng(m_fVoltage);
    if (const float *voltage2 = SecondVoltage())
        out.Eng(*voltage2);
    out.Eng(m_fFrequency)
        .Letter(m_cIntegration == 'L' || m_cIntegration == 'S' ? m_cIntegration : 'M');
    for (const std::string &name : TerminalNames())
        out.Terminal(name);
    out.Raw(WriteUserOffset(true));
    if (ratio) {
        out.Text(TurnsRatioField(m_fRatioN1, m_fRatioN2))
            .MinusPercent(m_fMinusTolerance)
            .Percent(m_fPlusTolerance);
    } else {
        out.Eng(m_fTurns1).Eng(m_fTurnsTolerance1).Eng(m_fTurns2).Eng(m_fTurnsTolerance2);
    }
    line = out.Letter(m_cPolarity).End();
}

bool CTurnsRatioTestObject::ReadLine(const std::string &line)
{
    const TurnsRatioType &type = Type();
    m_strKeyword = type.keyword;
    const size_t letters = static_cast<size_t>(type.levelLetters);
    std::string code;
    // The code holds levelLetters letters, then the limit type. The newest form adds one more
    // letter, the user offset mode.
    if (!ReadVersionedCode(line, letters + 1, code))
        return false;
    const bool newest = code.size() == letters + 2;
    m_cLimitType = code[letters];
    // The level letter must be read before SecondVoltage is asked for below, because for TRL it
    // decides whether a second voltage exists.
    if (letters != 0 && !ReadLevelLetter(code[0]))
        return false;
    if (m_cLimitType != 'P' && m_cLimitType != 'T')
        return false;
    const bool ratio = m_cLimitType == 'P';
    float *voltage2 = SecondVoltage();

    // TR needs exactly ", ". TRL's " , " lets blanks stand before the commas.
    const char *sep = type.blanksBeforeCommas ? " , " : ", ";
    // The turns layouts of the newest TRL line want the comma right behind
    // the user offset (one voltage) or the polarity (two voltages).
    const char *afterOffset = newest && !ratio && !voltage2 ? ", " : sep;
    const char *afterPolarity = newest && !ratio && voltage2 ? ", " : sep;
    const size_t terminals = static_cast<size_t>(type.terminalCount);
    std::string format
        = CLineFields::Head(type.keyword, sep)
          + CLineFields::Conversions(
              std::string(voltage2 ? "eee" : "ee") + "c" + std::string(terminals, 't'), sep);
    if (newest)
        format += CLineFields::Conversions("e", afterOffset);
    // The ratio field is as wide as TurnsRatioField writes it.
    format += ratio ? "%14[^ \t,]" + std::string(sep) + CLineFields::Conversions("pp", sep)
                    : CLineFields::Conversions("eeee", sep);
    format += CLineFields::Conversions("c", afterPolarity) + "%10s";

    // Voltage, [second voltage,] frequency, integration, terminals, [user
    // offset,] three or four limits, polarity, stars.
    CLineFields f;
    // Voltage, frequency, integration, polarity and the trailing field count 5. Add the second
    // voltage, each terminal, the newest user offset, and 3 ratio or 4 turns fields. A newest TR
    // ratio line gives 5+6+1+3 = 15.
    if (!f.ScanFormat(
            line, format, 5 + (voltage2 ? 1 : 0) + terminals + (newest ? 1 : 0) + (ratio ? 3 : 4)))
        return false;
    m_fVoltage = f.Eng();
    if (voltage2)
        *voltage2 = f.Eng();
    m_fFrequency = f.Eng();
    m_cIntegration = f.Letter();
    CStringArray names;
    for (size_t i = 0; i < terminals; ++i)
        names.push_back(f.Terminal());
    SetTerminalNames(names);
    ParseUserOffset(newest ? f.Text() : std::string());
    if (ratio) {
        const std::string &text = f.Text();
        const size_t colon = text.find(':');
        m_fRatioN1 = EngValue(text.substr(0, colon));
        // Ratio text without a colon sets N2 to 1, so "5" reads as 5:1.
        m_fRatioN2 = colon == std::string::npos ? 1.0f : EngValue(text.substr(colon + 1));
        m_fMinusTolerance = f.MinusPercent();
        m_fPlusTolerance = f.Percent();
    } else {
        m_fTurns1 = f.Eng();
        m_fTurnsTolerance1 = f.Eng();
        m_fTurns2 = f.Eng();
        m_fTurnsTolerance2 = f.Eng();
    }
    m_cPolarity = f.Letter();
    // The fields are already stored when either check fails.
    return (m_cPolarity == '+' || m_cPolarity == '-' || m_cPolarity == 'X')
           && IsIntegrationLetter(m_cIntegration);
}

bool CTurnsRatioTestObject::CheckLimits(const CTestContainer *c) const
{
    const TurnsRatioType &type = Type();
    const int first = type.firstPair;
    const float *voltage2 = SecondVoltage();
    // The second voltage is checked against the same pair as the first.
    if (!range::InPair(c, first, m_fVoltage) || !range::InPair(c, first + 1, m_fFrequency)
        || !range::UserOffsetInPair(*this, c, first + type.offsetPosition)
        || (voltage2 && !range::InPair(c, first, *voltage2)))
        return false;
    // For a ratio, both N values use pair +3, and the percentage tolerances are checked by
    // ToleranceInRange instead of a pair.
    if (m_cLimitType == 'P') {
        return range::InPair(c, first + 3, m_fRatioN1) && range::InPair(c, first + 3, m_fRatioN2)
               && range::ToleranceInRange(m_fPlusTolerance)
               && range::ToleranceInRange(m_fMinusTolerance);
    }
    // Turns use pair +2 and turns tolerances use pair +4. For TR with firstPair 30, that is 32 and
    // 34, with the user offset at 35.
    return range::InPair(c, first + 2, m_fTurns1) && range::InPair(c, first + 2, m_fTurns2)
           && range::InPair(c, first + 4, m_fTurnsTolerance1)
           && range::InPair(c, first + 4, m_fTurnsTolerance2);
}

void CTurnsRatioTestObject::GetListing(int index, std::string &out) const
{
    out.clear();
    // The listing stays empty while m_strKeyword is empty, for example before ReadLine has set it.
    if (m_strKeyword.empty())
        return;
    const TurnsRatioType &type = Type();
    CTestListing listing(out, *this, index, type.title);
    listing.Value(type.voltageLabel, m_fVoltage, "V");
    ListSecondVoltage(listing);
    listing.Value(IDS_LABEL_FREQUENCY, m_fFrequency, "Hz")
        .Integration(m_cIntegration)
        .TerminalPairs(
            std::vector<int>(type.terminalLabels, type.terminalLabels + type.terminalCount),
            TerminalNames())
        .UserOffset("");
    if (m_cLimitType == 'P') {
        listing
            .Text(IDS_TITLE_TURNS_RATIO, PlainDecimal(m_fRatioN1) + ":" + PlainDecimal(m_fRatioN2))
            .Tolerances(IDS_LABEL_MINUS_TOLERANCE,
                        m_fMinusTolerance,
                        IDS_LABEL_PLUS_TOLERANCE,
                        m_fPlusTolerance);
    } else {
        listing
            .Text(IDS_LABEL_N1_TURNS,
                  PlainDecimal(m_fTurns1) + turnsratiostep::kPlusMinus
                      + PlainDecimal(m_fTurnsTolerance1))
            .Text(IDS_LABEL_N2_TURNS,
                  PlainDecimal(m_fTurns2) + turnsratiostep::kPlusMinus
                      + PlainDecimal(m_fTurnsTolerance2));
    }
    // Any polarity other than + or - is listed as any.
    const int polarity = m_cPolarity == '+'   ? IDS_SETTING_POSITIVE
                         : m_cPolarity == '-' ? IDS_SETTING_NEGATIVE
                                              : IDS_SETTING_ANY;
    listing.Setting(IDS_LABEL_POLARITY, polarity);
}
