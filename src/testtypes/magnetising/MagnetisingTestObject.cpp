/*
 * Implements the MAGI and MAGX magnetising-current steps in one class, with the MagnetisingType
 * pointer supplying the keyword, title, allowed measurement letters and range pairs. WriteLine and
 * ReadLine share one field order: voltage, frequency, integration, high and low terminal, user
 * offset, then limits in kUpperLimits form. CheckLimits and GetListing work from the fields that
 * ReadLine fills.
 */
#include "MagnetisingTestObject.h"

#include "KeywordTable.h"
#include "LanguagePack.h"
#include "LineFields.h"
#include "RangeCheck.h"
#include "StringIds.h"
#include "TestLine.h"
#include "TestListing.h"

#include <string_view>

namespace magnetising {
// MAGI accepts measurement letters R and M and lists which one the step uses.
const MagnetisingType kMAGI = {.keyword = "MAGI",
                               .titleId = CKeywordTable::Row("MAGI").title,
                               .measurementTypes = "RM",
                               .firstPair = CKeywordTable::Row("MAGI").firstPair,
                               .listsMeasurementType = true,
                               .reportsTestVoltage = false};
// MAGX accepts only R and reports its own voltage as the test voltage.
const MagnetisingType kMAGX = {.keyword = "MAGX",
                               .titleId = CKeywordTable::Row("MAGX").title,
                               .measurementTypes = "R",
                               .firstPair = CKeywordTable::Row("MAGX").firstPair,
                               .listsMeasurementType = false,
                               .reportsTestVoltage = true};
} // namespace magnetising

void CMagnetisingTestObject::GetTerminals(CStringArray &out) const
{
    out = {m_strHighTerminal, m_strLowTerminal};
}

float CMagnetisingTestObject::GetTestVoltage() const
{
    // MAGI defers to the base class's test voltage instead.
    return Type().reportsTestVoltage ? m_fVoltage : CTestObject::GetTestVoltage();
}

void CMagnetisingTestObject::WriteLine(std::string &line) const
{
    CTestLine out(Type().keyword, std::string{m_cMeasurementType, m_cLimitMode, m_cUserOffsetMode});
    // The user offset is always written, so a line written here carries the field that a
    // three-letter code announces on reading.
    out.Eng(m_fVoltage)
        .Eng(m_fFrequency)
        .Letter(m_cIntegration)
        .Text(m_strHighTerminal)
        .Text(m_strLowTerminal)
        .Raw(WriteUserOffset(true));
    WriteLimits(kUpperLimits, out);
    line = out.End();
}

bool CMagnetisingTestObject::ReadLine(const std::string &line)
{
    m_strKeyword = Type().keyword;
    // Fields are cleared first so that a refused line leaves no values from an earlier read.
    m_cMeasurementType = m_cIntegration = m_cLimitMode = 0;
    m_fVoltage = m_fFrequency = m_fUpperLimit = m_fLowerLimit = 0.0f;

    std::string code;
    if (!ReadVersionedCode(line, 2, code))
        return false;
    // A two-letter code marks an older line without a user offset.
    const bool currentVersion = code.size() == 3;
    m_cMeasurementType = code[0];
    m_cLimitMode = code[1];
    // For example, a code starting with M is refused for MAGX but accepted for MAGI.
    if (std::string_view(Type().measurementTypes).find(m_cMeasurementType)
        == std::string_view::npos)
        return false;
    if (!IsLimitMode(kUpperLimits))
        return false;

    // Test voltage, frequency, integration, high and low terminal, [user
    // offset,] [lower limit,] upper limit.
    CLineFields f;
    if (!f.Scan(line,
                CLineFields::Head(Type().keyword),
                std::string("eectt") + (currentVersion ? "e" : "") + LimitKinds(kUpperLimits)))
        return false;
    m_fVoltage = f.Eng();
    m_fFrequency = f.Eng();
    m_cIntegration = f.Letter();
    m_strHighTerminal = f.Text();
    m_strLowTerminal = f.Text();
    ParseUserOffset(currentVersion ? f.Text() : std::string());
    ReadLimits(kUpperLimits, f);
    return IsIntegrationLetter(m_cIntegration);
}

bool CMagnetisingTestObject::CheckLimits(const CTestContainer *c) const
{
    const int first = Type().firstPair;
    // Pairs counted from the type's first: voltage, then +1 frequency, +2 limits and +3 user
    // offset.
    return range::InPair(c, first, m_fVoltage) && range::InPair(c, first + 1, m_fFrequency)
           && range::UserOffsetInPair(*this, c, first + 3)
           && LimitsInRange(kUpperLimits, c, first + 2);
}

void CMagnetisingTestObject::GetListing(int index, std::string &out) const
{
    out.clear();
    if (m_strKeyword.empty())
        return;
    CTestListing listing(out, *this, index, Type().titleId);
    // The level and frequency lines have a blank before their colon.
    listing
        .Raw("\t" + LoadString(IDS_LABEL_TEST_VOLTAGE) + " : " + listing.ValueText(m_fVoltage)
             + "V\n")
        .Raw("\t" + LoadString(IDS_LABEL_FREQUENCY) + " : " + listing.ValueText(m_fFrequency)
             + "Hz\n");
    // Only MAGI lists the measurement type; any letter but R is shown as mean.
    if (Type().listsMeasurementType)
        listing.Setting(IDS_LABEL_MEASUREMENT_TYPE,
                        m_cMeasurementType == 'R' ? IDS_SETTING_RMS : IDS_SETTING_MEAN);
    listing.Integration(m_cIntegration)
        .Texts(IDS_LABEL_HIGH_TERMINAL, m_strHighTerminal, IDS_LABEL_LOW_TERMINAL, m_strLowTerminal)
        .UserOffset("A");
    // Limits are listed in amperes, like the user offset above.
    listing.Raw(LimitListing(kUpperLimits, *this, LimitLabels::FromPack(), "A"));
}
