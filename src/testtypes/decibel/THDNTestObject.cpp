/*
 * Reads, writes, range-checks and lists the THDN step, which has a single line version, four
 * terminals and no user offset. Limit fields follow the shared decibel rules through the
 * CLimitBlock helpers. The range pairs are consecutive offsets from the first pair of the keyword
 * table's THDN row. The listing is built by string concatenation rather than through CTestListing.
 */
#include "THDNTestObject.h"

#include "EngNumber.h"
#include "FieldScanner.h"
#include "KeywordTable.h"
#include "LanguagePack.h"
#include "LineFields.h"
#include "RangeCheck.h"
#include "StringIds.h"
#include "TestLine.h"

IMPLEMENT_TESTOBJECT(CTHDNTestObject, "THDN")

namespace thdnstep {
constexpr int kFirstPair = CKeywordTable::Row("THDN").firstPair;

// 'S' maps to short and 'L' to long. Any other letter, 'M' included, is shown as medium.
int speedText(char integration)
{
    return integration == 'S'   ? IDS_SETTING_SHORT
           : integration == 'L' ? IDS_SETTING_LONG
                                : IDS_SETTING_MEDIUM;
}

// "\t<label>: " of a pack label.
std::string label(int id)
{
    return "\t" + LoadString(id) + ": ";
}
} // namespace thdnstep

void CTHDNTestObject::GetTerminals(CStringArray &out) const
{
    out = {m_strHighInputTerminal,
           m_strLowInputTerminal,
           m_strHighOutputTerminal,
           m_strLowOutputTerminal};
}

void CTHDNTestObject::WriteLine(std::string &line) const
{
    // The code is the limit mode alone, because there is no user-offset mode.
    CTestLine l("THDN", std::string(1, m_cLimitMode));
    l.Eng(m_fLevel)
        .Eng(m_fFrequency)
        .Letter(m_cIntegration)
        .Terminal(m_strHighInputTerminal)
        .Terminal(m_strLowInputTerminal)
        .Terminal(m_strHighOutputTerminal)
        .Terminal(m_strLowOutputTerminal);
    WriteLimits(kLimits, l);
    line = l.End();
}

bool CTHDNTestObject::ReadLine(const std::string &line)
{
    m_strKeyword = "THDN";
    // A single version: the code is the limit mode; letters after the first
    // are skipped.
    if (ScanFields(line, "THDN, %c", {&m_cLimitMode}) != 1 || !IsLimitMode(kLimits))
        return false;

    // Level, frequency, integration, four terminals, limits.
    CLineFields f;
    // Seven fixed kinds (level, frequency, integration and four terminals) come before the mode's
    // limit kinds.
    if (!f.Scan(line, CLineFields::Head("THDN"), std::string("eectttt") + LimitKinds(kLimits)))
        return false;
    m_fLevel = f.Eng();
    m_fFrequency = f.Eng();
    m_cIntegration = f.Letter();
    m_strHighInputTerminal = f.Terminal();
    m_strLowInputTerminal = f.Terminal();
    m_strHighOutputTerminal = f.Terminal();
    m_strLowOutputTerminal = f.Terminal();
    ReadLimits(kLimits, f);
    // The integration letter is checked last, after all fields are assigned.
    return IsIntegrationLetter(m_cIntegration);
}

bool CTHDNTestObject::CheckLimits(const CTestContainer *c) const
{
    // Pair offsets from the first pair: level +0, frequency +1, limits +2 and +3.
    return range::InPair(c, thdnstep::kFirstPair, m_fLevel)
           && range::InPair(c, thdnstep::kFirstPair + 1, m_fFrequency)
           && LimitsInRange(kLimits, c, thdnstep::kFirstPair + 2, thdnstep::kFirstPair + 3);
}

void CTHDNTestObject::GetListing(int index, std::string &out) const
{
    out.clear();
    if (m_strKeyword.empty())
        return;
    // Formats a value as engineering text for the listing. The unit is appended by the caller.
    const auto value = [this](float v) { return FormatValueUnit(CEngNumber(v).GetText()); };
    // Numbering starts at 1, so index 0 lists as "1.". No newline follows either high-terminal
    // text, so each low-terminal label continues on the same line. The integration label gets one
    // extra blank before its setting.
    out = std::to_string(index + 1) + ".\t" + LoadString(IDS_LISTING_THDN_TITLE) + "\n"
          + thdnstep::label(IDS_LABEL_TEST_VOLTAGE) + value(m_fLevel) + "V\n"
          + thdnstep::label(IDS_LABEL_TEST_FREQUENCY) + value(m_fFrequency) + "Hz\n"
          + thdnstep::label(IDS_LABEL_INTEGRATION) + " "
          + LoadString(thdnstep::speedText(m_cIntegration)) + "\n"
          + thdnstep::label(IDS_LABEL_HIGH_INPUT_TERMINAL) + m_strHighInputTerminal
          + thdnstep::label(IDS_LABEL_LOW_INPUT_TERMINAL) + m_strLowInputTerminal + "\n"
          + thdnstep::label(IDS_LABEL_HIGH_OUTPUT_TERMINAL) + m_strHighOutputTerminal
          + thdnstep::label(IDS_LABEL_LOW_OUTPUT_TERMINAL) + m_strLowOutputTerminal + "\n"
          + LimitListing(kLimits,
                         *this,
                         {LoadString(IDS_LISTING_MINIMUM_VALUE),
                          LoadString(IDS_LISTING_MAXIMUM_VALUE),
                          LoadString(IDS_LISTING_NOMINAL_VALUE),
                          LoadString(IDS_LISTING_MINIMUM_ERROR),
                          LoadString(IDS_LISTING_MAXIMUM_ERROR)},
                         "dB");
}
