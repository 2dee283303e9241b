#include "SignalDialog.h"

#include "BiasImpedanceTestObject.h"
#include "BiasInductanceTestObject.h"
#include "CLocale.h"
#include "DialogValues.h"
#include "Document.h"
#include "EngNumber.h"
#include "SignalTrial.h"
#include "SpeedRadios.h"
#include "TemplateRows.h"
#include "TrialRunner.h"

#include <QAbstractButton>

#include <cstring>
#include <map>
#include <tuple>

namespace signaldialog {

// The fields of the step classes the dialog edits; null where a class has
// no such field.
struct StepFields
{
    char *drive = nullptr;
    float *level = nullptr;
    float *frequency = nullptr;
    float *bias = nullptr;
    char *speed = nullptr;
    std::string *high = nullptr;
    std::string *low = nullptr;
    CLimitBlock *limits = nullptr;
};

StepFields fieldsOf(CTestObject *step)
{
    if (auto *s = dynamic_cast<CDriveLevelTestObject *>(step)) {
        auto *bias = dynamic_cast<CBiasInductanceTestObject *>(step);
        return {&s->m_cDrive,
                &s->m_fLevel,
                &s->m_fFrequency,
                bias ? &bias->m_fBiasCurrent : nullptr,
                &s->m_cIntegration,
                &s->m_strHighTerminal,
                &s->m_strLowTerminal,
                s};
    }
    if (auto *s = dynamic_cast<CTwoTerminalLimitTestObject *>(step)) {
        StepFields fields{.speed = &s->m_cIntegration,
                          .high = &s->m_strHighTerminal,
                          .low = &s->m_strLowTerminal,
                          .limits = s};
        if (auto *driven = dynamic_cast<CImpedanceTestObject *>(step)) {
            fields.drive = &driven->m_cSourceType;
            fields.level = &driven->m_fLevel;
            fields.frequency = &driven->m_fFrequency;
        }
        if (auto *bias = dynamic_cast<CBiasImpedanceTestObject *>(step))
            fields.bias = &bias->m_fBiasCurrent;
        return fields;
    }
    return {};
}

// The template of one look, with or without signal and bias rows. Built once
// per kind and kept for the program's life, as the dialogs refer to it.
DialogTemplate templateOf(const SignalDialogType &type)
{
    // The bias row shows mA or A: 0 none, 1 mA, 2 A.
    const bool bias = type.biasScale > 0.0f;
    const int biasUnit = !bias ? 0 : type.biasScale == 1.0f ? 2 : 1;
    static std::map<std::tuple<SignalLimits, bool, int>, std::vector<ControlSpec>> tables;
    auto &table = tables[{type.limits, type.signal, biasUnit}];
    if (table.empty()) {
        const TemplateRows::LimitLook &look = TemplateRows::Look(type.limits);
        TemplateRows rows;
        const int signal = rows.group(IDS_DLG_SIGNAL, 1, 0);
        int speedRow = 0;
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

CSignalDialog::CSignalDialog(const SignalDialogType &type, QWidget *parent)
    : CCmTrLmDialog(signaldialog::templateOf(type),
                    type.titleId,
                    signaldialog::kPairs,
                    {},
                    TemplateRows::Layout(type.limits),
                    parent)
    , m_type(type)
{
    m_fields.Add(signalFields());
}

std::vector<CFieldBinder::Field> CSignalDialog::signalFields()
{
    std::vector<CFieldBinder::Field> fields;
    if (m_type.signal) {
        fields = {CFieldBinder::VoltageFirstLevel(m_fLevel,
                                                  m_cDrive,
                                                  m_type.firstPair + m_type.voltagePair,
                                                  m_type.firstPair + m_type.currentPair),
                  CFieldBinder::Frequency(m_fFrequency, m_type.firstPair + m_type.frequencyPair)};
    }
    // The bias edit counts in mA or A; the step keeps amperes.
    if (m_type.biasScale > 0.0f)
        fields.push_back(CFieldBinder::Shown(kBiasEdit,
                                             m_fBias,
                                             m_type.biasScale,
                                             m_type.firstPair + m_type.biasPair,
                                             IDS_DLG_BIAS_RANGE));
    fields.push_back(CFieldBinder::Offset({.shown = m_type.offsetScale},
                                          m_type.firstPair + m_type.offsetPair,
                                          "",
                                          m_type.offsetUnitId));
    // Every step class of the family keeps a high and a low terminal.
    using Name = CFieldBinder::TerminalName;
    fields.push_back(PairField(0,
                               Name::Reach<CTestObject>([](CTestObject &step) -> std::string & {
                                   return *signaldialog::fieldsOf(&step).high;
                               }),
                               Name::Reach<CTestObject>([](CTestObject &step) -> std::string & {
                                   return *signaldialog::fieldsOf(&step).low;
                               })));
    return fields;
}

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

bool CSignalDialog::acceptsStep(const CTestObject &step) const
{
    if (std::strcmp(step.GetRuntimeClass()->m_lpszKeyword, m_type.stepKeyword) != 0)
        return false;
    // A class that serves two keywords: the step must be new or of ours.
    return step.m_strKeyword.empty() || step.m_strKeyword == m_type.keyword;
}

const TesterRange &CSignalDialog::pair(int position) const
{
    return TesterPair(m_type.firstPair + position);
}

void CSignalDialog::loadFromStep()
{
    const signaldialog::StepFields s = signaldialog::fieldsOf(test());
    m_nSpeed = CSpeedRadios::Index(*s.speed);
    if (s.level) {
        m_cDrive = *s.drive == 'V' ? 'V' : 'C';
        m_fLevel = *s.level;
        m_fFrequency = *s.frequency;
    }
    if (s.bias)
        m_fBias = *s.bias;
}

void CSignalDialog::toControls()
{
    setRadioValue(kSpeedShort, m_nSpeed);
    ShowLimits(*signaldialog::fieldsOf(test()).limits, "PVGL");
}

bool CSignalDialog::fromControls()
{
    if (!ReadLimits(m_limits))
        return false;
    m_nSpeed = UnitIndex(kSpeedShort);
    return true;
}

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

CCmTrLmDialog::LimitRange CSignalDialog::limitRange() const
{
    return {
        m_type.firstPair + m_type.limitPair, m_type.limitRangeMessage, m_type.limitOrderMessage};
}

bool CSignalDialog::runCheck(SignalCheck check)
{
    switch (check) {
    case SignalCheck::Limits:
        return CheckLimits(m_limits);
    case SignalCheck::Level:
        return runCheckOf(check, m_fLevel);
    case SignalCheck::Frequency:
        return runCheckOf(check, m_fFrequency);
    case SignalCheck::Bias:
        return runCheckOf(check, m_fBias);
    case SignalCheck::Offset:
        return m_fields.Check(kOffsetEdit);
    case SignalCheck::Terminals:
        return CheckTerminalPair() != 0;
    }
    return true;
}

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
    CTestObject &step = *test();
    const signaldialog::StepFields s = signaldialog::fieldsOf(&step);
    step.m_strKeyword = m_type.keyword;
    if (s.level) {
        *s.drive = m_cDrive;
        *s.level = m_fLevel;
        *s.frequency = m_fFrequency;
    }
    if (s.bias)
        *s.bias = m_fBias;
    StoreLimits(*s.limits);
    if (m_type.storeBothLimits && !CLimitModes::ShowsNominal(LimitMode())) {
        s.limits->m_fLowerLimit = m_limits.lower;
        s.limits->m_fUpperLimit = m_limits.upper;
    }
    *s.speed = CSpeedRadios::Letter(m_nSpeed);
}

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
    if (withBias && !IsFieldValid(kBiasEdit)) {
        ShowError(IDS_DLG_BIAS_NEEDED);
        return;
    }
    std::string level;
    std::string frequency;
    std::string bias;
    char kind = 'V';
    const bool autoFirst = m_type.zeroFrequency == ZeroFrequency::AutoWithLevel;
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
    request.mode
        = (withBias ? CTrialRunner::kBiasTest : 0) | (m_type.signal ? 0 : CTrialRunner::kRepeat);
    TrialReading reading;
    if (!RunTrial(request, reading))
        return;
    if (level == "*")
        CSignalTrial::PutBackLevel(
            *this, kind, pair(kind == 'C' ? m_type.currentPair : m_type.voltagePair));
    if (frequency == "*")
        CSignalTrial::PutBackFrequency(*this, pair(m_type.frequencyPair));
    const float shown = dialogvalues::RoundFiveDigits(reading.value + m_fields.Value(kOffsetEdit));
    if (m_type.readingAsText) {
        const std::string text = dialogvalues::ReadingText(shown);
        ShowReading(shown, &text);
    } else {
        ShowReading(shown);
    }
}
