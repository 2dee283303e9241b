/*
 * Turns-ratio step TRL: its type data, its level letter and the listing of its second voltage.
 */
#include "TRLTestObject.h"

#include "LanguagePack.h"
#include "TestListing.h"

IMPLEMENT_TESTOBJECT(CTRLTestObject, "TRL")

namespace {
constexpr int kSecondVoltage = 61380;
constexpr int kAutomatic = 61305;
} // namespace

const CTurnsRatioTestObject::Type &CTRLTestObject::GetType() const
{
    static constexpr Type type
        = {"TRL", 61366, 107, 6, 61379, 4, {61315, 61313, 61316, 61314}, 1, true};
    return type;
}

bool CTRLTestObject::ReadLevelLetter(char letter)
{
    // Only 'A' and 'S' are accepted; any other letter leaves m_bOneVoltage as it was.
    if (letter != 'A' && letter != 'S')
        return false;
    m_bOneVoltage = letter == 'A';
    return true;
}

void CTRLTestObject::ListSecondVoltage(CTestListing &listing) const
{
    // With one voltage the second voltage is listed as automatic, with no value.
    if (m_bOneVoltage)
        listing.Raw("\t" + LoadString(kSecondVoltage) + ":" + LoadString(kAutomatic) + "\n");
    else
        listing.Value(kSecondVoltage, m_fVoltage2, "V");
}
