#include "ANGLDialog.h"

#include "CLocale.h"
#include "KeywordTable.h"

namespace {
using namespace signalrows;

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

constexpr auto kTemplate
    = join(signalRows<true>(),
           kButtons,
           limitRows<false, true>(kAngleStatics, IDS_SIGNAL_UNIT_DEGREE),
           terminalRows<2>({1023, 1024}, {IDS_DLG_HIGH_TERMINAL, IDS_DLG_LOW_TERMINAL}));

constexpr CCmTrDialog::PairIds kPairs[] = {{1023, 1024}};
} // namespace

DialogTemplate CANGLDialog::Template()
{
    return kTemplate;
}

CANGLDialog::CANGLDialog(QWidget *parent)
    : CSignalStepDialog(kType, kTemplate, kPairs, kAngleShowIds, parent)
{}

void CANGLDialog::loadTerminals()
{
    m_strPairFirst[0] = step().m_strHighTerminal;
    m_strPairSecond[0] = step().m_strLowTerminal;
}

void CANGLDialog::storeTerminals()
{
    step().m_strHighTerminal = m_strPairFirst[0];
    step().m_strLowTerminal = m_strPairSecond[0];
}

bool CANGLDialog::checkTerminals(bool)
{
    return CheckTerminalPair(m_strPairFirst[0], m_strPairSecond[0]) != 0;
}

std::vector<int> CANGLDialog::trialCombos() const
{
    return {kHighCombo, kLowCombo};
}

std::string CANGLDialog::trialLine(const TrialTexts &trial)
{
    return clocale::format("ANGL,%c,%s,%s,%c,%d,%d",
                           trial.kind,
                           trial.level.c_str(),
                           trial.frequency.c_str(),
                           GetSpeedChar(),
                           trial.pins[0],
                           trial.pins[1]);
}
