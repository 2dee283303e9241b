/*
 * Derives, from a test program document's selected external source and its fixture, the two source
 * values of a trial line and the lowest free fixture pin. It also shows the notes the source-step
 * dialogs give about a voltage drive, a missing source and a full fixture.
 */
#include "ExternalSourceDrive.h"

#include "ExternalSource.h"
#include "KM4100TestProgramDocument.h"
#include "MessageService.h"
#include "StringIds.h"

namespace externalsource {

int FreePin(const CFixture &fixture)
{
    // Pins count from 1, so the 0 returned when every pin is used never names a real pin;
    // NoteSourceAndPins tests for exactly that 0.
    for (int pin = 1; pin <= kFixturePins; ++pin) {
        if (!fixture.IsPinUsed(pin))
            return pin;
    }
    return 0;
}

bool TrialValues(const ExternalSource &source, float level, float &first, float &second)
{
    switch (source.m_nType) {
    case 0:
        first = 0.0f;
        second = source.m_fValue4;
        return true;
    case 1:
        first = source.m_fValue1;
        second = 0.0f;
        return source.m_fValue1 * ExternalSource::kFactorVolts >= level;
    case 2:
        // Checked before the division below, so a type 2 source with value 2 of 0 reports false
        // rather than dividing by zero.
        if (source.m_fValue2 == 0.0f)
            return false;
        first = source.m_fValue3 / source.m_fValue2;
        second = 0.0f;
        return first * ExternalSource::kRatioVolts >= level;
    default:
        return false;
    }
}

void NoteVoltageDrive(const CKM4100TestProgramDocument &document)
{
    const ExternalSource *source = document.GetSelectedSource();
    if (source && source->m_cDrive == 'V')
        ShowMessage(IDS_DLG_SOURCE_VOLTAGE_DRIVE, MsgIcon::None, MsgButtons::Ok);
}

void NoteSourceAndPins(const CKM4100TestProgramDocument &document)
{
    if (!document.GetSelectedSource())
        ShowMessage(IDS_DLG_NO_SOURCE_SELECTED, MsgIcon::None, MsgButtons::Ok);
    // This test runs whether or not a source is selected, so both notes can show one after the
    // other.
    if (FreePin(document.m_Fixture) == 0)
        ShowMessage(IDS_DLG_NO_FREE_PIN, MsgIcon::None, MsgButtons::Ok);
}

} // namespace externalsource
