/*
 * Builds and runs the parameter dialogs of keywords whose level is driven either by the
 * instrument, as a voltage or a current with a second value, or by the external source. A type
 * descriptor and a dialog class's Look together give a control template, cached per type, and a
 * list of field bindings that move the step's members to and from the controls. The drive radios
 * enable the second-value edit when clicked, and toControls does the same for a loaded step.
 * OnMeasure gathers a Trial, writes it as one line, runs it once and shows the reading plus the
 * offset. The Trial holds either terminal pins and checked texts, or the selected source, its free
 * pin and the subclass's checks.
 */
#include "SourceDriveDialog.h"

#include "CLocale.h"
#include "DialogValues.h"
#include "Document.h"
#include "EngNumber.h"
#include "ExternalSource.h"
#include "ExternalSourceDrive.h"
#include "SourceDriveTestObject.h"
#include "StringIds.h"
#include "TemplateRows.h"
#include "TrialRunner.h"

#include <QAbstractButton>

#include <map>

namespace sourcedrivedialog {
using K = ControlKind;

// These label ids follow the three frame ids 30101 to 30103 and count up by one each, so
// kSpeedLabel is 30104 and kSourceNote is 30111.
enum : int {
    kSpeedLabel = 30104,
    kDriveLabel,
    kLevelLabel,
    kSecondLabel,
    kSecondUnit,
    kFrequencyLabel,
    kFrequencyUnit,
    kSourceNote,
};

// Radio index 0 is the current drive and index 1 the voltage drive; CurrentDrive tests for index
// 0, and the Choice field's letters "CV" map 'C' and 'V' in this same order.
constexpr RadioSpec kDrives[] = {{CSourceDriveDialog::kDriveCurrent, IDS_DLG_DRIVE_CURRENT},
                                 {CSourceDriveDialog::kLevelVoltageCheck, IDS_DLG_DRIVE_VOLTAGE}};

// The signal frame's level and frequency: with the drive choice and plain
// numbers, or for the external source with unit groups.
void driveRows(TemplateRows &rows, bool externalSource)
{
    constexpr int g = CSourceDriveDialog::kSignalGroup;
    // The external twin puts a wide note in row 0, where the drive radios would stand, and offers
    // only the first two voltage-level unit radios.
    if (externalSource) {
        rows.wideLabel(g, 0, 0, 4, IDS_DLG_EXTERNAL_SOURCE_NOTE, kSourceNote)
            .entry(g, 1, kLevelLabel, IDS_WS_TEST_VOLTAGE, CTesselCommonDialog::kLevelEdit)
            .radios(g, 1, 2, std::span(kVoltageLevelUnits).first<2>())
            .entry(g, 3, kFrequencyLabel, IDS_DLG_FREQUENCY, CTesselCommonDialog::kFrequencyEdit)
            .radios(g, 3, 2, kFrequencyUnits);
        return;
    }
    // With the instrument drive there are no unit radios: the drive radios take row 0, and the
    // second value and the frequency get fixed volt and hertz labels.
    rows.label(g, 0, 0, IDS_DLG_DRIVE, kDriveLabel)
        .modeRadios(g, 0, 1, kDrives)
        .entry(g, 1, kLevelLabel, IDS_DLG_LEVEL, CSourceDriveDialog::kPlainLevelEdit)
        .entry(g, 2, kSecondLabel, IDS_DLG_SECOND_VALUE, CTesselCommonDialog::kSecondValueEdit)
        .label(g, 2, 2, IDS_DLG_UNIT_VOLT_PLAIN, kSecondUnit)
        .entry(g, 3, kFrequencyLabel, IDS_DLG_FREQUENCY, CTesselCommonDialog::kFrequencyEdit)
        .label(g, 3, 2, IDS_DLG_UNIT_HZ_PLAIN, kFrequencyUnit);
}

// Rows are added in this order: logo, signal frame with speed at row 4, the look's signal rows,
// terminal frame and rows, limit frame and rows, offset row, buttons, and finally the drive rows 0
// to 3 of the signal frame.
std::vector<ControlSpec> buildTemplate(const SourceDriveDialogType &type,
                                       const CSourceDriveDialog::Look &look)
{
    using D = CSourceDriveDialog;
    TemplateRows rows({{look.logoId, K::Logo, IDS_DLG_LOGO, 0, 0, 0, 0, 0, 1, 2}});
    rows.add({D::kSignalGroup, K::Group, IDS_DLG_SIGNAL, 0, 1, 0})
        .label(D::kSignalGroup, 4, 0, IDS_DLG_SPEED, kSpeedLabel)
        .radios(D::kSignalGroup, 4, 1, kSpeeds);
    // A look without signal rows of its own leaves this pointer null.
    if (look.signalRows)
        look.signalRows(rows);
    rows.add({D::kTerminalGroup, K::Group, IDS_DLG_TERMINALS, 0, 1, 1});
    look.terminalRows(rows);
    rows.add({D::kLimitGroup, K::Group, IDS_DLG_LIMITS, 0, 2, 0, 0, 0, 3, 1});
    look.limitRows(rows);
    rows.offset(D::kLimitGroup, look.offsetRow, type.offsetUnitText, D::kOffsetCompanion)
        .buttons(2, 1);
    driveRows(rows, type.externalSource);
    return rows.take();
}

// The look's limit block checked against the limit pairs of `type`.
CCmTrLmDialog::LimitLayout layoutOf(const SourceDriveDialogType &type,
                                    const CSourceDriveDialog::Look &look)
{
    // The look counts its limit pair from the type's first limit pair, so adding limitPair makes
    // it absolute; for example, look pair 1 with limitPair 20 gives pair 21.
    CCmTrLmDialog::LimitLayout layout = look.layout;
    layout.range.pair += type.limitPair;
    return layout;
}
} // namespace sourcedrivedialog

DialogTemplate CSourceDriveDialog::FamilyTemplate(const SourceDriveDialogType &type,
                                                  const Look &look)
{
    // Keyed by the descriptor's address: the first call for a type builds its table, and later
    // calls return that table whatever look they pass.
    static std::map<const SourceDriveDialogType *, std::vector<ControlSpec>> tables;
    auto it = tables.find(&type);
    if (it == tables.end())
        it = tables.emplace(&type, sourcedrivedialog::buildTemplate(type, look)).first;
    return it->second;
}

CSourceDriveDialog::CSourceDriveDialog(const SourceDriveDialogType &type,
                                       const Look &look,
                                       QWidget *parent)
    : CCmTrLmDialog(FamilyTemplate(type, look),
                    type.titleId,
                    look.pairs,
                    {},
                    sourcedrivedialog::layoutOf(type, look),
                    parent)
    , m_type(type)
    , m_look(look)
{
    // m_fields binds the step's members in the order that fields() returns them.
    m_fields.Add(fields());
    // The external source's twins have no drive to choose.
    if (!m_type.externalSource) {
        // Clicking the current radio enables the second-value edit, and clicking the voltage radio
        // disables it.
        auto onClick = [this](int id, bool current) {
            connect(control<QAbstractButton>(id), &QAbstractButton::clicked, this, [this, current] {
                enableSecond(current);
            });
        };
        onClick(kDriveCurrent, true);
        onClick(kLevelVoltageCheck, false);
    }
}

// The external twin binds level and frequency through their unit groups, with no drive or second
// value. The instrument drive binds the drive letter, the level checked against the voltage or
// current pair per the chosen radio, the second value and a plain frequency. Both lists end with
// speed, offset and limits.
std::vector<CFieldBinder::Field> CSourceDriveDialog::fields()
{
    using F = CFieldBinder;
    using S = CSourceDriveTestObject;
    F::Field offset
        = F::Offset({.shown = m_type.offsetScale}, m_type.offsetPair, m_type.offsetUnit);
    F::Field speed = F::Speed({&S::m_cIntegration, 'M'});
    F::Field limits = LimitsField<S>(m_look.limitLetters, m_limits, m_look.limitsStored);
    if (m_type.externalSource)
        return {F::VoltageLevel(&S::m_fLevel, m_type.voltagePair),
                F::Frequency(&S::m_fFrequency, m_type.frequencyPair),
                speed,
                offset,
                limits};
    // The second value is checked against the voltage pair, the same pair as a voltage-driven
    // level.
    F::Field second = F::Plain(
        kSecondValueEdit, &S::m_fSecondLevel, m_type.voltagePair, IDS_DLG_SECOND_VALUE_RANGE);
    // Only a current drive uses it; a new step shows it valid.
    second.validWhenNew = true;
    return {
        // The drive radios: a current 'C' or a voltage 'V' (any other
        // letter, and a new step).
        F::Choice(kDriveCurrent, {&S::m_cSourceType, 'V'}, {.letters = "CV", .otherIndex = 1}),
        F::ChosenDriveLevel(kPlainLevelEdit,
                            &S::m_fLevel,
                            kDriveCurrent,
                            0,
                            m_type.voltagePair,
                            m_type.currentPair),
        second,
        F::Plain(kFrequencyEdit, &S::m_fFrequency, m_type.frequencyPair, IDS_DLG_FREQUENCY_RANGE),
        speed,
        offset,
        limits};
}

// False for the external twin, whose template has no drive radios.
bool CSourceDriveDialog::CurrentDrive() const
{
    return !m_type.externalSource && radioValue(kDriveCurrent) == 0;
}

// The voltage drive is noted before the base opening; the source and its pins are noted only after
// it, in finishOpen.
void CSourceDriveDialog::prepareOpen()
{
    if (m_type.externalSource)
        externalsource::NoteVoltageDrive(*document());
    CCmTrLmDialog::prepareOpen();
}

void CSourceDriveDialog::finishOpen()
{
    CCmTrLmDialog::finishOpen();
    if (m_type.externalSource)
        externalsource::NoteSourceAndPins(*document());
}

void CSourceDriveDialog::enableSecond(bool currentDrive)
{
    controlWidget(kSecondValueEdit)->setEnabled(currentDrive);
}

// Only the instrument drive's template has a second-value edit to enable or disable.
void CSourceDriveDialog::toControls()
{
    if (!m_type.externalSource)
        enableSecond(CurrentDrive());
}

void CSourceDriveDialog::storeToStep()
{
    // The step is stored under this type's keyword, whichever keyword it carried before.
    test()->m_strKeyword = m_type.keyword;
}

bool CSourceDriveDialog::checkDrive()
{
    // The second value is checked only with a current drive; the && chain stops at the first
    // failed check, so later checks do not run after a failure.
    return m_fields.Check(LevelEditId()) && (!CurrentDrive() || m_fields.Check(kSecondValueEdit))
           && m_fields.Check(kFrequencyEdit);
}

bool CSourceDriveDialog::checkDrive(float level, float second, float frequency)
{
    return m_fields.CheckValue(LevelEditId(), level)
           && (!CurrentDrive() || m_fields.CheckValue(kSecondValueEdit, second))
           && m_fields.CheckValue(kFrequencyEdit, frequency);
}

bool CSourceDriveDialog::signalTexts(Trial &trial)
{
    std::vector<std::string> texts;
    // texts[0] is the level and texts[1] the frequency, in the order of the ids passed.
    if (!m_fields.NonZeroTexts({LevelEditId(), kFrequencyEdit}, texts))
        return false;
    trial.level = texts[0];
    // Without a current drive, the line still carries a second value field, written as "0".
    trial.second = CurrentDrive() ? m_fields.Text(kSecondValueEdit) : std::string("0");
    trial.frequency = texts[1];
    // The values are parsed from the same texts the line will carry, so the checks and the line
    // agree.
    trial.levelValue = CEngNumber(trial.level).GetValue();
    trial.frequencyValue = CEngNumber(trial.frequency).GetValue();
    return true;
}

bool CSourceDriveDialog::instrumentTrialTexts(Trial &trial)
{
    // The second value is parsed again from its text; with a voltage drive that text is "0", and
    // checkDrive skips it anyway.
    return signalTexts(trial)
           && checkDrive(
               trial.levelValue, CEngNumber(trial.second).GetValue(), trial.frequencyValue)
           && m_fields.ReadAndCheck(kOffsetEdit);
}

bool CSourceDriveDialog::trialSource(Trial &trial)
{
    trial.source = document()->GetSelectedSource();
    if (!trial.source) {
        ShowError(IDS_DLG_MEASURE_NO_SOURCE);
        return false;
    }
    // A pin of 0 means the fixture has no free pin for the source.
    trial.freePin = externalsource::FreePin(document()->m_Fixture);
    if (trial.freePin == 0) {
        ShowError(IDS_DLG_NO_FREE_PIN);
        return false;
    }
    return true;
}

bool CSourceDriveDialog::sourceValues(Trial &trial)
{
    // Reads trial.levelValue, so signalTexts has to have filled it before this runs; on success,
    // first and other receive the source's two values.
    if (externalsource::TrialValues(*trial.source, trial.levelValue, trial.first, trial.other))
        return true;
    ShowError(IDS_DLG_SOURCE_LEVEL);
    return false;
}

bool CSourceDriveDialog::checkSourceFrequency(const Trial &trial)
{
    // Only a type 2 source is limited in frequency here.
    if (trial.source->m_nType == 2 && trial.frequencyValue > externalsource::kType2MaxFrequency) {
        ShowError(IDS_DLG_SOURCE_FREQUENCY);
        return false;
    }
    return true;
}

bool CSourceDriveDialog::trialTerminals(Trial &trial)
{
    // Pins are appended pair by pair, first combo then second; for example, two pairs give four
    // pins. A combo with terminal number 0 ends the trial before checkTerminals.
    for (const PairIds &pair : m_look.pairs) {
        for (int combo : {pair.first, pair.second}) {
            const int pin = GetTerminalNumber(combo);
            if (pin == 0)
                return false;
            trial.pins.push_back(pin);
        }
    }
    return checkTerminals();
}

// Instrument drive example: keyword VOC, level "2", second "0", frequency "1000", no letters,
// speed 'M' and pins 3 and 4 give "VOC,2,0,1000,M,3,4". The external line instead carries the
// source type, its two values, the texts, then letters, speed, pins, an optional current part and
// the free pin.
std::string CSourceDriveDialog::trialLine(const Trial &trial) const
{
    std::string line = m_type.keyword;
    if (m_type.externalSource)
        line += clocale::format(",%d,%f,%f,%s,%s",
                                trial.source->m_nType,
                                double(trial.first),
                                double(trial.other),
                                trial.level.c_str(),
                                trial.frequency.c_str());
    else
        line += clocale::format(
            ",%s,%s,%s", trial.level.c_str(), trial.second.c_str(), trial.frequency.c_str());
    // trialLetters come first, then the speed letter, each in its own comma field.
    for (char letter : trialLetters() + GetSpeedChar())
        line += clocale::format(",%c", letter);
    for (int pin : trial.pins)
        line += clocale::format(",%d", pin);
    if (m_type.externalSource) {
        // A current source adds 'C' and the source's effective value before the free pin.
        if (m_type.currentSource)
            line += clocale::format(",C,%f", double(trial.source->EffectiveValue()));
        line += clocale::format(",%d", trial.freePin);
    }
    return line;
}

void CSourceDriveDialog::OnMeasure()
{
    if (!beforeTrial())
        return;
    Trial trial;
    if (m_type.externalSource) {
        // The external path skips the terminal and text reads here; the subclass's
        // sourceTrialChecks decides what it checks and in what order.
        if (!trialSource(trial) || !sourceTrialChecks(trial))
            return;
    } else if (!trialTerminals(trial) || !instrumentTrialTexts(trial)) {
        return;
    }
    // Measured once: the instrument never chooses these levels.
    TrialReading reading;
    // The expected reply letter goes in; RunTrial leaves the letter the instrument sent, which
    // showReply then handles.
    reading.unit = trialReply();
    if (!RunTrial(trialLine(trial), reading))
        return;
    // The offset edit's value is added to the raw reading before it is rounded and shown.
    ShowReading(dialogvalues::RoundFiveDigits(reading.value + m_fields.Value(kOffsetEdit)));
    showReply(reading.unit);
}
