/*
 * Describes the power step dialog for the shared source-drive dialog family. kLook names the
 * callbacks that add the terminal and limit rows, the offset row, the limit mode letters and the
 * limit layout. FamilyTemplate and the CStepDialog base build the rest from it. The class adds
 * only the terminal-pair binding and its checks, each of which stops at the first failure.
 */
#include "PowerDialog.h"

#include "ExternalSource.h"
#include "PowerTestObject.h"
#include "TemplateRows.h"

namespace powerdialog {
constexpr int kLimitGroup = CSourceDriveDialog::kLimitGroup;

constexpr ModeSpec kModes[] = {{CLimitModes::LowerUpper, IDS_DLG_MODE_LOWER_UPPER},
                               {CLimitModes::UpperOnly, IDS_DLG_MODE_UPPER}};
// Each limit chooses between mW and W; the first radio is scaled by kLimitBase.
constexpr RadioSpec kLowerWatts[]
    = {{CPowerDialog::kLowerUnits, IDS_DLG_UNIT_MW}, {CPowerDialog::kLowerWatts, IDS_DLG_UNIT_W}};
constexpr RadioSpec kUpperWatts[]
    = {{CPowerDialog::kUpperUnits, IDS_DLG_UNIT_MW}, {CPowerDialog::kUpperWatts, IDS_DLG_UNIT_W}};

constexpr TemplateRows::LimitBlock kLimits = TemplateRows::UnitLimits(kLowerWatts, kUpperWatts);

constexpr TemplateRows::BlockControls kLimitControls = TemplateRows::ControlsOf(kLimits);

constexpr CCmTrDialog::PairIds kPairs[] = {{CCmTrDialog::kHighCombo, CCmTrDialog::kLowCombo}};

void terminalRows(TemplateRows &rows)
{
    rows.pair(CSourceDriveDialog::kTerminalGroup,
              0,
              CCmTrDialog::kHighCombo,
              CCmTrDialog::kLowCombo,
              IDS_DLG_HIGH_TERMINAL,
              IDS_DLG_LOW_TERMINAL);
}

// Lower and upper or the upper alone, each in mW or W.
void limitRows(TemplateRows &rows)
{
    // Modes go in row 0 of the limit group and the limit entries in row 1.
    rows.modes(kLimitGroup, 0, kModes).limitEntries(kLimitGroup, 1, kLimits);
}

constexpr CSourceDriveDialog::Look kLook
    = {.logoId = 4,
       .signalRows = nullptr,
       .terminalRows = terminalRows,
       .limitRows = limitRows,
       .offsetRow = 3,
       .limitLetters = "VL",
       // Upper only: the step holds no lower limit.
       .limitsStored = CCmTrLmDialog::BoundsStored::OtherZero,
       .pairs = kPairs,
       .layout = TemplateRows::LayoutOf(kLimitControls, CSourceDriveDialog::kLimitBase)
                     .WithRange({0, IDS_DLG_POWER_RANGE, IDS_DLG_POWER_ORDER})};
} // namespace powerdialog

DialogTemplate CPowerDialog::Template(const SourceDriveDialogType &type)
{
    return FamilyTemplate(type, powerdialog::kLook);
}

CPowerDialog::CPowerDialog(const SourceDriveDialogType &type, QWidget *parent)
    : CStepDialog(type, powerdialog::kLook, parent)
{
    m_fields.Add(
        {PairField(0, &CPowerTestObject::m_strHighTerminal, &CPowerTestObject::m_strLowTerminal)});
}

bool CPowerDialog::checkTerminals()
{
    return CheckTerminalPair() != 0;
}

bool CPowerDialog::checkValues()
{
    // Checks run in order: drive, limits, terminals, then offset.
    return checkDrive() && CheckLimits(m_limits) && checkTerminals() && m_fields.Check(kOffsetEdit);
}

bool CPowerDialog::sourceTrialChecks(Trial &trial)
{
    if (!signalTexts(trial) || !sourceValues(trial))
        return false;
    // A source that drives a voltage is refused; any other drive letter passes this check.
    if (trial.source->m_cDrive == 'V') {
        ShowError(IDS_DLG_SOURCE_NEEDS_CURRENT);
        return false;
    }
    // checkDrive is given the trial's level and frequency, with 0 as its middle argument.
    return checkSourceFrequency(trial) && trialTerminals(trial)
           && checkDrive(trial.levelValue, 0.0f, trial.frequencyValue)
           && m_fields.ReadAndCheck(kOffsetEdit);
}
