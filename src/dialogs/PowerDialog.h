#pragma once

#include "PowerTestObject.h"
#include "SourceDriveDialog.h"
#include "StepDialog.h"
#include "StringIds.h"

inline constexpr SourceDriveDialogType kWATTDialog
    = sourceDriveDialogType("WATT", IDS_DLG_TITLE_WATT, false, 4, 1000.0f, "W", IDS_DLG_UNIT_MW);
// The source must drive a current.
inline constexpr SourceDriveDialogType kWATXDialog
    = sourceDriveDialogType("WATX", IDS_DLG_TITLE_WATX, true, 3, 1.0f, "W", IDS_DLG_UNIT_W, true);

// The parameter dialog of the power steps WATT and WATX (templates 292 and
// 320): the power on the pair 1023/1024, judged by a lower and an upper
// limit (button 1260, letter 'V') or the upper limit alone (1262, 'L').
// WATT shows the offset in mW, WATX in W.
class CPowerDialog : public CStepDialog<CSourceDriveDialog, CPowerTestObject>
{
    Q_OBJECT

public:
    // The limit entries' units: mW, W (1419 and 1421).
    static constexpr int kLowerUnits = 1418;
    static constexpr int kLowerWatts = 1419;
    static constexpr int kUpperUnits = 1420;
    static constexpr int kUpperWatts = 1421;

    explicit CPowerDialog(const SourceDriveDialogType &type, QWidget *parent = nullptr);
    static DialogTemplate Template(const SourceDriveDialogType &type);

protected:
    const char *acceptedKeyword() const override { return Type().keyword; }
    bool checkValues() override;
    bool checkTerminals() override;
    bool sourceTrialChecks(Trial &trial) override;
};
