/*
 * Builds the LBAL dialog on the shared signal-limit base. It uses a dB type, signal and limit
 * rows, four standard terminal combos, a fifth terminal combo and a hidden spare combo. The five
 * terminals fill three pair slots, the third marked optional. isInputComplete also requires the
 * fifth terminal, checkTerminals defers to CheckLBALTerminals, and trialCombos orders the
 * terminals A, B, E, C, D.
 */
#include "LBALDialog.h"

#include "KeywordTable.h"

namespace lbaldialog {
using namespace signaltemplaterows;

// From the listed order, level is +0, frequency +1, limits +2, deviations +3 and offset +4.
// DecibelType receives +2 and +4.
constexpr int kFirstPair
    = CKeywordTable::Row("LBAL").firstPair; // level, frequency, limits, deviations, offset

constexpr SignalLimitDialogType kType
    = DecibelType("LBAL", IDS_LBAL_TITLE, kFirstPair, kFirstPair + 2, kFirstPair + 4);

// Only the first four pass through terminalRows; the fifth is added by hand.
constexpr std::array<int, 5> kCombos = {CLBALDialog::kTerminalA,
                                        CLBALDialog::kTerminalB,
                                        CLBALDialog::kTerminalC,
                                        CLBALDialog::kTerminalD,
                                        CLBALDialog::kTerminalE};
std::vector<ControlSpec> buildTemplate()
{
    TemplateRows rows = signalRows(false);
    limitRows(rows, kDecibelStatics, IDS_SIGNAL_UNIT_DB, true, true);
    terminalRows(rows, std::span(kCombos).first(4), kInputOutputTexts);
    // The fifth terminal takes row 4 of the terminal group with the next pair label; the spare
    // combo sits on row 5, column 1.
    rows.entry(kTerminalGroup,
               4,
               kPairLabel1 + 4,
               IDS_SIGNAL_FIFTH_TERMINAL,
               CLBALDialog::kTerminalE,
               ControlKind::Combo)
        .add({.id = CLBALDialog::kUnusedCombo,
              .kind = ControlKind::Combo,
              .group = kTerminalGroup,
              .row = 5,
              .column = 1});
    return rows.take();
}

// The fifth terminal is the first end of a third slot whose other end
// (kUnusedCombo, hidden) stays unused.
constexpr CCmTrDialog::PairIds kPairIds[]
    = {{CLBALDialog::kTerminalA, CLBALDialog::kTerminalB},
       {CLBALDialog::kTerminalC, CLBALDialog::kTerminalD},
       {.first = CLBALDialog::kTerminalE, .second = CLBALDialog::kUnusedCombo, .optional = true}};
} // namespace lbaldialog

DialogTemplate CLBALDialog::Template()
{
    // The table is built once and reused on every call.
    static const std::vector<ControlSpec> table = lbaldialog::buildTemplate();
    return table;
}

CLBALDialog::CLBALDialog(QWidget *parent)
    : CSignalStepDialog(lbaldialog::kType,
                        Template(),
                        lbaldialog::kPairIds,
                        signaltemplaterows::kDecibelControls,
                        {},
                        parent)
{
    using S = CLBALTestObject;
    // The fifth terminal's slot has no second name.
    m_fields.Add({PairField(0, &S::m_strTerminalA, &S::m_strTerminalB),
                  PairField(1, &S::m_strTerminalC, &S::m_strTerminalD),
                  PairField(2, &S::m_strTerminalE, {})});
    // The spare combo is built but hidden, so the third slot still has a second control id.
    controlWidget(CLBALDialog::kUnusedCombo)->hide();
}

bool CLBALDialog::isInputComplete() const
{
    // Slot 2's first end is the fifth terminal. It must be valid even though its slot is optional.
    return m_bPairFirstValid[2] && CSignalStepDialog::isInputComplete();
}

bool CLBALDialog::checkTerminals(bool)
{
    // The trial flag is ignored, and any nonzero result counts as passing.
    return CheckLBALTerminals() != 0;
}

std::vector<int> CLBALDialog::trialCombos() const
{
    // In the trial, E is placed between the two pairs rather than at the end.
    return {CLBALDialog::kTerminalA,
            CLBALDialog::kTerminalB,
            CLBALDialog::kTerminalE,
            CLBALDialog::kTerminalC,
            CLBALDialog::kTerminalD};
}
