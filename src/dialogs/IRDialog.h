#pragma once

#include "CmTrDialog.h"
#include "IRTestObject.h"
#include "StepDialog.h"

// The parameter dialog of the insulation-resistance step IR (template 280):
// a DC test voltage, speed and a minimum resistance between a high and a
// low terminal list, with the smaller testers' limits on voltage and
// resistance, and a trial measurement of the resistance.
class CIRDialog : public CStepDialog<CCmTrDialog, CIRTestObject>
{
    Q_OBJECT

public:
    static constexpr int kResistanceEdit = 1300;
    static constexpr int kResistanceUnits = 1078; // MOhm, GOhm (10781)
    static constexpr int kResistanceGigohms = 10781;
    static constexpr float kOffsetScale = 1e-6f; // the offset edit shows MOhm

    explicit CIRDialog(QWidget *parent = nullptr);
    static DialogTemplate Template();

    // The trial measurement (button 1006).
    void OnMeasure() override;

    // The testers that apply at most 500 V and measure at most 10 GOhm.
    static bool IsSmallTester(const std::string &model);

protected:
    bool checkValues() override;
    void storeToStep() override;
};
