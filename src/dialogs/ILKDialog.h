#pragma once

#include "CmTrDialog.h"
#include "FieldBinder.h"
#include "ILKTestObject.h"
#include "StepDialog.h"

struct TesterRange;

// The parameter dialog of the leakage-current step ILK (template 302): test
// voltage, frequency, speed and a maximum current between a high and a low
// terminal list, with a trial measurement of the current.
class CILKDialog : public CStepDialog<CCmTrDialog, CILKTestObject>
{
    Q_OBJECT

public:
    static constexpr int kVoltageEdit = 1054;
    static constexpr int kCurrentEdit = 1210;
    static constexpr int kCurrentUnits = 1149; // uA, mA (11491)
    static constexpr int kCurrentMilliamps = 11491;
    static constexpr float kOffsetScale = 1e6f; // the offset edit shows uA

    explicit CILKDialog(QWidget *parent = nullptr);
    static DialogTemplate Template();

    // The trial measurement (button 1006).
    void OnMeasure() override;

protected:
    void loadFromStep() override;
    void toControls() override;
    bool fromControls() override;
    bool checkValues() override;
    void storeToStep() override;

private:
    const TesterRange &pair(int offset) const;
    void storeInto(CILKTestObject &s) const;

    float m_fVoltage = 0.0f;
    float m_fFrequency = 0.0f;
    int m_nSpeed = 1;
    float m_fCurrent = 0.0f; // A
    CFieldBinder m_fields;
};
