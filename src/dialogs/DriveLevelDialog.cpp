/*
 * Builds the LS and LP parameter dialog from one shared template of signal, speed, terminal-pair,
 * limits and button rows. It binds each control to a member of the drive-level step through the
 * keyword's tester-range pairs. checkValues refuses a bad entry and storeToStep writes the
 * keyword. Measure reads the terminals, the signal and the offset, sends a trial line built from
 * the same controls and shows the reading with the offset added.
 */
#include "DriveLevelDialog.h"

#include "CLocale.h"
#include "DialogValues.h"
#include "Document.h"
#include "DriveLevelTestObject.h"
#include "EngNumber.h"
#include "KeywordTable.h"
#include "SignalTrial.h"
#include "SpeedRadios.h"
#include "TemplateRows.h"
#include "TrialRunner.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>

namespace driveleveldialog {
// Templates 265 (LS) and 267 (LP): the same controls, all of them rows the
// signal dialogs share.
std::vector<ControlSpec> buildTemplate()
{
    TemplateRows rows;
    const int signal = rows.group(IDS_DLG_SIGNAL, 1, 0);
    rows.signal(signal, kVoltageLevelUnits).speed(signal, 2);
    rows.pair(rows.group(IDS_DLG_TERMINALS, 1, 1),
              0,
              CCmTrDialog::kHighCombo,
              CCmTrDialog::kLowCombo,
              IDS_DLG_HIGH_TERMINAL,
              IDS_DLG_LOW_TERMINAL);
    // Both keywords take the inductance look for their limits, matching the inductance layout the
    // constructor passes.
    const TemplateRows::LimitLook &look = TemplateRows::Look(SignalLimits::Inductance);
    rows.limits(rows.group(IDS_DLG_LIMITS, 2, 0, 4), look.rows, true, look.offsetUnitText);
    return rows.buttons(2, 1).take();
}

// There is only one pair, index 0, which PairField(0, ...) binds to the step's high and low
// terminals.
constexpr CCmTrDialog::PairIds kPairs[] = {{CCmTrDialog::kHighCombo, CCmTrDialog::kLowCombo}};
} // namespace driveleveldialog

DialogTemplate CDriveLevelDialog::Template()
{
    // Built once on first call and shared by every LS and LP dialog.
    static const std::vector<ControlSpec> table = driveleveldialog::buildTemplate();
    return table;
}

CDriveLevelDialog::CDriveLevelDialog(const DriveLevelDialogType &type, QWidget *parent)
    : CStepDialog(Template(),
                  type.titleId,
                  driveleveldialog::kPairs,
                  {},
                  TemplateRows::Layout(SignalLimits::Inductance),
                  parent)
    , m_type(type)
{
    using F = CFieldBinder;
    using S = CDriveLevelTestObject;
    // Pair indices 0 and 1 back the level, 2 the frequency and 4 the offset. The offset edit shows
    // the step offset times offsetScale, and the limits field takes modes P, V, G and L.
    m_fields.Add({F::VoltageFirstLevel({&S::m_fLevel, 0.0f},
                                       {&S::m_cDrive, 'V'},
                                       CKeywordTable::Pair(type.keyword, 0),
                                       CKeywordTable::Pair(type.keyword, 1)),
                  F::Frequency(&S::m_fFrequency, CKeywordTable::Pair(type.keyword, 2)),
                  // The step's type names the same pairs (DriveLevelType).
                  F::Offset({.shown = type.offsetScale},
                            CKeywordTable::Pair(type.keyword, 4),
                            type.offsetUnit),
                  F::Speed({&S::m_cIntegration, 'M'}),
                  PairField(0, &S::m_strHighTerminal, &S::m_strLowTerminal),
                  LimitsField<S>("PVGL", m_limits)});
}

// Stops at the first failing check: first the limits, then the level, frequency and offset edits,
// then the terminal pair.
bool CDriveLevelDialog::checkValues()
{
    if (!CheckLimits(m_limits))
        return false;
    if (!m_fields.Check({kLevelEdit, kFrequencyEdit, kOffsetEdit}))
        return false;
    return CheckTerminalPair() != 0;
}

CCmTrLmDialog::LimitRange CDriveLevelDialog::limitRange() const
{
    // Without a test object the tester pair is -1; both messages come from the descriptor.
    return {
        test() ? step().Type().limitPair : -1, m_type.limitRangeMessage, m_type.limitOrderMessage};
}

void CDriveLevelDialog::storeToStep()
{
    step().m_strKeyword = m_type.keyword;
}

std::string CDriveLevelDialog::TrialLine(
    char kind, const std::string &level, const std::string &frequency, int hi, int lo) const
{
    // The fields are, in order: keyword, drive kind, level, frequency, speed character, and the
    // high and low terminal numbers.
    return clocale::format("%s,%c,%s,%s,%c,%d,%d",
                           m_type.keyword,
                           kind,
                           level.c_str(),
                           frequency.c_str(),
                           GetSpeedChar(),
                           hi,
                           lo);
}

void CDriveLevelDialog::OnMeasure()
{
    // A terminal number of 0 ends the measurement without a trial.
    const int hi = GetTerminalNumber(kHighCombo);
    if (hi == 0)
        return;
    const int lo = GetTerminalNumber(kLowCombo);
    if (lo == 0)
        return;
    if (!CheckTerminalPair())
        return;
    const DriveLevelType &type = step().Type();
    std::string level;
    std::string frequencyText;
    char kind = 'V';
    if (!ReadTrialSignal({.voltage = TesterPair(type.levelVoltagePair),
                          .current = TesterPair(type.levelCurrentPair),
                          .frequency = TesterPair(type.frequencyPair)},
                         kind,
                         level,
                         frequencyText))
        return;
    // The offset is read before the trial, so a bad offset stops the measurement before anything
    // runs.
    if (!m_fields.ReadAndCheck(kOffsetEdit))
        return;

    TrialReading reading;
    // The line is passed as a lambda over the local texts and terminals, so it carries the level
    // and frequency that were just read.
    if (!RunTrial(CSignalTrial::Request(
                      level, [&] { return TrialLine(kind, level, frequencyText, hi, lo); }),
                  reading))
        return;
    // A "*" level is put back into the pair of its kind: the current pair for 'C' and the voltage
    // pair otherwise.
    if (level == "*")
        CSignalTrial::PutBackLevel(
            *this, kind, TesterPair(kind == 'C' ? type.levelCurrentPair : type.levelVoltagePair));
    if (frequencyText == "*")
        CSignalTrial::PutBackFrequency(*this, TesterPair(type.frequencyPair));
    // The shown reading is the trial value plus the offset edit's value, rounded to five
    // significant digits.
    ShowReading(dialogvalues::RoundFiveDigits(reading.value + m_fields.Value(kOffsetEdit)));
}
