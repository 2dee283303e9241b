/*
 * Adds limit entries to the terminal dialog, where a limit mode picked by radio buttons decides
 * which of the lower, upper, nominal and tolerance entries show, what OK waits for, how they are
 * checked and which fields of the step's limit block are stored. Edits report text changes through
 * per-entry validity flags, except while WriteLimits fills them (m_bWriting). A mode change
 * converts the shown values through m_modes.Switch before the new mode is recorded. LimitsField
 * ties show, read and store to a step's CLimitBlock, and finishOpen applies the loaded mode last
 * so the right rows are visible.
 */
#include "CmTrLmDialog.h"

#include "ControlHelp.h"
#include "DialogValues.h"
#include "LimitBlock.h"
#include "MessageService.h"
#include "RangeCheck.h"
#include "StringIds.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLayout>
#include <QLineEdit>
#include <QRadioButton>

#include <cstring>
#include <utility>

// Replaces the whole check at once from a braced aggregate, so the parameters must keep the member
// order: the five values, the tester bounds, the mode, the two messages, then the five control
// ids.
void LimitCheck::Init(float lower_,
                      float upper_,
                      float nominal_,
                      float minus_,
                      float plus_,
                      float testerMin_,
                      float testerMax_,
                      int mode_,
                      int rangeMessage_,
                      int orderMessage_,
                      int lowerId_,
                      int upperId_,
                      int nominalId_,
                      int minusId_,
                      int plusId_)
{
    *this = {{lower_, upper_, nominal_, minus_, plus_},
             {testerMin_, testerMax_},
             mode_,
             rangeMessage_,
             orderMessage_,
             {lowerId_, upperId_, nominalId_, minusId_, plusId_}};
}

namespace cmtrlmdialog {
// Commands for ShowLimitControls; it compares only against kHide, so any other value shows the
// rows.
constexpr int kShow = 5;
constexpr int kHide = 0;
// Each mode radio with its limit mode; SetLimitMode checks the radio of a mode through it, and
// LimitModeRadios takes the letters from it.
constexpr struct
{
    int radio;
    int mode;
} kModeRadios[] = {
    {CCmTrLmDialog::kModePercent, CLimitModes::Percent},
    {CCmTrLmDialog::kModeLowerUpper, CLimitModes::LowerUpper},
    {CCmTrLmDialog::kModeLowerOnly, CLimitModes::LowerOnly},
    {CCmTrLmDialog::kModeUpperOnly, CLimitModes::UpperOnly},
    {CCmTrLmDialog::kModeDeviation, CLimitModes::Deviation},
};
} // namespace cmtrlmdialog

CCmTrLmDialog::CCmTrLmDialog(DialogTemplate table,
                             int titleId,
                             std::span<const PairIds> pairs,
                             std::span<const ListIds> lists,
                             const LimitLayout &layout,
                             QWidget *parent)
    : CCmTrDialog(table, titleId, pairs, lists, parent)
    , m_layout(layout)
{
    // Each mode radio with the handler its click calls.
    const struct
    {
        int radio;
        void (CCmTrLmDialog::*handler)();
    } handlers[] = {
        {kModePercent, &CCmTrLmDialog::OnModeNominalPercent},
        {kModeLowerUpper, &CCmTrLmDialog::OnModeLowerUpper},
        {kModeLowerOnly, &CCmTrLmDialog::OnModeLowerOnly},
        {kModeUpperOnly, &CCmTrLmDialog::OnModeUpperOnly},
        {kModeDeviation, &CCmTrLmDialog::OnModeNominalAbsolute},
    };
    // A dialog offers some of the modes.
    for (const auto &entry : handlers) {
        // A radio the dialog does not have is skipped, so no handler is connected for it.
        if (auto *radio = findControl<QRadioButton>(entry.radio)) {
            // The member pointer is copied out so the lambda captures a value, not a reference
            // into the local table.
            const auto handler = entry.handler;
            connect(radio, &QRadioButton::clicked, this, [this, handler] { (this->*handler)(); });
        }
    }
    // Connects an edit's text changes to a handler; an edit the dialog lacks is skipped.
    auto watch = [this](int id, void (CCmTrLmDialog::*handler)()) {
        if (auto *edit = entry(id)) {
            connect(edit, &QLineEdit::textChanged, this, [this, handler] {
                // WriteLimits sets m_bWriting, so values written by the dialog itself never
                // recompute the validity flags.
                if (!m_bWriting)
                    (this->*handler)();
            });
        }
    };
    watch(kLowerEdit, &CCmTrLmDialog::OnChangeLowerUpper);
    watch(kUpperEdit, &CCmTrLmDialog::OnChangeLowerUpper);
    watch(kNominalEdit, &CCmTrLmDialog::OnChangeNominal);
    watch(kMinusEdit, &CCmTrLmDialog::OnChangeTolerances);
    watch(kPlusEdit, &CCmTrLmDialog::OnChangeTolerances);
}

std::vector<int> CCmTrLmDialog::RequiredIds() const
{
    // Adds the limit rows, so every id ShowLimitControls dereferences is required to exist.
    std::vector<int> ids = CCmTrDialog::RequiredIds();
    for (auto controls : {m_layout.lowerControls, m_layout.upperControls, m_layout.nominalControls})
        ids.insert(ids.end(), controls.begin(), controls.end());
    for (int group : {m_layout.lowerUnits, m_layout.upperUnits, m_layout.nominalUnits}) {
        // A unit group id of 0 or below means the entry has no unit radios, so nothing is required
        // for it.
        if (group > 0)
            ids.push_back(group);
    }
    return ids;
}

QLineEdit *CCmTrLmDialog::entry(int id) const
{
    // Null when the dialog has no such entry; callers test this before reading or writing.
    return findControl<QLineEdit>(id);
}

bool CCmTrLmDialog::editValid(int id, bool allowNegative) const
{
    // An absent entry counts as invalid.
    const QLineEdit *edit = entry(id);
    return edit && IsNumericText(edit->text().toStdString(), allowNegative);
}

void CCmTrLmDialog::OnChangeLowerUpper()
{
    // Only the entries present update their flag; a dialog without an upper entry keeps
    // m_bUpperValid as it was.
    if (entry(kLowerEdit))
        m_bLowerValid = editValid(kLowerEdit, m_layout.allowNegative);
    if (entry(kUpperEdit))
        m_bUpperValid = editValid(kUpperEdit, m_layout.allowNegative);
    UpdateControls();
}

void CCmTrLmDialog::OnChangeNominal()
{
    m_bNominalValid = editValid(kNominalEdit, m_layout.allowNegative);
    UpdateControls();
}

void CCmTrLmDialog::OnChangeTolerances()
{
    // Tolerances are checked as non-negative whatever m_layout.allowNegative says.
    m_bPlusValid = editValid(kPlusEdit, false);
    m_bMinusValid = editValid(kMinusEdit, false);
    UpdateControls();
}

bool CCmTrLmDialog::isInputComplete() const
{
    // An unknown mode leaves the limits counting as complete, so only the terminals decide.
    bool limits = true;
    switch (m_nLimitMode) {
    case CLimitModes::Percent:
    case CLimitModes::Deviation:
        // Example: in LowerOnly only m_bLowerValid matters; an empty nominal or tolerance entry
        // does not hold OK back.
        limits = m_bNominalValid && m_bMinusValid && m_bPlusValid;
        break;
    case CLimitModes::LowerUpper:
        limits = m_bLowerValid && m_bUpperValid;
        break;
    case CLimitModes::LowerOnly:
        limits = m_bLowerValid;
        break;
    case CLimitModes::UpperOnly:
        limits = m_bUpperValid;
        break;
    }
    return limits && CCmTrDialog::isInputComplete();
}

void CCmTrLmDialog::ShowLimitControls(int lower, int upper, int nominal)
{
    auto apply = [this](std::span<const int> ids, int command) {
        for (int id : ids)
            controlWidget(id)->setVisible(command != cmtrlmdialog::kHide);
    };
    apply(m_layout.lowerControls, lower);
    apply(m_layout.upperControls, upper);
    apply(m_layout.nominalControls, nominal);
    // The dialog fits the entries of the mode, with no gap where hidden rows were.
    // The frames' own layouts first: they tell the dialog's layout their new size.
    for (QLayout *inner : findChildren<QLayout *>())
        inner->activate();
    if (layout()) {
        layout()->activate();
        adjustSize();
    }
    UpdateControls();
}

float CCmTrLmDialog::entryValue(int editId, int unitGroup) const
{
    // A missing entry reads as 0.
    if (!entry(editId))
        return 0.0f;
    // Without unit radios the entry shows value / base.
    return ReadScaledValue(editId, unitGroup, m_layout.base);
}

CLimitModes::Values CCmTrLmDialog::CurrentLimits() const
{
    CLimitModes::Values v;
    // Lower, upper and nominal are read regardless of the mode; hidden entries give whatever they
    // hold.
    v.lower = entryValue(kLowerEdit, m_layout.lowerUnits);
    v.upper = entryValue(kUpperEdit, m_layout.upperUnits);
    v.nominal = entryValue(kNominalEdit, m_layout.nominalUnits);
    // The tolerances as entered (percentages, or deviations in the
    // nominal's unit).
    for (auto [edit, value] : {std::pair(kMinusEdit, &v.minus), std::pair(kPlusEdit, &v.plus)}) {
        // A missing tolerance entry leaves that value as Values' default.
        if (entry(edit))
            *value = ReadScaledValue(edit, -1, 1.0f);
    }
    return v;
}

void CCmTrLmDialog::WriteLimits(const CLimitModes::Values &values)
{
    // Set before the edits change so the textChanged handlers ignore these writes; cleared after
    // the loop.
    m_bWriting = true;
    const struct
    {
        int edit;
        float value;
        int units;
        float base;
    } entries[] = {{kLowerEdit, values.lower, m_layout.lowerUnits, m_layout.base},
                   {kUpperEdit, values.upper, m_layout.upperUnits, m_layout.base},
                   {kNominalEdit, values.nominal, m_layout.nominalUnits, m_layout.base},
                   {kMinusEdit, values.minus, -1, 1.0f},
                   {kPlusEdit, values.plus, -1, 1.0f}};
    for (const auto &e : entries) {
        // Tolerances go in unscaled and with no unit group, matching how CurrentLimits reads them
        // back.
        if (entry(e.edit))
            WriteScaledToEdit(e.value, e.edit, e.units, e.base);
    }
    m_bWriting = false;
}

void CCmTrLmDialog::ShowMeasuredValue(float value)
{
    // Writes into each entry the current mode shows, with no text override.
    ShowReading(value);
}

void CCmTrLmDialog::SetLimitMode(int mode)
{
    using namespace cmtrlmdialog;
    // An out-of-range mode is ignored: nothing is shown, converted or checked.
    if (mode < 0 || mode >= CLimitModes::kModeCount)
        return;
    const int from = m_nLimitMode;
    // The rows are shown or hidden even when the mode is unchanged; finishOpen relies on this to
    // lay out the loaded mode.
    ShowLimitControls(CLimitModes::ShowsLower(mode) ? kShow : kHide,
                      CLimitModes::ShowsUpper(mode) ? kShow : kHide,
                      CLimitModes::ShowsNominal(mode) ? kShow : kHide);
    if (mode != from) {
        // Conversion reads the entries while m_nLimitMode still names the old mode; `from` keeps
        // it for Switch.
        const CLimitModes::Values shown = m_modes.Switch(from, mode, CurrentLimits());
        WriteLimits(shown);
        // The new mode's entries hold numbers now; the hidden ones are 0.
        m_bLowerValid = CLimitModes::ShowsLower(mode);
        m_bUpperValid = CLimitModes::ShowsUpper(mode);
        m_bNominalValid = m_bMinusValid = m_bPlusValid = CLimitModes::ShowsNominal(mode);
        if (!CLimitModes::ShowsNominal(mode)) {
            // The tolerances of a hidden nominal never hold OK back.
            m_bMinusValid = m_bPlusValid = true;
        }
    }
    m_nLimitMode = mode;
    // A mode with no radio in this dialog leaves the radios as they are.
    for (const auto &run : kModeRadios) {
        if (run.mode == mode) {
            if (auto *radio = findControl<QRadioButton>(run.radio))
                radio->setChecked(true);
        }
    }
    UpdateControls();
}

void CCmTrLmDialog::finishOpen()
{
    // The mode is set last and unchanged, so nothing is converted: it shows
    // the entries of the mode loaded.
    SetLimitMode(m_nLimitMode);
    CCmTrDialog::finishOpen();
}

void CCmTrLmDialog::ShowLimits(const CLimitBlock &step, const char *letters)
{
    if (IsNewStep())
        WriteLimits({});
    else
        LoadLimits(step, letters);
}

void CCmTrLmDialog::LoadLimits(const CLimitBlock &step, const char *letters)
{
    const char letter = step.m_cLimitMode;
    // The zero test matters: strchr also finds the terminating zero, so a step without a letter
    // would otherwise pass. A letter outside `letters` keeps the current mode.
    if (letter != 0 && std::strchr(letters, letter))
        m_nLimitMode = CLimitModes::ModeOf(letter, m_nLimitMode);
    CLimitModes::Values values;
    // Nominal values are taken only when both the resolved mode and the stored letter are nominal
    // ones; otherwise the step's lower and upper limits are shown.
    if (CLimitModes::ShowsNominal(m_nLimitMode) && (letter == 'P' || letter == 'D')) {
        values.nominal = step.m_fNominal;
        values.minus = step.m_fMinusTolerance;
        values.plus = step.m_fPlusTolerance;
        // Loaded numbers count as valid, so OK is not held back before the user edits.
        m_bNominalValid = m_bMinusValid = m_bPlusValid = true;
    } else {
        values.lower = step.m_fLowerLimit;
        values.upper = step.m_fUpperLimit;
        m_bLowerValid = m_bUpperValid = true;
    }
    WriteLimits(values);
}

CLimitBlock CCmTrLmDialog::LimitFields::Get(CTestObject &step) const
{
    CLimitBlock block;
    // Copies the six limit fields out of the step through the accessor functors.
    block.m_cLimitMode = mode(step);
    block.m_fLowerLimit = lower(step);
    block.m_fUpperLimit = upper(step);
    block.m_fNominal = nominal(step);
    block.m_fMinusTolerance = minus(step);
    block.m_fPlusTolerance = plus(step);
    return block;
}

void CCmTrLmDialog::LimitFields::Set(CTestObject &step, const CLimitBlock &block) const
{
    // Writes the six fields back in the same way, so Get then Set leaves the step unchanged.
    mode(step) = block.m_cLimitMode;
    lower(step) = block.m_fLowerLimit;
    upper(step) = block.m_fUpperLimit;
    nominal(step) = block.m_fNominal;
    minus(step) = block.m_fMinusTolerance;
    plus(step) = block.m_fPlusTolerance;
}

CFieldBinder::Field CCmTrLmDialog::LimitsField(LimitFields where,
                                               const char *letters,
                                               CLimitModes::Values &values,
                                               BoundsStored bounds)
{
    CFieldBinder::Field field;
    field.kind = CFieldBinder::Kind::Limits;
    field.show = [where, letters](CTesselCommonDialog &d) {
        static_cast<CCmTrLmDialog &>(d).ShowLimits(where.Get(*d.test()), letters);
    };
    // `values` is held by reference: the caller's object must outlive the field, and ReadLimits
    // fills it only when every shown entry reads.
    field.read = [&values](CTesselCommonDialog &d) {
        return static_cast<CCmTrLmDialog &>(d).ReadLimits(values);
    };
    // Only the fields of the mode change; the others go back as they were.
    field.store = [where, bounds](const CTesselCommonDialog &d, CTestObject &s) {
        // Starts from the step's own block, so the fields StoreLimits leaves alone keep their
        // stored values.
        CLimitBlock block = where.Get(s);
        static_cast<const CCmTrLmDialog &>(d).StoreLimits(block, bounds);
        where.Set(s, block);
    };
    return field;
}

void CCmTrLmDialog::StoreLimits(CLimitBlock &step, BoundsStored bounds) const
{
    const CLimitModes::Values v = CurrentLimits();
    // The mode letter is always written, whichever policy is used.
    step.m_cLimitMode = CLimitModes::Letter(m_nLimitMode);
    // Every field the mode does not show is set to 0.
    if (bounds == BoundsStored::OthersCleared) {
        const bool lower = CLimitModes::ShowsLower(m_nLimitMode);
        const bool upper = CLimitModes::ShowsUpper(m_nLimitMode);
        const bool nominal = CLimitModes::ShowsNominal(m_nLimitMode);
        step.m_fLowerLimit = lower ? v.lower : 0.0f;
        step.m_fUpperLimit = upper ? v.upper : 0.0f;
        step.m_fNominal = nominal ? v.nominal : 0.0f;
        step.m_fMinusTolerance = nominal ? v.minus : 0.0f;
        step.m_fPlusTolerance = nominal ? v.plus : 0.0f;
        return;
    }
    // For a mode without a nominal, policies other than OfMode store lower and upper only.
    // Example: Both in LowerOnly with 2 and 5 entered stores 2 and 5; another such policy stores 2
    // and 0.
    if (bounds != BoundsStored::OfMode && !CLimitModes::ShowsNominal(m_nLimitMode)) {
        const bool both = bounds == BoundsStored::Both;
        step.m_fLowerLimit = both || CLimitModes::ShowsLower(m_nLimitMode) ? v.lower : 0.0f;
        step.m_fUpperLimit = both || CLimitModes::ShowsUpper(m_nLimitMode) ? v.upper : 0.0f;
        return;
    }
    // OfMode, and any nominal mode: only the fields of the mode are written.
    switch (m_nLimitMode) {
    case CLimitModes::Percent:
    case CLimitModes::Deviation:
        step.m_fNominal = v.nominal;
        step.m_fMinusTolerance = v.minus;
        step.m_fPlusTolerance = v.plus;
        break;
    case CLimitModes::LowerUpper:
        step.m_fLowerLimit = v.lower;
        step.m_fUpperLimit = v.upper;
        break;
    case CLimitModes::LowerOnly:
        step.m_fLowerLimit = v.lower;
        break;
    case CLimitModes::UpperOnly:
        step.m_fUpperLimit = v.upper;
        break;
    }
}

bool CCmTrLmDialog::ReadLimits(CLimitModes::Values &values)
{
    // Each read validates one entry, showing its message on failure; the number itself is
    // discarded.
    float number = 0.0f;
    if (CLimitModes::ShowsNominal(m_nLimitMode)) {
        if (!ReadNumber(kNominalEdit, number))
            return false;
        // Percent tolerances are held to 0..kMaxTolerance; deviation tolerances need only be
        // numbers.
        if (m_nLimitMode == CLimitModes::Percent) {
            if (!ReadNumberInRange(kMinusEdit, 0.0f, kMaxTolerance, number)
                || !ReadNumberInRange(kPlusEdit, 0.0f, kMaxTolerance, number))
                return false;
        } else if (!ReadNumber(kMinusEdit, number) || !ReadNumber(kPlusEdit, number)) {
            return false;
        }
    }
    if (CLimitModes::ShowsLower(m_nLimitMode) && !ReadNumber(kLowerEdit, number))
        return false;
    if (CLimitModes::ShowsUpper(m_nLimitMode) && !ReadNumber(kUpperEdit, number))
        return false;
    // Values are taken only after every shown entry read, so a failed read leaves `values`
    // untouched.
    values = CurrentLimits();
    return true;
}

CCmTrLmDialog::LimitRange CCmTrLmDialog::limitRange() const
{
    LimitRange range = m_layout.range;
    // A negative chooser means a fixed range.
    if (range.chooser < 0)
        return range;
    const int chosen = radioValue(range.chooser);
    const int count = int(range.chosenMessages.size());
    // A radio value outside the messages falls back to the first. Example: chosen 2 of 3 messages
    // gives pair + 2 and message 2; chosen 5 gives pair + 0 and message 0.
    const int index = chosen >= 0 && chosen < count ? chosen : 0;
    range.pair += index;
    range.rangeMessage = range.chosenMessages[std::size_t(index)];
    return range;
}

bool CCmTrLmDialog::CheckLimits(const CLimitModes::Values &values)
{
    const LimitRange range = limitRange();
    // Checks with the current mode and the tester pair of the chosen range; the control ids stay
    // default.
    return CheckLimits(
        {values, TesterPair(range.pair), LimitMode(), range.rangeMessage, range.orderMessage, {}});
}

std::optional<CFieldBinder::FieldFacts> CCmTrLmDialog::EntryFacts(int edit) const
{
    // The base dialog's facts come first; limit facts are asked only for entries it does not
    // describe.
    if (auto facts = CCmTrDialog::EntryFacts(edit))
        return facts;
    return limitFacts(edit);
}

std::optional<CFieldBinder::FieldFacts> CCmTrLmDialog::limitFacts(int edit) const
{
    using F = CFieldBinder;
    const bool tolerance = edit == kMinusEdit || edit == kPlusEdit;
    // Only the five limit entries the dialog has are described.
    if (!hasControl(edit)
        || (!tolerance && edit != kLowerEdit && edit != kUpperEdit && edit != kNominalEdit))
        return std::nullopt;
    const LimitRange range = limitRange();
    // Percent tolerances are percentages checked against 0..kMaxTolerance, not against the tester
    // range.
    if (tolerance && m_nLimitMode != CLimitModes::Deviation) {
        F::FieldFacts facts = m_fields.FactsOf(F::Within(edit, {}, 0.0f, kMaxTolerance));
        facts.tolerance = true;
        return facts;
    }
    // A deviation is in the nominal's unit and checked against its range.
    const int units = edit == kLowerEdit   ? m_layout.lowerUnits
                      : edit == kUpperEdit ? m_layout.upperUnits
                      : tolerance          ? -1
                                           : m_layout.nominalUnits;
    // Entries with unit radios scale through their group; deviation tolerances have none and are
    // shown as value / base.
    const F::Field field
        = units >= 0 ? F::Scaled(edit, {}, units, m_layout.base, range.pair, range.rangeMessage)
                     : F::Shown(edit, {}, 1.0f / m_layout.base, range.pair, range.rangeMessage);
    F::FieldFacts facts = m_fields.FactsOf(field);
    // Marks the nominal whose percentage rule applies.
    facts.nominalRule = edit == kNominalEdit && m_nLimitMode == CLimitModes::Percent;
    return facts;
}

std::vector<CTesselCommonDialog::ModeRadio> CCmTrLmDialog::LimitModeRadios() const
{
    std::vector<ModeRadio> radios;
    // Follows the table's order, and lists only the mode radios the table has.
    for (const ControlSpec &row : Table()) {
        for (const auto &entry : cmtrlmdialog::kModeRadios) {
            if (row.id == entry.radio)
                radios.push_back({row.id, CLimitModes::Letter(entry.mode)});
        }
    }
    return radios;
}

void CCmTrLmDialog::ShowReading(float value, const std::string *text)
{
    auto show = [&](int editId, int unitGroup) {
        // Given text replaces the entry's contents as is; without it, the value is written scaled
        // as WriteLimits does.
        if (text)
            control<QLineEdit>(editId)->setText(QString::fromStdString(*text));
        else
            WriteScaledToEdit(value, editId, unitGroup, m_layout.base);
    };
    if (CLimitModes::ShowsNominal(m_nLimitMode)) {
        show(kNominalEdit, m_layout.nominalUnits);
        // A shown reading counts as a valid entry for OK.
        m_bNominalValid = true;
    }
    if (CLimitModes::ShowsLower(m_nLimitMode)) {
        show(kLowerEdit, m_layout.lowerUnits);
        m_bLowerValid = true;
    }
    if (CLimitModes::ShowsUpper(m_nLimitMode)) {
        show(kUpperEdit, m_layout.upperUnits);
        m_bUpperValid = true;
    }
}

bool CCmTrLmDialog::CheckLimits(const LimitCheck &r)
{
    const CLimitModes::Values &v = r.values;
    auto outOfRange = [&](float value, int id) {
        return !CheckRange(value, r.tester.min, r.tester.max, r.rangeMessage, id);
    };
    switch (r.mode) {
    case CLimitModes::Percent:
        // The nominal and the effective limits its tolerances give, by the
        // rule the step's range check holds them to when the program is
        // opened and before it is sent: what OK takes, those take.
        switch (
            range::NominalPercentFault(v.nominal, v.minus, v.plus, r.tester.min, r.tester.max)) {
        case range::NominalFault::Nominal:
            // Its range message states the bounds.
            outOfRange(v.nominal, r.ids.nominal);
            return false;
        case range::NominalFault::Upper:
            ShowError(IDS_DLG_UPPER_BEYOND_RANGE, r.ids.plus);
            return false;
        case range::NominalFault::Lower:
            ShowError(IDS_DLG_LOWER_BEYOND_RANGE, r.ids.minus);
            return false;
        case range::NominalFault::Within:
            break;
        }
        return true;
    case CLimitModes::LowerUpper:
        // Range first, then order, then equality. Example: lower 5 and upper 5 are in range and
        // ordered, so they get the equal-limits message.
        if (outOfRange(v.lower, r.ids.lower) || outOfRange(v.upper, r.ids.upper))
            return false;
        if (v.lower > v.upper) {
            ShowError(r.orderMessage, r.ids.lower);
            return false;
        }
        if (v.lower == v.upper) {
            ShowError(IDS_DLG_LIMITS_EQUAL, r.ids.lower);
            return false;
        }
        return true;
    case CLimitModes::LowerOnly:
        return !outOfRange(v.lower, r.ids.lower);
    case CLimitModes::UpperOnly:
        return !outOfRange(v.upper, r.ids.upper);
    case CLimitModes::Deviation:
        // Deviation tolerances are held to the tester range like the nominal, in the nominal's
        // unit.
        return !outOfRange(v.nominal, r.ids.nominal) && !outOfRange(v.plus, r.ids.plus)
               && !outOfRange(v.minus, r.ids.minus);
    default:
        // An unknown mode passes.
        return true;
    }
}

QString CCmTrLmDialog::controlHelp(int id, const QWidget *control) const
{
    // Mode radios get the limit-mode line before anything else.
    for (int mode :
         {kModePercent, kModeLowerUpper, kModeLowerOnly, kModeUpperOnly, kModeDeviation}) {
        if (id == mode)
            return CControlHelp::Line(IDS_CONTEXT_LIMIT_MODE, control);
    }
    // A limit entry that a binder checks says its range.
    const QString line = CCmTrDialog::controlHelp(id, control);
    // The base class's line wins for entries it describes.
    if (!line.isEmpty())
        return line;
    for (int units : {m_layout.lowerUnits, m_layout.upperUnits, m_layout.nominalUnits}) {
        const QButtonGroup *group = units >= 0 ? radioGroup(units) : nullptr;
        // Unit radios are found through their group's buttons, since their ids are not listed
        // here.
        if (group
            && group->buttons().contains(
                qobject_cast<QAbstractButton *>(const_cast<QWidget *>(control))))
            return CControlHelp::Line(IDS_CONTEXT_UNIT_RADIO, control);
    }
    // Limit entries the base class does not describe get a plain number line.
    for (int entry : {kLowerEdit, kUpperEdit, kNominalEdit, kMinusEdit, kPlusEdit}) {
        if (id == entry)
            return CControlHelp::NumberLine(control);
    }
    return {};
}
