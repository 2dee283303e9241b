#pragma once

#include "C2TestObject.h"
#include "CmTrDialog.h"
#include "StepDialog.h"

class CC2Dialog;

// The second set of terminals of a C2 step (template 295): a high and a
// low list, handed back to the owning C2 dialog on OK.
class CC2SUBDialog : public CStepDialog<CCmTrDialog, CC2TestObject>
{
    Q_OBJECT

public:
    explicit CC2SUBDialog(CC2Dialog &owner);
    static DialogTemplate Template();

protected:
    void prepareOpen() override;
    void loadFromStep() override {}
    void toControls() override {}
    void finishOpen() override;
    bool fromControls() override { return true; }
    bool checkValues() override;
    void storeToStep() override;
    void storeCandidate(CTestObject &scratch) override;

private:
    CC2Dialog &m_owner;
    // This set's lists as rows of the step's second set, stored only into
    // the copy OK's line check tries: OK hands them to the owner, whose
    // own OK stores them.
    CFieldBinder m_secondSet;
};
