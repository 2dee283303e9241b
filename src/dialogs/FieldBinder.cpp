#include "FieldBinder.h"

#include "CLocale.h"
#include "DialogValues.h"
#include "StringIds.h"
#include "TesselCommonDialog.h"

CFieldBinder::Field CFieldBinder::Plain(
    int edit, float &value, int pair, int message, const char *unit)
{
    return {edit, &value, -1, 1.0f, pair, message, unit, false};
}

CFieldBinder::Field CFieldBinder::Scaled(
    int edit, float &value, int units, float base, int pair, int message, const char *unit)
{
    return {edit, &value, units, base, pair, message, unit, false};
}

CFieldBinder::Field CFieldBinder::VoltageLevel(float &value, int pair)
{
    return Scaled(CTesselCommonDialog::kLevelEdit,
                  value,
                  CTesselCommonDialog::kVoltageUnits,
                  1e-3f,
                  pair,
                  IDS_DLG_LEVEL_VOLTAGE_RANGE);
}

CFieldBinder::Field CFieldBinder::Frequency(float &value, int pair)
{
    return Scaled(CTesselCommonDialog::kFrequencyEdit,
                  value,
                  CTesselCommonDialog::kFrequencyUnits,
                  1.0f,
                  pair,
                  IDS_DLG_FREQUENCY_RANGE);
}

CFieldBinder::Field CFieldBinder::DriveLevel(
    float &value, char &drive, int voltagePair, int currentPair, int newUnit)
{
    Field field = VoltageLevel(value, voltagePair);
    field.newUnit = newUnit;
    if (currentPair >= 0) {
        field.drive = &drive;
        field.currentIndex = 2;
        field.currentPair = currentPair;
    }
    return field;
}

CFieldBinder::Field CFieldBinder::ChosenDriveLevel(
    int edit, float &value, int driveRadios, int currentIndex, int voltagePair, int currentPair)
{
    Field field = Plain(edit, value, voltagePair, IDS_DLG_LEVEL_VOLTAGE_RANGE);
    field.driveRadios = driveRadios;
    field.currentIndex = currentIndex;
    field.currentPair = currentPair;
    return field;
}

CFieldBinder::CFieldBinder(CTesselCommonDialog &dialog, std::vector<Field> fields)
    : m_dialog(dialog)
    , m_fields(std::move(fields))
{
    m_dialog.AddFieldBinder(this);
    for (const Field &field : m_fields) {
        if (!field.unbound)
            m_dialog.BindNumeric(field.edit, field.allowNegative);
    }
}

void CFieldBinder::write(const Field &field, float value, char drive) const
{
    if (field.shownFactor != 0.0f) {
        m_dialog.WriteNumber(field.edit, value * field.shownFactor);
    } else if (field.voltageRadiosOnly) {
        m_dialog.WriteLevel(value, drive == field.otherDrive, field.units, field.base);
    } else if (field.currentIndex >= 0 && field.driveRadios < 0 && drive == field.otherDrive) {
        m_dialog.setRadioValue(field.units, field.currentIndex);
        m_dialog.WriteNumber(field.edit, value * 1000.0f);
    } else {
        m_dialog.WriteScaledToEdit(value, field.edit, field.units, field.base);
    }
}

void CFieldBinder::Show(bool valid) const
{
    for (const Field &field : m_fields) {
        if (!valid && field.newUnit >= 0) {
            m_dialog.setRadioValue(field.units, field.newUnit);
            m_dialog.WriteNumber(field.edit, 0.0f);
        } else {
            write(field, *field.value, field.drive ? *field.drive : 'V');
        }
    }
    for (const Field &field : m_fields)
        m_dialog.SetFieldValid(field.edit, valid || field.validWhenNew);
}

void CFieldBinder::Write(int edit, float value, char drive) const
{
    if (const Field *field = find(edit))
        write(*field, value, drive);
}

bool CFieldBinder::isCurrent(const Field &field) const
{
    if (field.driveRadios >= 0)
        return m_dialog.radioValue(field.driveRadios) == field.currentIndex;
    return field.currentIndex >= 0 && m_dialog.UnitIndex(field.units) == field.currentIndex;
}

bool CFieldBinder::Read() const
{
    for (const Field &field : m_fields) {
        if (!readField(field))
            return false;
    }
    return true;
}

bool CFieldBinder::read(const Field &field, float &value) const
{
    float number = 0.0f;
    if (field.readWithin) {
        if (!m_dialog.ReadNumberInRange(field.edit, field.readLow, field.readHigh, number))
            return false;
    } else if (!m_dialog.ReadNumber(field.edit, number)) {
        return false;
    }
    if (field.shownFactor != 0.0f)
        value = number / field.shownFactor;
    else if (isCurrent(field) && field.driveRadios < 0)
        value = number / 1000.0f;
    else
        value = number
                * CTesselCommonDialog::ScaleByUnit(field.base, m_dialog.UnitIndex(field.units));
    return true;
}

const CFieldBinder::Field *CFieldBinder::find(int edit) const
{
    for (const Field &field : m_fields) {
        if (field.edit == edit)
            return &field;
    }
    return nullptr;
}

bool CFieldBinder::Check(int edit) const
{
    const Field *field = find(edit);
    return !field || CheckValue(edit, *field->value);
}

bool CFieldBinder::CheckValue(int edit, double value) const
{
    return CheckValueAt(edit, value, edit);
}

std::string CFieldBinder::Text(int edit) const
{
    const Field *field = find(edit);
    if (field && field->shownFactor != 0.0f)
        return dialogvalues::EngineeringText(m_dialog.ReadScaledValue(edit, -1, 1.0f)
                                             / field->shownFactor);
    return field ? m_dialog.ReadScaledEdit(edit, field->units, field->base) : std::string("0");
}

bool CFieldBinder::Check(std::initializer_list<int> edits) const
{
    for (int edit : edits) {
        if (!Check(edit))
            return false;
    }
    return true;
}

CFieldBinder::Field CFieldBinder::VoltageFirstLevel(float &value,
                                                    char &drive,
                                                    int voltagePair,
                                                    int currentPair)
{
    Field field = DriveLevel(value, drive, voltagePair, currentPair, -1);
    field.voltageRadiosOnly = true;
    return field;
}

CFieldBinder::Field CFieldBinder::CurrentFirstLevel(
    float &value, char &drive, int currentPair, int voltagePair, int newUnit)
{
    Field field = Scaled(CTesselCommonDialog::kLevelEdit,
                         value,
                         CTesselCommonDialog::kCurrentUnits,
                         1e-6f,
                         currentPair,
                         IDS_DLG_LEVEL_CURRENT_RANGE);
    field.newUnit = newUnit;
    field.drive = &drive;
    field.currentIndex = 2;
    field.currentPair = voltagePair;
    field.voltageRadiosOnly = true;
    field.otherDrive = 'V';
    return field;
}

int CFieldBinder::otherMessage(const Field &field)
{
    return field.otherDrive == 'C' ? IDS_DLG_LEVEL_CURRENT_RANGE : IDS_DLG_LEVEL_VOLTAGE_RANGE;
}

std::vector<int> CFieldBinder::Controls() const
{
    std::vector<int> ids;
    for (const Field &field : m_fields) {
        ids.push_back(field.edit);
        if (field.units >= 0)
            ids.push_back(field.units);
    }
    return ids;
}

bool CFieldBinder::readField(const Field &field) const
{
    if (!read(field, *field.value))
        return false;
    if (field.drive)
        *field.drive = isCurrent(field) == (field.otherDrive == 'C') ? 'C' : 'V';
    return true;
}

bool CFieldBinder::Read(std::initializer_list<int> edits) const
{
    for (int edit : edits) {
        const Field *field = find(edit);
        if (field && !readField(*field))
            return false;
    }
    return true;
}

bool CFieldBinder::checkRange(const Field &field, double value, float lo, float hi, int focus) const
{
    if (field.plainRange)
        return !m_dialog.CheckRangePlain(value, lo, hi, field.message, focus);
    return !m_dialog.CheckRange(
        value, lo, hi, isCurrent(field) ? otherMessage(field) : field.message, focus, field.unit);
}

bool CFieldBinder::CheckValueAt(int edit, double value, int focus) const
{
    const Field *field = find(edit);
    if (!field || field->pair < 0)
        return true;
    const TesterRange &range
        = m_dialog.TesterPair(isCurrent(*field) ? field->currentPair : field->pair);
    return checkRange(*field, value, range.min, range.max, focus);
}

bool CFieldBinder::CheckWithin(int edit, double value, float lo, float hi) const
{
    const Field *field = find(edit);
    return !field || checkRange(*field, value, lo, hi, edit);
}

bool CFieldBinder::ReadEntry(int edit, int units, float base, float &value) const
{
    return read(Scaled(edit, value, units, base, -1, 0), value);
}

bool CFieldBinder::NonZeroTexts(std::initializer_list<int> edits,
                                std::vector<std::string> &texts) const
{
    texts.clear();
    for (int edit : edits)
        texts.push_back(Text(edit));
    // The only engineering text that starts with '0' is zero.
    for (const std::string &text : texts) {
        if (text.empty() || text.front() == '0') {
            m_dialog.ShowError(IDS_WS_VALUES_NEEDED);
            return false;
        }
    }
    return true;
}

CFieldBinder::Field CFieldBinder::Shown(int edit, float &value, float factor, int pair, int message)
{
    Field field = Plain(edit, value, pair, message);
    field.shownFactor = factor;
    return field;
}

CFieldBinder::Field CFieldBinder::Within(int edit, float &value, float lo, float hi)
{
    Field field = Plain(edit, value, -1, 0);
    field.readWithin = true;
    field.readLow = lo;
    field.readHigh = hi;
    return field;
}

CFieldBinder::Field CFieldBinder::Count(int edit, float &value, int pair, int message)
{
    Field field = Plain(edit, value, pair, message);
    field.plainRange = true;
    return field;
}

std::vector<CFieldBinder::Field> CFieldBinder::Unbound(std::vector<Field> fields)
{
    for (Field &field : fields)
        field.unbound = true;
    return fields;
}

bool CFieldBinder::ReadValue(int edit, float &value) const
{
    const Field *field = find(edit);
    return field && read(*field, value);
}

CFieldBinder::Facts CFieldBinder::FactsOf(int edit) const
{
    const Field *field = find(edit);
    Facts facts;
    if (!field)
        return facts;
    if (field->readWithin) {
        facts = {true,
                 field->readLow,
                 field->readHigh,
                 IDS_DLG_ENTER_NUMBER_BETWEEN,
                 dialogvalues::MantissaText(field->readLow),
                 dialogvalues::MantissaText(field->readHigh)};
        return facts;
    }
    if (field->pair < 0 || !m_dialog.document())
        return facts;
    const bool current = isCurrent(*field);
    const TesterRange &range = m_dialog.TesterPair(current ? field->currentPair : field->pair);
    facts.checked = true;
    facts.low = range.min;
    facts.high = range.max;
    if (field->plainRange) {
        facts.message = field->message;
        facts.lowText = clocale::format("%g", double(range.min));
        facts.highText = clocale::format("%g", double(range.max));
    } else {
        facts.message = current ? otherMessage(*field) : field->message;
        facts.lowText = dialogvalues::ListingText(range.min);
        facts.highText = dialogvalues::ListingText(range.max) + field->unit;
    }
    return facts;
}
