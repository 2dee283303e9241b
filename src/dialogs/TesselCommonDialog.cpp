/*
 * Holds the numeric-entry machinery of CTesselCommonDialog. The framework's field hooks pass
 * straight to the binder m_fields. The user offset lives in m_bOffsetOn and m_fOffset, which are
 * kept in step with check box, edit and companion label. Values move between base units and a
 * mantissa plus unit radio through the dialogvalues helpers. ReadTrialSignal turns the level and
 * frequency entries into trial-line texts. Per-edit validity flags in m_valid, set by BindNumeric
 * on every text change, hold OK greyed through isInputComplete. The range checks show their
 * message and move the focus before returning false.
 */
#include "TesselCommonDialog.h"

#include "CLocale.h"
#include "ControlHelp.h"
#include "DialogText.h"
#include "EngNumber.h"
#include "FieldBinder.h"
#include "MessageService.h"
#include "RangeCheck.h"
#include "Reach.h"
#include "StringIds.h"
#include "TestObject.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

using dialogvalues::UnitValue;

// Only clicked is connected, which a user click emits and setChecked in showOffset does not, so
// loading a step never runs OnOffsetCheck.
CTesselCommonDialog::CTesselCommonDialog(DialogTemplate table, int titleId, QWidget *parent)
    : CTestDialog(table, titleId, parent)
{
    // Not every dialog has the user offset.
    if (auto *check = findControl<QCheckBox>(kOffsetCheck))
        connect(check, &QCheckBox::clicked, this, [this] { OnOffsetCheck(); });
}

void CTesselCommonDialog::loadFields()
{
    // Open calls this only for an existing step; a new step keeps the binder's defaults.
    m_fields.Load(*test());
}

void CTesselCommonDialog::showFields()
{
    // Passes false for a new step and true for an existing one.
    m_fields.Show(!IsNewStep());
}

bool CTesselCommonDialog::readFields()
{
    return m_fields.Read();
}

void CTesselCommonDialog::storeFields(CTestObject &step)
{
    m_fields.Store(step);
}

// --- Offset ---------------------------------------------------------------------

void CTesselCommonDialog::InitOffsetFromTest(float scale, const CTestObject &step)
{
    // Only mode 'A' turns the offset on; any other letter leaves it off with 0. Example: scale
    // 1000 and a stored 0.002 give 2 in the edit.
    m_bOffsetOn = step.m_cUserOffsetMode == 'A';
    m_fOffset = m_bOffsetOn ? step.m_fUserOffset * scale : 0.0f;
    showOffset();
}

void CTesselCommonDialog::showOffset()
{
    control<QCheckBox>(kOffsetCheck)->setChecked(m_bOffsetOn);
    auto *edit = control<QLineEdit>(kOffsetEdit);
    edit->setEnabled(m_bOffsetOn);
    // The edit is filled even while disabled, so it shows 0 while the offset is off.
    edit->setText(QString::fromStdString(dialogvalues::MantissaText(m_fOffset)));
    enableOffsetCompanion();
}

void CTesselCommonDialog::enableOffsetCompanion()
{
    // The unit label beside the edit, where the template has one.
    if (QWidget *companion = findControlWidget(kOffsetCompanion))
        companion->setEnabled(m_bOffsetOn);
}

void CTesselCommonDialog::OnOffsetCheck()
{
    // Turning the offset on keeps whatever the edit holds; m_fOffset is set from it only by
    // SaveOffset.
    m_bOffsetOn = control<QCheckBox>(kOffsetCheck)->isChecked();
    if (!m_bOffsetOn)
        m_fOffset = 0.0f;
    auto *edit = control<QLineEdit>(kOffsetEdit);
    edit->setEnabled(m_bOffsetOn);
    if (!m_bOffsetOn)
        edit->setText(QStringLiteral("0"));
    enableOffsetCompanion();
}

bool CTesselCommonDialog::SaveOffset()
{
    // While off, nothing is read, so an unparsable leftover text cannot block OK.
    if (!m_bOffsetOn) {
        m_fOffset = 0.0f;
        return true;
    }
    return ReadNumber(kOffsetEdit, m_fOffset);
}

// --- Load compensation ----------------------------------------------------------

void CTesselCommonDialog::SetSecondValue(float scale, const CTestObject &step)
{
    // The edit shows the stored compensation times scale, in the dialog's unit.
    m_fSecondValue = step.m_fLoadCompensation * scale;
    WriteNumber(kSecondValueEdit, m_fSecondValue);
}

bool CTesselCommonDialog::SaveSecondValue()
{
    // A blank or whitespace-only edit is taken as 0 with no message; other text must parse or
    // ReadNumber reports it.
    if (control<QLineEdit>(kSecondValueEdit)->text().trimmed().isEmpty()) {
        m_fSecondValue = 0.0f;
        return true;
    }
    return ReadNumber(kSecondValueEdit, m_fSecondValue);
}

bool CTesselCommonDialog::CheckSecondValue(float value, float lo, float hi, const std::string &unit)
{
    return CheckRange(value, lo, hi, IDS_DLG_LOAD_COMPENSATION_RANGE, kSecondValueEdit, unit);
}

// --- Units ----------------------------------------------------------------------

UnitValue CTesselCommonDialog::SplitValueToUnit(float value, int firstRadioId, float base) const
{
    // Without a group the value is only divided by base. With a group the top allowed index is the
    // radio count minus one, so three radios allow indices 0 to 2.
    if (firstRadioId < 0)
        return {value / base, -1};
    return dialogvalues::SplitValueToUnit(
        value, base, int(radioGroup(firstRadioId)->buttons().size()) - 1);
}

int CTesselCommonDialog::UnitIndex(int firstRadioId) const
{
    if (firstRadioId < 0)
        return 0;
    // No checked radio (a negative radioValue) is read as the first unit.
    const int index = radioValue(firstRadioId);
    return index < 0 ? 0 : index;
}

void CTesselCommonDialog::WriteScaledToEdit(float value, int editId, int firstRadioId, float base)
{
    if (firstRadioId < 0) {
        WriteNumber(editId, value / base);
        return;
    }
    const UnitValue shown = SplitValueToUnit(value, firstRadioId, base);
    setRadioValue(firstRadioId, shown.index);
    WriteNumber(editId, shown.mantissa);
}

float CTesselCommonDialog::ReadScaledValue(int editId, int firstRadioId, float base) const
{
    double number = 0.0;
    // At most 64 characters are parsed, and text that does not parse counts as 0 without a
    // message.
    if (!ParseNumber(control<QLineEdit>(editId)->text().left(64).toStdString(), number))
        number = 0.0;
    // Without a group the edit shows value / base.
    return dialogvalues::ScaledValue(number, base, firstRadioId > 0 ? UnitIndex(firstRadioId) : 0);
}

std::string CTesselCommonDialog::ReadScaledEdit(int editId, int firstRadioId, float base) const
{
    return dialogvalues::EngineeringText(ReadScaledValue(editId, firstRadioId, base));
}

void CTesselCommonDialog::WriteLevel(float value, bool otherKind, int firstRadioId, float base)
{
    // The third radio (index 2) takes value x 1000. Example: 0.005 of the other kind is written as
    // 5.
    if (otherKind) {
        setRadioValue(firstRadioId, 2);
        WriteNumber(kLevelEdit, value * 1000.0f);
        return;
    }
    // Only the first two radios stand for this kind.
    const UnitValue shown = dialogvalues::SplitValueToUnit(value, base, 1);
    setRadioValue(firstRadioId, shown.index);
    WriteNumber(kLevelEdit, shown.mantissa);
}

bool CTesselCommonDialog::ReadTrialSignal(const TrialSignal &signal,
                                          char &kind,
                                          std::string &level,
                                          std::string &frequency)
{
    // currentFirst picks group 1175 (uA, mA, mV) instead of 1075 (mV, V, mA).
    if (signal.currentFirst)
        ReadLevelCurrentFirst(level, kind);
    else
        ReadLevelVoltageFirst(level, kind);
    frequency = ReadScaledEdit(kFrequencyEdit, kFrequencyUnits, 1.0f);
    // A zero level (the only engineering text that starts with '0') lets
    // the instrument choose it.
    const bool autoLevel = level.front() == '0';
    // The range is chosen by the kind readLevel reported, so a level typed on the third radio is
    // checked against the other kind's range.
    auto levelInRange = [&] {
        const bool current = kind == 'C';
        const TesterRange &range = current ? signal.current : signal.voltage;
        return CheckRange(CEngNumber(level).GetValue(),
                          range.min,
                          range.max,
                          current ? IDS_DLG_LEVEL_CURRENT_RANGE : IDS_DLG_LEVEL_VOLTAGE_RANGE,
                          kLevelEdit);
    };
    // Without autoFirst the level is checked here, before the frequency. With autoFirst it is
    // checked at the end, so a frequency problem is reported first.
    if (!autoLevel && !signal.autoFirst && !levelInRange())
        return false;
    // A zero frequency passes only when autoFrequency is set and the level is zero too. Example:
    // level 0 and frequency 0 give "*" and "*"; level 2 with frequency 0 shows
    // zeroFrequencyMessage.
    if (frequency.front() == '0') {
        if (!signal.autoFrequency || !autoLevel) {
            ShowError(signal.zeroFrequencyMessage, signal.zeroFrequencyFocus);
            return false;
        }
        frequency = "*";
    } else if (!CheckRange(CEngNumber(frequency).GetValue(),
                           signal.frequency.min,
                           signal.frequency.max,
                           IDS_DLG_FREQUENCY_RANGE,
                           kFrequencyEdit)) {
        return false;
    }
    if (!autoLevel && signal.autoFirst && !levelInRange())
        return false;
    // The level becomes "*" only now, after the range checks above have skipped it by autoLevel.
    if (autoLevel)
        level = "*";
    return true;
}

void CTesselCommonDialog::ReadLevelVoltageFirst(std::string &text, char &kind) const
{
    // Voltage group 1075 from 1e-3 V, with the mA radio 1176 giving kind 'C'.
    readLevel({kLevelCurrentCheck, 'C', 'V', kVoltageUnits, 1e-3f}, text, kind);
}

void CTesselCommonDialog::ReadLevelCurrentFirst(std::string &text, char &kind) const
{
    // Current group 1175 from 1e-6 A, with the mV radio 1177 giving kind 'V'.
    readLevel({kLevelVoltageCheck, 'V', 'C', kCurrentUnits, 1e-6f}, text, kind);
}

void CTesselCommonDialog::readLevel(const LevelGroup &group, std::string &text, char &kind) const
{
    // A level on the first two radios alone (mV and V) has no other kind.
    const auto *other = findControl<QAbstractButton>(group.otherRadio);
    // A dialog whose template lacks the other radio always gets group.kind.
    if (other && other->isChecked()) {
        kind = group.otherKind;
        // The edit is read plainly (no group, base 1) and divided by 1000. Example: 5 on the mA
        // radio gives 0.005 A.
        text = dialogvalues::EngineeringText(ReadScaledValue(kLevelEdit, 0, 1.0f) / 1000.0f);
        return;
    }
    kind = group.kind;
    text = ReadScaledEdit(kLevelEdit, group.units, group.base);
}

// --- Entries ----------------------------------------------------------------------

void CTesselCommonDialog::BindNumeric(int editId, bool allowNegative)
{
    auto *edit = control<QLineEdit>(editId);
    // The flag is set from the current text at once, so a prefilled entry counts before any edit.
    m_valid[editId] = IsNumericText(edit->text().toStdString(), allowNegative);
    connect(
        edit, &QLineEdit::textChanged, this, [this, editId, allowNegative](const QString &text) {
            // Each change recomputes this edit's flag and then re-enables or greys OK through
            // UpdateControls.
            m_valid[editId] = IsNumericText(text.toStdString(), allowNegative);
            UpdateControls();
        });
}

bool CTesselCommonDialog::IsFieldValid(int editId) const
{
    // An id that was never bound or set counts as invalid.
    const auto it = m_valid.find(editId);
    return it != m_valid.end() && it->second;
}

void CTesselCommonDialog::SetFieldValid(int editId, bool valid)
{
    m_valid[editId] = valid;
}

bool CTesselCommonDialog::isInputComplete() const
{
    // One false flag is enough to keep OK disabled, whatever the base dialog says.
    for (const auto &[id, valid] : m_valid) {
        if (!valid)
            return false;
    }
    return CTestDialog::isInputComplete();
}

bool CTesselCommonDialog::ReadNumber(int editId, float &out)
{
    double number = 0.0;
    // The float overload parses as double, then narrows only on success.
    if (!ReadNumber(editId, number))
        return false;
    out = float(number);
    return true;
}

bool CTesselCommonDialog::ReadNumber(int editId, double &out)
{
    // On failure the warning is shown and the edit focused with its text selected.
    if (!ParseNumber(control<QLineEdit>(editId)->text().toStdString(), out)) {
        ShowError(IDS_DLG_ENTER_NUMBER, editId);
        return false;
    }
    return true;
}

bool CTesselCommonDialog::ReadNumberInRange(int editId, float lo, float hi, float &out)
{
    float number = 0.0f;
    if (!ReadNumber(editId, number))
        return false;
    // Uses the percent rule (range::PercentInBounds), not range::InBounds. The message shows lo
    // and hi as mantissa texts.
    if (!range::PercentInBounds(number, lo, hi)) {
        ShowMessage(IDS_DLG_ENTER_NUMBER_BETWEEN,
                    MsgIcon::Warning,
                    MsgButtons::Ok,
                    MessageArgs({dialogvalues::MantissaText(lo), dialogvalues::MantissaText(hi)}));
        FocusControl(editId);
        return false;
    }
    out = number;
    return true;
}

void CTesselCommonDialog::WriteNumber(int editId, float value)
{
    control<QLineEdit>(editId)->setText(QString::fromStdString(dialogvalues::MantissaText(value)));
}

void CTesselCommonDialog::WidenEntries(std::initializer_list<int> ids)
{
    // Not every dialog that widens its entries has the user offset.
    for (int id : ids) {
        // Ids the template lacks are skipped. The width fits "0000.000" in the edit's font plus 12
        // pixels.
        if (auto *edit = findControl<QLineEdit>(id))
            edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("0000.000"))
                                  + 12);
    }
}

bool CTesselCommonDialog::CheckRange(
    double value, float lo, float hi, int messageId, int controlId, const std::string &unit)
{
    // The bounds are shown as ShownMinimum and ShownMaximum of lo and hi, with the unit after the
    // upper bound only.
    if (range::InBounds(value, lo, hi))
        return true;
    // The bounds as values the rule takes: a bound typed as the message
    // writes it is accepted.
    ShowMessage(messageId,
                MsgIcon::Warning,
                MsgButtons::Ok,
                MessageArgs({dialogvalues::ListingText(range::ShownMinimum(lo)),
                             dialogvalues::ListingText(range::ShownMaximum(hi)) + unit}));
    FocusControl(controlId);
    return false;
}

bool CTesselCommonDialog::CheckRangePlain(
    double value, float lo, float hi, int messageId, int controlId)
{
    if (range::InBounds(value, lo, hi))
        return true;
    // The same check with both bounds formatted as %g through clocale.
    ShowMessage(messageId,
                MsgIcon::Warning,
                MsgButtons::Ok,
                MessageArgs({clocale::format("%g", double(range::ShownMinimum(lo))),
                             clocale::format("%g", double(range::ShownMaximum(hi)))}));
    FocusControl(controlId);
    return false;
}

QString CTesselCommonDialog::controlHelp(int id, const QWidget *control) const
{
    if (const auto facts = EntryFacts(id)) {
        // Unranged entries, the offset and the compensation get only the number line, even when
        // the binder describes them.
        if (!facts->ranged || facts->kind == CFieldBinder::Kind::Offset
            || facts->kind == CFieldBinder::Kind::Compensation)
            return CControlHelp::NumberLine(control);
        QStringList shown;
        // Hidden radios are left out, so help lists only the units the window offers. The fixed
        // unit text is passed only when the entry has no group.
        if (const QButtonGroup *units = facts->units >= 0 ? radioGroup(facts->units) : nullptr) {
            for (QAbstractButton *radio : units->buttons()) {
                if (!radio->isHidden())
                    shown << reach::PlainText(radio->text());
            }
        }
        return CControlHelp::RangeLine(control,
                                       facts->message,
                                       dialogtext::fromAnsi(facts->lowText),
                                       dialogtext::fromAnsi(facts->highText),
                                       shown,
                                       facts->units < 0 ? dialogtext::fromAnsi(facts->unit)
                                                        : QString());
    }
    // A radio of the unit run of an entry.
    const auto *button = qobject_cast<const QAbstractButton *>(control);
    // A grouped button gets the unit-radio line when its group is the unit group of an Edit row in
    // the table; other radios fall through.
    if (button && button->group()) {
        for (const ControlSpec &row : Table()) {
            const auto facts = row.kind == ControlKind::Edit ? EntryFacts(row.id) : std::nullopt;
            if (facts && facts->units >= 0 && radioGroup(facts->units) == button->group())
                return CControlHelp::Line(IDS_CONTEXT_UNIT_RADIO, control);
        }
    }
    // The offset and compensation edits get the number line even when no binder row describes
    // them.
    if (id == kOffsetEdit || id == kSecondValueEdit)
        return CControlHelp::NumberLine(control);
    return CTestDialog::controlHelp(id, control);
}
