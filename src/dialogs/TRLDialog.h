#pragma once

#include "StepDialog.h"
#include "TRLTestObject.h"
#include "TR_LDialog.h"

// The TRL step's dialog (template 239): a turns ratio on two terminal pairs
// with a second level, left to the instrument (automatic) or given in
// 1367 with its units 1368 (mV, V, automatic).
class CTRLDialog : public CStepDialog<CTR_LDialog, CTRLTestObject>
{
    Q_OBJECT

public:
    static constexpr int kSecondEdit = 1367;
    static constexpr int kSecondUnits = 1368;
    static constexpr int kAutomaticButton = 1371;
    static constexpr int kAutomatic = 2; // the third radio of 1368
    static constexpr int kSecondVolts = 1369;
    static constexpr int kSecondAutomatic = 1370;

    explicit CTRLDialog(QWidget *parent = nullptr);
    static DialogTemplate Template();
    void OnMeasure() override;
    void OnAutomaticSecondLevel();
    // N1 / N2 under the ratio type, Turns 1 / Turns 2 under the turns type,
    // both within the TRL stretch's quotient pair.
    std::vector<QuotientRule> QuotientRules() const override;

protected:
    bool fromControls() override;
    bool checkValues() override;
    void storeToStep() override;
    bool isInputComplete() const override;

private:
    // The second level on mV and V, checked against the level's pair, or
    // left to the instrument on the third radio.
    static CFieldBinder::Field secondLevel();
    void onSecondLevelChanged();

    bool m_bSecondValid = true;
    bool m_bWritingSecond = false;
};
