/*
 * Builds and runs the parameter dialog of the SURG step. A control template is assembled once from
 * row helpers, and the constructor binds the voltage, impulse, inductance, offset and
 * load-compensation entries, a P/V/G limit block and one terminal pair to the step object. It also
 * ties the "no inductance" box to the inductance entry. fromControls fills m_fImpulses,
 * m_fInductance and m_limits, and checkValues reads those members, so it needs fromControls to
 * have run first. The voltage's upper bound depends on the inductance through HighestVoltage.
 * OnMeasure sends a SURG trial line built from the entry texts and shows the reading plus the
 * offset.
 */
#include "SURGDialog.h"

#include "CLocale.h"
#include "DialogValues.h"
#include "Document.h"
#include "EngNumber.h"
#include "KeywordTable.h"
#include "SURGTestObject.h"
#include "SignalLimitDialog.h"
#include "TemplateRows.h"
#include "TrialRunner.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLineEdit>

#include <algorithm>
#include <cmath>

namespace surgdialog {
using namespace signaltemplaterows;

// Evaluated at compile time from the keyword table; pair() and the field bindings add 0 to 5 to
// it, in the order the trailing comment lists.
constexpr int kFirstPair
    = CKeywordTable::Row("SURG")
          .firstPair; // voltage, impulses, inductance, limits, offset, load compensation

// Ids of static labels that only this template names. They count up from the first one, so
// reordering the list changes every later id.
enum : int {
    kVoltageLabel = 30070,
    kImpulsesLabel,
    kInductanceLabel,
    kOffsetUnit,
    kLoadLabel,
    kLoadUnit,
};

// In each RadioSpec array the first id also names the radio group, which is why kTestVoltageUnits
// heads this one.
constexpr RadioSpec kVoltageRadios[] = {{CSURGDialog::kTestVoltageUnits, IDS_DLG_UNIT_V},
                                        {CSURGDialog::kSurgeKilovolts, IDS_SURG_UNIT_KV}};
// Index 0 (uH) is the unit followNoInductance falls back to when no radio is checked.
constexpr RadioSpec kInductanceRadios[] = {{CSURGDialog::kInductanceUnits, IDS_DLG_UNIT_UH},
                                           {CSURGDialog::kInductanceMillihenries, IDS_DLG_UNIT_MH},
                                           {CSURGDialog::kInductanceHenries, IDS_DLG_UNIT_H}};

using D = CSURGDialog;
// The lower, upper and nominal limit entries each offer mVs, Vs and kVs; the first id of each
// array is the group id.
constexpr RadioSpec kLowerRadios[]
    = {{D::kLowerUnits, IDS_SURG_UNIT_MVS}, {1194, IDS_SURG_UNIT_VS}, {1195, IDS_SURG_UNIT_KVS}};
constexpr RadioSpec kUpperRadios[] = {{D::kUpperUnits, IDS_SURG_UNIT_MVS},
                                      {1198, IDS_SURG_UNIT_VS},
                                      {D::kUpperKilovoltSeconds, IDS_SURG_UNIT_KVS}};
constexpr RadioSpec kNominalRadios[]
    = {{D::kNominalUnits, IDS_SURG_UNIT_MVS}, {1342, IDS_SURG_UNIT_VS}, {1340, IDS_SURG_UNIT_KVS}};
// The same block feeds both the template (limitEntries) and ControlsOf below, so the drawn
// controls and the layout handed to the base class name the same ids.
constexpr TemplateRows::LimitBlock kLimits = {.lowerLabel = 1337,
                                              .upperLabel = 1338,
                                              .nominalLabel = 1339,
                                              .minusLabel = 1049,
                                              .minusPercent = 1015,
                                              .plusLabel = 1052,
                                              .plusPercent = 1014,
                                              .lowerUnits = kLowerRadios,
                                              .upperUnits = kUpperRadios,
                                              .nominalUnits = kNominalRadios};
// Paired by index with kComboTexts: the high terminal first, then the low one.
constexpr int kCombos[] = {CSURGDialog::kHighCombo, CSURGDialog::kLowCombo};
constexpr int kComboTexts[] = {IDS_DLG_HIGH_TERMINAL, IDS_DLG_LOW_TERMINAL};

// Rows are placed by group, row and column. The signal frame holds voltage on row 0, impulses on
// 1, inductance on 2 and the check box on 3. In the limit group the modes take row 0, the limit
// entries start at row 1, the offset takes row 6 and load compensation row 7.
std::vector<ControlSpec> buildTemplate()
{
    TemplateRows rows;
    rows.frame(kSignalGroup, IDS_DLG_SIGNAL, 1)
        .entry(kSignalGroup, 0, kVoltageLabel, IDS_SURG_VOLTAGE, D::kLevelEdit)
        .radios(kSignalGroup, 0, 2, kVoltageRadios)
        .entry(kSignalGroup, 1, kImpulsesLabel, IDS_SURG_IMPULSES, D::kImpulsesEdit)
        .entry(kSignalGroup, 2, kInductanceLabel, IDS_SURG_INDUCTANCE, D::kInductanceEdit)
        .radios(kSignalGroup, 2, 2, kInductanceRadios)
        // Under the entry it empties, in the listing's word; a screen
        // reader says which entry it is.
        .add({.id = D::kNoInductance,
              .kind = ControlKind::Check,
              .textId = IDS_SURG_NONE,
              .group = kSignalGroup,
              .row = 3,
              .column = 1,
              .nameId = IDS_SURG_NO_INDUCTANCE})
        .buttons(2, 1)
        .frame(kTerminalGroup, IDS_DLG_TERMINALS, 1, 1)
        .terminals(kTerminalGroup, kCombos, kComboTexts, kPairLabel1)
        .entry(kLimitGroup, 7, kLoadLabel, IDS_SURG_LOAD_COMPENSATION, D::kSecondValueEdit)
        .frame(kLimitGroup, IDS_DLG_LIMITS, 2, 0, 4)
        .modes(kLimitGroup, 0, std::span(kPercentModes).first(3));
    // Called as a separate statement because it does not continue the chain; the limit entries
    // begin on row 1, under the mode radios.
    rows.limitEntries(kLimitGroup, 1, kLimits);
    // The mH label goes in column 2 of row 7, beside the load-compensation entry added earlier in
    // the chain.
    rows.offset(kLimitGroup, 6, IDS_SURG_UNIT_MVS, kOffsetUnit)
        .label(kLimitGroup, 7, 2, IDS_DLG_UNIT_MH, kLoadUnit);
    return rows.take();
}

// Derived at compile time from kLimits, so it cannot drift from the controls the template draws.
constexpr TemplateRows::BlockControls kLimitControls = TemplateRows::ControlsOf(kLimits);
// The only pair, index 0, which PairField(0, ...) in the constructor refers to.
constexpr CCmTrDialog::PairIds kPairIds[] = {{CSURGDialog::kHighCombo, CSURGDialog::kLowCombo}};

} // namespace surgdialog

// The table is built on the first call and kept in a function-local static; later calls reuse it.
DialogTemplate CSURGDialog::Template()
{
    static const std::vector<ControlSpec> table = surgdialog::buildTemplate();
    return table;
}

// The limit range check uses pair kFirstPair + 3 with its own range and order messages.
CSURGDialog::CSURGDialog(QWidget *parent)
    : CStepDialog(
        Template(),
        IDS_SURG_TITLE,
        surgdialog::kPairIds,
        {},
        TemplateRows::LayoutOf(surgdialog::kLimitControls, 1e-3f)
            .WithRange({surgdialog::kFirstPair + 3, IDS_SURG_LIMIT_RANGE, IDS_SURG_LIMIT_ORDER}),
        parent)
{
    using S = CSURGTestObject;
    // The entries and the limit block are read in the dialog's own order
    // (fromControls); the limit block stores both limits in mode G too.
    m_fields.Add(CFieldBinder::ReadByDialog(fields()));
    // Mode letters P, V and G; BoundsStored::Both keeps both limits whatever the mode.
    m_fields.Add({CFieldBinder::ReadByDialog(LimitsField<S>("PVG", m_limits, BoundsStored::Both))});
    // Index 0 matches the single entry of kPairIds.
    m_fields.Add({PairField(0, &S::m_strHighTerminal, &S::m_strLowTerminal)});
    WidenEntries({kLowerEdit,
                  kUpperEdit,
                  kNominalEdit,
                  kMinusEdit,
                  kPlusEdit,
                  kOffsetEdit,
                  kSecondValueEdit});
    // finishOpen's setChecked(true) reaches this slot only when the box actually changes state.
    // That is why finishOpen also calls followNoInductance directly.
    connect(control<QAbstractButton>(kNoInductance),
            &QAbstractButton::toggled,
            this,
            &CSURGDialog::followNoInductance);
}

// Returns the bindings in the order voltage, impulses, inductance, offset, compensation.
// fromControls and the checks address them by control id, not by position.
std::vector<CFieldBinder::Field> CSURGDialog::fields()
{
    using namespace surgdialog;
    using F = CFieldBinder;
    using S = CSURGTestObject;
    // The inductance is bound both to the member m_fInductance and to the step's m_fInductance,
    // with its unit radios and scale 1e-6, and checked against pair kFirstPair + 2.
    F::Field inductance = F::Scaled(kInductanceEdit,
                                    {m_fInductance, &S::m_fInductance},
                                    kInductanceUnits,
                                    1e-6f,
                                    kFirstPair + 2,
                                    IDS_DLG_INDUCTANCE_RANGE);
    // No inductance is an answer too.
    inductance.validWhenNew = true;
    // Voltage has scale 1 on the V/kV radios and is checked against pair kFirstPair.
    F::Field voltage = F::Scaled(kLevelEdit,
                                 &S::m_fVoltage,
                                 kTestVoltageUnits,
                                 1.0f,
                                 kFirstPair,
                                 IDS_DLG_LEVEL_VOLTAGE_RANGE);
    // With an inductance the voltage takes less.
    voltage.bound = {kInductanceEdit,
                     [](float inductance, float max) { return HighestVoltage(max, inductance); }};
    return {voltage,
            F::Plain(kImpulsesEdit,
                     {m_fImpulses, &S::m_fImpulseCount},
                     kFirstPair + 1,
                     IDS_SURG_IMPULSES_RANGE),
            inductance,
            // Shown in mVs and mH; OK stores any load compensation, a trial
            // measurement refuses one outside its range.
            F::Offset({.shown = 1000.0f, .perShown = 0.001f}, kFirstPair + 4, "Vs"),
            F::TrialChecked(
                F::Compensation({.shown = 1000.0f, .perShown = 0.001f}, kFirstPair + 5, "H"))};
}

// Reads the tester range from the document's limit table. Offset 0 is the voltage pair and offset
// 2 the inductance pair.
const TesterRange &CSURGDialog::pair(int offset) const
{
    return document()->m_TestContainer.m_Limits.GetPair(surgdialog::kFirstPair + offset);
}

// Reads the box itself, so it reflects the window at the moment of the call, including before OK.
bool CSURGDialog::noInductance() const
{
    return control<QAbstractButton>(kNoInductance)->isChecked();
}

// Runs on every toggle of the box and once from finishOpen.
void CSURGDialog::followNoInductance()
{
    // While no inductance is chosen the entry is greyed, so that nothing
    // typed there is dropped unseen; it keeps what it holds and offers it
    // again when the box is cleared. Meanwhile OK neither waits for the
    // entry nor reads it. (Its units stay as they are: choosing one types
    // nothing, and help reads the units a window offers from its radios.)
    const bool none = noInductance();
    auto *edit = control<QLineEdit>(kInductanceEdit);
    edit->setEnabled(!none);
    // finishOpen clears all unit radios for a zero inductance. Once the box is cleared, index 0
    // (uH) is chosen so that the entry has a unit again.
    if (!none && radioValue(kInductanceUnits) < 0)
        setRadioValue(kInductanceUnits, 0); // the unit an entry without one counts in
    // When the box is checked the entry always counts as valid; otherwise validity is recomputed
    // from the text it kept.
    SetFieldValid(kInductanceEdit, none || IsNumericText(edit->text().toStdString(), false));
    UpdateControls();
}

// The cap is 7000·L/(L+5e-5), limited by the tester's maximum. For L = 5e-5 H it gives 3500 V. For
// L = 1e-3 H it gives about 6667 V, or 5000 V if testerMax is 5000. For L = 0 it gives 0, which is
// why CheckSurgeRanges uses the plain range when there is no inductance.
float CSURGDialog::HighestVoltage(float testerMax, float inductance)
{
    return std::min(testerMax, 7000.0f * inductance / (inductance + 5e-5f));
}

// A stored 12.7 impulses shows as 12.
void CSURGDialog::loadFromStep()
{
    // A count of impulses shows as a whole number.
    m_fImpulses = std::trunc(m_fImpulses);
}

// The base class runs first, so m_fInductance already holds the step's value when it is tested.
void CSURGDialog::finishOpen()
{
    CCmTrLmDialog::finishOpen();
    // No inductance: the box checked and no unit chosen.
    if (m_fInductance == 0.0f) {
        control<QAbstractButton>(kNoInductance)->setChecked(true);
        QButtonGroup *units = radioGroup(kInductanceUnits);
        // An exclusive QButtonGroup will not let its checked button be unchecked. Exclusivity is
        // lifted while the radios are cleared, then restored.
        units->setExclusive(false);
        for (QAbstractButton *button : units->buttons())
            button->setChecked(false);
        units->setExclusive(true);
    }
    followNoInductance();
}

// Stops at the first failure. Members already read keep their new values.
bool CSURGDialog::fromControls()
{
    if (!m_fields.Read({kLevelEdit, kImpulsesEdit}))
        return false;
    // 3 impulses pass; 3.5 fails with the whole-number message.
    if (m_fImpulses != std::trunc(m_fImpulses)) {
        ShowError(IDS_SURG_WHOLE_NUMBER, kImpulsesEdit);
        return false;
    }
    // With the box checked the entry is never read, and the inductance becomes 0 whatever it
    // holds.
    if (noInductance())
        m_fInductance = 0.0f;
    else if (!m_fields.Read({kInductanceEdit}))
        return false;
    // The && short-circuits: the limits are not read if the offset or compensation fails.
    return m_fields.Read({kOffsetEdit, kSecondValueEdit}) && ReadLimits(m_limits);
}

// Each check call sits left of the &&, so it always runs even after an earlier failure, and every
// bad entry shows its own message.
bool CSURGDialog::CheckSurgeRanges(float voltage, float impulses, float inductance)
{
    const TesterRange &voltages = pair(0);
    const bool none = noInductance();
    // With no inductance the voltage is checked against the tester's plain range. CheckBounded
    // would apply HighestVoltage with L = 0, which is 0.
    bool passed = none ? m_fields.CheckWithin(kLevelEdit, voltage, voltages.min, voltages.max)
                       : m_fields.CheckBounded(kLevelEdit, voltage, inductance);
    passed = m_fields.CheckValue(kImpulsesEdit, impulses) && passed;
    if (!none)
        passed = m_fields.CheckValue(kInductanceEdit, inductance) && passed;
    return passed;
}

// Impulses and inductance come from the members fromControls set; the voltage comes from the
// binder.
bool CSURGDialog::checkValues()
{
    if (!CheckSurgeRanges(m_fields.Value(kLevelEdit), m_fImpulses, m_fInductance))
        return false;
    if (!m_fields.Check(kOffsetEdit))
        return false;
    // CheckSURGTerminals returns an int; any nonzero value passes.
    return CheckLimits(m_limits) && CheckSURGTerminals() != 0;
}

// Only the keyword is set here.
void CSURGDialog::storeToStep()
{
    step().m_strKeyword = "SURG";
}

// Trial measurement: terminal numbers, then the signal texts, then range checks, then the
// instrument run.
void CSURGDialog::OnMeasure()
{
    const int hi = GetTerminalNumber(kHighCombo);
    // A terminal number of 0 ends the trial without sending anything.
    if (hi == 0)
        return;
    const int lo = GetTerminalNumber(kLowCombo);
    if (lo == 0 || !CheckSURGTerminals())
        return;
    const std::string voltage = m_fields.Text(kLevelEdit);
    const std::string impulses = m_fields.Text(kImpulsesEdit);
    // A zero voltage or impulse count is judged from the text's first character alone.
    if (voltage.front() == '0' || impulses.front() == '0') {
        ShowError(IDS_SURG_SIGNAL_NEEDED);
        return;
    }
    const bool none = noInductance();
    // With the box checked the line carries "0". An entry starting with '0' becomes "*", and that
    // value is then skipped in the range check below.
    std::string inductance = "0";
    if (!none) {
        inductance = m_fields.Text(kInductanceEdit);
        // A zero inductance is left to the instrument to determine.
        if (inductance.front() == '0')
            inductance = "*";
    }
    // Taken before the trial so a reported inductance can be clamped to it afterwards.
    const TesterRange &inductances = pair(2);
    if (!m_fields.CheckValue(kLevelEdit, CEngNumber(voltage).GetValue())
        || !m_fields.CheckValue(kImpulsesEdit, CEngNumber(impulses).GetValue())
        || !m_fields.ReadAndCheck(kOffsetEdit) || !m_fields.ReadAndCheck(kSecondValueEdit))
        return;
    if (!none && inductance != "*"
        && !m_fields.CheckValue(kInductanceEdit, CEngNumber(inductance).GetValue()))
        return;
    // For example "SURG,1000,3,*,1,2": voltage, impulses, inductance as typed, then the high and
    // low terminal numbers.
    const std::string line = clocale::format(
        "SURG,%s,%s,%s,%d,%d", voltage.c_str(), impulses.c_str(), inductance.c_str(), hi, lo);
    TrialReading reading;
    // When RunTrial fails, nothing is written or shown.
    if (!RunTrial(line, reading))
        return;
    if (inductance == "*") {
        // The instrument reports the inductance it found as its first condition.
        m_fields.Write(kInductanceEdit, Clamp(m_fCondVoltage, inductances.min, inductances.max));
    }
    // The reading plus the offset, rounded to five digits.
    ShowMeasuredValue(dialogvalues::RoundFiveDigits(reading.value + m_fields.Value(kOffsetEdit)));
}
