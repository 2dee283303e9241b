#pragma once

#include "SignalLimitDialog.h"

class CANGLTestObject;

// The parameter dialog of the ANGL step (template 305): the angle between
// one terminal pair driven by a voltage or a current, judged in degrees in
// mode V or D.
class CANGLDialog : public CSignalLimitDialog
{
    Q_OBJECT

public:
    explicit CANGLDialog(QWidget *parent = nullptr);
    static DialogTemplate Template();

protected:
    bool isStepClass(const CTestObject &step) const override;
    Signal stepSignal() const override;
    void setStepSignal(const Signal &signal) override;
    CLimitBlock stepLimits() const override;
    void setStepLimits(const CLimitBlock &limits) override;
    void loadTerminals() override;
    void storeTerminals() override;
    bool checkTerminals(bool trial) override;
    std::vector<int> trialCombos() const override;
    std::string trialLine(char kind,
                          const std::string &level,
                          const std::string &frequency,
                          const std::vector<std::string> &extras,
                          const std::vector<int> &pins) override;

private:
    CANGLTestObject &step() const;
};
