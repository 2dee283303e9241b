/*
 * Writes, reads, range-checks and lists a two-terminal step driven at a voltage or current level,
 * judged by the limit set that GetType gives. Bias() decides whether a bias field, a bias range
 * pair and a listing line exist. The limit helpers take type.limits to lay out, read, check and
 * list the limits.
 */
#include "DrivenLimitTestObject.h"

#include "LanguagePack.h"
#include "LineFields.h"
#include "RangeCheck.h"
#include "StringIds.h"
#include "TestLine.h"
#include "TestListing.h"

namespace {} // namespace

void CDrivenLimitTestObject::WriteLine(std::string &line) const
{
    const Type &type = GetType();
    // The code is the source type V or C, the limit mode and the user offset mode. ReadLine treats
    // this three-letter form as the newest layout.
    CTestLine out(type.keyword, std::string{m_cSourceType, m_cLimitMode, m_cUserOffsetMode});
    out.Eng(m_fLevel).Eng(m_fFrequency);
    if (const float *bias = Bias())
        out.Eng(*bias);
    out.Letter(m_cIntegration)
        .Terminal(m_strHighTerminal)
        .Terminal(m_strLowTerminal)
        .Raw(WriteUserOffset(true));
    WriteLimits(type.limits, out);
    line = out.End();
}

bool CDrivenLimitTestObject::ReadLine(const std::string &line)
{
    const Type &type = GetType();
    m_strKeyword = type.keyword;
    std::string code;
    if (!ReadVersionedCode(line, 2, code))
        return false;
    const bool newest = code.size() == 3;
    m_cSourceType = code[0];
    m_cLimitMode = code[1];
    // Only V and C are accepted, and the limit mode must be one of type.limits.
    if (m_cSourceType != 'V' && m_cSourceType != 'C')
        return false;
    if (!IsLimitMode(type.limits))
        return false;

    // Level, frequency, [bias,] integration, two terminals, [user offset,] limits.
    float *bias = Bias();
    CLineFields f;
    if (!f.Scan(line,
                CLineFields::Head(type.keyword),
                std::string(bias ? "eee" : "ee") + "ctt" + (newest ? "e" : "")
                    + LimitKinds(type.limits)))
        return false;
    m_fLevel = f.Eng();
    m_fFrequency = f.Eng();
    if (bias)
        *bias = f.Eng();
    m_cIntegration = f.Letter();
    m_strHighTerminal = f.Terminal();
    m_strLowTerminal = f.Terminal();
    // In the line the offset field comes before the limits, so it is taken first but parsed only
    // after ReadLimits.
    const std::string offset = newest ? f.Text() : std::string();
    ReadLimits(type.limits, f);
    ParseUserOffset(offset);
    // The fields are already stored when the integration letter is rejected.
    return IsIntegrationLetter(m_cIntegration);
}

bool CDrivenLimitTestObject::CheckLimits(const CTestContainer *c) const
{
    const Type &type = GetType();
    const int first = type.firstPair;
    const float *bias = Bias();
    // The limits and the user offset follow the bias pair where there is one.
    const int limitsPair = first + (bias ? 4 : 3);
    const int offsetPair = limitsPair + 1;
    return range::InPair(c, m_cSourceType == 'V' ? first : first + 1, m_fLevel)
           && range::InPair(c, first + 2, m_fFrequency)
           && (!bias || range::InPair(c, first + 3, *bias))
           && range::UserOffsetInPair(*this, c, offsetPair)
           && LimitsInRange(type.limits, c, limitsPair);
}

void CDrivenLimitTestObject::GetListing(int index, std::string &out) const
{
    out.clear();
    if (m_strKeyword.empty())
        return;
    const Type &type = GetType();
    // The ohm unit is loaded once, for both the user offset and the limit listing.
    const std::string ohm = LoadString(IDS_UNIT_OHM);
    CTestListing listing(out, *this, index, type.title);
    if (m_cSourceType == 'V')
        listing.Value(IDS_LABEL_TEST_VOLTAGE, m_fLevel, "V");
    else
        listing.Value(IDS_LABEL_TEST_CURRENT, m_fLevel, "A");
    listing.Value(IDS_LABEL_FREQUENCY, m_fFrequency, "Hz");
    if (const float *bias = Bias())
        listing.Value(IDS_LABEL_BIAS_CURRENT, *bias, "A");
    ListTerminals(listing);
    // The row data decides whether integration is listed after or before the user offset.
    if (type.integrationAfterOffset) {
        listing.UserOffset(ohm.c_str()).Integration(m_cIntegration);
    } else {
        listing.Integration(m_cIntegration).UserOffset(ohm.c_str());
    }
    listing.Raw(LimitListing(type.limits, *this, LimitLabels::FromPack(), ohm));
}
