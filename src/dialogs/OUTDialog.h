#pragma once

#include "OUTTestObject.h"
#include "StepDialog.h"
#include "TesselCommonDialog.h"

// The OUT step's dialog (template 289): one on/off choice for each of the
// six fixture outputs, each a row of the entries. OK is always enabled.
class COUTDialog : public CStepDialog<CTesselCommonDialog, COUTTestObject>
{
    Q_OBJECT

public:
    // The first radio (on) of output i is kFirstRadio + 2 i; the second is off.
    static constexpr int kFirstRadio = 1402;
    // The on and off radios of output `output` (0 to 5).
    static constexpr int OnRadio(int output) { return kFirstRadio + 2 * output; }
    static constexpr int OffRadio(int output) { return kFirstRadio + 2 * output + 1; }

    explicit COUTDialog(QWidget *parent = nullptr);
    static DialogTemplate Template();

protected:
    void storeToStep() override;
};
