#include "SignalTrial.h"

#include "EngNumber.h"
#include "StringIds.h"
#include "TesselCommonDialog.h"
#include "TesterLimits.h"
#include "TrialLine.h"
#include "TrialRunner.h"

void CSignalTrial::AppendRows(std::vector<ControlSpec> &table, int group, int row)
{
    using K = ControlKind;
    enum : int { kLevelLabel = 30960, kFrequencyLabel };
    table.insert(table.end(),
                 {
                     {kLevelLabel, K::Label, IDS_DLG_LEVEL, group, row, 0},
                     {kLevelEdit, K::Edit, 0, group, row, 1},
                     {kLevelUnits, K::Radio, IDS_DLG_UNIT_MV, group, row, 2, 2, 0},
                     {1076, K::Radio, IDS_DLG_UNIT_V, group, row, 3, 0, 1},
                     {kFrequencyLabel, K::Label, IDS_DLG_FREQUENCY, group, row + 1, 0},
                     {kFrequencyEdit, K::Edit, 0, group, row + 1, 1},
                     {kFrequencyUnits, K::Radio, IDS_DLG_UNIT_HZ, group, row + 1, 2, 3, 0},
                     {1084, K::Radio, IDS_DLG_UNIT_KHZ, group, row + 1, 3, 0, 1},
                     {1085, K::Radio, IDS_DLG_UNIT_MHZ, group, row + 1, 4, 0, 2},
                 });
}

bool CSignalTrial::ReadTexts(CTesselCommonDialog &dialog,
                             const TesterRange &level,
                             const TesterRange &frequency,
                             std::string &levelText,
                             std::string &frequencyText)
{
    levelText = dialog.ReadScaledEdit(kLevelEdit, kLevelUnits, 1e-3f);
    frequencyText = dialog.ReadScaledEdit(kFrequencyEdit, kFrequencyUnits, 1.0f);
    // Zero is the only engineering text that starts with '0'.
    if (levelText.front() == '0')
        levelText = "*";
    else if (dialog.CheckRange(CEngNumber(levelText).GetValue(),
                               level.min,
                               level.max,
                               IDS_DLG_LEVEL_VOLTAGE_RANGE,
                               kLevelEdit))
        return false;
    if (frequencyText.front() == '0') {
        if (levelText != "*") {
            dialog.ShowError(IDS_DLG_FREQUENCY_NEEDED);
            return false;
        }
        frequencyText = "*";
        return true;
    }
    return !dialog.CheckRange(CEngNumber(frequencyText).GetValue(),
                              frequency.min,
                              frequency.max,
                              IDS_DLG_FREQUENCY_RANGE,
                              kFrequencyEdit);
}

int CSignalTrial::Measure(CTesselCommonDialog &dialog,
                          std::string &levelText,
                          const std::function<std::string(const std::string &)> &line,
                          int needs,
                          float &value)
{
    std::string text = line(levelText);
    if (!CTrialLine::Fits(dialog, text))
        return CTrialRunner::kFailed;
    char unit = 0;
    int result = dialog.MeasureOnTester(text, value, unit, needs, 0);
    if (result == CTrialRunner::kRepeatAutomatic) {
        levelText = "*";
        text = line(levelText);
        if (!CTrialLine::Fits(dialog, text))
            return CTrialRunner::kFailed;
        result = dialog.MeasureOnTester(text, value, unit, needs, CTrialRunner::kRepeat);
    }
    return result;
}

void CSignalTrial::ShowReported(CTesselCommonDialog &dialog,
                                const std::string &levelText,
                                const std::string &frequencyText,
                                const TesterRange &level,
                                const TesterRange &frequency)
{
    if (levelText == "*")
        dialog.WriteScaledToEdit(
            CTesselCommonDialog::Clamp(dialog.m_fCondVoltage, level.min, level.max),
            kLevelEdit,
            kLevelUnits,
            1e-3f);
    if (frequencyText == "*")
        dialog.WriteScaledToEdit(
            CTesselCommonDialog::Clamp(dialog.m_fCondFrequency, frequency.min, frequency.max),
            kFrequencyEdit,
            kFrequencyUnits,
            1.0f);
}
