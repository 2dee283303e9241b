#pragma once

#include "C2TestObject.h"
#include "CmTrDialog.h"
#include "FieldBinder.h"
#include "StepDialog.h"

struct TesterRange;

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
    static constexpr int kNominalEdit = 1303;
    static constexpr int kMinusEdit = 1211;
    static constexpr int kPlusEdit = 1212;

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
    void toControls() override;
    bool fromControls() override;
    bool checkValues() override;
    void storeToStep() override;
    bool isInputComplete() const override;

private:
    const TesterRange &pair(int offset) const;
    void storeInto(CC2TestObject &s) const;

    int m_nSpeed = 1;
    float m_fLevel = 0.0f;     // V
    float m_fFrequency = 0.0f; // Hz
    float m_fNominal = 0.0f;
    float m_fMinus = 0.0f;
    float m_fPlus = 0.0f;
    CFieldBinder m_fields;
    CStringArray m_secondHigh;
    CStringArray m_secondLow;
    bool m_bSecondSet = false;
};
