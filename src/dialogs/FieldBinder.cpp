#include "FieldBinder.h"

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

CFieldBinder::CFieldBinder(CTesselCommonDialog &dialog, std::vector<Field> fields)
    : m_dialog(dialog)
    , m_fields(std::move(fields))
{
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
        m_dialog.WriteLevel(value, drive == 'C', field.units, field.base);
    } else if (field.currentIndex >= 0 && drive == 'C') {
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
    return field.currentIndex >= 0 && m_dialog.UnitIndex(field.units) == field.currentIndex;
}

bool CFieldBinder::Read() const
{
    for (const Field &field : m_fields) {
        if (!read(field, *field.value))
            return false;
        if (field.drive)
            *field.drive = isCurrent(field) ? 'C' : 'V';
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
    else if (isCurrent(field))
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
    const Field *field = find(edit);
    if (!field || field->pair < 0)
        return true;
    const bool current = isCurrent(*field);
    const TesterRange &range = m_dialog.TesterPair(current ? field->currentPair : field->pair);
    if (field->plainRange)
        return !m_dialog.CheckRangePlain(value, range.min, range.max, field->message, field->edit);
    return !m_dialog.CheckRange(value,
                                range.min,
                                range.max,
                                current ? IDS_DLG_LEVEL_CURRENT_RANGE : field->message,
                                field->edit,
                                field->unit);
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
