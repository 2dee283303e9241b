#pragma once

#include "CmTrDialog.h"
#include "FieldBinder.h"
#include "IRTestObject.h"
#include "StepDialog.h"

struct TesterRange;

// The parameter dialog of the insulation-resistance step IR (template 280):
// a DC test voltage, speed and a minimum resistance between a high and a
// low terminal list, with the smaller testers' limits on voltage and
// resistance, and a trial measurement of the resistance.
class CIRDialog : public CStepDialog<CCmTrDialog, CIRTestObject>
{
    Q_OBJECT

public:
    static constexpr int kVoltageEdit = 1054;
    static constexpr int kVoltageUnits = 1077; // V, kV (10771)
    static constexpr int kResistanceEdit = 1300;
    static constexpr int kResistanceUnits = 1078; // MOhm, GOhm (10781)
    static constexpr int kResistanceGigohms = 10781;
    static constexpr int kKilovolts = 10771;
    static constexpr float kOffsetScale = 1e-6f; // the offset edit shows MOhm

    explicit CIRDialog(QWidget *parent = nullptr);
    static DialogTemplate Template();

    // The trial measurement (button 1006).
    void OnMeasure() override;

    // The testers that apply at most 500 V and measure at most 10 GOhm.
    static bool IsSmallTester(const std::string &model);

protected:
    void loadFromStep() override;
    void toControls() override;
    bool fromControls() override;
    bool checkValues() override;
    void storeToStep() override;

private:
    const TesterRange &pair(int offset) const;
    bool checkOffset();
    void storeInto(CIRTestObject &s) const;

    float m_fResistance = 0.0f; // ohm
    float m_fVoltage = 0.0f;    // V
    CFieldBinder m_fields;
    int m_nSpeed = 1;
};
