#pragma once

#include "GBALTestObject.h"
#include "SignalLimitDialog.h"

// The parameter dialog of the GBAL step: the balance of two terminal groups, each a list of
// terminals and three single terminals, with a dB setting (template 300), judged in dB in mode
// V, G, L or D. The window shows the first two names of each list; those past the second stay in
// the step as they are and go into the trial line after them.
class CGBALDialog : public CSignalStepDialog<CGBALTestObject>
{
public:
    // The combos of group 1 and 2: the list head, its second entry, A, B, C.
    static constexpr int kGroup1List = 1444;
    static constexpr int kGroup1Second = 1027;
    static constexpr int kGroup1A = 1025;
    static constexpr int kGroup1B = 1445;
    static constexpr int kGroup1C = 1026;
    static constexpr int kGroup2List = 1028;
    static constexpr int kGroup2Second = 1030;
    static constexpr int kGroup2A = 1033;
    static constexpr int kGroup2B = 1029;
    static constexpr int kGroup2C = 1034;

    explicit CGBALDialog(QWidget *parent = nullptr);
    static DialogTemplate Template();

protected:
    bool carriesLists() const override;
    int longestListControl(const CTestObject &candidate) const override;
    bool checkTerminals(bool trial) override;
    std::vector<int> trialCombos() const override;
    std::string trialLine(const TrialTexts &trial) override;
};
