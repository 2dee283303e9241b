#include "FieldBinder.h"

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

CFieldBinder::CFieldBinder(CTesselCommonDialog &dialog, std::vector<Field> fields)
    : m_dialog(dialog)
    , m_fields(std::move(fields))
{
    for (const Field &field : m_fields)
        m_dialog.BindNumeric(field.edit, field.allowNegative);
}

void CFieldBinder::Show(bool valid) const
{
    for (const Field &field : m_fields)
        m_dialog.WriteScaledToEdit(*field.value, field.edit, field.units, field.base);
    for (const Field &field : m_fields)
        m_dialog.SetFieldValid(field.edit, valid);
}

bool CFieldBinder::Read() const
{
    for (const Field &field : m_fields) {
        float number = 0.0f;
        if (!m_dialog.ReadNumber(field.edit, number))
            return false;
        *field.value
            = number
              * CTesselCommonDialog::ScaleByUnit(field.base, m_dialog.UnitIndex(field.units));
    }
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
    const TesterRange &range = m_dialog.TesterPair(field->pair);
    return !m_dialog.CheckRange(
        value, range.min, range.max, field->message, field->edit, field->unit);
}

std::string CFieldBinder::Text(int edit) const
{
    const Field *field = find(edit);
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
