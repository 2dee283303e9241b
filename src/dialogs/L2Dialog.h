#pragma once

#include "CmTrDialog.h"
#include "FieldBinder.h"
#include "L2TestObject.h"
#include "StepDialog.h"

struct TesterRange;

// The parameter dialog of the two-pair step L2 (template 240): a first
// level (voltage or current), an optional second level, a frequency and a
// speed, two terminal pairs and a nominal value with percentage
// tolerances. The trial measurement may leave both levels and the
// frequency to the instrument and then asks for the second source's
// conditions.
class CL2Dialog : public CStepDialog<CCmTrDialog, CL2TestObject>
{
    Q_OBJECT

public:
    static constexpr int kSecondEdit = 1367;
    static constexpr int kSecondUnits = 1368; // mV, V (1369), mA (1370), none (1371)
    static constexpr int kSecondVolts = 1369;
    static constexpr int kSecondMilliamps = 1370;
    static constexpr int kNoSecondLevel = 1371;
    static constexpr int kMilliamps = 2;
    static constexpr int kNone = 3;

    explicit CL2Dialog(QWidget *parent = nullptr);
    static DialogTemplate Template();

    // The trial measurement (button 1006).
    void OnMeasure() override;

protected:
    void toControls() override;
    bool fromControls() override;
    bool checkValues() override;
    void storeToStep() override;
    bool isInputComplete() const override;

private:
    const TesterRange &pair(int offset) const;
    void OnChangeSecondLevel();
    // A level entry as the step keeps it: kind 'V' (mV or V) or 'C' (mA).
    void showLevel(int editId, int unitsId, char kind, float level);
    float readLevel(float mantissa, int index, char &kind) const;

    // The step's second level while the dialog shows and reads it: kind
    // 'V' (mV or V), 'C' (mA) or 'A' (none), and the level in V or A.
    char m_cSecondKind = 'A';
    float m_fSecondLevel = 0.0f;
    bool m_bSecondValid = false;
    bool m_bNoSecondLevel = true;
};
