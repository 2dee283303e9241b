/*
 * The parameter dialog of the ANGL step, built on the shared signal step dialog. A constant
 * descriptor gives that base the keyword, the modes, the pairs of the keyword table and the
 * messages. The control table is built once from the signal, limit and terminal rows. The
 * constructor binds the high and low terminal combos to the step's two terminal members; the two
 * overrides check that pair and write the trial line.
 */
#include "ANGLDialog.h"

#include "CLocale.h"
#include "KeywordTable.h"

namespace angldialog {
using namespace signaltemplaterows;

// The descriptor's six pairs follow this one in order: with a first pair of 40, voltage is 40 and
// offset 45.
constexpr int kFirst = CKeywordTable::Row("ANGL").firstPair;

constexpr SignalLimitDialogType kType = {
    .keyword = "ANGL",
    .titleId = IDS_ANGL_TITLE,
    .modes = "DV",
    .levelUnit = 0,
    .currentDrive = true,
    .voltagePair = kFirst,
    .currentPair = kFirst + 1,
    .frequencyPair = kFirst + 2,
    .limitPair = kFirst + 3,
    .deviationPair = kFirst + 4,
    .offsetPair = kFirst + 5,
    .rangeMessage = IDS_SIGNAL_ANGLE_RANGE,
    .orderMessage = IDS_SIGNAL_ANGLE_ORDER,
    .offsetUnit = "\xB0",
    .automatic = SignalAuto::LevelOnly,
    .frequencyNeededMessage = IDS_DLG_FREQUENCY_REQUIRED,
    .signalChecksFirst = true,
    .extras = {},
    .extraCount = 0,
};

constexpr int kCombos[] = {CANGLDialog::kHighCombo, CANGLDialog::kLowCombo};

std::vector<ControlSpec> buildTemplate()
{
    TemplateRows rows = signalRows(true);
    limitRows(rows, kAngleStatics, IDS_SIGNAL_UNIT_DEGREE, false, true);
    terminalRows(rows, kCombos, {IDS_DLG_HIGH_TERMINAL, IDS_DLG_LOW_TERMINAL});
    return rows.take();
}

constexpr CCmTrDialog::PairIds kPairs[] = {{CANGLDialog::kHighCombo, CANGLDialog::kLowCombo}};
} // namespace angldialog

DialogTemplate CANGLDialog::Template()
{
    // Built on the first call only; every later call reads the same table.
    static const std::vector<ControlSpec> table = angldialog::buildTemplate();
    return table;
}

CANGLDialog::CANGLDialog(QWidget *parent)
    : CSignalStepDialog(angldialog::kType,
                        Template(),
                        angldialog::kPairs,
                        signaltemplaterows::kAngleControls,
                        {},
                        parent)
{
    using S = CANGLTestObject;
    // Pair field 0 is the first entry of kPairs: the high combo to m_strHighTerminal, the low one
    // to m_strLowTerminal.
    m_fields.Add({PairField(0, &S::m_strHighTerminal, &S::m_strLowTerminal)});
}

bool CANGLDialog::checkTerminals(bool)
{
    // The trial flag is not read here.
    return CheckTerminalPair() != 0;
}

std::string CANGLDialog::trialLine(const TrialTexts &trial)
{
    // The kind, level, frequency, speed character and the two pins, in this order.
    return clocale::format("ANGL,%c,%s,%s,%c,%d,%d",
                           trial.kind,
                           trial.level.c_str(),
                           trial.frequency.c_str(),
                           GetSpeedChar(),
                           trial.pins[0],
                           trial.pins[1]);
}
