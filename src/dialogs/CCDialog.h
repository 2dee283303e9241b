#pragma once

#include "CCTestObject.h"
#include "CmTrLmDialog.h"
#include "StepDialog.h"

// The parameter dialog of the capacitance step C (template 273): a signal
// level and frequency between a high and a low terminal list, a speed, and
// capacitance limits in modes P, V, G and L, with a trial measurement that
// may leave level and frequency to the instrument.
class CCDialog : public CStepDialog<CCmTrLmDialog, CCTestObject>
{
    Q_OBJECT

public:
    static constexpr int kLowerUnits = 1319;   // pF, nF (1320), uF (1321)
    static constexpr int kUpperUnits = 1322;   // pF, nF (1323), uF (1324)
    static constexpr int kNominalUnits = 1313; // pF, nF (1314), uF (1315)
    static constexpr int kNominalNanofarads = 1314;
    static constexpr float kLimitBase = 1e-12f;

    explicit CCDialog(QWidget *parent = nullptr);
    static DialogTemplate Template();

    // The trial measurement (button 1006).
    void OnMeasure() override;

protected:
    bool checkValues() override;
    LimitRange limitRange() const override;
    void storeToStep() override;

private:
    CLimitModes::Values m_limits;
};
