#pragma once

#include "CmTrDialog.h"
#include "LimitBlock.h"
#include "LimitModes.h"
#include "RangeCheck.h"
#include "TesterLimits.h"

#include <functional>
#include <span>
#include <string>
#include <type_traits>
#include <utility>

class QLineEdit;

struct LimitCheck;

// The dialogs with pass/fail limits: the limit block (lower 1300, upper
// 1210, the nominal and its tolerances, the mode radios 1263 P, 1260 V,
// 1261 G, 1262 L, 1438 D) with its mode switch, validity flags, exchange
// with the step and the check against the tester's range.
class CCmTrLmDialog : public CCmTrDialog
{
    Q_OBJECT

public:
    static constexpr int kLowerEdit = 1300;
    static constexpr int kUpperEdit = 1210;
    static constexpr int kModePercent = 1263;
    static constexpr int kModeLowerUpper = 1260;
    static constexpr int kModeLowerOnly = 1261;
    static constexpr int kModeUpperOnly = 1262;
    static constexpr int kModeDeviation = 1438;
    // The highest percentage tolerance of mode P.
    static constexpr float kMaxTolerance = range::kMaxTolerance;
    // The choice of the limit mode, as the template names the states its
    // controls show in (DialogTemplate.h, `shownChoice`: bit m for mode m).
    static constexpr char kLimitModeChoice[] = "limit mode";

    // What the limits are checked against: a tester-range pair, its range
    // message and the message of a lower limit above the upper; pair -1:
    // none. A range a radio run chooses (the measure type of VOC and LVOC)
    // names the run's first radio: while radio i is checked the limits are
    // checked against the pair i further and `chosenMessages[i]`, while
    // none is, as the first.
    struct LimitRange
    {
        constexpr LimitRange() = default;
        constexpr LimitRange(int pair_, int rangeMessage_, int orderMessage_)
            : pair(pair_)
            , rangeMessage(rangeMessage_)
            , orderMessage(orderMessage_)
        {}

        int pair = -1;
        int rangeMessage = 0;
        int orderMessage = 0;
        int chooser = -1; // -1: the range is fixed
        std::span<const int> chosenMessages;

        // The range of the radios from `chooser`, the first of them on
        // `firstPair`, each with its message.
        static constexpr LimitRange ChosenBy(int chooser,
                                             int firstPair,
                                             std::span<const int> messages,
                                             int orderMessage)
        {
            LimitRange range(firstPair, messages.front(), orderMessage);
            range.chooser = chooser;
            range.chosenMessages = messages;
            return range;
        }
    };

    // A dialog's limit block as it declares it once: the base unit of the
    // first radio of the limit unit groups (-1: no group), whether lower,
    // upper and nominal may be negative (dialogs with mode D), the controls
    // shown and hidden with each entry, and the range the limits are
    // checked against.
    struct LimitLayout
    {
        float base = 1.0f;
        int lowerUnits = -1;
        int upperUnits = -1;
        int nominalUnits = -1;
        bool allowNegative = false;
        std::span<const int> lowerControls;
        std::span<const int> upperControls;
        std::span<const int> nominalControls;
        LimitRange range;

        // The same block checked against `checked`.
        constexpr LimitLayout WithRange(LimitRange checked) const
        {
            LimitLayout layout = *this;
            layout.range = checked;
            return layout;
        }
    };

    CCmTrLmDialog(DialogTemplate table,
                  int titleId,
                  std::span<const PairIds> pairs,
                  std::span<const ListIds> lists,
                  const LimitLayout &layout,
                  QWidget *parent = nullptr);

    // Switches to mode `mode` (0..4), converting the values entered.
    void SetLimitMode(int mode);
    int LimitMode() const { return m_nLimitMode; }
    // Shows (5) or hides (0) the three groups, then updates OK.
    virtual void ShowLimitControls(int lower, int upper, int nominal);
    // True when the limits are acceptable; otherwise the first failure's
    // message has been shown and its control focused.
    bool CheckLimits(const LimitCheck &check);
    // The same for the entries read by ReadLimits, the current mode and the
    // range the block declares (limitRange).
    bool CheckLimits(const CLimitModes::Values &values);
    // Shows a trial reading (base units) in the entries of the current
    // mode, which then count as valid; `text`, when given, in place of the
    // mantissa on its unit radio (entries without unit radios).
    void ShowReading(float value, const std::string *text = nullptr);

    // The step's limits into the block: the mode of its letter (`letters`
    // lists the ones this dialog offers; others keep the current mode),
    // then its values for that mode.
    void LoadLimits(const CLimitBlock &step, const char *letters = "PVGL");
    // LoadLimits for a step being edited; a new step shows 0 everywhere and
    // waits for its limits.
    void ShowLimits(const CLimitBlock &step, const char *letters = "PVGL");
    // Where a step keeps its limit block: the mode letter and the five
    // values, each a field of the step - of the block the step is (Of), of
    // a block it holds as a member, or fields a descriptor names (In).
    struct LimitFields
    {
        CFieldBinder::Slot<char>::Field mode;
        CFieldBinder::Slot<float>::Field lower;
        CFieldBinder::Slot<float>::Field upper;
        CFieldBinder::Slot<float>::Field nominal;
        CFieldBinder::Slot<float>::Field minus;
        CFieldBinder::Slot<float>::Field plus;

        // The fields `mode`, `lower`, ... of the block that `block` finds
        // in a step of class `Step`.
        template<class Step, class Block>
        static LimitFields In(std::function<Block &(Step &)> block,
                              char Block::*mode,
                              float Block::*lower,
                              float Block::*upper,
                              float Block::*nominal,
                              float Block::*minus,
                              float Block::*plus)
        {
            const auto field = [block](auto Block::*member) {
                using T = std::remove_reference_t<decltype(std::declval<Block &>().*member)>;
                return [block, member](CTestObject &step) -> T & {
                    return block(CFieldBinder::StepOf<Step>(step)).*member;
                };
            };
            return {
                field(mode), field(lower), field(upper), field(nominal), field(minus), field(plus)};
        }
        // The fields of a step of class `Step` itself.
        template<class Step>
        static LimitFields Members(char Step::*mode,
                                   float Step::*lower,
                                   float Step::*upper,
                                   float Step::*nominal,
                                   float Step::*minus,
                                   float Step::*plus)
        {
            return In<Step, Step>([](Step &step) -> Step & { return step; },
                                  mode,
                                  lower,
                                  upper,
                                  nominal,
                                  minus,
                                  plus);
        }
        // The block a step of class `Step` is.
        template<class Step>
        static LimitFields Of()
        {
            return In<Step, CLimitBlock>([](Step &step) -> CLimitBlock & { return step; },
                                         &CLimitBlock::m_cLimitMode,
                                         &CLimitBlock::m_fLowerLimit,
                                         &CLimitBlock::m_fUpperLimit,
                                         &CLimitBlock::m_fNominal,
                                         &CLimitBlock::m_fMinusTolerance,
                                         &CLimitBlock::m_fPlusTolerance);
        }
        // The block as the step keeps it, and back.
        CLimitBlock Get(CTestObject &step) const;
        void Set(CTestObject &step, const CLimitBlock &block) const;
    };
    // What a mode stores besides its letter: its own fields; with one limit,
    // both limits as their entries stand (SURG) or that limit and 0 for the
    // other, which the step's line then holds as none (WATT's upper only);
    // or its own fields and 0 in every other (LVOC).
    enum class BoundsStored { OfMode, Both, OtherZero, OthersCleared };
    // The limit block of a step as a row of the entries: the step's limits
    // (the fields `where` names) shown in the modes of `letters`
    // (ShowLimits), read into `values` on OK (ReadLimits) and stored by the
    // mode (StoreLimits).
    static CFieldBinder::Field LimitsField(LimitFields where,
                                           const char *letters,
                                           CLimitModes::Values &values,
                                           BoundsStored bounds = BoundsStored::OfMode);
    // The same for a step that is a limit block.
    template<class Step>
    static CFieldBinder::Field LimitsField(const char *letters,
                                           CLimitModes::Values &values,
                                           BoundsStored bounds = BoundsStored::OfMode)
    {
        return LimitsField(LimitFields::Of<Step>(), letters, values, bounds);
    }
    // The block's mode letter and the limit fields of that mode into the step.
    void StoreLimits(CLimitBlock &step, BoundsStored bounds = BoundsStored::OfMode) const;
    // The entries of the current mode as base-unit values; false (message,
    // focus) when a shown entry does not parse or a percentage tolerance
    // lies outside 0..99.99.
    bool ReadLimits(CLimitModes::Values &values);
    // Shows values (base units) in the entries.
    void WriteLimits(const CLimitModes::Values &values);
    // The entries as they stand, unparsable ones as 0.
    CLimitModes::Values CurrentLimits() const;
    // A trial result (base units) into every entry the mode shows, each
    // then valid.
    void ShowMeasuredValue(float value);

    const LimitLayout &Layout() const { return m_layout; }
    std::vector<int> RequiredIds() const override;

    // The limit block's entries answer too: lower, upper and nominal on
    // their units against limitRange, the tolerances of mode P within 0 to
    // kMaxTolerance, the deviations of mode D as the nominal.
    std::optional<CFieldBinder::FieldFacts> EntryFacts(int edit) const override;
    // The mode radios of the template, each with its mode's letter.
    std::vector<ModeRadio> LimitModeRadios() const override;

    bool m_bLowerValid = false;
    bool m_bUpperValid = false;
    bool m_bNominalValid = false;
    bool m_bMinusValid = true;
    bool m_bPlusValid = true;

protected:
    // The range of the limits as the dialog stands: the block's, of the
    // radio checked where a radio run chooses it (LimitRange).
    LimitRange limitRange() const;
    // The facts of the limit block's entry `edit`; none for another.
    std::optional<CFieldBinder::FieldFacts> limitFacts(int edit) const;
    // The limit-mode radios and the limit entries.
    QString controlHelp(int id, const QWidget *control) const override;
    void finishOpen() override;
    bool isInputComplete() const override;
    virtual void OnChangeLowerUpper();
    virtual void OnChangeNominal();
    virtual void OnChangeTolerances();
    // The mode radios (1260, 1263, 1438, 1261, 1262); each switches to its
    // mode. A dialog replaces one to do more (MAGI: lower-and-upper).
    virtual void OnModeLowerUpper() { SetLimitMode(CLimitModes::LowerUpper); }
    virtual void OnModeNominalPercent() { SetLimitMode(CLimitModes::Percent); }
    virtual void OnModeNominalAbsolute() { SetLimitMode(CLimitModes::Deviation); }
    virtual void OnModeLowerOnly() { SetLimitMode(CLimitModes::LowerOnly); }
    virtual void OnModeUpperOnly() { SetLimitMode(CLimitModes::UpperOnly); }

    int m_nLimitMode = CLimitModes::LowerUpper;
    CLimitModes m_modes;

private:
    // The block's entry `id`, null for one the dialog leaves out (MAGI and
    // WATT have no nominal, R2 has none either but its tolerances).
    QLineEdit *entry(int id) const;
    bool editValid(int id, bool allowNegative) const;
    float entryValue(int editId, int unitGroup) const;
    LimitLayout m_layout;
    bool m_bWriting = false;
};

// The limits a dialog checks on OK: values in base units, the tester's
// range, the mode, the two messages and the controls that get the focus
// (-1: none).
struct LimitCheck
{
    struct Ids
    {
        int lower = CCmTrLmDialog::kLowerEdit;
        int upper = CCmTrLmDialog::kUpperEdit;
        int nominal = CCmTrLmDialog::kNominalEdit;
        int minus = CCmTrLmDialog::kMinusEdit;
        int plus = CCmTrLmDialog::kPlusEdit;
    };
    CLimitModes::Values values;
    TesterRange tester = {0.0f, 0.0f};
    int mode = CLimitModes::LowerUpper;
    int rangeMessage = 0;
    int orderMessage = 0;
    Ids ids;

    void Init(float lower,
              float upper,
              float nominal,
              float minus,
              float plus,
              float testerMin,
              float testerMax,
              int mode,
              int rangeMessage,
              int orderMessage,
              int lowerId = CCmTrLmDialog::kLowerEdit,
              int upperId = CCmTrLmDialog::kUpperEdit,
              int nominalId = CCmTrLmDialog::kNominalEdit,
              int minusId = CCmTrLmDialog::kMinusEdit,
              int plusId = CCmTrLmDialog::kPlusEdit);
};
