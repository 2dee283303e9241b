/*
 * Writes, reads, range-checks and lists the RLP, RLS, Z, ZB and ZBX lines with one shared body.
 * What differs between the types comes from the ImpedanceType row the object was built with:
 * keyword, title, tester-range start, listing order and limit rules. Bias() is the only per-object
 * hook. A non-null bias adds a line field, a range check at position 3 and a listing line, and
 * moves the limits and offset pairs up by one. WriteLine and ReadLine pass DrivenLine the same
 * seven fields in the same order, so a written line reads back into the same members.
 */
#include "ImpedanceTestObject.h"

#include "DrivenLine.h"
#include "LanguagePack.h"
#include "RangeCheck.h"
#include "StringIds.h"
#include "TestListing.h"

void CImpedanceTestObject::WriteLine(std::string &line) const
{
    const ImpedanceType &type = Type();
    // Bias() is null for the types without a bias current, so Z, RLP and RLS pass six filled
    // fields and a null bias here.
    line = WriteDrivenLine(type.keyword,
                           {m_cSourceType,
                            m_fLevel,
                            m_fFrequency,
                            Bias(),
                            m_cIntegration,
                            m_strHighTerminal,
                            m_strLowTerminal},
                           *this,
                           *this,
                           type.limits);
}

bool CImpedanceTestObject::ReadLine(const std::string &line)
{
    const ImpedanceType &type = Type();
    // The non-const Bias() overload is used here, so a bias type supplies a writable pointer for
    // the reader; the field order must stay identical to WriteLine.
    const DrivenLine fields{m_cSourceType,
                            m_fLevel,
                            m_fFrequency,
                            Bias(),
                            m_cIntegration,
                            m_strHighTerminal,
                            m_strLowTerminal};
    // The result of Read is returned as is; the keyword and limit rules come from the type row.
    return fields.Read(line, type.keyword, type.limits, *this, *this);
}

bool CImpedanceTestObject::CheckLimits(const CTestContainer *c) const
{
    const ImpedanceType &type = Type();
    const int first = type.firstPair;
    const float *bias = Bias();
    // The limits and the user offset follow the bias pair where there is one.
    const int limitsPair = first + (bias ? 4 : 3);
    const int offsetPair = limitsPair + 1;
    // A 'V' drive checks the level against the first pair and any other letter against the next
    // one. The chain stops at the first value out of range.
    return range::InPair(c, m_cSourceType == 'V' ? first : first + 1, m_fLevel)
           && range::InPair(c, first + 2, m_fFrequency)
           && (!bias || range::InPair(c, first + 3, *bias))
           && range::UserOffsetInPair(*this, c, offsetPair)
           && LimitsInRange(type.limits, c, limitsPair);
}

void CImpedanceTestObject::GetListing(int index, std::string &out) const
{
    // The string is cleared first, so an object with an empty keyword yields an empty listing.
    out.clear();
    if (m_strKeyword.empty())
        return;
    const ImpedanceType &type = Type();
    // The ohm unit text is loaded once and used for both the user offset and the limits.
    const std::string ohm = LoadString(IDS_UNIT_OHM);
    CTestListing listing(out, *this, index, type.title);
    // Any source letter other than 'V' is listed as a current in amperes.
    if (m_cSourceType == 'V')
        listing.Value(IDS_LABEL_TEST_VOLTAGE, m_fLevel, "V");
    else
        listing.Value(IDS_LABEL_TEST_CURRENT, m_fLevel, "A");
    listing.Value(IDS_LABEL_FREQUENCY, m_fFrequency, "Hz");
    if (const float *bias = Bias())
        listing.Value(IDS_LABEL_BIAS_CURRENT, *bias, "A");
    ListTerminals(listing);
    // The type row decides whether the integration comes after or before the user offset.
    if (type.integrationAfterOffset) {
        listing.UserOffset(ohm.c_str()).Integration(m_cIntegration);
    } else {
        listing.Integration(m_cIntegration).UserOffset(ohm.c_str());
    }
    // The limit listing always comes last, after the terminals, offset and integration.
    listing.Raw(LimitListing(type.limits, *this, LimitLabels::FromPack(), ohm));
}
