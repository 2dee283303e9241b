#pragma once

#include "CmTrLmDialog.h"
#include "FieldBinder.h"
#include "KeywordTable.h"
#include "LeakageTestObject.h"
#include "StepDialog.h"
#include "StringIds.h"
#include "TesterLimits.h"

#include <span>

// One check of a leakage dialog's OK, run in the order its type lists them.
enum class LeakageCheck { Level, Frequency, Offset, LoadCompensation, Limits, Terminals, Relays };

// What sets one leakage-inductance dialog apart: LL, LLO and LLU differ
// only in these data.
struct LeakageDialogType
{
    const char *keyword;
    int titleId;
    // LLU: the primary pair with an optional secondary pair and the user
    // port's relays; otherwise two pairs and a list of additional low
    // terminals.
    bool userPort;
    bool loadCompensation; // edit 1055 (LL)
    // Tester-range pairs: the first of the type's stretch and the position
    // of each value within it.
    int firstPair;
    int currentPair;
    int voltagePair;
    int frequencyPair;
    int limitPair;
    int offsetPair;
    int loadCompensationPair;
    const char *offsetUnit; // after the upper bound of the offset's range message
    std::span<const LeakageCheck> checks;
};

namespace leakagedialog {
using C = LeakageCheck;
inline constexpr LeakageCheck kLLChecks[]
    = {C::Level, C::Frequency, C::Offset, C::LoadCompensation, C::Limits, C::Terminals};
inline constexpr LeakageCheck kLLOChecks[]
    = {C::Level, C::Frequency, C::Limits, C::Terminals, C::Offset};
inline constexpr LeakageCheck kLLUChecks[]
    = {C::Level, C::Frequency, C::Limits, C::Terminals, C::Offset, C::Relays};
} // namespace leakagedialog

inline constexpr LeakageDialogType kLLDialog = {.keyword = "LL",
                                                .titleId = IDS_DLG_TITLE_LL,
                                                .userPort = false,
                                                .loadCompensation = true,
                                                .firstPair = CKeywordTable::Row("LL").firstPair,
                                                .currentPair = 0,
                                                .voltagePair = 3,
                                                .frequencyPair = 1,
                                                .limitPair = 2,
                                                .offsetPair = 4,
                                                .loadCompensationPair = 5,
                                                .offsetUnit = "H",
                                                .checks = leakagedialog::kLLChecks};
inline constexpr LeakageDialogType kLLODialog = {.keyword = "LLO",
                                                 .titleId = IDS_DLG_TITLE_LLO,
                                                 .userPort = false,
                                                 .loadCompensation = false,
                                                 .firstPair = CKeywordTable::Row("LLO").firstPair,
                                                 .currentPair = 0,
                                                 .voltagePair = 3,
                                                 .frequencyPair = 1,
                                                 .limitPair = 2,
                                                 .offsetPair = 4,
                                                 .loadCompensationPair = -1,
                                                 .offsetUnit = "H",
                                                 .checks = leakagedialog::kLLOChecks};
inline constexpr LeakageDialogType kLLUDialog = {.keyword = "LLU",
                                                 .titleId = IDS_DLG_TITLE_LLU,
                                                 .userPort = true,
                                                 .loadCompensation = false,
                                                 .firstPair = CKeywordTable::Row("LLU").firstPair,
                                                 .currentPair = 0,
                                                 .voltagePair = 1,
                                                 .frequencyPair = 2,
                                                 .limitPair = 3,
                                                 .offsetPair = 4,
                                                 .loadCompensationPair = -1,
                                                 .offsetUnit = "",
                                                 .checks = leakagedialog::kLLUChecks};

// The parameter dialog of the leakage-inductance steps LL, LLO (templates
// 274, 291) and LLU (303): a current or voltage level at a frequency on the
// first pair while the second is shorted, limits in henries in mode P, V,
// G or L. LL and LLO add a list of additional low terminals, LL a load
// compensation; LLU makes the second pair optional and shorts it with
// relays of the user port.
class CLeakageDialog : public CStepDialog<CCmTrLmDialog, CLeakageTestObject>
{
    Q_OBJECT

public:
    static constexpr int kLevelMilliampIndex = 1; // a new step's level: 0 mA (kCurrentMilliamps)
    static constexpr int kSecondPairCheck = 1462; // LLU: the second pair and its labels
    static constexpr int kSecondHighLabel = 1471;
    static constexpr int kSecondLowLabel = 1472;
    static constexpr int kFirstRelay = 1463; // 1463..1468: relays 0..5
    static constexpr int kRelayCount = 6;
    // The list of additional low terminals (LL, LLO).
    static constexpr int kAvailableList = 1139;
    static constexpr int kSelectedList = 1140;
    static constexpr int kAddButton = 1135;
    static constexpr int kRemoveButton = 1136;

    explicit CLeakageDialog(const LeakageDialogType &type, QWidget *parent = nullptr);
    static DialogTemplate Template(const LeakageDialogType &type);

    void OnMeasure() override;
    // LLU: the second pair's check box 1462 switched.
    void OnSecondPair();
    // The relay check boxes as the mask (bit i: relay i).
    int RelayMask() const;
    const LeakageDialogType &Type() const { return m_type; }
    std::vector<int> RequiredIds() const override;

protected:
    const char *acceptedKeyword() const override { return m_type.keyword; }
    void toControls() override;
    bool checkValues() override;
    void storeToStep() override;
    bool isInputComplete() const override;

private:
    const TesterRange &pair(int position) const;
    bool secondPairOn() const;
    // LLU: the second pair's combos and labels as the check box says.
    void enableSecondPair();
    bool runCheck(LeakageCheck check);
    // No relay chosen: question 248; true to go on.
    bool confirmRelayMask(int mask);

    const LeakageDialogType &m_type;
    CLimitModes::Values m_limits;
};
