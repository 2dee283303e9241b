#pragma once

#include "GBALTestObject.h"
#include "SignalLimitDialog.h"

// The parameter dialog of the GBAL step: the balance of two terminal groups, each a list of one or
// two terminals and three single terminals, with a dB setting (template 300), judged in dB in mode
// V, G, L or D.
class CGBALDialog : public CSignalStepDialog<CGBALTestObject>
{
public:
    explicit CGBALDialog(QWidget *parent = nullptr);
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

private:
    // The name chosen in a slot's combo; empty when none is.
    std::string chosen(int slot, bool second) const;
};
