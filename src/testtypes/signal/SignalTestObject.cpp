/*
 * Shared handling of the voltage, frequency and integration letter that the signal steps write
 * first, plus the check of voltage and frequency against two consecutive tester-range pairs.
 */
#include "SignalTestObject.h"

#include "LineFields.h"
#include "RangeCheck.h"
#include "StringIds.h"
#include "TestLine.h"
#include "TestListing.h"

void CSignalTestObject::WriteSignal(CTestLine &line) const
{
    line.Eng(m_fVoltage).Eng(m_fFrequency).Letter(m_cIntegration);
}

bool CSignalTestObject::ReadSignal(CLineFields &fields)
{
    // All three fields are read before any is stored, so a bad integration letter leaves the
    // step's previous signal untouched.
    const float voltage = fields.Eng();
    const float frequency = fields.Eng();
    const char integration = fields.Letter();
    if (!IsIntegrationLetter(integration))
        return false;
    m_fVoltage = voltage;
    m_fFrequency = frequency;
    m_cIntegration = integration;
    return true;
}

void CSignalTestObject::ListSignal(CTestListing &listing) const
{
    listing.Value(IDS_LABEL_TEST_VOLTAGE, m_fVoltage, "V")
        .Value(IDS_LABEL_FREQUENCY, m_fFrequency, "Hz")
        .Integration(m_cIntegration);
}

bool CSignalTestObject::SignalInRange(const CTestContainer *c, int firstPair) const
{
    return range::InPair(c, firstPair, m_fVoltage) && range::InPair(c, firstPair + 1, m_fFrequency);
}
