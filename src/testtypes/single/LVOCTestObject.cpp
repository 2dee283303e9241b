/*
 * Reads and writes the LVOC line, checks it against the keyword table and lists it, sharing the
 * limit handling of CLimitBlock through the kLimits rules. The code letters give the measurement
 * type, the limit mode and the user offset mode. The fields run level, frequency, integration,
 * four terminals, user offset, limits and polarity. The measurement type picks which limit pair
 * CheckLimits uses and which word the listing shows.
 */
#include "LVOCTestObject.h"

#include "KeywordTable.h"
#include "LanguagePack.h"
#include "LineFields.h"
#include "RangeCheck.h"
#include "StringIds.h"
#include "TestLine.h"
#include "TestListing.h"

IMPLEMENT_TESTOBJECT(CLVOCTestObject, "LVOC")

namespace lvocstep {
// A letter outside the modes writes no limit field, lists as 'P' and passes
// the range check; the tolerances are not checked.
constexpr LimitRules kLimits = {.modes = "VPGL",
                                .writeOther = LimitRules::kNothing,
                                .listOther = 'P',
                                .checkOther = LimitRules::kNothing,
                                .checkTolerances = false};

// These are five consecutive pairs from the LVOC row: level, frequency, limits for type 'A',
// limits for the other type, and user offset.
constexpr int kLevelPair = CKeywordTable::Row("LVOC").firstPair;
constexpr int kFrequencyPair = CKeywordTable::Row("LVOC").firstPair + 1;
constexpr int kTypeALimitsPair = CKeywordTable::Row("LVOC").firstPair + 2;
constexpr int kOtherLimitsPair = CKeywordTable::Row("LVOC").firstPair + 3;
constexpr int kUserOffsetPair = CKeywordTable::Row("LVOC").firstPair + 4;

int polarityTextId(char polarity)
{
    // Any polarity letter other than '+' or '-' lists as the setting for any polarity.
    switch (polarity) {
    case '+':
        return IDS_SETTING_POSITIVE;
    case '-':
        return IDS_SETTING_NEGATIVE;
    default:
        return IDS_SETTING_ANY;
    }
}
} // namespace lvocstep

void CLVOCTestObject::GetTerminals(CStringArray &out) const
{
    out = {m_strTerminal1, m_strTerminal2, m_strTerminal3, m_strTerminal4};
}

void CLVOCTestObject::GetSourceTerminals(CStringArray &out) const
{
    out = {m_strTerminal1, m_strTerminal2};
}

void CLVOCTestObject::WriteLine(std::string &line) const
{
    CTestLine out("LVOC", std::string{m_cMeasurementType, m_cLimitMode, m_cUserOffsetMode});
    out.Eng(m_fLevel)
        .Eng(m_fFrequency)
        .Letter(m_cIntegration)
        .Text(m_strTerminal1)
        .Text(m_strTerminal2)
        .Text(m_strTerminal3)
        .Text(m_strTerminal4)
        .Raw(WriteUserOffset(true));
    // The limit fields go after the user offset and before the polarity letter, the order in which
    // ReadLine consumes them.
    WriteLimits(lvocstep::kLimits, out);
    out.Letter(m_cPolarity);
    line = out.End();
}

bool CLVOCTestObject::ReadLine(const std::string &line)
{
    m_strKeyword = "LVOC";
    std::string code;
    if (!ReadVersionedCode(line, 2, code))
        return false;
    // A three-letter code marks the line that carries a user offset field.
    const bool currentVersion = code.size() == 3;
    m_cMeasurementType = code[0];
    m_cLimitMode = code[1];
    // Only 'A' and 'D' are accepted as measurement types. The letters are stored before the check,
    // so a refused code still changes them.
    if (m_cMeasurementType != 'A' && m_cMeasurementType != 'D')
        return false;
    if (!IsLimitMode(lvocstep::kLimits))
        return false;

    // Level, frequency, integration, four terminals, [user offset,] limits,
    // polarity.
    CLineFields f;
    // The kinds for a three-letter line are "eectttte", then the limit kinds for the stored mode,
    // then "c" for the polarity.
    if (!f.Scan(line,
                CLineFields::Head("LVOC"),
                "eectttt" + std::string(currentVersion ? "e" : "") + LimitKinds(lvocstep::kLimits)
                    + "c"))
        return false;
    m_fLevel = f.Eng();
    m_fFrequency = f.Eng();
    m_cIntegration = f.Letter();
    m_strTerminal1 = f.Text();
    m_strTerminal2 = f.Text();
    m_strTerminal3 = f.Text();
    m_strTerminal4 = f.Text();
    ParseUserOffset(currentVersion ? f.Text() : std::string());
    ReadLimits(lvocstep::kLimits, f);
    m_cPolarity = f.Letter();
    // All fields are stored before the integration letter is judged, so a bad letter refuses the
    // line after overwriting them.
    return IsIntegrationLetter(m_cIntegration);
}

bool CLVOCTestObject::CheckLimits(const CTestContainer *c) const
{
    // Type 'A' checks its limits against its own pair, and 'D' uses the pair after it.
    const int limitsPair
        = m_cMeasurementType == 'A' ? lvocstep::kTypeALimitsPair : lvocstep::kOtherLimitsPair;
    return range::InPair(c, lvocstep::kLevelPair, m_fLevel)
           && range::InPair(c, lvocstep::kFrequencyPair, m_fFrequency)
           && range::UserOffsetInPair(*this, c, lvocstep::kUserOffsetPair)
           && LimitsInRange(lvocstep::kLimits, c, limitsPair);
}

void CLVOCTestObject::GetListing(int index, std::string &out) const
{
    out.clear();
    if (m_strKeyword.empty())
        return;
    CTestListing listing(out, *this, index, CKeywordTable::Row("LVOC").title);
    // The level and frequency lines have a blank before their colon.
    listing
        .Raw("\t" + LoadString(IDS_LABEL_TEST_VOLTAGE) + " : " + listing.ValueText(m_fLevel)
             + "V\n")
        .Raw("\t" + LoadString(IDS_LABEL_FREQUENCY) + " : " + listing.ValueText(m_fFrequency)
             + "Hz\n")
        .Text(IDS_LABEL_MEASUREMENT_TYPE,
              " " + LoadString(m_cMeasurementType == 'A' ? IDS_SETTING_AC : IDS_SETTING_DC))
        .Integration(m_cIntegration)
        .TerminalPairs({IDS_LABEL_SOURCE_HIGH,
                        IDS_LABEL_SOURCE_LOW,
                        IDS_LABEL_MEASURE_HIGH,
                        IDS_LABEL_MEASURE_LOW},
                       {m_strTerminal1, m_strTerminal2, m_strTerminal3, m_strTerminal4})
        .UserOffset("V")
        .Raw(LimitListing(lvocstep::kLimits, *this, LimitLabels::FromPack(), "V"))
        .Setting(IDS_LABEL_POLARITY, lvocstep::polarityTextId(m_cPolarity));
}
