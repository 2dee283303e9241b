#pragma once

#include "ACRTTestObject.h"
#include "CmTrDialog.h"
#include "DCRTTestObject.h"
#include "FieldBinder.h"
#include "HPACTestObject.h"
#include "HPDCTestObject.h"
#include "StepDialog.h"
#include "StringIds.h"
#include "TesterLimits.h"
#include "WithstandTestObject.h"

// What sets one withstand dialog apart: ACRT, DCRT, HPAC and HPDC differ
// only in these data. Member pointers of a field the type lacks are null.
struct WithstandDialogType
{
    using Number = CWithstandTestObject::Number;
    const char *keyword;
    int titleId;
    Number voltage;
    Number frequency;
    Number time; // the first time of the two-time types
    Number secondTime;
    Number current;
    float currentScale; // edit 1210 shows amperes x this (1000: mA)
    int currentUnitText;
    float offsetScale; // edit 1529 shows the step's offset x this
    const char *offsetUnit;
    int offsetUnitText;
    bool keywordOnOpen; // a new step is named as soon as the dialog opens
    bool trial;
    // Tester-range pairs, -1 for none.
    int voltagePair;
    int frequencyPair;
    int timePair;
    int secondTimePair;
    int currentPair;
    int offsetPair;
    bool widenCurrent; // the current's maximum x 1.000001 before the range check
    // The checks of OK in order: V voltage, F frequency, T time, S second
    // time, C current, O user offset, L terminal lists.
    const char *checks;
};

inline constexpr WithstandDialogType kACRTDialog = {
    "ACRT",
    IDS_TITLE_ACRT,
    CWithstandTestObject::Member(&CACRTTestObject::m_fVoltage),
    CWithstandTestObject::Member(&CACRTTestObject::m_fFrequency),
    CWithstandTestObject::Member(&CACRTTestObject::m_fTime),
    nullptr,
    CWithstandTestObject::Member(&CACRTTestObject::m_fCurrentLimit),
    1000.0f,
    IDS_DLG_UNIT_MA,
    1.0f,
    "V",
    IDS_DLG_UNIT_V,
    true,
    false,
    88,
    89,
    90,
    -1,
    91,
    92,
    true,
    "VFOLCT",
};
inline constexpr WithstandDialogType kDCRTDialog = {
    "DCRT",
    IDS_TITLE_DCRT,
    CWithstandTestObject::Member(&CDCRTTestObject::m_fVoltage),
    nullptr,
    CWithstandTestObject::Member(&CDCRTTestObject::m_fTime),
    nullptr,
    CWithstandTestObject::Member(&CDCRTTestObject::m_fCurrentLimit),
    1e6f,
    IDS_UNIT_UA,
    1.0f,
    "V",
    IDS_DLG_UNIT_V,
    false,
    false,
    84,
    -1,
    85,
    -1,
    86,
    87,
    false,
    "VCTOL",
};
inline constexpr WithstandDialogType kHPACDialog = {
    "HPAC",
    IDS_TITLE_HPAC,
    CWithstandTestObject::Member(&CHPACTestObject::m_fVoltage),
    CWithstandTestObject::Member(&CHPACTestObject::m_fFrequency),
    CWithstandTestObject::Member(&CHPACTestObject::m_fFirstTime),
    CWithstandTestObject::Member(&CHPACTestObject::m_fSecondTime),
    CWithstandTestObject::Member(&CHPACTestObject::m_fCurrentLimit),
    1000.0f,
    IDS_DLG_UNIT_MA,
    1000.0f,
    "A",
    IDS_DLG_UNIT_MA,
    true,
    true,
    78,
    79,
    80,
    81,
    82,
    83,
    true,
    "VFOLCTS",
};
inline constexpr WithstandDialogType kHPDCDialog = {
    "HPDC",
    IDS_TITLE_HPDC,
    CWithstandTestObject::Member(&CHPDCTestObject::m_fVoltage),
    nullptr,
    CWithstandTestObject::Member(&CHPDCTestObject::m_fFirstTime),
    CWithstandTestObject::Member(&CHPDCTestObject::m_fSecondTime),
    CWithstandTestObject::Member(&CHPDCTestObject::m_fCurrentLimit),
    1e6f,
    IDS_UNIT_UA,
    1e6f,
    "A",
    IDS_UNIT_UA,
    false,
    true,
    73,
    -1,
    74,
    75,
    76,
    77,
    false,
    "VCTSOL",
};

// The parameter dialog of the withstand steps, whose terminals are a high
// and a low list: ACRT, DCRT, HPAC and HPDC (templates 328, 329, 278, 279).
// HPAC and HPDC measure the current on the instrument.
class CWithstandDialog : public CStepDialog<CCmTrDialog, CWithstandTestObject>
{
    Q_OBJECT

public:
    static constexpr int kVoltageEdit = 1054;
    static constexpr int kVoltageUnits = 1077; // V, kV (10771)
    static constexpr int kTimeEdit = 1118;
    static constexpr int kSecondTimeEdit = 1121;
    static constexpr int kCurrentEdit = 1210;

    explicit CWithstandDialog(const WithstandDialogType &type, QWidget *parent = nullptr);
    static DialogTemplate Template(const WithstandDialogType &type);

    // The trial measurement of HPAC and HPDC (button 1006).
    void OnMeasure() override;
    const WithstandDialogType &Type() const { return m_type; }

protected:
    const char *acceptedKeyword() const override { return m_type.keyword; }
    void loadFromStep() override;
    void toControls() override;
    bool fromControls() override;
    bool checkValues() override;
    void storeToStep() override;

private:
    bool check(char item);
    std::vector<CFieldBinder::Field> fields();
    void storeInto(CWithstandTestObject &s) const;

    const WithstandDialogType &m_type;
    float m_fVoltage = 0.0f; // V
    float m_fFrequency = 0.0f;
    float m_fTime = 0.0f;
    float m_fSecondTime = 0.0f;
    float m_fCurrent = 0.0f; // in the unit of edit 1210
    // Voltage, frequency, time and second time in line order (the
    // current's check is its own).
    CFieldBinder m_fields;
};
