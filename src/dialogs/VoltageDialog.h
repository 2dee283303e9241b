#pragma once

#include "SourceDriveDialog.h"
#include "StepDialog.h"
#include "StringIds.h"
#include "VoltageTestObject.h"

inline constexpr SourceDriveDialogType kVOCDialog
    = sourceDriveDialogType("VOC", IDS_DLG_TITLE_VOC, false, 6, 1000.0f, "V", IDS_DLG_UNIT_MV);
inline constexpr SourceDriveDialogType kVOCXDialog
    = sourceDriveDialogType("VOCX", IDS_DLG_TITLE_VOCX, true, 5, 1000.0f, "V", IDS_DLG_UNIT_MV);

// The parameter dialog of the voltage steps VOC and VOCX (templates 276 and
// 322): the voltage on the measured pair 1111/1112 while the pair 1080/1094
// is driven, in limit modes P, V, G and L, with a measurement type (its
// limit range) and an expected polarity. The offset is shown in mV.
class CVoltageDialog : public CStepDialog<CSourceDriveDialog, CVoltageTestObject>
{
    Q_OBJECT

public:
    static constexpr int kMeasureTypes = 1156; // A, D (1165), R (1171)
    static constexpr int kMeasureTypeD = 1165;
    static constexpr int kMeasureTypeR = 1171;
    static constexpr int kDrivenHigh = 1080;
    static constexpr int kDrivenLow = 1094;
    static constexpr int kMeasuredHigh = 1111;
    static constexpr int kMeasuredLow = 1112;
    // The limit entries' units: mV, V (1356, 1355, 1353).
    static constexpr int kLowerUnits = 1159;
    static constexpr int kLowerVolts = 1356;
    static constexpr int kUpperUnits = 1160;
    static constexpr int kUpperVolts = 1355;
    static constexpr int kNominalUnits = 1343;
    static constexpr int kNominalVolts = 1353;

    explicit CVoltageDialog(const SourceDriveDialogType &type, QWidget *parent = nullptr);
    static DialogTemplate Template(const SourceDriveDialogType &type);

protected:
    const char *acceptedKeyword() const override { return Type().keyword; }
    bool checkValues() override;
    bool checkTerminals() override;

    // The entries read as OK reads them: one that does not parse stops it.
    bool beforeTrial() override { return readFields(); }
    bool sourceTrialChecks(Trial &trial) override;
    std::string trialLetters() const override;
    char trialReply() const override { return GetPolarityChar(); }
    void showReply(char reply) override;
};
