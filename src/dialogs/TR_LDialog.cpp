/*
 * Holds what the TR and TRL dialogs share: signal, polarity, speed and offset fields bound to the
 * ratio step, and two sets of limit entries, ratio (N1, N2, minus, plus) and turns (two counts
 * with tolerances); only the chosen type's set is shown, checked, loaded and stored. Typed limit
 * text updates m_values and an eight-entry validity array, while writeLimitValues writes all eight
 * under a guard so that its own writes are ignored. SetLimitType converts m_values between the
 * types and re-flags validity, and finishOpen calls it with the loaded type to set visibility. The
 * file also builds the shared template rows and the terminal-pair blocks.
 */
#include "TR_LDialog.h"

#include "CLocale.h"
#include "DialogValues.h"
#include "Document.h"
#include "MessageService.h"
#include "RangeCheck.h"
#include "SignalTrial.h"
#include "StringIds.h"
#include "TurnsRatioTestObject.h"

#include <QAbstractButton>
#include <QLineEdit>

namespace tr_ldialog {
// Index order matches m_bValid and member(): 0-3 are the ratio entries, 4-7 the turns entries.
constexpr int kLimitEdits[8] = {CTR_LDialog::kN1,
                                CTR_LDialog::kN2,
                                CTR_LDialog::kMinus,
                                CTR_LDialog::kPlus,
                                CTR_LDialog::kTurns1,
                                CTR_LDialog::kTolerance1,
                                CTR_LDialog::kTurns2,
                                CTR_LDialog::kTolerance2};
// The labels of the limit entries, shown and hidden with them by type.
enum : int {
    kN1Label = 1272,
    kN2Label = 1284,
    kMinusLabel = 1098,
    kMinusPercent = 1282,
    kPlusLabel = 1099,
    kPlusPercent = 1283,
    kTurns1Label = 1274,
    kTolerance1Label = 1275,
    kTurns2Label = 1276,
    kTolerance2Label = 1277,
    kTurnsUnit = 1278,
};
using D = CTR_LDialog;
// Shown only under the ratio type and hidden under turns, both by SetLimitType and by the
// template's shownOnlyIn.
constexpr int kRatioControls[] = {kN1Label,
                                  D::kN1,
                                  kN2Label,
                                  D::kN2,
                                  kMinusLabel,
                                  D::kMinus,
                                  kMinusPercent,
                                  kPlusLabel,
                                  D::kPlus,
                                  kPlusPercent};
constexpr int kTurnsControls[] = {kTurns1Label,
                                  D::kTurns1,
                                  kTolerance1Label,
                                  D::kTolerance1,
                                  kTurns2Label,
                                  D::kTurns2,
                                  kTolerance2Label,
                                  D::kTolerance2,
                                  kTurnsUnit};

// Maps an index in kLimitEdits order to the matching field of v; the index must be 0-7.
float *member(ratiolimits::Values &v, int index)
{
    float *fields[8]
        = {&v.n1, &v.n2, &v.minus, &v.plus, &v.turns1, &v.tolerance1, &v.turns2, &v.tolerance2};
    return fields[index];
}
} // namespace tr_ldialog

// Binds the common fields and both limit sets, then wires the eight limit edits and the two type
// radios. Tester pairs count from firstPair: level 0, frequency 1, turns 2, ratio numbers 3, turns
// tolerances 4, and the offset at offsetPosition.
CTR_LDialog::CTR_LDialog(DialogTemplate table,
                         int titleId,
                         std::span<const PairIds> pairs,
                         int firstPair,
                         int offsetPosition,
                         QWidget *parent)
    : CCmTrDialog(table, titleId, pairs, {}, parent)
    , m_nFirstPair(firstPair)
    , m_nOffsetPosition(offsetPosition)
{
    using F = CFieldBinder;
    using S = CTurnsRatioTestObject;
    // A polarity or limit type the step does not know shows as X and as
    // the ratio; a speed, as the long one.
    m_fields.Add(
        {F::VoltageLevel(&S::m_fVoltage, firstPair),
         F::Frequency(&S::m_fFrequency, firstPair + 1),
         F::Offset({}, firstPair + offsetPosition, ""),
         F::Choice(kPolarityPlus, {&S::m_cPolarity, 'X'}, {"+-X", 2}),
         F::Choice(kSpeedShort, {&S::m_cIntegration, 'M'}, {"SML", 2}),
         F::Choice(kTypeRatio, {&S::m_cLimitType, kRatioLetter}, {"PT", ratiolimits::kRatio}),
         // The driven and the measured pair of every ratio step.
         PairField(0, &S::m_strTerminal1, &S::m_strTerminal2),
         PairField(1, &S::m_strTerminal3, &S::m_strTerminal4)});
    // Each limit type's entries: the dialog shows them and converts
    // between the types (m_values) and keeps their validity by type
    // (m_bValid); the step holds the values of its type only.
    m_ratioFields.Add(F::Unbound(
        {F::Count(kN1, {m_values.n1, &S::m_fRatioN1}, firstPair + 3, IDS_DLG_RATIO_NUMBER_RANGE),
         F::Count(kN2, {m_values.n2, &S::m_fRatioN2}, firstPair + 3, IDS_DLG_RATIO_NUMBER_RANGE),
         F::Within(kMinus, {m_values.minus, &S::m_fMinusTolerance}, 0.0f, range::kMaxTolerance),
         F::Within(kPlus, {m_values.plus, &S::m_fPlusTolerance}, 0.0f, range::kMaxTolerance)}));
    // Both turn counts are checked against the turns pair, both tolerances against the tolerance
    // pair.
    m_turnsFields.Add(F::Unbound(
        {F::Count(kTurns1, {m_values.turns1, &S::m_fTurns1}, firstPair + 2, IDS_DLG_TURNS_RANGE),
         F::Count(kTolerance1,
                  {m_values.tolerance1, &S::m_fTurnsTolerance1},
                  firstPair + 4,
                  IDS_DLG_TURNS_TOLERANCE_RANGE),
         F::Count(kTurns2, {m_values.turns2, &S::m_fTurns2}, firstPair + 2, IDS_DLG_TURNS_RANGE),
         F::Count(kTolerance2,
                  {m_values.tolerance2, &S::m_fTurnsTolerance2},
                  firstPair + 4,
                  IDS_DLG_TURNS_TOLERANCE_RANGE)}));
    // i is captured by value so that each edit reports its own index.
    for (int i = 0; i < 8; ++i) {
        connect(control<QLineEdit>(tr_ldialog::kLimitEdits[i]),
                &QLineEdit::textChanged,
                this,
                [this, i] { onLimitEdit(i); });
    }
    auto onClick = [this](int id, auto handler) {
        connect(control<QAbstractButton>(id), &QAbstractButton::clicked, this, handler);
    };
    // The type radios switch at once, converting the values already entered.
    onClick(kTypeRatio, [this] { SetLimitType(ratiolimits::kRatio); });
    onClick(kTypeTurns, [this] { SetLimitType(ratiolimits::kTurns); });
}

// Order matches the members of Ranges; with TRL's offset position 6 the offset comes from first +
// 6.
CTR_LDialog::Ranges CTR_LDialog::LoadTesterRanges() const
{
    const int first = m_nFirstPair;
    return {TesterPair(first),
            TesterPair(first + 1),
            TesterPair(first + 2),
            TesterPair(first + 3),
            TesterPair(first + 4),
            TesterPair(first + m_nOffsetPosition)};
}

void CTR_LDialog::onLimitEdit(int index)
{
    // Text written by writeLimitValues is ignored here, so its formatting never changes validity.
    if (m_bWriting)
        return;
    const std::string text
        = control<QLineEdit>(tr_ldialog::kLimitEdits[index])->text().toStdString();
    // Example: '12' marks the entry valid and stores 12 in m_values; 'abc' marks it invalid and
    // leaves m_values as it was.
    m_bValid[index] = IsNumericText(text, false);
    double number = 0.0;
    if (m_bValid[index] && ParseNumber(text, number))
        *tr_ldialog::member(m_values, index) = float(number);
    UpdateControls();
}

bool CTR_LDialog::isInputComplete() const
{
    // Only the chosen type's four flags count: indices 0-3 for ratio, 4-7 for turns.
    const int first = m_nLimitType == ratiolimits::kTurns ? 4 : 0;
    for (int i = first; i < first + 4; ++i) {
        if (!m_bValid[i])
            return false;
    }
    return CCmTrDialog::isInputComplete();
}

// Sets indices 0-3 to ratio and 4-7 to turns.
void CTR_LDialog::setTypeFlags(bool ratio, bool turns)
{
    for (int i = 0; i < 4; ++i) {
        m_bValid[i] = ratio;
        m_bValid[4 + i] = turns;
    }
}

void CTR_LDialog::writeLimitValues()
{
    // The guard keeps onLimitEdit from reacting to these writes; %g gives, for example, 0.5 or
    // 1e+06 for one million.
    m_bWriting = true;
    for (int i = 0; i < 8; ++i)
        control<QLineEdit>(tr_ldialog::kLimitEdits[i])
            ->setText(
                QString::fromStdString(clocale::format("%g", *tr_ldialog::member(m_values, i))));
    m_bWriting = false;
}

void CTR_LDialog::SetLimitType(int type)
{
    // Any other value is ignored and leaves the dialog unchanged.
    if (type != ratiolimits::kRatio && type != ratiolimits::kTurns)
        return;
    // Conversion and re-flagging happen only on a real change; finishOpen passes the current type
    // and so skips them.
    if (type != m_nLimitType) {
        switch (ratiolimits::Switch(m_values, m_nLimitType, type)) {
        case ratiolimits::Leaving::Convert:
            // After a conversion the new type's four entries count as valid and the old type's as
            // not.
            setTypeFlags(type == ratiolimits::kRatio, type == ratiolimits::kTurns);
            break;
        case ratiolimits::Leaving::ZeroWithMessage:
            ShowMessage(IDS_DLG_LIMIT_CONVERSION_FAILED, MsgIcon::Error, MsgButtons::Ok);
            [[fallthrough]];
        case ratiolimits::Leaving::ZeroSilently:
            // The counts wait for an entry; a tolerance of 0 is a valid one.
            for (int i : {0, 1, 4, 6})
                m_bValid[i] = false;
            for (int i : {2, 3, 5, 7})
                m_bValid[i] = true;
            break;
        }
    }
    // Stored before the visibility update so that limitFields and isInputComplete see the new
    // type.
    m_nLimitType = type;
    setRadioValue(kTypeRatio, type);
    for (int id : tr_ldialog::kRatioControls)
        controlWidget(id)->setVisible(type == ratiolimits::kRatio);
    for (int id : tr_ldialog::kTurnsControls)
        controlWidget(id)->setVisible(type == ratiolimits::kTurns);
    UpdateControls();
    // Only the limit entries are refreshed: level, frequency, polarity,
    // speed and offset stay as typed.
    writeLimitValues();
}

void CTR_LDialog::finishOpen()
{
    CCmTrDialog::finishOpen();
    // The type loaded: set up without conversion.
    SetLimitType(m_nLimitType);
}

void CTR_LDialog::loadFromStep()
{
    // Any letter other than T loads as the ratio type.
    m_nLimitType
        = m_fields.Letter(kTypeRatio) == kTurnsLetter ? ratiolimits::kTurns : ratiolimits::kRatio;
    limitFields().Load(*test());
    const int first = m_nLimitType == ratiolimits::kTurns ? 4 : 0;
    // The loaded type's entries start valid; the other type's flags keep the values they had.
    for (int i = first; i < first + 4; ++i)
        m_bValid[i] = true;
}

void CTR_LDialog::toControls()
{
    // The ranges are read here, before ratioStorable and the trial write-backs use them.
    m_ranges = LoadTesterRanges();
    writeLimitValues();
}

bool CTR_LDialog::fromControls()
{
    // Reads only the chosen type's limit set.
    return limitFields().Read();
}

bool CTR_LDialog::Validate()
{
    // Under ratio only N1 and N2 are checked here; under turns all four entries are.
    if (!m_fields.Check({kLevelEdit, kFrequencyEdit, kOffsetEdit}))
        return false;
    if (m_nLimitType == ratiolimits::kRatio)
        return m_ratioFields.Check({kN1, kN2});
    return m_turnsFields.Check({kTurns1, kTurns2, kTolerance1, kTolerance2});
}

CFieldBinder &CTR_LDialog::limitFields()
{
    return m_nLimitType == ratiolimits::kRatio ? m_ratioFields : m_turnsFields;
}

bool CTR_LDialog::ratioStorable()
{
    // Turns limits need no check here.
    if (m_nLimitType != ratiolimits::kRatio)
        return true;
    float n1 = 0.0f;
    float n2 = 0.0f;
    const TesterRange &range = m_ranges.ratioNumber;
    // Only the result decides; n1 and n2 are discarded.
    if (ratiolimits::RatioFieldReadsBack(m_values.n1, m_values.n2, range.min, range.max, n1, n2))
        return true;
    ShowError(IDS_DLG_RATIO_NOT_STORABLE, kN1);
    return false;
}

void CTR_LDialog::storeToStep()
{
    // The other type's values stay in the step as they were.
    limitFields().Store(*test());
}

void CTR_LDialog::showReported(bool level, bool frequency)
{
    // Example: a reported 12 with a level maximum of 10 is written as 10.
    if (level)
        m_fields.Write(kLevelEdit, Clamp(m_fCondVoltage, m_ranges.level.min, m_ranges.level.max));
    if (frequency)
        CSignalTrial::PutBackFrequency(*this, m_ranges.frequency);
}

void CTR_LDialog::showTrialResult(float ratio, char polarity)
{
    // These writes are not under m_bWriting, so onLimitEdit updates validity and m_values as if
    // the values were typed.
    if (m_nLimitType == ratiolimits::kRatio) {
        // Example: 12.345678 shows as N1 12.346 over N2 1.
        control<QLineEdit>(kN1)->setText(
            QString::fromStdString(clocale::format("%.5g", double(ratio))));
        control<QLineEdit>(kN2)->setText(QStringLiteral("1"));
    } else {
        float turns1 = 0.0f;
        float turns2 = 0.0f;
        ratiolimits::TurnsForRatio(ratio, turns1, turns2);
        // Turn counts are shown whole, truncated by the cast: 99.7 shows 99.
        control<QLineEdit>(kTurns1)->setText(
            QString::fromStdString(clocale::format("%ld", long(turns1))));
        control<QLineEdit>(kTurns2)->setText(
            QString::fromStdString(clocale::format("%ld", long(turns2))));
    }
    // '+' selects the first radio, '-' the second, and any other letter the third (not checked).
    setRadioValue(kPolarityPlus, polarity == '+' ? 0 : polarity == '-' ? 1 : 2);
    UpdateControls();
}

// Signal group in rows 0-3 (level and frequency with the first two units, speed, polarity), a
// terminal frame left for the dialogs, a limit group with both types' entries in rows 1-5 and the
// offset in row 6, then the buttons.
TemplateRows ratiodialog::CommonRows()
{
    static constexpr RadioSpec kPolarities[]
        = {{CTestDialog::kPolarityPlus, IDS_DLG_POLARITY_IN_PHASE},
           {CTestDialog::kPolarityMinus, IDS_DLG_POLARITY_INVERTED},
           {CTestDialog::kPolarityAny, IDS_DLG_POLARITY_NOT_CHECKED}};
    using D = CTR_LDialog;
    static constexpr RadioSpec kLimitTypes[]
        = {{D::kTypeRatio, IDS_DLG_LIMIT_TYPE_RATIO}, {D::kTypeTurns, IDS_DLG_LIMIT_TYPE_TURNS}};
    constexpr int s = kSignalGroup;
    constexpr int g = kLimitGroup;
    TemplateRows rows(std::vector<ControlSpec>{});
    rows.logo(2)
        .frame(s, IDS_DLG_SIGNAL, 1)
        .signal(s, std::span(kVoltageLevelUnits).first(2), 0, kLevelLabel, kFrequencyLabel)
        .speed(s, 2, kSpeedLabel, 1)
        .label(s, 3, 0, IDS_DLG_POLARITY, kPolarityLabel)
        .radios(s, 3, 1, kPolarities)
        .frame(kTerminalGroup, IDS_DLG_TERMINALS, 1, 1)
        .frame(g, IDS_DLG_LIMITS, 2, 0, 3)
        .modeRadios(g, 0, 0, kLimitTypes, 2)
        .entry(g, 1, tr_ldialog::kN1Label, IDS_DLG_RATIO_N1, D::kN1)
        .entryAt(g, 1, 2, tr_ldialog::kN2Label, IDS_DLG_RATIO_N2, D::kN2)
        .entryWithUnit(g,
                       2,
                       tr_ldialog::kMinusLabel,
                       IDS_DLG_MINUS,
                       D::kMinus,
                       IDS_DLG_PERCENT,
                       tr_ldialog::kMinusPercent)
        .entryWithUnit(g,
                       3,
                       tr_ldialog::kPlusLabel,
                       IDS_DLG_PLUS,
                       D::kPlus,
                       IDS_DLG_PERCENT,
                       tr_ldialog::kPlusPercent)
        .entry(g, 4, tr_ldialog::kTurns1Label, IDS_DLG_TURNS_1, D::kTurns1)
        .entryAt(g, 4, 2, tr_ldialog::kTolerance1Label, IDS_DLG_TOLERANCE, D::kTolerance1)
        .entry(g, 5, tr_ldialog::kTurns2Label, IDS_DLG_TURNS_2, D::kTurns2)
        .entryAt(g, 5, 2, tr_ldialog::kTolerance2Label, IDS_DLG_TOLERANCE, D::kTolerance2)
        .label(g, 5, 4, IDS_DLG_TURNS_UNIT, tr_ldialog::kTurnsUnit)
        .offset(g, 6)
        .buttons(2, 1);
    // The entries of the two limit types never show together.
    rows.shownOnlyIn(tr_ldialog::kRatioControls, "limit type", 1u << ratiolimits::kRatio)
        .shownOnlyIn(tr_ldialog::kTurnsControls, "limit type", 1u << ratiolimits::kTurns);
    return rows;
}

void ratiodialog::PairBlock(
    TemplateRows &rows, int row, int heading, int headingId, int highLabel, int high, int low)
{
    const int combos[] = {high, low};
    // The first pair's labels are those of every window's pair, with their
    // shared keys; a further pair's read and answer alike, and go without
    // where the first pair holds the key.
    static constexpr int kTexts[] = {IDS_DLG_HIGH_TERMINAL, IDS_DLG_LOW_TERMINAL};
    static constexpr int kFurtherTexts[] = {IDS_DLG_SECOND_HIGH, IDS_DLG_SECOND_LOW};
    // Example from TRL: the primary call at row 0 uses the plain texts, so the secondary call at
    // row 3 finds IDS_DLG_HIGH_TERMINAL taken and uses the further texts.
    rows.wideLabel(kTerminalGroup, row, 0, 2, heading, headingId)
        .terminals(kTerminalGroup,
                   combos,
                   rows.holdsText(IDS_DLG_HIGH_TERMINAL) ? kFurtherTexts : kTexts,
                   highLabel,
                   row + 1);
}
