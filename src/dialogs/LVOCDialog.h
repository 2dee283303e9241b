#pragma once

#include "CmTrLmDialog.h"
#include "FieldBinder.h"
#include "LVOCTestObject.h"
#include "StepDialog.h"
#include "StringIds.h"
#include "TesterLimits.h"

// The parameter dialog of the LVOC step (template 308): a voltage measured
// between two terminal pairs with a signal on the first, of type A or D,
// with the polarity, judged in mode P, V, G or L with unit radios.
class CLVOCDialog : public CStepDialog<CCmTrLmDialog, CLVOCTestObject>
{
    Q_OBJECT

public:
    static constexpr int kTypeA = 1156; // A, D (1157)
    static constexpr int kTypeD = 1157;
    static constexpr int kLowerUnits = 1159;
    static constexpr int kUpperUnits = 1160;
    static constexpr int kNominalUnits = 1343;
    static constexpr int kLowerVolts = 1161;
    static constexpr int kLowerKilovolts = 1163;
    static constexpr int kUpperVolts = 1164;
    static constexpr int kUpperKilovolts = 1165;
    static constexpr int kNominalVolts = 1344;
    static constexpr int kNominalKilovolts = 1345;
    static constexpr int kDrivenHigh = 1080;
    static constexpr int kDrivenLow = 1094;
    static constexpr int kMeasuredHigh = 1111;
    static constexpr int kMeasuredLow = 1112;
    static constexpr int kCombos[] = {kDrivenHigh, kDrivenLow, kMeasuredHigh, kMeasuredLow};
    // The offset edit shows mV; the step keeps V.
    static constexpr float kOffsetShownScale = 1000.0f;
    static constexpr float kOffsetStepScale = 1e-3f;

    explicit CLVOCDialog(QWidget *parent = nullptr);
    static DialogTemplate Template();

    // The trial measurement of the Measure button (1006).
    void OnMeasure() override;

protected:
    const char *acceptedKeyword() const override { return "LVOC"; }
    bool checkValues() override;
    void storeToStep() override;

private:
    const TesterRange &pair(int offset) const;
    // The KMe's questions about limits above what it measures; false when
    // the user goes back.
    bool confirmKMeLimits();
    bool checkTerminals();

    // The limits OK read, for its checks.
    CLimitModes::Values m_limits;
};
