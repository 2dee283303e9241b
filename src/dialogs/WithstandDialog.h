#pragma once

#include "ACRTTestObject.h"
#include "CmTrDialog.h"
#include "DCRTTestObject.h"
#include "FieldBinder.h"
#include "HPACTestObject.h"
#include "HPDCTestObject.h"
#include "KeywordTable.h"
#include "StepDialog.h"
#include "StringIds.h"
#include "TesterLimits.h"
#include "WithstandTestObject.h"

// What sets one withstand dialog apart: ACRT, DCRT, HPAC and HPDC differ
// only in these data. Member pointers of a field the type lacks are null.
struct WithstandDialogType
{
    using Number = CWithstandTestObject::Number;
    const char *keyword;
    int titleId;
    Number voltage;
    Number frequency;
    Number time; // the first time of the two-time types
    Number secondTime;
    Number current;
    float currentScale; // edit 1210 shows amperes x this (1000: mA)
    int currentUnitText;
    float offsetScale; // edit 1529 shows the step's offset x this
    const char *offsetUnit;
    int offsetUnitText;
    bool keywordOnOpen; // a new step is named as soon as the dialog opens
    bool trial;
    // Tester-range pairs, -1 for none.
    int voltagePair;
    int frequencyPair;
    int timePair;
    int secondTimePair;
    int currentPair;
    int offsetPair;
    // The checks of OK in order: V voltage, F frequency, T time, S second
    // time, C current, O user offset, L terminal lists.
    const char *checks;
};

// The data of a withstand type from its members: AC types (with a
// frequency) take mA and name a new step on opening; DC types take uA. The
// two-time types (HPAC, HPDC) measure on the instrument and keep the user
// offset as a current in the current's unit; the others as a voltage. The tester-range pairs follow
// in line order from the keyword's first.
template<class T>
constexpr WithstandDialogType withstandType(const char *keyword,
                                            int titleId,
                                            WithstandDialogType::Number frequency,
                                            WithstandDialogType::Number time,
                                            WithstandDialogType::Number secondTime,
                                            const char *checks)
{
    using W = CWithstandTestObject;
    const bool ac = frequency != nullptr;
    const bool twoTimes = secondTime != nullptr;
    const float currentScale = ac ? 1000.0f : 1e6f;
    const int currentUnitText = ac ? IDS_DLG_UNIT_MA : IDS_UNIT_UA;
    int next = 0;
    const int voltagePair = CKeywordTable::Pair(keyword, next++);
    const int frequencyPair = ac ? CKeywordTable::Pair(keyword, next++) : -1;
    const int timePair = CKeywordTable::Pair(keyword, next++);
    const int secondTimePair = twoTimes ? CKeywordTable::Pair(keyword, next++) : -1;
    const int currentPair = CKeywordTable::Pair(keyword, next++);
    const int offsetPair = CKeywordTable::Pair(keyword, next++);
    return {keyword,
            titleId,
            W::Member(&T::m_fVoltage),
            frequency,
            time,
            secondTime,
            W::Member(&T::m_fCurrentLimit),
            currentScale,
            currentUnitText,
            twoTimes ? currentScale : 1.0f,
            twoTimes ? "A" : "V",
            twoTimes ? currentUnitText : IDS_DLG_UNIT_V,
            ac,
            twoTimes,
            voltagePair,
            frequencyPair,
            timePair,
            secondTimePair,
            currentPair,
            offsetPair,
            checks};
}

inline constexpr WithstandDialogType kACRTDialog
    = withstandType<CACRTTestObject>("ACRT",
                                     IDS_TITLE_ACRT,
                                     CWithstandTestObject::Member(&CACRTTestObject::m_fFrequency),
                                     CWithstandTestObject::Member(&CACRTTestObject::m_fTime),
                                     nullptr,
                                     "VFOLCT");
inline constexpr WithstandDialogType kDCRTDialog
    = withstandType<CDCRTTestObject>("DCRT",
                                     IDS_TITLE_DCRT,
                                     nullptr,
                                     CWithstandTestObject::Member(&CDCRTTestObject::m_fTime),
                                     nullptr,
                                     "VCTOL");
inline constexpr WithstandDialogType kHPACDialog
    = withstandType<CHPACTestObject>("HPAC",
                                     IDS_TITLE_HPAC,
                                     CWithstandTestObject::Member(&CHPACTestObject::m_fFrequency),
                                     CWithstandTestObject::Member(&CHPACTestObject::m_fFirstTime),
                                     CWithstandTestObject::Member(&CHPACTestObject::m_fSecondTime),
                                     "VFOLCTS");
inline constexpr WithstandDialogType kHPDCDialog
    = withstandType<CHPDCTestObject>("HPDC",
                                     IDS_TITLE_HPDC,
                                     nullptr,
                                     CWithstandTestObject::Member(&CHPDCTestObject::m_fFirstTime),
                                     CWithstandTestObject::Member(&CHPDCTestObject::m_fSecondTime),
                                     "VCTSOL");

// The parameter dialog of the withstand steps, whose terminals are a high
// and a low list: ACRT, DCRT, HPAC and HPDC (templates 328, 329, 278, 279).
// HPAC and HPDC measure the current on the instrument.
class CWithstandDialog : public CStepDialog<CCmTrDialog, CWithstandTestObject>
{
    Q_OBJECT

public:
    static constexpr int kTimeEdit = 1118;
    static constexpr int kSecondTimeEdit = 1121;
    static constexpr int kCurrentEdit = 1210;

    explicit CWithstandDialog(const WithstandDialogType &type, QWidget *parent = nullptr);
    static DialogTemplate Template(const WithstandDialogType &type);

    // The trial measurement of HPAC and HPDC (button 1006).
    void OnMeasure() override;
    const WithstandDialogType &Type() const { return m_type; }

protected:
    const char *acceptedKeyword() const override { return m_type.keyword; }
    void toControls() override;
    bool checkValues() override;
    void storeToStep() override;

private:
    bool check(char item);
    std::vector<CFieldBinder::Field> fields();

    const WithstandDialogType &m_type;
};
