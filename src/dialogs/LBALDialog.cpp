#include "LBALDialog.h"

#include "CLocale.h"

namespace {
using namespace signalrows;

constexpr int kPairs = 157; // level, frequency, limits, deviations, offset

constexpr SignalLimitDialogType kType = {
    .keyword = "LBAL",
    .titleId = IDS_LBAL_TITLE,
    .modes = "DVGL",
    .levelUnit = 1,
    .currentDrive = false,
    .voltagePair = kPairs,
    .currentPair = -1,
    .frequencyPair = kPairs + 1,
    .limitPair = kPairs + 2,
    .deviationPair = kPairs + 3,
    .offsetPair = kPairs + 4,
    .rangeMessage = IDS_SIGNAL_DB_RANGE,
    .orderMessage = IDS_SIGNAL_DB_ORDER,
    .offsetUnit = "dB",
    .automatic = SignalAuto::None,
    .frequencyNeededMessage = 0,
    .signalChecksFirst = false,
    .extras = {},
    .extraCount = 0,
};

constexpr std::array<int, 5> kCombos = {1439, 1440, 1441, 1442, 1443};
constexpr LimitStatics kStatics = {1301, 1302, 1304, 1305, 1307, 1432, 1431, 1433, 1434};
constexpr auto kTemplate = join(signalRows<false>(),
                                kButtons,
                                limitRows<true, true>(kStatics, IDS_SIGNAL_UNIT_DB),
                                terminalRows<5>(kCombos,
                                                {IDS_SIGNAL_FIRST_PAIR_HIGH,
                                                 IDS_SIGNAL_FIRST_PAIR_LOW,
                                                 IDS_SIGNAL_SECOND_PAIR_HIGH,
                                                 IDS_SIGNAL_SECOND_PAIR_LOW,
                                                 IDS_SIGNAL_FIFTH_TERMINAL}),
                                std::array<ControlSpec, 1>{combo(1444, kTerminalGroup, 5, 1)});

constexpr int kLowerControls[] = {1301, 1300, 1432};
constexpr int kUpperControls[] = {1302, 1210, 1431};
constexpr int kNominalControls[] = {1304, 1303, kNominalUnit, 1305, 1211, 1433, 1307, 1212, 1434};
// The fifth terminal is the first end of a third slot whose other end
// (1444, hidden) stays unused.
constexpr CCmTrDialog::PairIds kPairIds[]
    = {{1439, 1440}, {1441, 1442}, {.first = 1443, .second = 1444, .optional = true}};
} // namespace

DialogTemplate CLBALDialog::Template()
{
    return kTemplate;
}

CLBALDialog::CLBALDialog(QWidget *parent)
    : CSignalStepDialog(
        kType, kTemplate, kPairIds, kLowerControls, kUpperControls, kNominalControls, parent)
{
    if (QWidget *unused = controlWidget(1444))
        unused->hide();
}

bool CLBALDialog::isInputComplete() const
{
    return m_bPairFirstValid[2] && CSignalStepDialog::isInputComplete();
}

void CLBALDialog::loadTerminals()
{
    const CLBALTestObject &s = step();
    m_strPairFirst[0] = s.m_strTerminalA;
    m_strPairSecond[0] = s.m_strTerminalB;
    m_strPairFirst[1] = s.m_strTerminalC;
    m_strPairSecond[1] = s.m_strTerminalD;
    m_strPairFirst[2] = s.m_strTerminalE;
}

void CLBALDialog::storeTerminals()
{
    CLBALTestObject &s = step();
    s.m_strTerminalA = m_strPairFirst[0];
    s.m_strTerminalB = m_strPairSecond[0];
    s.m_strTerminalC = m_strPairFirst[1];
    s.m_strTerminalD = m_strPairSecond[1];
    s.m_strTerminalE = m_strPairFirst[2];
}

bool CLBALDialog::checkTerminals(bool)
{
    return CheckLBALTerminals(m_strPairFirst[0],
                              m_strPairSecond[0],
                              m_strPairFirst[1],
                              m_strPairSecond[1],
                              m_strPairFirst[2])
           != 0;
}

std::vector<int> CLBALDialog::trialCombos() const
{
    return {1439, 1440, 1443, 1441, 1442};
}

std::string CLBALDialog::trialLine(char,
                                   const std::string &level,
                                   const std::string &frequency,
                                   const std::vector<std::string> &,
                                   const std::vector<int> &pins)
{
    return clocale::format("LBAL,%s,%s,%c,%d,%d,%d,%d,%d",
                           level.c_str(),
                           frequency.c_str(),
                           GetSpeedChar(),
                           pins[0],
                           pins[1],
                           pins[2],
                           pins[3],
                           pins[4]);
}
