#pragma once

#include "CTYTestObject.h"
#include "StepDialog.h"
#include "TesselCommonDialog.h"

// The parameter dialog of the continuity step CTY (template 266): one
// resistance threshold; the windings to check are taken from the
// schematic on every OK.
class CCTYDialog : public CStepDialog<CTesselCommonDialog, CCTYTestObject>
{
    Q_OBJECT

public:
    static constexpr int kThresholdEdit = 1210;
    static constexpr int kThresholdUnits = 1044; // kOhm, MOhm (10441)
    static constexpr int kThresholdMegohms = 10441;

    explicit CCTYDialog(QWidget *parent = nullptr);
    static DialogTemplate Template();

protected:
    bool checkValues() override;
    void storeToStep() override;
};
