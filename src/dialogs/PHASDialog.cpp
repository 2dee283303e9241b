/*
 * Sets up the PHAS step dialog on the shared signal-step base. kType gives the keyword, the limit
 * modes D and V, the tester pairs read and the messages. The template adds angle limit rows and
 * three terminal pairs to the common signal rows. All six terminals bind to the single
 * m_strTerminals field, and the terminal check requires all three pairs.
 */
#include "PHASDialog.h"

#include "KeywordTable.h"

namespace phasdialog {
using namespace signaltemplaterows;

constexpr int kFirst = CKeywordTable::Row("PHAS").firstPair;

// The voltage, frequency, limit, deviation and offset pairs are consecutive, counted from the
// keyword table's first PHAS pair.
constexpr SignalLimitDialogType kType = {
    .keyword = "PHAS",
    .titleId = IDS_PHAS_TITLE,
    .modes = "DV",
    .levelUnit = 0,
    .currentDrive = false,
    .voltagePair = kFirst,
    .currentPair = -1,
    .frequencyPair = kFirst + 1,
    .limitPair = kFirst + 2,
    .deviationPair = kFirst + 3,
    .offsetPair = kFirst + 4,
    .rangeMessage = IDS_SIGNAL_ANGLE_RANGE,
    .orderMessage = IDS_SIGNAL_ANGLE_ORDER,
    .offsetUnit = "\xB0",
    .automatic = SignalAuto::LevelAndFreq,
    .frequencyNeededMessage = IDS_DLG_FREQUENCY_NEEDED,
    .signalChecksFirst = true,
    .extras = {},
    .extraCount = 0,
};

// The six combos pair up with the six texts below in order: source, primary and secondary, each
// high then low.
constexpr std::array<int, 6> kCombos = {CPHASDialog::kPair1High,
                                        CPHASDialog::kPair1Low,
                                        CPHASDialog::kFirstPairHigh,
                                        CPHASDialog::kFirstPairLow,
                                        CPHASDialog::kSecondPairHigh,
                                        CPHASDialog::kSecondPairLow};
std::vector<ControlSpec> buildTemplate()
{
    TemplateRows rows = signalRows(false);
    limitRows(rows, kAngleStatics, IDS_SIGNAL_UNIT_DEGREE, false, true);
    terminalRows(rows,
                 kCombos,
                 {IDS_SIGNAL_SOURCE_HIGH,
                  IDS_SIGNAL_SOURCE_LOW,
                  IDS_SIGNAL_PRIMARY_HIGH,
                  IDS_SIGNAL_PRIMARY_LOW,
                  IDS_SIGNAL_SECONDARY_HIGH,
                  IDS_SIGNAL_SECONDARY_LOW});
    return rows.take();
}

// The pairs follow the order of kCombos, so the first, driven pair is the source pair.
constexpr CCmTrDialog::PairIds kPairs[]
    = {{CPHASDialog::kPair1High, CPHASDialog::kPair1Low},
       {CPHASDialog::kFirstPairHigh, CPHASDialog::kFirstPairLow},
       {CPHASDialog::kSecondPairHigh, CPHASDialog::kSecondPairLow}};
} // namespace phasdialog

DialogTemplate CPHASDialog::Template()
{
    static const std::vector<ControlSpec> table = phasdialog::buildTemplate();
    return table;
}

CPHASDialog::CPHASDialog(QWidget *parent)
    : CSignalStepDialog(phasdialog::kType,
                        Template(),
                        phasdialog::kPairs,
                        signaltemplaterows::kAngleControls,
                        {},
                        parent)
{
    m_fields.Add(PairFields(&CPHASTestObject::m_strTerminals));
}

bool CPHASDialog::checkTerminals(bool)
{
    // A nonzero result passes. The trial flag is ignored, so saving and trials check the terminals
    // alike.
    return CheckThreePairs() != 0;
}
