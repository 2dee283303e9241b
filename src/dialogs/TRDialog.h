#pragma once

#include "StepDialog.h"
#include "TRTestObject.h"
#include "TR_LDialog.h"

// The TR step's dialog (template 269): a turns ratio on three terminal
// pairs, the first of them (1080/1094) energised.
class CTRDialog : public CStepDialog<CTR_LDialog, CTRTestObject>
{
    Q_OBJECT

public:
    // The first of the three terminal pairs, energised; the second and third
    // are the shared first and second pairs (kFirstPairHigh, ...).
    static constexpr int kPair1High = 1080;
    static constexpr int kPair1Low = 1094;

    explicit CTRDialog(QWidget *parent = nullptr);
    static DialogTemplate Template();
    void OnMeasure() override;

protected:
    bool checkValues() override;
    void storeToStep() override;
};
