#pragma once

#include "CmTrLmDialog.h"
#include "DeviationLimits.h"
#include "DialogTemplate.h"
#include "FieldBinder.h"
#include "LimitBlock.h"
#include "StringIds.h"
#include "TemplateRows.h"
#include "TesterLimits.h"

#include <algorithm>
#include <functional>

#include <array>
#include <initializer_list>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

// One numeric entry of a dialog beyond level and frequency (a resistance,
// a value, a dB setting) with its tester-range pair and range message; the
// dialog names the step's field it fills (CSignalLimitDialog's `extras`).
struct SignalExtraEntry
{
    int editId = 0;
    int pair = -1;
    int message = 0;
    bool allowNegative = false;
    bool validWhenNew = false;
    // The trial line carries the text as typed (a number with an optional
    // prefix letter) rather than its engineering text.
    bool typed = false;
};

// How the instrument may be left to choose the signal on a trial.
enum class SignalAuto {
    None,         // level and frequency always sent as entered
    LevelOnly,    // a zero level goes as "*"; a zero frequency is refused
    LevelAndFreq, // a zero frequency may go as "*" only with a "*" level
};

// What sets one dialog of the signal-and-limits family apart.
struct SignalLimitDialogType
{
    const char *keyword;
    int titleId;
    const char *modes; // limit-mode letters offered: "DV" or "DVGL"
    int levelUnit;     // level radio of a new step: 0 mV, 1 V
    bool currentDrive; // the third level radio (1176, mA) drives a current
    int voltagePair;   // tester-range pairs; -1 for none
    int currentPair;
    int frequencyPair;
    int limitPair;
    int deviationPair;
    int offsetPair;
    int rangeMessage; // limits and deviations
    int orderMessage;
    const char *offsetUnit; // after the upper bound of the offset's range message
    SignalAuto automatic;
    int frequencyNeededMessage; // trial with a zero frequency the instrument may not choose
    bool signalChecksFirst;     // OK checks level, frequency and offset before the limits
    std::array<SignalExtraEntry, 2> extras;
    int extraCount;
};

// The helpers of the one builder, TemplateRows, for the templates of the
// signal-limit family: the ids of their frames and labels, their sets of
// limit labels and the rows they share (below). SURG, LVOC and MAGI name
// their frames by these ids too.
namespace signaltemplaterows {
// The unit label beside the nominal; no code addresses it otherwise.
inline constexpr int kNominalUnit = 30007;

// The ids of one template's limit statics: labels of lower, upper,
// nominal, minus, plus and the unit labels beside lower, upper, minus, plus
// and nominal.
using LimitStatics = TemplateRows::LabelledLimits;

// The labels of lower, upper, nominal, minus and plus in every template
// of the family.
enum : int {
    kLowerLabel = 1301,
    kUpperLabel = 1302,
    kNominalLabel = 1304,
    kMinusLabel = 1305,
    kPlusLabel = 1307,
};
// The two sets of the family, angles in degrees and dB (their unit labels
// beside lower, upper, minus, plus and nominal), and the controls each
// mode shows and hides, as the set declares them.
inline constexpr LimitStatics kAngleStatics = {kLowerLabel,
                                               kUpperLabel,
                                               kNominalLabel,
                                               kMinusLabel,
                                               kPlusLabel,
                                               1474,
                                               1475,
                                               1476,
                                               1477,
                                               kNominalUnit};
inline constexpr LimitStatics kDecibelStatics = {kLowerLabel,
                                                 kUpperLabel,
                                                 kNominalLabel,
                                                 kMinusLabel,
                                                 kPlusLabel,
                                                 1432,
                                                 1431,
                                                 1433,
                                                 1434,
                                                 kNominalUnit};
inline constexpr TemplateRows::BlockControls kAngleControls
    = TemplateRows::ControlsOf(kAngleStatics);
inline constexpr TemplateRows::BlockControls kDecibelControls
    = TemplateRows::ControlsOf(kDecibelStatics);
} // namespace signaltemplaterows

// The descriptor of a dialog with dB limits in modes D, V, G and L and the
// level in V: the pairs of level and limits, frequency and deviations
// following each; offsetPair -1 for none.
constexpr SignalLimitDialogType DecibelType(
    const char *keyword, int titleId, int levelPair, int limitPair, int offsetPair)
{
    return {.keyword = keyword,
            .titleId = titleId,
            .modes = "DVGL",
            .levelUnit = 1,
            .currentDrive = false,
            .voltagePair = levelPair,
            .currentPair = -1,
            .frequencyPair = levelPair + 1,
            .limitPair = limitPair,
            .deviationPair = limitPair + 1,
            .offsetPair = offsetPair,
            .rangeMessage = IDS_SIGNAL_DB_RANGE,
            .orderMessage = IDS_SIGNAL_DB_ORDER,
            .offsetUnit = offsetPair < 0 ? "" : "dB",
            .automatic = SignalAuto::None,
            .frequencyNeededMessage = 0,
            .signalChecksFirst = false,
            .extras = {},
            .extraCount = 0};
}

// The parameter dialogs that drive a signal (level 1054 with group 1075,
// frequency 1082 with group 1083, speed 1031) between terminal pairs and
// judge an angle or a dB value against limits that may be negative, in
// mode D (nominal with absolute deviations) and V, G, L: ANGL, PHAS, ILOS,
// LBAL, GBAL, RLOS and THDN. The derived dialogs say where the step keeps
// its fields, how its terminals are checked and how the trial line reads.
class CSignalLimitDialog : public CCmTrLmDialog
{
    Q_OBJECT

public:
    // The value entries of the signal group (GBAL's dB setting, ILOS's
    // first and second resistance, RLOS's two values) and the terminal
    // combos A to E.
    static constexpr int kValueEdit1 = 1213;
    static constexpr int kValueEdit2 = 1214;
    static constexpr int kTerminalA = 1439;
    static constexpr int kTerminalB = 1440;
    static constexpr int kTerminalC = 1441;
    static constexpr int kTerminalD = 1442;
    static constexpr int kTerminalE = 1443;
    // The test line buffer of the instrument protocol holds 99 characters.
    static constexpr std::size_t kMaxTrialLine = 99;
    // Whether a trial line fits the signal family's shorter request; the
    // message when not.
    static std::function<bool(const std::string &)> TrialFits(CTestDialog &dialog);

    // Where the steps of a member of the family keep what the family's
    // rows fill: the level (and the letter of a drive that may be a
    // current), the frequency, the speed and the limits.
    struct StepFields
    {
        CFieldBinder::Slot<float> level;
        CFieldBinder::Slot<char> drive;
        CFieldBinder::Slot<float> frequency;
        CFieldBinder::Slot<char> speed;
        LimitFields limits;
    };

    // `step`: the fields of the step class (CSignalStepDialog names them);
    // `extras`: the step's fields of the type's extra entries, in the order
    // of its `extras`.
    CSignalLimitDialog(const SignalLimitDialogType &type,
                       DialogTemplate table,
                       std::span<const PairIds> pairs,
                       const TemplateRows::BlockControls &limits,
                       StepFields step,
                       std::vector<CFieldBinder::Slot<float>> extras = {},
                       QWidget *parent = nullptr);

    // The trial measurement of the Measure button (1006).
    void OnMeasure() override;
    const SignalLimitDialogType &Type() const { return m_type; }

    // A value text as the instrument reads it: a number, optionally followed
    // by one prefix letter ("1k", "4.7M", "-20m"). False for anything else.
    static bool ParsePrefixedNumber(const std::string &text, double &value);

    // The deviations answer too, though only checked by a binder.
    std::optional<CFieldBinder::FieldFacts> EntryFacts(int edit) const override
    {
        for (const CFieldBinder *fields : {&m_fields, &m_deviations}) {
            if (auto facts = fields->Facts(edit))
                return facts;
        }
        return CCmTrLmDialog::EntryFacts(edit);
    }

protected:
    // What a trial line carries: the level's kind ('V' or 'C'), the level,
    // frequency and extra texts and the pins of trialCombos().
    struct TrialTexts
    {
        char kind = 'V';
        std::string level;
        std::string frequency;
        std::vector<std::string> extras;
        std::vector<int> pins;
    };

    // --- What the derived dialog supplies ---------------------------------
    // Besides these, its terminal pairs as rows of the entries (PairField).
    virtual bool isStepClass(const CTestObject &step) const = 0;
    // The terminal check of OK (trial = false) or of a trial measurement.
    virtual bool checkTerminals(bool trial) = 0;
    // The combos whose pin numbers the trial line carries, in line order:
    // by default both combos of every pair, in pair order.
    virtual std::vector<int> trialCombos() const;
    // The trial line; an empty line stops (its message shown). By default
    // the keyword, level, frequency, speed letter and the pins.
    virtual std::string trialLine(const TrialTexts &trial);

    bool acceptsStep(const CTestObject &step) const override;
    bool checkValues() override;
    void storeToStep() override;

    const TesterRange &pair(int index) const;
    std::string entryText(int editId) const;

private:
    std::vector<CFieldBinder::Field> fields(StepFields step,
                                            std::vector<CFieldBinder::Slot<float>> extras);
    bool checkSignal();
    bool checkLimitValues();
    bool checkExtras();
    bool hasOffset() const { return m_type.offsetPair >= 0; }

    const SignalLimitDialogType &m_type;
    std::vector<int> m_pairCombos;
    CLimitModes::Values m_limits;
    // Minus and plus, only checked: the limit block reads and validates them.
    CFieldBinder m_deviations;
};

// The dialogs of one step class (or base class), whose fields the family's
// rows fill: the level in m_fVoltage or m_fLevel (with the drive's letter
// m_cDrive where the class has one), m_fFrequency, m_cIntegration and the
// limits of the block the step is or keeps in m_Limits.
template<class Step>
class CSignalStepDialog : public CSignalLimitDialog
{
public:
    CSignalStepDialog(const SignalLimitDialogType &type,
                      DialogTemplate table,
                      std::span<const PairIds> pairs,
                      const TemplateRows::BlockControls &limits,
                      std::vector<CFieldBinder::Slot<float>> extras = {},
                      QWidget *parent = nullptr)
        : CSignalLimitDialog(type, table, pairs, limits, fieldsOfStep(), std::move(extras), parent)
    {}

protected:
    Step &step() const { return *static_cast<Step *>(test()); }
    bool isStepClass(const CTestObject &s) const override
    {
        return dynamic_cast<const Step *>(&s) != nullptr;
    }

private:
    static StepFields fieldsOfStep()
    {
        StepFields fields{.level = {},
                          .drive = {},
                          .frequency = &Step::m_fFrequency,
                          .speed = {&Step::m_cIntegration, 'M'},
                          .limits = {}};
        if constexpr (requires { &Step::m_fVoltage; })
            fields.level = &Step::m_fVoltage;
        else
            fields.level = &Step::m_fLevel;
        if constexpr (requires { &Step::m_cDrive; })
            fields.drive = {&Step::m_cDrive, 'V'};
        if constexpr (std::is_base_of_v<CLimitBlock, Step>)
            fields.limits = LimitFields::Of<Step>();
        else
            fields.limits = LimitFields::In<Step, CDeviationLimits>(
                [](Step &step) -> CDeviationLimits & { return step.m_Limits; },
                &CDeviationLimits::m_cMode,
                &CDeviationLimits::m_fLower,
                &CDeviationLimits::m_fUpper,
                &CDeviationLimits::m_fNominal,
                &CDeviationLimits::m_fMinusDeviation,
                &CDeviationLimits::m_fPlusDeviation);
        return fields;
    }
};

// Rows shared by the templates of the family, so that each dialog lists
// only its own controls; the one builder, TemplateRows, writes them.
namespace signaltemplaterows {
// Ids of labels and frames no code addresses.
enum : int {
    kSignalGroup = 30001,
    kTerminalGroup,
    kLimitGroup,
    kLevelLabel,
    kFrequencyLabel,
    kSpeedLabel,
    kOffsetUnit = kNominalUnit + 1,
    kExtraLabel1,
    kExtraUnit1,
    kExtraLabel2,
    kExtraUnit2,
    kPairLabel1, // kPairLabel1 + i: the label of a terminal combo
};

// Logo, the signal frame (level on mV and V, and mA with `current`;
// frequency; speed), OK, Cancel, with `measure` Measure, and the terminal
// frame.
TemplateRows signalRows(bool current, bool measure = true);

// The limit frame with the mode radios D, V (and G, L with `oneSided`),
// the five entries with `unitText` beside them and, with `offset`, the
// user offset row.
void limitRows(TemplateRows &rows, const LimitStatics &s, int unitText, bool oneSided, bool offset);

// A labelled combo for each of `combos` in the terminal frame, one a row.
void terminalRows(TemplateRows &rows, std::span<const int> combos, std::span<const int> texts);
void terminalRows(TemplateRows &rows,
                  std::span<const int> combos,
                  std::initializer_list<int> texts);

// The labels of an input pair and an output pair (terminals A, B, C, D of
// ILOS, LBAL and THDN), as their listings name them.
inline constexpr int kInputOutputTexts[]
    = {IDS_SIGNAL_INPUT_HIGH, IDS_SIGNAL_INPUT_LOW, IDS_SIGNAL_OUTPUT_HIGH, IDS_SIGNAL_OUTPUT_LOW};

// The extra entry `which` (1 or 2) in the signal frame's row `row`: label,
// edit and unit label.
void extraRow(TemplateRows &rows, int which, int editId, int labelText, int unitText, int row);

} // namespace signaltemplaterows
