/*
 * Supplies TRL's row data: four terminals, the user offset at pair +6, one level letter, and
 * blanks allowed before commas. It also handles that level letter, which chooses between one test
 * voltage and a second voltage. The shared turns-ratio code sees the second voltage only through
 * SecondVoltage.
 */
#include "TRLTestObject.h"

#include "KeywordTable.h"
#include "LanguagePack.h"
#include "StringIds.h"
#include "TestListing.h"

IMPLEMENT_TESTOBJECT(CTRLTestObject, "TRL")

namespace trlstep {
constexpr TurnsRatioType kType = {.keyword = "TRL",
                                  .title = CKeywordTable::Row("TRL").title,
                                  .firstPair = CKeywordTable::Row("TRL").firstPair,
                                  .offsetPosition = 6,
                                  .voltageLabel = IDS_LABEL_TEST_VOLTAGE_1,
                                  .terminalCount = 4,
                                  .terminalLabels = {IDS_LABEL_PRIMARY_HIGH,
                                                     IDS_LABEL_PRIMARY_LOW,
                                                     IDS_LABEL_SECONDARY_HIGH,
                                                     IDS_LABEL_SECONDARY_LOW},
                                  .levelLetters = 1,
                                  .blanksBeforeCommas = true};
} // namespace trlstep

CTRLTestObject::CTRLTestObject()
    : CTurnsRatioTestObject(trlstep::kType)
{}

bool CTRLTestObject::ReadLevelLetter(char letter)
{
    // Any letter other than A or S makes ReadLine fail. ReadLine calls this before SecondVoltage,
    // so the letter decides whether a second-voltage field is scanned.
    if (letter != 'A' && letter != 'S')
        return false;
    m_bOneVoltage = letter == 'A';
    return true;
}

void CTRLTestObject::ListSecondVoltage(CTestListing &listing) const
{
    // With a single voltage, the second-voltage line is listed as the automatic setting rather
    // than a value.
    if (m_bOneVoltage)
        listing.Raw("\t" + LoadString(IDS_LABEL_TEST_VOLTAGE_2) + ":"
                    + LoadString(IDS_SETTING_AUTOMATIC) + "\n");
    else
        listing.Value(IDS_LABEL_TEST_VOLTAGE_2, m_fVoltage2, "V");
}
