/*
 * Defines the ILOS dialog on the shared signal-limit base. It builds a dB type with two resistance
 * extras, a template of signal, resistance, limit and terminal rows, and two terminal pairs. The
 * resistance members are passed second-then-first, in the same order as the extras, and A/B and
 * C/D are bound to the step. checkTerminals defers to CheckTwoPairsCommon. trialLine appends both
 * resistance texts to the base line.
 */
#include "ILOSDialog.h"

#include "KeywordTable.h"

namespace ilosdialog {
using namespace signaltemplaterows;

constexpr int kFirstPair
    = CKeywordTable::Row("ILOS")
          .firstPair; // level, frequency, resistances, limits, deviations, offset

// The OK checks take the second resistance first.
constexpr SignalLimitDialogType kType = [] {
    // From the listed order, level is +0, frequency +1, both resistances +2, limits +3 and offset
    // +5. DecibelType receives +3 and +5.
    SignalLimitDialogType type
        = DecibelType("ILOS", IDS_ILOS_TITLE, kFirstPair, kFirstPair + 3, kFirstPair + 5);
    const SignalExtraEntry resistance = {.editId = CILOSDialog::kValueEdit2,
                                         .pair = kFirstPair + 2,
                                         .message = IDS_DLG_RESISTANCE_RANGE,
                                         .typed = true};
    // Both extras start as one spec and check against the single pair kFirstPair + 2. Only the
    // second then switches to kValueEdit1, so extras[0] is the second resistance and extras[1] the
    // first.
    type.extras = {resistance, resistance};
    type.extras[1].editId = CILOSDialog::kValueEdit1;
    type.extraCount = 2;
    return type;
}();

// The four terminal combos, in the order terminalRows lays them out.
constexpr std::array<int, 4> kCombos = {CILOSDialog::kTerminalA,
                                        CILOSDialog::kTerminalB,
                                        CILOSDialog::kTerminalC,
                                        CILOSDialog::kTerminalD};
std::vector<ControlSpec> buildTemplate()
{
    using D = CILOSDialog;
    TemplateRows rows = signalRows(false);
    extraRow(rows, 1, D::kValueEdit1, IDS_SIGNAL_FIRST_RESISTANCE, IDS_SIGNAL_UNIT_OHM, 3);
    extraRow(rows, 2, D::kValueEdit2, IDS_SIGNAL_SECOND_RESISTANCE, IDS_SIGNAL_UNIT_OHM, 4);
    limitRows(rows, kDecibelStatics, IDS_SIGNAL_UNIT_DB, true, true);
    terminalRows(rows, kCombos, kInputOutputTexts);
    return rows.take();
}

// Slot 0 pairs A with B and slot 1 pairs C with D; PairField uses the same slot numbers.
constexpr CCmTrDialog::PairIds kPairIds[] = {{CILOSDialog::kTerminalA, CILOSDialog::kTerminalB},
                                             {CILOSDialog::kTerminalC, CILOSDialog::kTerminalD}};
} // namespace ilosdialog

DialogTemplate CILOSDialog::Template()
{
    static const std::vector<ControlSpec> table = ilosdialog::buildTemplate();
    return table;
}

// The member list follows the extras' order: the second resistance first, then the first.
CILOSDialog::CILOSDialog(QWidget *parent)
    : CSignalStepDialog(
        ilosdialog::kType,
        Template(),
        ilosdialog::kPairIds,
        signaltemplaterows::kDecibelControls,
        {&CILOSTestObject::m_fSecondResistance, &CILOSTestObject::m_fFirstResistance},
        parent)
{
    using S = CILOSTestObject;
    m_fields.Add({PairField(0, &S::m_strTerminalA, &S::m_strTerminalB),
                  PairField(1, &S::m_strTerminalC, &S::m_strTerminalD)});
}

bool CILOSDialog::checkTerminals(bool)
{
    // The trial flag is ignored, and any nonzero result counts as passing.
    return CheckTwoPairsCommon() != 0;
}

// The first resistance's text is appended before the second's; with first 600 and second 150 the
// line ends ",600,150".
std::string CILOSDialog::trialLine(const TrialTexts &trial)
{
    // extras: the second resistance's text, then the first's.
    return CSignalStepDialog::trialLine(trial) + "," + trial.extras[1] + "," + trial.extras[0];
}
