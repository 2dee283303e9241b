/*
 * Builds the parameter dialog of the voltage steps VOC and VOCX from one shared description,
 * kLook, which both Template and the constructor take, so the built template and the live dialog
 * agree. kLook bundles the row builders for the signal, terminal and limit groups, the limit
 * layout and a range message for each measure type. The constructor binds the type and polarity
 * radios to letters of the test object, and the two terminal pairs to its four terminal strings.
 * The trial hooks turn the type radio into the letter sent with a trial, and the instrument's
 * polarity reply back into a radio.
 */
#include "VoltageDialog.h"

#include "ExternalSource.h"
#include "TemplateRows.h"
#include "VoltageTestObject.h"

namespace voltagedialog {
using D = CVoltageDialog;
constexpr int kSignalGroup = CSourceDriveDialog::kSignalGroup;
constexpr int kTerminalGroup = CSourceDriveDialog::kTerminalGroup;
constexpr int kLimitGroup = CSourceDriveDialog::kLimitGroup;

// Kept in the order A, D, R: the letters "ADR" bound in the constructor and the indices in
// trialLetters (1 gives D, 2 gives R) follow this order.
constexpr RadioSpec kTypes[] = {{D::kMeasureTypes, IDS_DLG_MEASURE_TYPE_A},
                                {D::kMeasureTypeD, IDS_DLG_MEASURE_TYPE_D},
                                {D::kMeasureTypeR, IDS_DLG_MEASURE_TYPE_R}};
// Kept in the order in phase, inverted, not checked, matching the letters "+-X" bound in the
// constructor and the indices 0, 1 and 2 that showReply sets.
constexpr RadioSpec kPolarities[] = {{D::kPolarityPlus, IDS_DLG_POLARITY_IN_PHASE},
                                     {D::kPolarityMinus, IDS_DLG_POLARITY_INVERTED},
                                     {D::kPolarityAny, IDS_DLG_POLARITY_NOT_CHECKED}};
constexpr RadioSpec kLowerVolts[]
    = {{D::kLowerUnits, IDS_DLG_UNIT_MV}, {D::kLowerVolts, IDS_DLG_UNIT_V}};
constexpr RadioSpec kUpperVolts[]
    = {{D::kUpperUnits, IDS_DLG_UNIT_MV}, {D::kUpperVolts, IDS_DLG_UNIT_V}};
constexpr RadioSpec kNominalVolts[]
    = {{D::kNominalUnits, IDS_DLG_UNIT_MV}, {D::kNominalVolts, IDS_DLG_UNIT_V}};

constexpr TemplateRows::LimitBlock kLimits
    = TemplateRows::UnitLimits(kLowerVolts, kUpperVolts, kNominalVolts);

constexpr TemplateRows::BlockControls kLimitControls = TemplateRows::ControlsOf(kLimits);

constexpr CCmTrDialog::PairIds kPairs[]
    = {{D::kDrivenHigh, D::kDrivenLow}, {D::kMeasuredHigh, D::kMeasuredLow}};

// The measurement type and the expected polarity.
void signalRows(TemplateRows &rows)
{
    rows.label(kSignalGroup, 5, 0, IDS_DLG_MEASURE_TYPE)
        .modeRadios(kSignalGroup, 5, 1, kTypes)
        .label(kSignalGroup, 6, 0, IDS_DLG_POLARITY)
        .radios(kSignalGroup, 6, 1, kPolarities);
}

// The driven pair above the measured pair.
void terminalRows(TemplateRows &rows)
{
    constexpr int g = kTerminalGroup;
    constexpr int high = IDS_DLG_HIGH_TERMINAL;
    constexpr int low = IDS_DLG_LOW_TERMINAL;
    rows.wideLabel(g, 0, 0, 2, IDS_DLG_SOURCE_PAIR)
        .pair(g, 1, D::kDrivenHigh, D::kDrivenLow, high, low)
        .wideLabel(g, 3, 0, 2, IDS_DLG_MEASURE_PAIR)
        .pair(g, 4, D::kMeasuredHigh, D::kMeasuredLow, IDS_DLG_SECOND_HIGH, IDS_DLG_SECOND_LOW);
}

// Modes P, V, G and L over lower, upper and nominal in mV or V.
void limitRows(TemplateRows &rows)
{
    rows.modes(kLimitGroup, 0, kPercentModes, 1).limitEntries(kLimitGroup, 1, kLimits);
}

// Each measure type has a limit pair of its own, one after the other.
constexpr int kRangeMessages[]
    = {IDS_ACVB_LIMIT_RANGE, IDS_DCVB_LIMIT_RANGE, IDS_DLG_VOLTAGE_LIMIT_RANGE_R};

// The limit range message is chosen by the measure type radio from kRangeMessages, one per type in
// the order A, D, R.
constexpr CSourceDriveDialog::Look kLook
    = {.logoId = CTestDialog::kLogo,
       .signalRows = signalRows,
       .terminalRows = terminalRows,
       .limitRows = limitRows,
       .offsetRow = 6,
       .limitLetters = "PVGL",
       .limitsStored = CCmTrLmDialog::BoundsStored::OfMode,
       .pairs = kPairs,
       .layout = TemplateRows::LayoutOf(kLimitControls, CSourceDriveDialog::kLimitBase)
                     .WithRange(CCmTrLmDialog::LimitRange::ChosenBy(
                         D::kMeasureTypes, 0, kRangeMessages, IDS_VB_LIMIT_ORDER))};

} // namespace voltagedialog

DialogTemplate CVoltageDialog::Template(const SourceDriveDialogType &type)
{
    return FamilyTemplate(type, voltagedialog::kLook);
}

CVoltageDialog::CVoltageDialog(const SourceDriveDialogType &type, QWidget *parent)
    : CStepDialog(type, voltagedialog::kLook, parent)
{
    using F = CFieldBinder;
    using S = CVoltageTestObject;
    // The type defaults to 'A' and the polarity to 'X', which is index 2, the not-checked radio.
    // Pair field 0 (the driven pair in kPairs) holds terminals 1 and 2; pair field 1 (the measured
    // pair) holds terminals 3 and 4.
    m_fields.Add(
        {F::Choice(kMeasureTypes, {&S::m_cMeasureType, 'A'}, {.letters = "ADR"}),
         F::Choice(kPolarityPlus, {&S::m_cPolarity, 'X'}, {.letters = "+-X", .otherIndex = 2}),
         PairField(0, &S::m_strTerminal1, &S::m_strTerminal2),
         PairField(1, &S::m_strTerminal3, &S::m_strTerminal4)});
}

bool CVoltageDialog::checkTerminals()
{
    return CheckVOCTerminals() != 0;
}

bool CVoltageDialog::checkValues()
{
    // The checks run in this order and stop at the first one that fails, so the user sees one
    // error at a time and the terminals are checked only when the values pass.
    return checkDrive() && m_fields.Check(kOffsetEdit) && CheckLimits(m_limits) && checkTerminals();
}

std::string CVoltageDialog::trialLetters() const
{
    const int type = radioValue(kMeasureTypes);
    // Radio index 1 gives "D" and 2 gives "R"; 0 or any other value gives "A".
    return std::string(1, type == 1 ? 'D' : type == 2 ? 'R' : 'A');
}

bool CVoltageDialog::sourceTrialChecks(Trial &trial)
{
    // With a source of type 0, only the not-checked polarity passes. In phase or inverted stops
    // the trial with an error on the polarity radios.
    if (trial.source->m_nType == 0
        && (radioValue(kPolarityPlus) == 0 || radioValue(kPolarityPlus) == 1)) {
        ShowError(IDS_DLG_SOURCE_POLARITY, kPolarityPlus);
        return false;
    }
    // The trial's level and frequency are checked as a drive, with 0 in the middle argument,
    // before the source values and frequency; the offset is checked last.
    return trialTerminals(trial) && signalTexts(trial)
           && checkDrive(trial.levelValue, 0.0f, trial.frequencyValue) && sourceValues(trial)
           && checkSourceFrequency(trial) && m_fields.Check(kOffsetEdit);
}

void CVoltageDialog::showReply(char reply)
{
    // '+' selects in phase (0) and '-' selects inverted (1); any other reply selects not checked
    // (2).
    setRadioValue(kPolarityPlus, reply == '+' ? 0 : reply == '-' ? 1 : 2);
}
