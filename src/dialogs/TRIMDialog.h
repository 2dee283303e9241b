#pragma once

#include "StepDialog.h"
#include "TRIMTestObject.h"
#include "TestDialog.h"

// The TRIM step's dialog (template 281): the step has no parameters, so the
// dialog only confirms it. The step carries its keyword from the moment the
// dialog opens; the program pane drops a new step whose dialog is cancelled.
class CTRIMDialog : public CStepDialog<CTestDialog, CTRIMTestObject>
{
    Q_OBJECT

public:
    explicit CTRIMDialog(QWidget *parent = nullptr);
    static DialogTemplate Template();

protected:
    void loadFromStep() override {}
    void toControls() override;
    bool fromControls() override { return true; }
    void storeToStep() override {}
};
