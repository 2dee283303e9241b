#pragma once

#include "C2TestObject.h"
#include "CmTrDialog.h"
#include "StepDialog.h"

// The parameter dialog of the capacitance-ratio step C2 (template 294): a
// signal level, frequency and speed, a first set of high and low terminal
// lists edited here and a second set edited in the sub-dialog, and a
// nominal value with percentage tolerances. The second set is a working
// copy until OK: cancelling C2 leaves the step as it was.
class CC2Dialog : public CStepDialog<CCmTrDialog, CC2TestObject>
{
    Q_OBJECT

public:
    static constexpr int kSecondSetButton = 4;

    explicit CC2Dialog(QWidget *parent = nullptr);
    static DialogTemplate Template();

    // Button 4: the sub-dialog of the second set.
    void OnSecondSet();
    // The trial measurement (button 1006).
    void OnMeasure() override;

    // The second set as the sub-dialog confirmed it (or as loaded).
    const CStringArray &SecondHigh() const { return m_secondHigh; }
    const CStringArray &SecondLow() const { return m_secondLow; }
    bool HasSecondSet() const { return m_bSecondSet; }
    void SetSecondSet(const CStringArray &high, const CStringArray &low);

protected:
    void loadFromStep() override;
    bool checkValues() override;
    void storeToStep() override;
    bool isInputComplete() const override;

private:
    CStringArray m_secondHigh;
    CStringArray m_secondLow;
    bool m_bSecondSet = false;
};
