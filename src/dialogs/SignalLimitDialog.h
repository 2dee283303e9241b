#pragma once

#include "CmTrLmDialog.h"
#include "DialogTemplate.h"
#include "FieldBinder.h"
#include "LimitBlock.h"
#include "StringIds.h"
#include "TesterLimits.h"

#include <algorithm>
#include <functional>

#include <array>
#include <initializer_list>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

class CANGLTestObject;
class CDecibelLimitTestObject;
class CDeviationLimits;
class CSignalTestObject;

// One numeric entry of a dialog beyond level and frequency (a resistance,
// a value, a dB setting) with its tester-range pair and range message.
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

namespace signalrows {
// The ids of one template's limit statics: labels of lower, upper,
// nominal, minus, plus and the unit labels beside lower, upper, minus, plus.
struct LimitStatics
{
    int lowerLabel, upperLabel, nominalLabel, minusLabel, plusLabel;
    int lowerUnit, upperUnit, minusUnit, plusUnit;
};

// The unit label beside the nominal; no code addresses it otherwise.
inline constexpr int kNominalUnit = 30007;

// The controls shown and hidden with the lower limit, the upper limit and
// the nominal group.
struct LimitShowIds
{
    std::array<int, 3> lower;
    std::array<int, 3> upper;
    std::array<int, 9> nominal;
};

constexpr LimitShowIds ShowIds(const LimitStatics &s)
{
    return {{s.lowerLabel, 1300, s.lowerUnit},
            {s.upperLabel, 1210, s.upperUnit},
            {s.nominalLabel,
             1303,
             kNominalUnit,
             s.minusLabel,
             1211,
             s.minusUnit,
             s.plusLabel,
             1212,
             s.plusUnit}};
}

// The two sets of the family: angles in degrees, and dB.
inline constexpr LimitStatics kAngleStatics
    = {1301, 1302, 1304, 1305, 1307, 1474, 1475, 1476, 1477};
inline constexpr LimitStatics kDecibelStatics
    = {1301, 1302, 1304, 1305, 1307, 1432, 1431, 1433, 1434};
inline constexpr LimitShowIds kAngleShowIds = ShowIds(kAngleStatics);
inline constexpr LimitShowIds kDecibelShowIds = ShowIds(kDecibelStatics);
} // namespace signalrows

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
    static constexpr int kMilliampIndex = 2;
    // The value entries of the signal group and the terminal combos A to E.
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

    CSignalLimitDialog(const SignalLimitDialogType &type,
                       DialogTemplate table,
                       std::span<const PairIds> pairs,
                       const signalrows::LimitShowIds &shown,
                       QWidget *parent = nullptr);

    // The trial measurement of the Measure button (1006).
    void OnMeasure() override;
    const SignalLimitDialogType &Type() const { return m_type; }

    // A value text as the instrument reads it: a number, optionally followed
    // by one prefix letter ("1k", "4.7M", "-20m"). False for anything else.
    static bool ParsePrefixedNumber(const std::string &text, double &value);
    // The step's limit fields as a limit block and back (the other fields
    // of the step stay as they are).
    static CLimitBlock ToBlock(const CDeviationLimits &limits);
    static void FromBlock(const CLimitBlock &block, CDeviationLimits &limits);

    // The signal fields of a step, whichever class keeps them.
    struct Signal
    {
        float level = 0.0f; // V, or A when drive is 'C'
        char drive = 'V';
        float frequency = 0.0f;
        char speed = 'M';
    };

    std::optional<CFieldBinder::FieldFacts> EntryFacts(int edit) const override
    {
        const auto facts = m_fields.Facts(edit);
        return facts ? facts : m_deviations.Facts(edit);
    }

protected:
    // The signal fields of the steps that keep them in CSignalTestObject,
    // of ANGL (a level that may be a current) and of RLOS and THDN.
    static Signal SignalOf(const CSignalTestObject &step);
    static void SetSignal(CSignalTestObject &step, const Signal &signal);
    static Signal SignalOf(const CANGLTestObject &step);
    static void SetSignal(CANGLTestObject &step, const Signal &signal);
    static Signal SignalOf(const CDecibelLimitTestObject &step);
    static void SetSignal(CDecibelLimitTestObject &step, const Signal &signal);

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
    virtual bool isStepClass(const CTestObject &step) const = 0;
    virtual Signal stepSignal() const = 0;
    virtual void setStepSignal(const Signal &signal) = 0;
    virtual CLimitBlock stepLimits() const = 0;
    virtual void setStepLimits(const CLimitBlock &limits) = 0;
    // Terminal names into the pair arrays and extra values into m_extra.
    virtual void loadTerminals() = 0;
    // The pair arrays and m_extra into the step.
    virtual void storeTerminals() = 0;
    // The terminal check of OK (trial = false) or of a trial measurement.
    virtual bool checkTerminals(bool trial) = 0;
    // The combos whose pin numbers the trial line carries, in line order.
    virtual std::vector<int> trialCombos() const = 0;
    // The trial line; an empty line stops (its message shown). By default
    // the keyword, level, frequency, speed letter and the pins.
    virtual std::string trialLine(const TrialTexts &trial);

    bool acceptsStep(const CTestObject &step) const override;
    void loadFromStep() override;
    void toControls() override;
    bool fromControls() override;
    bool checkValues() override;
    void storeToStep() override;

    const TesterRange &pair(int index) const;
    std::string entryText(int editId) const;
    // The extra entries' values, in the order of the type's extras.
    std::array<float, 2> m_extra{};

private:
    std::vector<CFieldBinder::Field> fields();
    bool checkSignal();
    bool checkLimitValues();
    bool checkExtras();
    bool hasOffset() const { return m_type.offsetPair >= 0; }

    const SignalLimitDialogType &m_type;
    Signal m_signal;
    CLimitBlock m_loaded;
    CLimitModes::Values m_limits;
    CFieldBinder m_fields;
    CFieldBinder m_deviations;
};

// The dialogs of one step class (or base class): the step's signal and
// limits, which it keeps in m_Limits or is itself.
template<class Step>
class CSignalStepDialog : public CSignalLimitDialog
{
public:
    using CSignalLimitDialog::CSignalLimitDialog;

protected:
    Step &step() const { return *static_cast<Step *>(test()); }
    bool isStepClass(const CTestObject &s) const override
    {
        return dynamic_cast<const Step *>(&s) != nullptr;
    }
    Signal stepSignal() const override { return SignalOf(step()); }
    void setStepSignal(const Signal &signal) override { SetSignal(step(), signal); }
    CLimitBlock stepLimits() const override
    {
        if constexpr (std::is_base_of_v<CLimitBlock, Step>)
            return step();
        else
            return ToBlock(step().m_Limits);
    }
    void setStepLimits(const CLimitBlock &limits) override
    {
        if constexpr (std::is_base_of_v<CLimitBlock, Step>)
            static_cast<CLimitBlock &>(step()) = limits;
        else
            FromBlock(limits, step().m_Limits);
    }
};

// Rows shared by the templates of the family, so that each dialog lists
// only its own controls. Built at compile time.
namespace signalrows {
using K = ControlKind;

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

constexpr ControlSpec label(int id, int textId, int group, int row, int column, int span = 1)
{
    return {.id = id,
            .kind = K::Label,
            .textId = textId,
            .group = group,
            .row = row,
            .column = column,
            .columnSpan = span};
}
constexpr ControlSpec edit(int id, int group, int row, int column)
{
    return {.id = id, .kind = K::Edit, .group = group, .row = row, .column = column};
}
constexpr ControlSpec combo(int id, int group, int row, int column)
{
    return {.id = id, .kind = K::Combo, .group = group, .row = row, .column = column};
}
constexpr ControlSpec radio(
    int id, int textId, int group, int row, int column, int value, int run = 0, int span = 1)
{
    return {.id = id,
            .kind = K::Radio,
            .textId = textId,
            .group = group,
            .row = row,
            .column = column,
            .runLength = run,
            .value = value,
            .columnSpan = span};
}

template<std::size_t... N>
constexpr auto join(const std::array<ControlSpec, N> &...parts)
{
    std::array<ControlSpec, (N + ...)> all{};
    std::size_t at = 0;
    ((std::copy(parts.begin(), parts.end(), all.begin() + at), at += N), ...);
    return all;
}

// Logo, the signal group (level with mV and V, and mA with `current`,
// frequency, speed), OK, Cancel and Measure.
template<bool current>
constexpr auto signalRows()
{
    std::array<ControlSpec, current ? 17 : 16> rows{};
    std::size_t i = 0;
    rows[i++] = {
        .id = 3, .kind = K::Logo, .textId = IDS_DLG_LOGO, .row = 0, .column = 0, .columnSpan = 2};
    rows[i++]
        = {.id = kSignalGroup, .kind = K::Group, .textId = IDS_DLG_SIGNAL, .row = 1, .column = 0};
    rows[i++] = label(kLevelLabel, IDS_DLG_LEVEL, kSignalGroup, 0, 0);
    rows[i++] = edit(1054, kSignalGroup, 0, 1);
    rows[i++] = radio(1075, IDS_DLG_UNIT_MV, kSignalGroup, 0, 2, 0, current ? 3 : 2);
    rows[i++] = radio(1076, IDS_DLG_UNIT_V, kSignalGroup, 0, 3, 1);
    if (current)
        rows[i++] = radio(1176, IDS_DLG_UNIT_MA, kSignalGroup, 0, 4, 2);
    rows[i++] = label(kFrequencyLabel, IDS_DLG_FREQUENCY, kSignalGroup, 1, 0);
    rows[i++] = edit(1082, kSignalGroup, 1, 1);
    rows[i++] = radio(1083, IDS_DLG_UNIT_HZ, kSignalGroup, 1, 2, 0, 3);
    rows[i++] = radio(1084, IDS_DLG_UNIT_KHZ, kSignalGroup, 1, 3, 1);
    rows[i++] = radio(1085, IDS_DLG_UNIT_MHZ, kSignalGroup, 1, 4, 2);
    rows[i++] = label(kSpeedLabel, IDS_DLG_SPEED, kSignalGroup, 2, 0);
    rows[i++] = radio(1031, IDS_DLG_SPEED_SHORT, kSignalGroup, 2, 2, 0, 3);
    rows[i++] = radio(1032, IDS_DLG_SPEED_MEDIUM, kSignalGroup, 2, 3, 1);
    rows[i++] = radio(1035, IDS_DLG_SPEED_LONG, kSignalGroup, 2, 4, 2);
    rows[i++] = {.id = 1, .kind = K::Button, .textId = IDS_BUTTON_OK, .row = 2, .column = 1};
    return rows;
}

constexpr std::array<ControlSpec, 3> kButtons = {{
    {.id = 2, .kind = K::Button, .textId = IDS_BUTTON_CANCEL, .row = 3, .column = 1},
    {.id = 1006, .kind = K::Button, .textId = IDS_DLG_MEASURE, .row = 4, .column = 1},
    {.id = kTerminalGroup, .kind = K::Group, .textId = IDS_DLG_TERMINALS, .row = 1, .column = 1},
}};

// The user-offset row of a limit group: check box, entry, unit label.
constexpr std::array<ControlSpec, 3> offsetRow(int row, int unitLabel, int unitText)
{
    return {{{.id = 1416,
              .kind = K::Check,
              .textId = IDS_DLG_USER_OFFSET,
              .group = kLimitGroup,
              .row = row},
             edit(1529, kLimitGroup, row, 1),
             label(unitLabel, unitText, kLimitGroup, row, 2)}};
}

// The limit group with the mode radios D, V (and G, L with `oneSided`),
// the five entries with `unitText` beside them, and with `offset` the user
// offset row.
template<bool oneSided, bool offset>
constexpr auto limitRows(const LimitStatics &s, int unitText)
{
    constexpr int g = kLimitGroup;
    std::array<ControlSpec, 18 + (oneSided ? 2 : 0) + (offset ? 3 : 0)> rows{};
    std::size_t i = 0;
    rows[i++] = {
        .id = g, .kind = K::Group, .textId = IDS_DLG_LIMITS, .row = 2, .column = 0, .rowSpan = 4};
    rows[i++] = radio(1438, IDS_DLG_MODE_DEVIATION, g, 0, 0, 4, oneSided ? 4 : 2, 2);
    rows[i++] = radio(1260, IDS_DLG_MODE_LOWER_UPPER, g, 0, 2, 1, 0, 2);
    if (oneSided) {
        rows[i++] = radio(1261, IDS_DLG_MODE_LOWER, g, 0, 4, 2, 0, 2);
        rows[i++] = radio(1262, IDS_DLG_MODE_UPPER, g, 0, 6, 3, 0, 2);
    }
    rows[i++] = label(s.lowerLabel, IDS_DLG_LOWER_LIMIT, g, 1, 0);
    rows[i++] = edit(1300, g, 1, 1);
    rows[i++] = label(s.lowerUnit, unitText, g, 1, 2);
    rows[i++] = label(s.upperLabel, IDS_DLG_UPPER_LIMIT, g, 2, 0);
    rows[i++] = edit(1210, g, 2, 1);
    rows[i++] = label(s.upperUnit, unitText, g, 2, 2);
    rows[i++] = label(s.nominalLabel, IDS_DLG_NOMINAL, g, 3, 0);
    rows[i++] = edit(1303, g, 3, 1);
    rows[i++] = label(kNominalUnit, unitText, g, 3, 2);
    rows[i++] = label(s.minusLabel, IDS_DLG_MINUS, g, 4, 0);
    rows[i++] = edit(1211, g, 4, 1);
    rows[i++] = label(s.minusUnit, unitText, g, 4, 2);
    rows[i++] = label(s.plusLabel, IDS_DLG_PLUS, g, 5, 0);
    rows[i++] = edit(1212, g, 5, 1);
    rows[i++] = label(s.plusUnit, unitText, g, 5, 2);
    if (offset) {
        for (const ControlSpec &row : offsetRow(6, kOffsetUnit, unitText))
            rows[i++] = row;
    }
    return rows;
}

// A limit group in modes P, V, G (and L with `upperOnly`) whose lower,
// upper and nominal entries have three unit radios each: the ids of its
// labels and radios, and the texts of the radios.
struct UnitLimitIds
{
    int lowerLabel, upperLabel, nominalLabel, minusLabel, plusLabel, minusPercent, plusPercent;
    std::array<int, 3> lowerUnits, upperUnits, nominalUnits;
    std::array<int, 3> unitTexts;
};

template<bool upperOnly>
constexpr auto unitLimitRows(const UnitLimitIds &ids)
{
    constexpr int g = kLimitGroup;
    std::array<ControlSpec, 25 + (upperOnly ? 1 : 0)> rows{};
    std::size_t i = 0;
    rows[i++] = {.id = g, .kind = K::Group, .textId = IDS_DLG_LIMITS, .row = 2, .rowSpan = 4};
    rows[i++] = radio(1263, IDS_DLG_MODE_PERCENT, g, 0, 0, 0, upperOnly ? 4 : 3, 2);
    rows[i++] = radio(1260, IDS_DLG_MODE_LOWER_UPPER, g, 0, 2, 1, 0, 2);
    rows[i++] = radio(1261, IDS_DLG_MODE_LOWER, g, 0, 4, 2, 0, 2);
    if (upperOnly)
        rows[i++] = radio(1262, IDS_DLG_MODE_UPPER, g, 0, 6, 3, 0, 2);
    const std::array<int, 3> runs[] = {ids.lowerUnits, ids.upperUnits, ids.nominalUnits};
    const int labels[] = {ids.lowerLabel, ids.upperLabel, ids.nominalLabel};
    const int labelTexts[] = {IDS_DLG_LOWER_LIMIT, IDS_DLG_UPPER_LIMIT, IDS_DLG_NOMINAL};
    const int edits[] = {1300, 1210, 1303};
    for (int r = 0; r < 3; ++r) {
        rows[i++] = label(labels[r], labelTexts[r], g, r + 1, 0);
        rows[i++] = edit(edits[r], g, r + 1, 1);
        for (int k = 0; k < 3; ++k)
            rows[i++] = radio(
                runs[r][size_t(k)], ids.unitTexts[size_t(k)], g, r + 1, 2 + k, k, k == 0 ? 3 : 0);
    }
    rows[i++] = label(ids.minusLabel, IDS_DLG_MINUS, g, 4, 0);
    rows[i++] = edit(1211, g, 4, 1);
    rows[i++] = label(ids.minusPercent, IDS_DLG_PERCENT, g, 4, 2);
    rows[i++] = label(ids.plusLabel, IDS_DLG_PLUS, g, 5, 0);
    rows[i++] = edit(1212, g, 5, 1);
    rows[i++] = label(ids.plusPercent, IDS_DLG_PERCENT, g, 5, 2);
    return rows;
}

// A labelled combo for each of `ids` in the terminal group, one per row.
template<std::size_t N>
constexpr auto terminalRows(const std::array<int, N> &ids, const std::array<int, N> &labelTexts)
{
    std::array<ControlSpec, 2 * N> rows{};
    for (std::size_t i = 0; i < N; ++i) {
        rows[2 * i] = label(kPairLabel1 + int(i), labelTexts[i], kTerminalGroup, int(i), 0);
        rows[2 * i + 1] = combo(ids[i], kTerminalGroup, int(i), 1);
    }
    return rows;
}

// A step's terminal names into the dialog's pairs, in pair order (first,
// second, first, ...); a name counts as chosen when it is not empty.
void LoadPairNames(CCmTrDialog &dialog, std::initializer_list<std::string> names);

// Gives the entries `ids` room for a value where long labels in their
// group squeeze them.
void WidenEntries(const CTemplateDialog &dialog, std::initializer_list<int> ids);

// An extra entry in the signal group (row 3 or 4): label, edit, unit.
constexpr std::array<ControlSpec, 3> extraRow(
    int first, int editId, int labelText, int unitText, int row)
{
    return {{label(first == 1 ? kExtraLabel1 : kExtraLabel2, labelText, kSignalGroup, row, 0),
             edit(editId, kSignalGroup, row, 1),
             label(first == 1 ? kExtraUnit1 : kExtraUnit2, unitText, kSignalGroup, row, 2)}};
}
} // namespace signalrows
