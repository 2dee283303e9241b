/*
 * Builds and runs the ILK leakage-current dialog. A template of voltage, frequency,
 * maximum-current, offset and speed controls is built once, and the terminal-list block is added
 * to it. Field bindings tie each edit to a step member and to a tester-range pair. On OK,
 * checkValues runs every range check and the joined high/low list check, then storeToStep sets the
 * keyword. OnMeasure checks the trial terminals and the voltage and frequency texts, then sends an
 * "ILK,..." trial line. It writes the reading plus the offset into the maximum-current edit.
 */
#include "ILKDialog.h"

#include "CLocale.h"
#include "Document.h"
#include "EngNumber.h"
#include "ILKTestObject.h"
#include "KeywordTable.h"
#include "SpeedRadios.h"
#include "StringIds.h"
#include "TemplateRows.h"
#include "TerminalListBlock.h"
#include "TrialLine.h"
#include "TrialRunner.h"

#include <QAbstractButton>

namespace ilkdialog {

// The ILK stretch of the tester-range table: voltage, frequency, current, user offset.
constexpr int kFirstPair = CKeywordTable::Row("ILK").firstPair;

// The maximum-current unit radios: uA on the group's own id, then mA on its second button.
constexpr RadioSpec kCurrentRadios[] = {{CILKDialog::kMaxCurrentUnits, IDS_UNIT_UA},
                                        {CILKDialog::kMaxCurrentMilliamps, IDS_DLG_UNIT_MA}};

std::vector<ControlSpec> buildTemplate()
{
    using D = CILKDialog;
    TemplateRows rows(std::vector<ControlSpec>{});
    // All entries live in this one test group: voltage on row 0, frequency on row 1, speed on row
    // 2, current on row 3 and the offset on row 4.
    const int g = rows.logo().group(IDS_WS_TEST, 1, 0, 4);
    rows.entry(g, 0, 0, IDS_WS_TEST_VOLTAGE, D::kLevelEdit)
        .label(g, 0, 2, IDS_DLG_UNIT_V)
        .entry(g, 1, 0, IDS_DLG_FREQUENCY, D::kFrequencyEdit)
        .label(g, 1, 2, IDS_DLG_UNIT_HZ)
        .entry(g, 3, 0, IDS_WS_MAX_CURRENT, D::kMaxCurrentEdit)
        .radios(g, 3, 2, kCurrentRadios)
        .offset(g, 4, IDS_UNIT_UA, D::kOffsetCompanion)
        .speed(g, 2, CSpeedRadios::kLabel);
    // The terminal-list block's controls come after the test group's rows.
    return CTerminalListBlock::Template(rows.take(), 5, true);
}
} // namespace ilkdialog

DialogTemplate CILKDialog::Template()
{
    // The table is built on the first call only; every later call returns the same table.
    static const std::vector<ControlSpec> table = ilkdialog::buildTemplate();
    return table;
}

CILKDialog::CILKDialog(QWidget *parent)
    : CStepDialog(Template(), IDS_TITLE_ILK, {}, CTerminalListBlock::Lists(), parent)
{
    using namespace ilkdialog;
    using F = CFieldBinder;
    using S = CILKTestObject;
    // The pairs follow the ILK stretch: kFirstPair is voltage, +1 frequency, +2 current and +3
    // offset. List field 0 holds the high terminals and list field 1 the low ones.
    m_fields.Add(
        {F::Plain(kLevelEdit, &S::m_fVoltage, kFirstPair, IDS_DLG_LEVEL_VOLTAGE_RANGE),
         F::Plain(kFrequencyEdit, &S::m_fFrequency, kFirstPair + 1, IDS_DLG_FREQUENCY_RANGE),
         F::Scaled(kMaxCurrentEdit,
                   &S::m_fCurrentLimit,
                   kMaxCurrentUnits,
                   1e-6f,
                   kFirstPair + 2,
                   IDS_DLG_LEVEL_CURRENT_RANGE),
         F::Offset({.shown = kOffsetScale}, kFirstPair + 3, "A"),
         F::Speed({&S::m_cIntegration, 'M'}),
         ListField(0, &S::m_arHighTerminals),
         ListField(1, &S::m_arLowTerminals)});
}

// Every check runs before anything is written, so that Cancel after a
// refused check leaves the step as it was.
bool CILKDialog::checkValues()
{
    // The && chain skips the list check once any value check has failed.
    return m_fields.Check({kMaxCurrentEdit, kLevelEdit, kFrequencyEdit, kOffsetEdit})
           && CheckHighLowJoinedMeasure(m_selectedLists[0], m_selectedLists[1]);
}

void CILKDialog::storeToStep()
{
    step().m_strKeyword = "ILK";
}

void CILKDialog::OnMeasure()
{
    std::string high;
    std::string low;
    // TrialTerminals fills high and low; a failure there, or in the joined list check, ends the
    // trial before any entry is read.
    if (!CTerminalListBlock::TrialTerminals(*this, high, low)
        || !CheckHighLowJoinedMeasure(m_selectedLists[0], m_selectedLists[1]))
        return;
    const std::string voltage = m_fields.Text(kLevelEdit);
    const std::string frequency = m_fields.Text(kFrequencyEdit);
    // Any text whose first character is '0' counts as no value, so "0" and "0.5" alike bring
    // IDS_WS_VALUES_NEEDED.
    if (voltage.front() == '0' || frequency.front() == '0') {
        ShowError(IDS_WS_VALUES_NEEDED);
        return;
    }
    // The texts are parsed with CEngNumber and range-checked against their pairs, and the offset
    // is read and checked, all before anything is sent.
    if (!m_fields.CheckValue(kLevelEdit, CEngNumber(voltage).GetValue())
        || !m_fields.CheckValue(kFrequencyEdit, CEngNumber(frequency).GetValue())
        || !m_fields.ReadAndCheck(kOffsetEdit))
        return;
    // For example, voltage "100", frequency "50" and speed 'M' give "ILK,100,50,M," followed by
    // the high and low terminal texts.
    const std::string line = clocale::format("ILK,%s,%s,%c,%s,%s",
                                             voltage.c_str(),
                                             frequency.c_str(),
                                             GetSpeedChar(),
                                             high.c_str(),
                                             low.c_str());
    TrialReading reading;
    if (!RunTrial(line, reading))
        return;
    // The offset edit's value is added to the measured current, and the edit is then marked valid
    // directly.
    m_fields.Write(kMaxCurrentEdit, reading.value + m_fields.Value(kOffsetEdit));
    SetFieldValid(kMaxCurrentEdit, true);
}
