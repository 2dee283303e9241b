/*
 * Builds and runs one dialog class for a family of steps that differ only in a SignalDialogType
 * descriptor. templateOf caches one control template per key of limit look, signal and bias unit.
 * The constructor binds the fields the descriptor calls for. m_type is a reference, so the
 * descriptor must outlive the dialog; the k...Dialog constants are globals. On OK, checkValues
 * runs the descriptor's checks in their listed order and storeToStep writes its keyword.
 * acceptsStep admits only steps of the matching class and keyword. OnMeasure reads terminals,
 * bias, signal and offset, sends the line trialLine builds, then writes any "*" value back and
 * shows the reading plus the offset.
 */
#include "SignalDialog.h"

#include "BiasImpedanceTestObject.h"
#include "BiasInductanceTestObject.h"
#include "CLocale.h"
#include "DialogValues.h"
#include "Document.h"
#include "EngNumber.h"
#include "SignalTrial.h"
#include "TemplateRows.h"
#include "TrialRunner.h"

#include <QAbstractButton>

#include <cstring>
#include <map>
#include <tuple>

namespace signaldialog {

// The template of one look, with or without signal and bias rows. Built once
// per kind and kept for the program's life, as the dialogs refer to it.
DialogTemplate templateOf(const SignalDialogType &type)
{
    // The bias row shows mA or A: 0 none, 1 mA, 2 A.
    const bool bias = type.biasScale > 0.0f;
    // ZB (scale 1000) gives 1, mA; ZBX (scale 1) gives 2, A; a scale of 0 gives 0, no bias row.
    const int biasUnit = !bias ? 0 : type.biasScale == 1.0f ? 2 : 1;
    // std::map entries are never removed, and references to them stay valid as other keys are
    // inserted. The title and the keyword are not part of the key.
    static std::map<std::tuple<SignalLimits, bool, int>, std::vector<ControlSpec>> tables;
    auto &table = tables[{type.limits, type.signal, biasUnit}];
    if (table.empty()) {
        const TemplateRows::LimitLook &look = TemplateRows::Look(type.limits);
        TemplateRows rows;
        // group returns the id the following rows are placed under.
        const int signal = rows.group(IDS_DLG_SIGNAL, 1, 0);
        int speedRow = 0;
        // Rows follow one another. For ZB the signal takes rows 0 and 1, bias row 2 and speed row
        // 3; for R, speed lands on row 0.
        if (type.signal) {
            rows.signal(signal, kVoltageLevelUnits);
            speedRow = 2;
        }
        if (bias) {
            rows.entry(signal, speedRow, 0, IDS_DLG_BIAS_CURRENT, CSignalDialog::kBiasEdit)
                .label(signal, speedRow, 2, biasUnit == 2 ? IDS_DLG_UNIT_A : IDS_DLG_UNIT_MA);
            ++speedRow;
        }
        rows.speed(signal, speedRow);
        const int terminals = rows.group(IDS_DLG_TERMINALS, 1, 1);
        rows.pair(terminals,
                  0,
                  CSignalDialog::kHighCombo,
                  CSignalDialog::kLowCombo,
                  IDS_DLG_HIGH_TERMINAL,
                  IDS_DLG_LOW_TERMINAL);
        // Passing 0 as the unit text drops the offset unit when offsetScale is 1.
        rows.limits(rows.group(IDS_DLG_LIMITS, 2, 0, 4),
                    look.rows,
                    true,
                    type.offsetScale == 1.0f ? 0 : look.offsetUnitText);
        rows.buttons(2, 1);
        table = rows.take();
    }
    return table;
}

constexpr CCmTrDialog::PairIds kPairs[] = {{CSignalDialog::kHighCombo, CSignalDialog::kLowCombo}};

} // namespace signaldialog

DialogTemplate CSignalDialog::Template(const SignalDialogType &type)
{
    return signaldialog::templateOf(type);
}

// Only the reference to type is stored; the limit range check uses pair firstPair + limitPair.
CSignalDialog::CSignalDialog(const SignalDialogType &type, QWidget *parent)
    : CCmTrLmDialog(
        Template(type),
        type.titleId,
        signaldialog::kPairs,
        {},
        TemplateRows::Layout(type.limits)
            .WithRange(
                {type.firstPair + type.limitPair, type.limitRangeMessage, type.limitOrderMessage}),
        parent)
    , m_type(type)
{
    m_fields.Add(signalFields());
}

// Signal level and frequency only when the type has a signal, then bias when biasScale > 0;
// offset, speed, terminals and limits always. Each range pair is firstPair plus the type's
// position; for R the offset is firstPair + 1.
std::vector<CFieldBinder::Field> CSignalDialog::signalFields()
{
    // The family's steps are drive-level steps (D, QL and the bias
    // inductances) or two-terminal ones (R and the impedances), each
    // keeping its fields under its own names.
    using F = CFieldBinder;
    using Drive = CDriveLevelTestObject;
    using Two = CTwoTerminalLimitTestObject;
    using Driven = CImpedanceTestObject;
    std::vector<F::Field> fields;
    if (m_type.signal) {
        // A drive letter other than 'V' is a current.
        fields = {F::VoltageFirstLevel({F::OneOf(&Drive::m_fLevel, &Driven::m_fLevel), 0.0f},
                                       {F::OneOf(&Drive::m_cDrive, &Driven::m_cSourceType), 'V'},
                                       m_type.firstPair + m_type.voltagePair,
                                       m_type.firstPair + m_type.currentPair),
                  F::Frequency({F::OneOf(&Drive::m_fFrequency, &Driven::m_fFrequency), 0.0f},
                               m_type.firstPair + m_type.frequencyPair)};
    }
    // The bias edit counts in mA or A; the step keeps amperes.
    if (m_type.biasScale > 0.0f)
        fields.push_back(F::Shown(kBiasEdit,
                                  {F::OneOf(&CBiasInductanceTestObject::m_fBiasCurrent,
                                            &CBiasImpedanceTestObject::m_fBiasCurrent),
                                   0.0f},
                                  m_type.biasScale,
                                  m_type.firstPair + m_type.biasPair,
                                  IDS_DLG_BIAS_RANGE));
    // The shown offset is the step's value times offsetScale: 1000 for the impedance types, 1e9
    // for the bias inductances.
    fields.push_back(F::Offset({.shown = m_type.offsetScale},
                               m_type.firstPair + m_type.offsetPair,
                               "",
                               m_type.offsetUnitId));
    fields.push_back(F::Speed({F::OneOf(&Drive::m_cIntegration, &Two::m_cIntegration), 'M'}));
    using Name = F::TerminalName;
    fields.push_back(PairField(
        0,
        Name::Reach<CTestObject>(F::OneOf(&Drive::m_strHighTerminal, &Two::m_strHighTerminal)),
        Name::Reach<CTestObject>(F::OneOf(&Drive::m_strLowTerminal, &Two::m_strLowTerminal))));
    // Every step of the family is a limit block; the LSB family's one-sided
    // modes keep both limits as their entries stand.
    fields.push_back(LimitsField<CLimitBlock>(
        "PVGL", m_limits, m_type.storeBothLimits ? BoundsStored::Both : BoundsStored::OfMode));
    return fields;
}

// The signal ids are required only when the type has a signal, and the bias edit only when it has
// a bias.
std::vector<int> CSignalDialog::RequiredIds() const
{
    std::vector<int> ids = CCmTrLmDialog::RequiredIds();
    ids.insert(ids.end(), {kMeasure, kSpeedShort, kOffsetCheck, kOffsetEdit});
    if (m_type.signal)
        ids.insert(
            ids.end(),
            {kLevelEdit, kVoltageUnits, kLevelCurrentCheck, kFrequencyEdit, kFrequencyUnits});
    if (m_type.biasScale > 0.0f)
        ids.push_back(kBiasEdit);
    return ids;
}

// The class keyword is compared first. An LPB dialog edits the class with keyword "LSB", but an
// existing step must carry "LPB", so an LSB step is not opened by it.
bool CSignalDialog::acceptsStep(const CTestObject &step) const
{
    if (std::strcmp(step.GetRuntimeClass()->m_lpszKeyword, m_type.stepKeyword) != 0)
        return false;
    // A class that serves two keywords: the step must be new or of ours.
    return step.m_strKeyword.empty() || step.m_strKeyword == m_type.keyword;
}

// The shown code calls this only with positions the type has, never -1.
const TesterRange &CSignalDialog::pair(int position) const
{
    return TesterPair(m_type.firstPair + position);
}

// Checks a given value rather than the entry's, which lets OnMeasure check the bias it has just
// read. Limits, Offset and Terminals go to runCheck, which handles them without calling back here.
bool CSignalDialog::runCheckOf(SignalCheck check, double value)
{
    switch (check) {
    case SignalCheck::Level:
        // A current or a voltage as the checked radio says.
        return m_fields.CheckValue(kLevelEdit, value);
    case SignalCheck::Frequency:
        return m_fields.CheckValue(kFrequencyEdit, value);
    case SignalCheck::Bias:
        return m_fields.CheckValue(kBiasEdit, value);
    default:
        return runCheck(check);
    }
}

// Level, Frequency and Bias take the entry's current value and go through runCheckOf. The final
// return covers values outside the enum.
bool CSignalDialog::runCheck(SignalCheck check)
{
    switch (check) {
    case SignalCheck::Limits:
        return CheckLimits(m_limits);
    case SignalCheck::Level:
        return runCheckOf(check, m_fields.Value(kLevelEdit));
    case SignalCheck::Frequency:
        return runCheckOf(check, m_fields.Value(kFrequencyEdit));
    case SignalCheck::Bias:
        return runCheckOf(check, m_fields.Value(kBiasEdit));
    case SignalCheck::Offset:
        return m_fields.Check(kOffsetEdit);
    case SignalCheck::Terminals:
        return CheckTerminalPair() != 0;
    }
    return true;
}

// Stops at the first failing check, so only that check's message appears. R checks Terminals,
// Offset, Limits in that order.
bool CSignalDialog::checkValues()
{
    for (SignalCheck check : m_type.checks) {
        if (!runCheck(check))
            return false;
    }
    return true;
}

void CSignalDialog::storeToStep()
{
    // The LPB dialog writes "LPB" into a step of the LSB class, which acceptsStep then requires
    // when the step is reopened.
    test()->m_strKeyword = m_type.keyword;
}

// Without a signal: "R,<speed>,1,2". With one: "Z,V,<level>,<frequency>,<speed>,1,2". Bias types
// insert the bias after the frequency.
std::string CSignalDialog::trialLine(char kind,
                                     const std::string &level,
                                     const std::string &frequency,
                                     const std::string &bias,
                                     int hi,
                                     int lo) const
{
    if (!m_type.signal)
        return clocale::format("%s,%c,%d,%d", m_type.keyword, GetSpeedChar(), hi, lo);
    std::string line
        = clocale::format("%s,%c,%s,%s", m_type.keyword, kind, level.c_str(), frequency.c_str());
    if (m_type.biasScale > 0.0f)
        line += "," + bias;
    return line + clocale::format(",%c,%d,%d", GetSpeedChar(), hi, lo);
}

void CSignalDialog::OnMeasure()
{
    const int hi = GetTerminalNumber(kHighCombo);
    if (hi == 0)
        return;
    const int lo = GetTerminalNumber(kLowCombo);
    if (lo == 0 || !CheckTerminalPair())
        return;
    const bool withBias = m_type.biasScale > 0.0f;
    // The bias entry's validity is tested before the signal is read.
    if (withBias && !IsFieldValid(kBiasEdit)) {
        ShowError(IDS_DLG_BIAS_NEEDED);
        return;
    }
    std::string level;
    std::string frequency;
    std::string bias;
    char kind = 'V';
    const bool autoFirst = m_type.zeroFrequency == ZeroFrequency::AutoWithLevel;
    // Skipped when the type has no signal, leaving kind 'V' and empty level and frequency.
    if (m_type.signal
        && !ReadTrialSignal({.voltage = pair(m_type.voltagePair),
                             .current = pair(m_type.currentPair),
                             .frequency = pair(m_type.frequencyPair),
                             .autoFrequency = autoFirst,
                             .zeroFrequencyMessage = m_type.zeroFrequencyMessage,
                             .autoFirst = autoFirst},
                            kind,
                            level,
                            frequency))
        return;
    if (withBias) {
        float amperes = 0.0f;
        // The value read is checked through runCheckOf, then sent as engineering text.
        if (!m_fields.ReadValue(kBiasEdit, amperes) || !runCheckOf(SignalCheck::Bias, amperes))
            return;
        bias = dialogvalues::EngineeringText(amperes);
    }
    if (!m_fields.ReadAndCheck(kOffsetEdit))
        return;

    // Without a level there is nothing the instrument could choose: an
    // over-range reading is an error at once.
    CTestDialog::TrialRequest request = CSignalTrial::Request(
        level, [&] { return trialLine(kind, level, frequency, bias, hi, lo); });
    // ZB gets kBiasTest, R gets kRepeat, and Z gets neither.
    request.mode
        = (withBias ? CTrialRunner::kBiasTest : 0) | (m_type.signal ? 0 : CTrialRunner::kRepeat);
    TrialReading reading;
    if (!RunTrial(request, reading))
        return;
    // "*" comes back only from ReadTrialSignal. The range written back is the current pair for
    // kind 'C' and the voltage pair otherwise.
    if (level == "*")
        CSignalTrial::PutBackLevel(
            *this, kind, pair(kind == 'C' ? m_type.currentPair : m_type.voltagePair));
    if (frequency == "*")
        CSignalTrial::PutBackFrequency(*this, pair(m_type.frequencyPair));
    const float shown = dialogvalues::RoundFiveDigits(reading.value + m_fields.Value(kOffsetEdit));
    // Only the factor types (D, QL) set readingAsText.
    if (m_type.readingAsText) {
        const std::string text = dialogvalues::ReadingText(shown);
        ShowReading(shown, &text);
    } else {
        ShowReading(shown);
    }
}
