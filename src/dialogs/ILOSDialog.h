#pragma once

#include "ILOSTestObject.h"
#include "SignalLimitDialog.h"

// The parameter dialog of the ILOS step: the insertion loss between two terminal pairs with two
// resistances (template 298), judged in dB in mode V, G, L or D.
class CILOSDialog : public CSignalStepDialog<CILOSTestObject>
{
public:
    explicit CILOSDialog(QWidget *parent = nullptr);
    static DialogTemplate Template();

protected:
    bool checkTerminals(bool trial) override;
    std::string trialLine(const TrialTexts &trial) override;
};
