/*
 * Builds the decibel limit dialogs of two step kinds, RLOS and THDN, which share one class and
 * differ only by the inputOutput flag of their type. That flag picks the control template, the
 * terminal combo pairs, the step fields bound to those combos and to the extra entries, the
 * terminal check and the trial line. RLOS adds two value entries bound to two step fields. THDN
 * has an input and an output terminal pair and renames the limit captions.
 */
#include "DecibelLimitDialog.h"

#include "CLocale.h"
#include "KeywordTable.h"
#include "RLOSTestObject.h"
#include "THDNTestObject.h"

namespace decibellimitdialog {
using namespace signaltemplaterows;

// The row's first pair; by the note, RLOS's pairs run level, frequency, value 1 (+2), value 2
// (+3), limits (+4), deviations (+5) and offset (+6), the offsets used below.
constexpr int kRLOSPairs
    = CKeywordTable::Row("RLOS")
          .firstPair; // level, frequency, values 1 and 2, limits, deviations, offset
constexpr int kTHDNPairs
    = CKeywordTable::Row("THDN").firstPair; // level, frequency, limits, deviations

// The order here is the order of kRLOSPairIds: high first, then low.
constexpr std::array<int, 2> kRLOSCombos
    = {CDecibelLimitDialog::kHighCombo, CDecibelLimitDialog::kLowCombo};
// A/B form pair 0, the input terminals, and C/D pair 1, the output terminals, as kTHDNPairIds and
// the constructor bind them.
constexpr std::array<int, 4> kTHDNCombos = {CDecibelLimitDialog::kTerminalA,
                                            CDecibelLimitDialog::kTerminalB,
                                            CDecibelLimitDialog::kTerminalC,
                                            CDecibelLimitDialog::kTerminalD};

std::vector<ControlSpec> rlosTemplate()
{
    using D = CDecibelLimitDialog;
    // Both templates start from the same signal rows and limit rows in dB; RLOS inserts its two
    // value rows.
    TemplateRows rows = signalRows(false);
    extraRow(rows, 1, D::kValueEdit1, IDS_SIGNAL_FIRST_VALUE, 0, 3);
    extraRow(rows, 2, D::kValueEdit2, IDS_SIGNAL_SECOND_VALUE, 0, 4);
    limitRows(rows, kDecibelStatics, IDS_SIGNAL_UNIT_DB, true, true);
    terminalRows(rows, kRLOSCombos, {IDS_DLG_HIGH_TERMINAL, IDS_DLG_LOW_TERMINAL});
    return rows.take();
}

std::vector<ControlSpec> thdnTemplate()
{
    TemplateRows rows = signalRows(false);
    limitRows(rows, kDecibelStatics, IDS_SIGNAL_UNIT_DB, true, false);
    terminalRows(rows, kTHDNCombos, kInputOutputTexts);
    // THDN keeps the shared rows but renames captions: the test frequency, the limits as minimum
    // and maximum value and the tolerances as minimum and maximum error.
    rows.retext(IDS_DLG_FREQUENCY, IDS_DLG_TEST_FREQUENCY)
        .retext(IDS_DLG_LOWER_LIMIT, IDS_DLG_MINIMUM_VALUE)
        .retext(IDS_DLG_UPPER_LIMIT, IDS_DLG_MAXIMUM_VALUE)
        .retext(IDS_DLG_NOMINAL, IDS_DLG_NOMINAL_VALUE)
        .retext(IDS_DLG_MINUS, IDS_DLG_MINIMUM_ERROR)
        .retext(IDS_DLG_PLUS, IDS_DLG_MAXIMUM_ERROR);
    return rows.take();
}

constexpr CCmTrDialog::PairIds kRLOSPairIds[]
    = {{CDecibelLimitDialog::kHighCombo, CDecibelLimitDialog::kLowCombo}};
constexpr CCmTrDialog::PairIds kTHDNPairIds[]
    = {{CDecibelLimitDialog::kTerminalA, CDecibelLimitDialog::kTerminalB},
       {CDecibelLimitDialog::kTerminalC, CDecibelLimitDialog::kTerminalD}};
// The step's fields of the extra entries: RLOS's two values.
std::vector<CFieldBinder::Slot<float>> extraValues(const DecibelLimitDialogType &type)
{
    // THDN has no extra entries; RLOS's two fields come in the order of kValueEdit1 and
    // kValueEdit2 in the type's extras.
    if (type.inputOutput)
        return {};
    return {&CRLOSTestObject::m_fImpedance1, &CRLOSTestObject::m_fImpedance2};
}
} // namespace decibellimitdialog

const DecibelLimitDialogType kRLOSDialog = {
    .signal =
        [] {
            // Passes the first pair, the limits (+4) and the offset (+6); THDN passes -1 because
            // its row has no offset.
            SignalLimitDialogType type = DecibelType("RLOS",
                                                     IDS_RLOS_TITLE,
                                                     decibellimitdialog::kRLOSPairs,
                                                     decibellimitdialog::kRLOSPairs + 4,
                                                     decibellimitdialog::kRLOSPairs + 6);
            // Both values use the pairs after frequency and share one range message; only the
            // second may be negative and counts as valid on a new step.
            type.extras = {{{.editId = CDecibelLimitDialog::kValueEdit1,
                             .pair = decibellimitdialog::kRLOSPairs + 2,
                             .message = IDS_SIGNAL_VALUE_RANGE,
                             .typed = true},
                            {.editId = CDecibelLimitDialog::kValueEdit2,
                             .pair = decibellimitdialog::kRLOSPairs + 3,
                             .message = IDS_SIGNAL_VALUE_RANGE,
                             .allowNegative = true,
                             .validWhenNew = true,
                             .typed = true}}};
            // Must match the two extras above.
            type.extraCount = 2;
            return type;
        }(),
    .inputOutput = false,
};

const DecibelLimitDialogType kTHDNDialog = {
    .signal = DecibelType("THDN",
                          IDS_THDN_TITLE,
                          decibellimitdialog::kTHDNPairs,
                          decibellimitdialog::kTHDNPairs + 2,
                          -1),
    .inputOutput = true,
};

DialogTemplate CDecibelLimitDialog::Template(const DecibelLimitDialogType &type)
{
    // Static locals build each template once, on first use, and keep it for every later dialog.
    static const std::vector<ControlSpec> thdn = decibellimitdialog::thdnTemplate();
    static const std::vector<ControlSpec> rlos = decibellimitdialog::rlosTemplate();
    if (type.inputOutput)
        return thdn;
    return rlos;
}

CDecibelLimitDialog::CDecibelLimitDialog(const DecibelLimitDialogType &type, QWidget *parent)
    : CSignalStepDialog(type.signal,
                        Template(type),
                        type.inputOutput
                            ? std::span<const PairIds>(decibellimitdialog::kTHDNPairIds)
                            : std::span<const PairIds>(decibellimitdialog::kRLOSPairIds),
                        signaltemplaterows::kDecibelControls,
                        decibellimitdialog::extraValues(type),
                        parent)
    , m_kind(type)
{
    using R = CRLOSTestObject;
    using T = CTHDNTestObject;
    // The index of each PairField is its pair's position in the pair ids given to the base: THDN's
    // 0 is A/B (input), 1 is C/D (output).
    if (type.inputOutput)
        m_fields.Add({PairField(0, &T::m_strHighInputTerminal, &T::m_strLowInputTerminal),
                      PairField(1, &T::m_strHighOutputTerminal, &T::m_strLowOutputTerminal)});
    else
        m_fields.Add({PairField(0, &R::m_strHighTerminal, &R::m_strLowTerminal)});
}

bool CDecibelLimitDialog::checkTerminals(bool trial)
{
    // The check functions report success as nonzero.
    if (!m_kind.inputOutput)
        return CheckTerminalPair() != 0;
    // OK judges input and output as such; a trial only needs two sound pairs.
    return (trial ? CheckTwoPairsCommon() : CheckTHDNTerminals()) != 0;
}

std::string CDecibelLimitDialog::trialLine(const TrialTexts &trial)
{
    if (m_kind.inputOutput)
        return CSignalStepDialog::trialLine(trial);
    // RLOS's trial line: keyword, level, frequency, both extra values, the speed letter, then the
    // high and low pins.
    return clocale::format("RLOS,%s,%s,%s,%s,%c,%d,%d",
                           trial.level.c_str(),
                           trial.frequency.c_str(),
                           trial.extras[0].c_str(),
                           trial.extras[1].c_str(),
                           GetSpeedChar(),
                           trial.pins[0],
                           trial.pins[1]);
}
