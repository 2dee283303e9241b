/*
 * Writes, reads, lists and range-checks the drive fields that the voltage and power steps share,
 * and the step's SourceDriveType decides whether the second level is present. WriteDrive and
 * ReadDrive must keep the same field order: level, [second level,] frequency, then integration
 * letter. DriveKinds gives the matching field kinds for the scan before ReadDrive.
 */
#include "SourceDriveTestObject.h"

#include "LanguagePack.h"
#include "LineFields.h"
#include "RangeCheck.h"
#include "StringIds.h"
#include "TestLine.h"
#include "TestListing.h"

namespace {} // namespace

void CSourceDriveTestObject::WriteDrive(CTestLine &line) const
{
    line.Eng(m_fLevel);
    if (Type().fromInstrument)
        line.Eng(m_fSecondLevel);
    line.Eng(m_fFrequency).Letter(m_cIntegration);
}

std::string CSourceDriveTestObject::DriveKinds(bool second)
{
    // The kinds follow ReadDrive's reads: an 'e' for each level and for the frequency, then a 'c'
    // for the integration letter.
    return second ? "eeec" : "eec";
}

void CSourceDriveTestObject::ReadDrive(CLineFields &fields, bool second)
{
    m_fLevel = fields.Eng();
    // When the line has no second field, the second level is reset to 0, so no value from an
    // earlier read is kept.
    m_fSecondLevel = second ? fields.Eng() : 0.0f;
    m_fFrequency = fields.Eng();
    m_cIntegration = fields.Letter();
}

void CSourceDriveTestObject::ListDrive(CTestListing &listing) const
{
    if (!Type().fromInstrument) {
        listing.Raw("\t" + LoadString(IDS_LABEL_TEST_VOLTAGE) + " : " + listing.ValueText(m_fLevel)
                    + "V\n");
    } else if (m_cSourceType == 'V') {
        listing.Value(IDS_LABEL_TEST_VOLTAGE, m_fLevel, "V");
    } else {
        listing.Value(IDS_LABEL_TEST_CURRENT, m_fLevel, "A")
            .Value(IDS_LABEL_VOLTAGE_LIMIT, m_fSecondLevel, "V");
    }
    listing.Raw("\t" + LoadString(IDS_LABEL_FREQUENCY) + " : " + listing.ValueText(m_fFrequency)
                + "Hz\n");
}

bool CSourceDriveTestObject::InRange(const LimitRules &rules,
                                     const CTestContainer *c,
                                     int limitOffset) const
{
    const SourceDriveType &d = Type();
    // Only an instrument drive with letter 'C' uses currentPair, so an external-source type's -1
    // is never checked.
    const bool drive = Type().fromInstrument && m_cSourceType == 'C'
                           ? range::InPair(c, d.currentPair, m_fLevel)
                                 && range::InPair(c, d.voltagePair, m_fSecondLevel)
                           : range::InPair(c, d.voltagePair, m_fLevel);
    return drive && range::InPair(c, d.frequencyPair, m_fFrequency)
           && range::UserOffsetInPair(*this, c, d.offsetPair)
           && LimitsInRange(rules, c, d.limitPair + limitOffset);
}
