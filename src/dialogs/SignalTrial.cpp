/*
 * Helpers shared by signal-trial dialogs. They read the level and frequency texts, build a trial
 * request whose automatic-level hook turns the level text into "*", and write values the
 * instrument chose back into the dialog, clamped to the tester ranges.
 */
#include "SignalTrial.h"

#include "TesselCommonDialog.h"
#include "TesterLimits.h"
#include "TrialRunner.h"

namespace signaltrial {
using D = CTesselCommonDialog;
}

bool CSignalTrial::ReadTexts(CTesselCommonDialog &dialog,
                             const TesterRange &level,
                             const TesterRange &frequency,
                             std::string &levelText,
                             std::string &frequencyText,
                             int frequencyNeededFocus)
{
    // A voltage level on mV and V only: the group has no current radio.
    char kind = 'V';
    // Kind is always passed as 'V', and whatever the reader sets in it is discarded.
    return dialog.ReadTrialSignal(
        {.voltage = level, .frequency = frequency, .zeroFrequencyFocus = frequencyNeededFocus},
        kind,
        levelText,
        frequencyText);
}

CTestDialog::TrialRequest CSignalTrial::Request(std::string &levelText,
                                                std::function<std::string()> line)
{
    // The request keeps a reference to levelText, which must outlive the request. When the runner
    // chooses the level automatically, the caller sees "*" in it.
    return {.line = std::move(line),
            .mode = 0,
            .automaticLevel =
                [&levelText] {
                    levelText = "*";
                    return true;
                },
            .fits = {}};
}

void CSignalTrial::PutBackFrequency(CTesselCommonDialog &dialog, const TesterRange &range)
{
    // The reported frequency is clamped to the range before scaling into the frequency edit.
    dialog.WriteScaledToEdit(signaltrial::D::Clamp(dialog.m_fCondFrequency, range.min, range.max),
                             signaltrial::D::kFrequencyEdit,
                             signaltrial::D::kFrequencyUnits,
                             1.0f);
}

void CSignalTrial::PutBackLevel(CTesselCommonDialog &dialog,
                                char kind,
                                const TesterRange &range,
                                bool currentFirst)
{
    const bool current = kind == 'C';
    const float value = signaltrial::D::Clamp(
        current ? dialog.m_fCondCurrent : dialog.m_fCondVoltage, range.min, range.max);
    // currentFirst picks the current units with a 1e-6 scale and passes the inverted flag;
    // otherwise voltage units with 1e-3 are used.
    if (currentFirst)
        dialog.WriteLevel(value, !current, signaltrial::D::kCurrentUnits, 1e-6f);
    else
        dialog.WriteLevel(value, current, signaltrial::D::kVoltageUnits, 1e-3f);
}

void CSignalTrial::ShowReported(CTesselCommonDialog &dialog,
                                const std::string &levelText,
                                const std::string &frequencyText,
                                const TesterRange &level,
                                const TesterRange &frequency)
{
    // Only values sent as "*" are written back; entered values stay as typed.
    if (levelText == "*")
        dialog.WriteScaledToEdit(
            CTesselCommonDialog::Clamp(dialog.m_fCondVoltage, level.min, level.max),
            signaltrial::D::kLevelEdit,
            signaltrial::D::kVoltageUnits,
            1e-3f);
    if (frequencyText == "*")
        PutBackFrequency(dialog, frequency);
}
