#pragma once

#include "CmTrDialog.h"
#include "ILKTestObject.h"
#include "StepDialog.h"

// The parameter dialog of the leakage-current step ILK (template 302): test
// voltage, frequency, speed and a maximum current between a high and a low
// terminal list, with a trial measurement of the current.
class CILKDialog : public CStepDialog<CCmTrDialog, CILKTestObject>
{
    Q_OBJECT

public:
    static constexpr int kMaxCurrentEdit = 1210;
    static constexpr int kMaxCurrentUnits = 1149; // uA, mA (11491)
    static constexpr int kMaxCurrentMilliamps = 11491;
    static constexpr float kOffsetScale = 1e6f; // the offset edit shows uA

    explicit CILKDialog(QWidget *parent = nullptr);
    static DialogTemplate Template();

    // The trial measurement (button 1006).
    void OnMeasure() override;

protected:
    bool checkValues() override;
    void storeToStep() override;
};
