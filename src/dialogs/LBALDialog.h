#pragma once

#include "LBALTestObject.h"
#include "SignalLimitDialog.h"

// The parameter dialog of the LBAL step: the longitudinal balance between two pairs and a fifth
// terminal (template 299), judged in dB in mode V, G, L or D.
class CLBALDialog : public CSignalStepDialog<CLBALTestObject>
{
public:
    // The hidden other end of the fifth terminal's slot.
    static constexpr int kUnusedCombo = 1444;

    explicit CLBALDialog(QWidget *parent = nullptr);
    static DialogTemplate Template();

protected:
    bool checkTerminals(bool trial) override;
    std::vector<int> trialCombos() const override;
    bool isInputComplete() const override;
};
