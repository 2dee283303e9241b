#pragma once

#include "ANGLTestObject.h"
#include "SignalLimitDialog.h"

// The parameter dialog of the ANGL step (template 305): the angle between
// one terminal pair driven by a voltage or a current, judged in degrees in
// mode V or D.
class CANGLDialog : public CSignalStepDialog<CANGLTestObject>
{
    Q_OBJECT

public:
    explicit CANGLDialog(QWidget *parent = nullptr);
    static DialogTemplate Template();

protected:
    bool checkTerminals(bool trial) override;
    std::string trialLine(const TrialTexts &trial) override;
};
