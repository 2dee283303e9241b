/*
 * Builds the STRW and STRX parameter dialogs from one shared layout and binds a stress step's
 * voltage, frequency, dwell time, maximum power, offset and terminal pair to it. The two templates
 * differ only in the units beside voltage and frequency, and each is built once. For STRX, opening
 * notes the external source around the base opening. A new step gets its keyword as soon as the
 * dialog is open, and OK checks the values in a fixed order before storing the keyword.
 */
#include "StressDialog.h"

#include "Document.h"
#include "ExternalSourceDrive.h"
#include "StressTestObject.h"
#include "TemplateRows.h"

namespace stressdialog {
// The dialog's own ids, counting up by one from 30001: kTerminalGroup is 30002 and kPowerUnit is
// 30012.
enum : int {
    kValuesGroup = 30001,
    kTerminalGroup,
    kVoltageLabel,
    kFrequencyLabel,
    kTimeLabel,
    kPowerLabel,
    kHighLabel,
    kLowLabel,
    kVoltageUnit,
    kFrequencyUnit,
    kTimeUnit,
    kPowerUnit,
};

// The step's pairs follow firstPair at offsets 0 to 4: voltage, frequency, time, maximum power and
// offset; this constant is the maximum power's offset.
constexpr int kPairPower = 3;
constexpr int kCombos[] = {CStressDialog::kHighCombo, CStressDialog::kLowCombo};
constexpr int kComboTexts[] = {IDS_DLG_HIGH_TERMINAL, IDS_DLG_LOW_TERMINAL};

// The rows both keywords share; column 2 of the voltage and frequency rows is left empty so that
// Template can add their units.
std::vector<ControlSpec> commonRows()
{
    using D = CStressDialog;
    TemplateRows rows(std::vector<ControlSpec>{});
    rows.logo(2).frame(kValuesGroup, IDS_DLG_SIGNAL, 1, 0, 3);
    const int g = kValuesGroup;
    rows.entry(g, 0, kVoltageLabel, IDS_WS_TEST_VOLTAGE, D::kLevelEdit)
        .entry(g, 1, kFrequencyLabel, IDS_DLG_FREQUENCY, D::kFrequencyEdit)
        .entry(g, 2, kTimeLabel, IDS_WS_DWELL_TIME, D::kTimeEdit)
        .label(g, 2, 2, IDS_DLG_UNIT_S, kTimeUnit)
        .entry(g, 3, kPowerLabel, IDS_DLG_MAX_POWER, D::kPowerEdit)
        .label(g, 3, 2, IDS_DLG_UNIT_W, kPowerUnit)
        .offset(g, 4, IDS_DLG_UNIT_W, D::kOffsetCompanion)
        .frame(kTerminalGroup, IDS_DLG_TERMINALS, 1, 1)
        .terminals(kTerminalGroup, kCombos, kComboTexts, kHighLabel)
        .buttons(2, 1, false);
    return rows.take();
}

constexpr CCmTrDialog::PairIds kPairs[] = {{CStressDialog::kHighCombo, CStressDialog::kLowCombo}};
} // namespace stressdialog

DialogTemplate CStressDialog::Template(const StressDialogType &type)
{
    using namespace stressdialog;
    // Template 293 (STRW): plain volts and hertz; 319 (STRX): voltage and
    // frequency with unit groups.
    static const std::vector<ControlSpec> own
        = TemplateRows(commonRows())
              .label(kValuesGroup, 0, 2, IDS_DLG_UNIT_VOLT_PLAIN, kVoltageUnit)
              .label(kValuesGroup, 1, 2, IDS_DLG_UNIT_HZ_PLAIN, kFrequencyUnit)
              .take();
    // Each static table is built on the first call only; the external one adds the first two
    // voltage-level unit radios and the frequency unit group.
    static const std::vector<ControlSpec> external
        = TemplateRows(commonRows())
              .radios(kValuesGroup, 0, 2, std::span(kVoltageLevelUnits).first(2))
              .radios(kValuesGroup, 1, 2, ::kFrequencyUnits)
              .take();
    if (type.externalSource)
        return external;
    return own;
}

CStressDialog::CStressDialog(const StressDialogType &type, QWidget *parent)
    : CStepDialog(Template(type), type.titleId, stressdialog::kPairs, {}, parent)
    , m_type(type)
{
    m_fields.Add(fields());
}

std::vector<CFieldBinder::Field> CStressDialog::fields()
{
    using F = CFieldBinder;
    using S = CStressTestObject;
    // Every pair below is counted from firstPair, for example first + 2 for the dwell time.
    const int first = m_type.firstPair;
    // Only the external source's entries have unit radios.
    return {m_type.externalSource
                ? F::VoltageLevel(&S::m_fVoltage, first)
                : F::Plain(kLevelEdit, &S::m_fVoltage, first, IDS_DLG_LEVEL_VOLTAGE_RANGE),
            m_type.externalSource
                ? F::Frequency(&S::m_fFrequency, first + 1)
                : F::Plain(kFrequencyEdit, &S::m_fFrequency, first + 1, IDS_DLG_FREQUENCY_RANGE),
            F::Plain(kTimeEdit, &S::m_fTime, first + 2, IDS_WS_SECOND_TIME_RANGE),
            F::Plain(
                kPowerEdit, &S::m_fMaxPower, first + stressdialog::kPairPower, IDS_DLG_POWER_RANGE),
            F::Offset({}, first + 4, "W"),
            PairField(0, &S::m_strHighTerminal, &S::m_strLowTerminal)};
}

void CStressDialog::prepareOpen()
{
    // The voltage drive is noted before the base opening; the source and its pins are noted after
    // it, in finishOpen.
    if (m_type.externalSource)
        externalsource::NoteVoltageDrive(*document());
    CCmTrDialog::prepareOpen();
}

void CStressDialog::finishOpen()
{
    // Read before the base opening runs, so the keyword goes only to a step that was new when the
    // dialog opened.
    const bool fresh = IsNewStep();
    CCmTrDialog::finishOpen();
    // A new step carries its keyword as soon as its dialog is open.
    if (fresh)
        test()->m_strKeyword = m_type.keyword;
    if (m_type.externalSource)
        externalsource::NoteSourceAndPins(*document());
}

bool CStressDialog::checkValues()
{
    // Level, frequency and offset are checked first, then the terminal pair, then power and time;
    // the first failure stops the remaining checks.
    if (!m_fields.Check({kLevelEdit, kFrequencyEdit, kOffsetEdit}))
        return false;
    if (!CheckTerminalPair())
        return false;
    return m_fields.Check({kPowerEdit, kTimeEdit});
}

void CStressDialog::storeToStep()
{
    step().m_strKeyword = m_type.keyword;
}
