/*
 * Builds and runs the IR insulation dialog. The template has a voltage entry with kV radios, a
 * minimum-resistance entry with MOhm/GOhm radios, an offset and speed, plus the terminal-list
 * block. checkValues runs the range checks first. On a small tester it then asks about values over
 * the small-model limits, and last it checks the high/low lists. OnMeasure validates terminals and
 * voltage, identifies the tester and refuses an over-limit voltage on a small model. It then runs
 * an "IR,..." trial and writes the capped reading plus the offset into the resistance edit.
 */
#include "IRDialog.h"

#include "CLocale.h"
#include "Document.h"
#include "EngNumber.h"
#include "IRTestObject.h"
#include "KeywordTable.h"
#include "ModelLimits.h"
#include "SpeedRadios.h"
#include "StringIds.h"
#include "TemplateRows.h"
#include "TerminalListBlock.h"
#include "TesterModels.h"
#include "TrialLine.h"
#include "TrialRunner.h"

#include <QAbstractButton>

namespace irdialog {

// The IR stretch of the tester-range table: voltage, resistance, user offset.
constexpr int kFirstPair = CKeywordTable::Row("IR").firstPair;
// What the smaller testers measure.
constexpr float kSmallTesterCap = 1e10f;
// The higher cap; OnMeasure applies it only to the two models it names.
constexpr float kLargeTesterCap = 1e11f;

// The resistance unit radios: MOhm on the group id, then GOhm.
constexpr RadioSpec kResistanceRadios[] = {{CIRDialog::kResistanceUnits, IDS_UNIT_MOHM},
                                           {CIRDialog::kResistanceGigohms, IDS_UNIT_GOHM}};

std::vector<ControlSpec> buildTemplate()
{
    using D = CIRDialog;
    TemplateRows rows(std::vector<ControlSpec>{});
    const int g = rows.logo().group(IDS_WS_TEST, 1, 0, 4);
    // Voltage is on row 0, speed on row 1, resistance on row 2 and the offset on row 3.
    rows.entry(g, 0, 0, IDS_WS_TEST_VOLTAGE, D::kLevelEdit)
        .radios(g, 0, 2, kKilovoltUnits)
        .entry(g, 2, 0, IDS_IR_MIN_RESISTANCE, D::kResistanceEdit)
        .radios(g, 2, 2, kResistanceRadios)
        .offset(g, 3, IDS_UNIT_MOHM, D::kOffsetCompanion)
        .speed(g, 1, CSpeedRadios::kLabel);
    return CTerminalListBlock::Template(rows.take(), 5, true);
}
} // namespace irdialog

DialogTemplate CIRDialog::Template()
{
    // The table is built once and reused on every call.
    static const std::vector<ControlSpec> table = irdialog::buildTemplate();
    return table;
}

CIRDialog::CIRDialog(QWidget *parent)
    : CStepDialog(Template(), IDS_TITLE_IR, {}, CTerminalListBlock::Lists(), parent)
{
    using F = CFieldBinder;
    using S = CIRTestObject;
    // The pairs follow the IR stretch: voltage at kFirstPair, resistance at +1 and offset at +2.
    // With kOffsetScale at 1e-6, an offset of 2e6 shows as 2.
    m_fields.Add({F::Scaled(kResistanceEdit,
                            &S::m_fResistanceLimit,
                            kResistanceUnits,
                            1e6f,
                            irdialog::kFirstPair + 1,
                            IDS_DLG_RESISTANCE_RANGE),
                  F::Scaled(kLevelEdit,
                            &S::m_fVoltage,
                            kTestVoltageUnits,
                            1.0f,
                            irdialog::kFirstPair,
                            IDS_DLG_LEVEL_VOLTAGE_RANGE),
                  F::Offset({.shown = kOffsetScale}, irdialog::kFirstPair + 2, "", IDS_DLG_OHM),
                  F::Speed({&S::m_cIntegration, 'M'}),
                  ListField(0, &S::m_arHighTerminals),
                  ListField(1, &S::m_arLowTerminals)});
}

bool CIRDialog::IsSmallTester(const std::string &model)
{
    // Takes a model name, so it serves both the configured type in checkValues and the identified
    // model in OnMeasure.
    return CTesterModels::IsSmall(model);
}

// Every check, the terminal lists' included, runs before anything is
// written, so that Cancel after a refused check leaves the step as it was.
bool CIRDialog::checkValues()
{
    // The resistance, voltage and offset ranges all pass before any tester limit is considered.
    if (!m_fields.Check({kResistanceEdit, kLevelEdit, kOffsetEdit}))
        return false;
    // The configured tester type decides here; the instrument is not asked.
    if (IsSmallTester(GetTesterType())) {
        // Yes goes back to correct the entry.
        if (CModelLimits::Exceeds(m_fields.Value(kLevelEdit), CModelLimits::kSmallModelIrVoltage)
            && !AskYesNo(IDS_IR_ASK_HIGH_VOLTAGE, kLevelEdit))
            return false;
        // A question appears only when the value exceeds the small-model limit, and a false answer
        // from AskYesNo ends checkValues there. A stop on the voltage question therefore skips the
        // resistance question.
        if (CModelLimits::Exceeds(m_fields.Value(kResistanceEdit),
                                  CModelLimits::kSmallModelIrResistance)
            && !AskYesNo(IDS_IR_ASK_HIGH_RESISTANCE, kResistanceEdit))
            return false;
    }
    // Any nonzero result from CheckHighLowLists counts as passing.
    return CheckHighLowLists(m_selectedLists[0], m_selectedLists[1]) != 0;
}

void CIRDialog::storeToStep()
{
    step().m_strKeyword = "IR";
}

void CIRDialog::OnMeasure()
{
    std::string high;
    std::string low;
    // The terminals and lists are checked before the voltage text is read.
    if (!CTerminalListBlock::TrialTerminals(*this, high, low)
        || !CheckHighLowLists(m_selectedLists[0], m_selectedLists[1]))
        return;
    const std::string voltage = m_fields.Text(kLevelEdit);
    // A first character of '0' counts as no voltage, whether the text is "0" or "0.5".
    if (voltage.front() == '0') {
        ShowError(IDS_IR_VOLTAGE_NEEDED);
        return;
    }
    // Parsed once and reused for the range check and for the small-model limit below.
    const float volts = CEngNumber(voltage).GetValue();
    if (!m_fields.CheckValue(kLevelEdit, volts) || !m_fields.ReadAndCheck(kOffsetEdit))
        return;
    // Only the model is the instrument's to say: asked once the window has
    // nothing left to refuse.
    std::string model;
    // IdentifyTester fills model from the instrument; if it fails, nothing is sent.
    if (!IdentifyTester(model))
        return;
    // Here an over-limit voltage is refused outright, where checkValues only asked.
    if (IsSmallTester(model) && CModelLimits::Exceeds(volts, CModelLimits::kSmallModelIrVoltage)) {
        ShowError(IDS_IR_HIGH_VOLTAGE);
        return;
    }
    // For example, "500" with speed 'M' gives "IR,500,M," followed by the high and low texts.
    const std::string line = clocale::format(
        "IR,%s,%c,%s,%s", voltage.c_str(), GetSpeedChar(), high.c_str(), low.c_str());
    TrialReading reading;
    if (!RunTrial(line, reading))
        return;
    // A small tester is capped at 1e10 and the two named models at 1e11; any other model keeps its
    // reading. A small tester reading 3e10 becomes 1e10.
    float value = reading.value;
    if (IsSmallTester(model))
        value = std::min(value, irdialog::kSmallTesterCap);
    else if (model == CTesterModels::kKM4100 || model == CTesterModels::kKM7100)
        value = std::min(value, irdialog::kLargeTesterCap);
    // The offset is added after the cap, so the written value can exceed the cap by the offset.
    m_fields.Write(kResistanceEdit, value + m_fields.Value(kOffsetEdit));
    SetFieldValid(kResistanceEdit, true);
}
