/*
 * Builds and runs the parameter dialog of the withstand steps, shaped by a WithstandDialogType.
 * The template is a test frame (voltage, optional frequency, time, optional second time, maximum
 * current, offset) joined to the terminal list block, built once for each type object. The bound
 * fields follow the same optional rows. checkValues runs the checks named by the type's letters.
 * OnMeasure builds a trial line from the keyword, the number entries and the terminals, then
 * writes the measured current plus the offset into the current entry.
 */
#include "WithstandDialog.h"

#include "CLocale.h"
#include "Document.h"
#include "EngNumber.h"
#include "TemplateRows.h"
#include "TerminalListBlock.h"
#include "TrialLine.h"
#include "TrialRunner.h"

#include <QAbstractButton>

#include <map>

namespace withstanddialog {
// These are the ids of the labels and units of the test frame, numbered in a row after the group
// id 30001.
enum : int {
    kTestGroup = 30001,
    kVoltageLabel,
    kFrequencyLabel,
    kFrequencyUnit,
    kTimeLabel,
    kTimeUnit,
    kSecondTimeLabel,
    kSecondTimeUnit,
    kCurrentLabel,
    kCurrentUnit,
};
std::vector<ControlSpec> buildTemplate(const WithstandDialogType &type)
{
    using D = CWithstandDialog;
    constexpr int g = kTestGroup;
    TemplateRows rows(std::vector<ControlSpec>{});
    // The fixed rows are voltage 0, time 2, current 4 and offset 5. Rows 1 and 3 are added below
    // only when the type has a frequency or a second time, so the other rows keep their places
    // either way.
    rows.logo()
        .frame(g, IDS_WS_TEST, 1, 0, 4)
        .entry(g, 0, kVoltageLabel, IDS_WS_TEST_VOLTAGE, D::kLevelEdit)
        .radios(g, 0, 2, kKilovoltUnits)
        .entryWithUnit(g, 2, kTimeLabel, IDS_WS_TEST_TIME, D::kTimeEdit, IDS_UNIT_S, kTimeUnit)
        .entryWithUnit(g,
                       4,
                       kCurrentLabel,
                       IDS_WS_MAX_CURRENT,
                       D::kCurrentEdit,
                       type.currentUnitText,
                       kCurrentUnit)
        .offset(g, 5, type.offsetUnitText, D::kOffsetCompanion);
    if (type.frequency)
        rows.entryWithUnit(g,
                           1,
                           kFrequencyLabel,
                           IDS_DLG_FREQUENCY,
                           D::kFrequencyEdit,
                           IDS_DLG_UNIT_HZ,
                           kFrequencyUnit);
    if (type.secondTime)
        rows.entryWithUnit(g,
                           3,
                           kSecondTimeLabel,
                           IDS_WS_DWELL_TIME,
                           D::kSecondTimeEdit,
                           IDS_UNIT_S,
                           kSecondTimeUnit);
    const std::vector<ControlSpec> own = rows.take();
    return CTerminalListBlock::Template(own, 5, type.trial);
}
} // namespace withstanddialog

DialogTemplate CWithstandDialog::Template(const WithstandDialogType &type)
{
    // Tables are keyed by the type object's address and never erased, so a table lives for the
    // whole run. Two distinct type objects with equal contents each build their own table.
    static std::map<const WithstandDialogType *, std::vector<ControlSpec>> tables;
    auto it = tables.find(&type);
    if (it == tables.end())
        it = tables.emplace(&type, withstanddialog::buildTemplate(type)).first;
    return it->second;
}

CWithstandDialog::CWithstandDialog(const WithstandDialogType &type, QWidget *parent)
    : CStepDialog(Template(type), type.titleId, {}, CTerminalListBlock::Lists(), parent)
    , m_type(type)
{
    m_fields.Add(fields());
}

std::vector<CFieldBinder::Field> CWithstandDialog::fields()
{
    using F = CFieldBinder;
    // The order of the pushes is the order of the values in OnMeasure's trial line: voltage,
    // frequency, time, second time. The current is left out of that line.
    std::vector<F::Field> fields = {F::Scaled(kLevelEdit,
                                              m_type.voltage,
                                              kTestVoltageUnits,
                                              1.0f,
                                              m_type.voltagePair,
                                              IDS_DLG_LEVEL_VOLTAGE_RANGE)};
    if (m_type.frequency)
        fields.push_back(F::Plain(
            kFrequencyEdit, m_type.frequency, m_type.frequencyPair, IDS_DLG_FREQUENCY_RANGE));
    fields.push_back(F::Plain(kTimeEdit, m_type.time, m_type.timePair, IDS_WS_TIME_RANGE));
    if (m_type.secondTime)
        fields.push_back(F::Plain(
            kSecondTimeEdit, m_type.secondTime, m_type.secondTimePair, IDS_WS_SECOND_TIME_RANGE));
    // In amperes, shown x currentScale; checked with check('C').
    fields.push_back(F::Shown(kCurrentEdit,
                              m_type.current,
                              m_type.currentScale,
                              m_type.currentPair,
                              IDS_DLG_LEVEL_CURRENT_RANGE));
    fields.push_back(
        F::Offset({.shown = m_type.offsetScale}, m_type.offsetPair, m_type.offsetUnit));
    fields.push_back(ListField(0, &CWithstandTestObject::m_arHighTerminals));
    fields.push_back(ListField(1, &CWithstandTestObject::m_arLowTerminals));
    return fields;
}

void CWithstandDialog::toControls()
{
    // The keyword is set on opening only for a new step of a type that asks for it. An existing
    // step keeps its keyword until storeToStep.
    if (IsNewStep() && m_type.keywordOnOpen)
        step().m_strKeyword = m_type.keyword;
}

bool CWithstandDialog::check(char item)
{
    // A letter not listed here passes.
    switch (item) {
    case 'V':
        return m_fields.Check(kLevelEdit);
    case 'F':
        return m_fields.Check(kFrequencyEdit);
    case 'T':
        return m_fields.Check(kTimeEdit);
    case 'S':
        return m_fields.Check(kSecondTimeEdit);
    case 'C':
        return m_fields.Check(kCurrentEdit);
    case 'O':
        return m_fields.Check(kOffsetEdit);
    case 'L':
        return CheckHighLowLists(m_selectedLists[0], m_selectedLists[1]) != 0;
    }
    return true;
}

bool CWithstandDialog::checkValues()
{
    // m_type.checks is a string of letters read up to its terminating null. For example, "VTCL"
    // checks voltage, time, current and then the lists, stopping at the first failure.
    for (const char *item = m_type.checks; *item; ++item) {
        if (!check(*item))
            return false;
    }
    return true;
}

void CWithstandDialog::storeToStep()
{
    step().m_strKeyword = m_type.keyword;
}

void CWithstandDialog::OnMeasure()
{
    // Types without a trial ignore Measure without a word.
    if (!m_type.trial)
        return;
    std::string high;
    std::string low;
    if (!CTerminalListBlock::TrialTerminals(*this, high, low))
        return;
    if (!CheckHighLowJoinedMeasure(m_selectedLists[0], m_selectedLists[1]))
        return;
    // The values in line order: every number but the current.
    std::vector<int> edits;
    for (const CFieldBinder::Field &field : m_fields.Fields()) {
        if (field.kind == CFieldBinder::Kind::Number && field.edit != kCurrentEdit)
            edits.push_back(field.edit);
    }
    std::vector<std::string> texts;
    for (int edit : edits)
        texts.push_back(m_fields.Text(edit));
    for (const std::string &text : texts) {
        // Zero and unreadable entries both read as "0"; the instrument
        // chooses none of these values.
        if (text.empty() || text.front() == '0') {
            ShowError(IDS_WS_VALUES_NEEDED);
            return;
        }
    }
    // Each text passes through CEngNumber before its range check, and the first value out of range
    // ends the trial.
    for (size_t i = 0; i < edits.size(); ++i) {
        if (!m_fields.CheckValue(edits[i], CEngNumber(texts[i]).GetValue()))
            return;
    }
    if (!m_fields.ReadAndCheck(kOffsetEdit))
        return;

    // For example, texts "1k", "50" and "2" give "<keyword>,1k,50,2,<high>,<low>".
    std::string line = m_type.keyword;
    for (const std::string &text : texts)
        line += "," + text;
    line += "," + high + "," + low;
    TrialReading reading;
    if (!RunTrial(line, reading))
        return;
    // The offset was read and checked above, so the value written is the instrument's current plus
    // the offset now entered.
    m_fields.Write(kCurrentEdit, reading.value + m_fields.Value(kOffsetEdit));
    SetFieldValid(kCurrentEdit, true);
}
