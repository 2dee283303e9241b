#pragma once

#include "PHASTestObject.h"
#include "SignalLimitDialog.h"

// The parameter dialog of the PHAS step (template 304): the phase between
// three terminal pairs with the first pair driven, judged in degrees in
// mode V or D.
class CPHASDialog : public CSignalStepDialog<CPHASTestObject>
{
public:
    explicit CPHASDialog(QWidget *parent = nullptr);
    static DialogTemplate Template();

protected:
    void loadTerminals() override;
    void storeTerminals() override;
    bool checkTerminals(bool trial) override;
    std::vector<int> trialCombos() const override;
    std::string trialLine(char kind,
                          const std::string &level,
                          const std::string &frequency,
                          const std::vector<std::string> &extras,
                          const std::vector<int> &pins) override;
};
