#pragma once

#include "ACVBTestObject.h"
#include "CmTrLmDialog.h"
#include "DCVBTestObject.h"
#include "FieldBinder.h"
#include "KeywordTable.h"
#include "StepDialog.h"
#include "StringIds.h"
#include "TesterLimits.h"
#include "WithstandTestObject.h"

// What sets one breakdown dialog apart: ACVB and DCVB differ only in these
// data. The frequency member is null for DCVB.
struct BreakdownDialogType
{
    using Number = CWithstandTestObject::Number;
    using Letter = CWithstandTestObject::Letter;
    const char *keyword;
    int titleId;
    Number current;
    Number frequency;
    Number time;
    Letter mode;
    Number lower;
    Number upper;
    Number nominal;
    Number minus;
    Number plus;
    // Tester-range pairs.
    int limitPair;
    int frequencyPair;
    int timePair;
    int currentPair;
    int offsetPair;
    int limitRangeMessage;
};

template<class T>
constexpr BreakdownDialogType breakdownType(const char *keyword,
                                            int titleId,
                                            CWithstandTestObject::Number frequency,
                                            int limitRangeMessage)
{
    const int firstPair = CKeywordTable::Row(keyword).firstPair;
    using W = CWithstandTestObject;
    // ACVB: limits, frequency, time, current, offset; DCVB the same without frequency.
    const int f = frequency ? 1 : 0;
    return {.keyword = keyword,
            .titleId = titleId,
            .current = W::Member(&T::m_fCurrent),
            .frequency = frequency,
            .time = W::Member(&T::m_fTime),
            .mode = W::Member(&T::m_cLimitMode),
            .lower = W::Member(&T::m_fLowerLimit),
            .upper = W::Member(&T::m_fUpperLimit),
            .nominal = W::Member(&T::m_fNominal),
            .minus = W::Member(&T::m_fMinusTolerance),
            .plus = W::Member(&T::m_fPlusTolerance),
            .limitPair = firstPair,
            .frequencyPair = frequency ? firstPair + 1 : -1,
            .timePair = firstPair + 1 + f,
            .currentPair = firstPair + 2 + f,
            .offsetPair = firstPair + 3 + f,
            .limitRangeMessage = limitRangeMessage};
}

inline constexpr BreakdownDialogType kACVBDialog
    = breakdownType<CACVBTestObject>("ACVB",
                                     IDS_TITLE_ACVB,
                                     CWithstandTestObject::Member(&CACVBTestObject::m_fFrequency),
                                     IDS_ACVB_LIMIT_RANGE);
inline constexpr BreakdownDialogType kDCVBDialog
    = breakdownType<CDCVBTestObject>("DCVB", IDS_TITLE_DCVB, nullptr, IDS_DCVB_LIMIT_RANGE);

// The parameter dialog of the breakdown steps ACVB and DCVB (templates 331
// and 330): a test current (at a frequency for ACVB) for a time between a
// high and a low terminal list, the resulting voltage judged in limit mode
// P, V or L.
class CBreakdownDialog : public CStepDialog<CCmTrLmDialog, CWithstandTestObject>
{
    Q_OBJECT

public:
    static constexpr int kCurrentEdit = 1532;
    // The test current on uA (kCurrentUnits) and mA (kCurrentMilliamps).
    static constexpr float kCurrentBase = 1e-6f; // the first radio counts in uA
    static constexpr int kTimeEdit = 1118;
    static constexpr int kLowerUnits = 1356;   // V, kV (1535)
    static constexpr int kUpperUnits = 1355;   // V, kV (1536)
    static constexpr int kNominalUnits = 1353; // V, kV (1537)
    static constexpr int kLowerKilovolts = 1535;
    static constexpr int kUpperKilovolts = 1536;
    static constexpr int kNominalKilovolts = 1537;

    explicit CBreakdownDialog(const BreakdownDialogType &type, QWidget *parent = nullptr);
    static DialogTemplate Template(const BreakdownDialogType &type);

protected:
    const char *acceptedKeyword() const override { return m_type.keyword; }
    bool checkValues() override;
    void storeToStep() override;

private:
    std::vector<CFieldBinder::Field> fields();

    const BreakdownDialogType &m_type;
    CLimitModes::Values m_limits;
};
