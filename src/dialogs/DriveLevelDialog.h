#pragma once

#include "CmTrLmDialog.h"
#include "DriveLevelTestObject.h"
#include "FieldBinder.h"
#include "StepDialog.h"
#include "StringIds.h"
#include "TemplateRows.h"
#include "TesterLimits.h"

// What sets one dialog of the drive-level family apart: LS and LP differ
// only in these data (the step's DriveLevelType gives the tester-range
// pairs).
struct DriveLevelDialogType
{
    const char *keyword; // written into the step on OK; heads the trial line
    int titleId;
    float offsetScale;      // the offset edit shows step offset x this (1e9: nH)
    const char *offsetUnit; // after the upper bound of the offset's range message
    int limitRangeMessage;
    int limitOrderMessage;
};

inline constexpr DriveLevelDialogType kLSDialog = {.keyword = "LS",
                                                   .titleId = IDS_DLG_TITLE_LS,
                                                   .offsetScale = 1e9f,
                                                   .offsetUnit = "H",
                                                   .limitRangeMessage = IDS_DLG_INDUCTANCE_RANGE,
                                                   .limitOrderMessage = IDS_DLG_INDUCTANCE_ORDER};
inline constexpr DriveLevelDialogType kLPDialog = {.keyword = "LP",
                                                   .titleId = IDS_DLG_TITLE_LP,
                                                   .offsetScale = 1e9f,
                                                   .offsetUnit = "H",
                                                   .limitRangeMessage = IDS_DLG_INDUCTANCE_RANGE,
                                                   .limitOrderMessage = IDS_DLG_INDUCTANCE_ORDER};

// The parameter dialog of the steps that drive a voltage or a current at a
// frequency between two terminals and judge the result in limit mode P, V,
// G or L: LS and LP (templates 265 and 267).
class CDriveLevelDialog : public CStepDialog<CCmTrLmDialog, CDriveLevelTestObject>
{
    Q_OBJECT

public:
    // Controls of the template.
    static constexpr int kLowerUnits = kLowerHenry.nano; // nH ... kH
    static constexpr int kUpperUnits = kUpperHenry.nano;
    static constexpr int kNominalUnits = kNominalHenry.nano;

    explicit CDriveLevelDialog(const DriveLevelDialogType &type, QWidget *parent = nullptr);
    // The template table (LS and LP share it).
    static DialogTemplate Template();

    // The trial measurement of the Measure button (1006).
    void OnMeasure() override;
    // The trial line for the controls as they stand and the given level and
    // frequency texts ("LS,V,100.00m,1.0000k,M,3,4").
    std::string TrialLine(
        char kind, const std::string &level, const std::string &frequency, int hi, int lo) const;

    const DriveLevelDialogType &Type() const { return m_type; }

protected:
    const char *acceptedKeyword() const override { return m_type.keyword; }
    bool checkValues() override;
    LimitRange limitRange() const override;
    void storeToStep() override;

private:
    const DriveLevelDialogType &m_type;
    CLimitModes::Values m_limits;
};
