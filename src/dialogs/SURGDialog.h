#pragma once

#include "CmTrLmDialog.h"
#include "FieldBinder.h"
#include "SURGTestObject.h"
#include "StepDialog.h"
#include "StringIds.h"
#include "TesterLimits.h"

// The parameter dialog of the SURG step (template 277): impulses of a given
// voltage applied to a winding of a given inductance, the result in
// volt-seconds judged in mode P, V or G; with a user offset and a load
// compensation.
class CSURGDialog : public CStepDialog<CCmTrLmDialog, CSURGTestObject>
{
    Q_OBJECT

public:
    // The test voltage on V (kTestVoltageUnits) and the surge's own kV.
    static constexpr int kSurgeKilovolts = 1078;
    static constexpr int kImpulsesEdit = 1205;
    static constexpr int kInductanceEdit = 1185;
    static constexpr int kInductanceUnits = 1186; // uH, mH (1187), H (1188)
    static constexpr int kInductanceMillihenries = 1187;
    static constexpr int kInductanceHenries = 1188;
    static constexpr int kNoInductance = 1402;
    static constexpr int kLowerUnits = 1193; // mVs, Vs, kVs
    static constexpr int kUpperUnits = 1197; // mVs, Vs, kVs (1199)
    static constexpr int kUpperKilovoltSeconds = 1199;
    static constexpr int kNominalUnits = 1341;

    explicit CSURGDialog(QWidget *parent = nullptr);
    static DialogTemplate Template();

    // The trial measurement of the Measure button (1006).
    void OnMeasure() override;
    // Voltage, impulses and inductance against the tester's ranges, the
    // voltage also against what the inductance allows; every failing check
    // shows its message. True when all pass.
    bool CheckSurgeRanges(float voltage, float impulses, float inductance);
    // The highest impulse voltage a winding of `inductance` henries takes.
    static float HighestVoltage(float testerMax, float inductance);

protected:
    const char *acceptedKeyword() const override { return "SURG"; }
    void loadFromStep() override;
    bool fromControls() override;
    bool checkValues() override;
    void storeToStep() override;
    void finishOpen() override;

private:
    const TesterRange &pair(int offset) const;
    bool noInductance() const;
    // The inductance entry as "No inductance" (1402) stands: greyed while
    // it is checked.
    void followNoInductance();
    // Voltage, impulses, inductance, offset and load compensation.
    std::vector<CFieldBinder::Field> fields();

    // The step's count of impulses and inductance (H) while the dialog
    // works on them: a whole count, and 0 for no inductance.
    float m_fImpulses = 0.0f;
    float m_fInductance = 0.0f;
    CLimitModes::Values m_limits;
};
