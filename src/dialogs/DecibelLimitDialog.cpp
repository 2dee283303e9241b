#include "DecibelLimitDialog.h"

#include "CLocale.h"
#include "KeywordTable.h"
#include "RLOSTestObject.h"
#include "THDNTestObject.h"

namespace decibellimitdialog {
using namespace signalrows;

constexpr int kRLOSPairs
    = CKeywordTable::Row("RLOS")
          .firstPair; // level, frequency, values 1 and 2, limits, deviations, offset
constexpr int kTHDNPairs
    = CKeywordTable::Row("THDN").firstPair; // level, frequency, limits, deviations

constexpr std::array<int, 2> kRLOSCombos
    = {CDecibelLimitDialog::kHighCombo, CDecibelLimitDialog::kLowCombo};
constexpr std::array<int, 4> kTHDNCombos = {CDecibelLimitDialog::kTerminalA,
                                            CDecibelLimitDialog::kTerminalB,
                                            CDecibelLimitDialog::kTerminalC,
                                            CDecibelLimitDialog::kTerminalD};

std::vector<ControlSpec> rlosTemplate()
{
    using D = CDecibelLimitDialog;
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
    terminalRows(rows,
                 kTHDNCombos,
                 {IDS_SIGNAL_INPUT_HIGH,
                  IDS_SIGNAL_INPUT_LOW,
                  IDS_SIGNAL_OUTPUT_HIGH,
                  IDS_SIGNAL_OUTPUT_LOW});
    return rows.take();
}

constexpr CCmTrDialog::PairIds kRLOSPairIds[] = {{1023, 1024}};
constexpr CCmTrDialog::PairIds kTHDNPairIds[]
    = {{CDecibelLimitDialog::kTerminalA, CDecibelLimitDialog::kTerminalB},
       {CDecibelLimitDialog::kTerminalC, CDecibelLimitDialog::kTerminalD}};
} // namespace decibellimitdialog

const DecibelLimitDialogType kRLOSDialog = {
    .signal =
        [] {
            SignalLimitDialogType type = DecibelType("RLOS",
                                                     IDS_RLOS_TITLE,
                                                     decibellimitdialog::kRLOSPairs,
                                                     decibellimitdialog::kRLOSPairs + 4,
                                                     decibellimitdialog::kRLOSPairs + 6);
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
                        signalrows::kDecibelShowIds,
                        parent)
    , m_kind(type)
{}

void CDecibelLimitDialog::loadTerminals()
{
    if (m_kind.inputOutput) {
        const auto &s = static_cast<const CTHDNTestObject &>(step());
        m_strPairFirst[0] = s.m_strHighInputTerminal;
        m_strPairSecond[0] = s.m_strLowInputTerminal;
        m_strPairFirst[1] = s.m_strHighOutputTerminal;
        m_strPairSecond[1] = s.m_strLowOutputTerminal;
        return;
    }
    const auto &s = static_cast<const CRLOSTestObject &>(step());
    m_strPairFirst[0] = s.m_strHighTerminal;
    m_strPairSecond[0] = s.m_strLowTerminal;
    m_extra = {s.m_fImpedance1, s.m_fImpedance2};
}

void CDecibelLimitDialog::storeTerminals()
{
    if (m_kind.inputOutput) {
        auto &s = static_cast<CTHDNTestObject &>(step());
        s.m_strHighInputTerminal = m_strPairFirst[0];
        s.m_strLowInputTerminal = m_strPairSecond[0];
        s.m_strHighOutputTerminal = m_strPairFirst[1];
        s.m_strLowOutputTerminal = m_strPairSecond[1];
        return;
    }
    auto &s = static_cast<CRLOSTestObject &>(step());
    s.m_strHighTerminal = m_strPairFirst[0];
    s.m_strLowTerminal = m_strPairSecond[0];
    s.m_fImpedance1 = m_extra[0];
    s.m_fImpedance2 = m_extra[1];
}

bool CDecibelLimitDialog::checkTerminals(bool trial)
{
    if (!m_kind.inputOutput)
        return CheckTerminalPair(m_strPairFirst[0], m_strPairSecond[0]) != 0;
    // OK judges input and output as such; a trial only needs two sound pairs.
    if (trial)
        return CheckTwoPairsCommon(
                   m_strPairFirst[0], m_strPairSecond[0], m_strPairFirst[1], m_strPairSecond[1])
               != 0;
    return CheckTHDNTerminals(
               m_strPairFirst[0], m_strPairSecond[0], m_strPairFirst[1], m_strPairSecond[1])
           != 0;
}

std::string CDecibelLimitDialog::trialLine(const TrialTexts &trial)
{
    if (m_kind.inputOutput)
        return CSignalStepDialog::trialLine(trial);
    return clocale::format("RLOS,%s,%s,%s,%s,%c,%d,%d",
                           trial.level.c_str(),
                           trial.frequency.c_str(),
                           trial.extras[0].c_str(),
                           trial.extras[1].c_str(),
                           GetSpeedChar(),
                           trial.pins[0],
                           trial.pins[1]);
}
