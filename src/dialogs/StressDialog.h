#pragma once

#include "CmTrDialog.h"
#include "FieldBinder.h"
#include "KeywordTable.h"
#include "StepDialog.h"
#include "StressTestObject.h"
#include "StringIds.h"
#include "TesterLimits.h"

// What sets STRW apart from STRX: STRX is driven by the program's external
// source, enters voltage and frequency with unit groups and notes the
// source on opening.
struct StressDialogType
{
    const char *keyword;
    int titleId;
    int firstPair; // voltage, frequency, time, maximum power, user offset
    bool externalSource;
};

inline constexpr StressDialogType kSTRWDialog
    = {"STRW", IDS_DLG_TITLE_STRW, CKeywordTable::Row("STRW").firstPair, false};
inline constexpr StressDialogType kSTRXDialog
    = {"STRX", IDS_DLG_TITLE_STRX, CKeywordTable::Row("STRX").firstPair, true};

// The parameter dialog of the stress steps STRW and STRX (templates 293 and
// 319): a voltage at a frequency for a time on one terminal pair, judged by
// a maximum power. No trial measurement.
class CStressDialog : public CStepDialog<CCmTrDialog, CStressTestObject>
{
    Q_OBJECT

public:
    static constexpr int kTimeEdit = 1121;
    static constexpr int kPowerEdit = 1210;

    explicit CStressDialog(const StressDialogType &type, QWidget *parent = nullptr);
    static DialogTemplate Template(const StressDialogType &type);

protected:
    const char *acceptedKeyword() const override { return m_type.keyword; }
    void prepareOpen() override;
    void finishOpen() override;
    bool checkValues() override;
    void storeToStep() override;

private:
    std::vector<CFieldBinder::Field> fields();

    const StressDialogType &m_type;
};
