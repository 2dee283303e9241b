#pragma once

#include "TR_LDialog.h"

class CTRTestObject;

// The TR step's dialog (template 269): a turns ratio on three terminal
// pairs, the first of them (1080/1094) energised.
class CTRDialog : public CTR_LDialog
{
    Q_OBJECT

public:
    explicit CTRDialog(QWidget *parent = nullptr);
    static DialogTemplate Template();
    void OnMeasure() override;

protected:
    bool acceptsStep(const CTestObject &step) const override;
    void loadFromStep() override;
    void toControls() override;
    bool fromControls() override;
    bool checkValues() override;
    void storeToStep() override;

private:
    CTRTestObject &step() const;
    int checkPairs();
};
