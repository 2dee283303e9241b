/*
 * Sets up the R2 step's dialog: a layout built once, with two terminal pairs and a resistance
 * block whose lower entry is R1 and upper entry R2, and field bindings to CR2TestObject. OK runs
 * checkValues in a fixed order: R2 not zero, then the R1, R2 and offset entries, then the ratio
 * R1/R2 against the R2 stretch's ratio pair, then the terminals. The ratio is worked out with
 * CR2TestObject::RatioAsWritten and kept in m_fRatio, which a held binding then gives to the step.
 * The Measure button builds a trial line from the four terminal combos and writes the X/Y reply
 * into R1 and R2, clamped to the resistance pair.
 */
#include "R2Dialog.h"

#include "CLocale.h"
#include "DialogValues.h"
#include "Document.h"
#include "KeywordTable.h"
#include "MessageService.h"
#include "R2TestObject.h"
#include "RangeCheck.h"
#include "StringIds.h"
#include "TemplateRows.h"
#include "TrialPins.h"
#include "TrialRunner.h"

#include <QAbstractButton>

namespace r2dialog {
// The stretch's pairs are indexed from here by the three offsets below, so kFirstPair + kRatioPair
// is the pair that bounds R1/R2.
constexpr int kFirstPair = CKeywordTable::Row("R2").firstPair; // the R2 stretch
constexpr int kRatioPair = 0;
constexpr int kResistancePair = 1;
constexpr int kOffsetPair = 2;
// The base the constructor and both Scaled fields share; it matches the first radio of each unit
// set, mOhm.
constexpr float kBase = 1e-3f; // mOhm

using D = CR2Dialog;
// The one rule of R1 and R2 together, as OK checks it and help states it.
constexpr D::QuotientRule kRatioRule = {.numerator = D::kLowerEdit,
                                        .denominator = D::kUpperEdit,
                                        .pair = kFirstPair + kRatioPair,
                                        .message = IDS_DLG_RATIO_RANGE};
// The radio order sets each unit's index: 0 mOhm, 1 Ohm, 2 kOhm, 3 MOhm, the same for R1 and R2.
constexpr RadioSpec kR1Radios[] = {{D::kR1Units, IDS_DLG_UNIT_MOHM},
                                   {D::kR1Ohm, IDS_DLG_UNIT_OHM},
                                   {D::kR1Kilohm, IDS_DLG_UNIT_KOHM},
                                   {D::kR1Megohm, IDS_DLG_UNIT_MEGOHM}};
constexpr RadioSpec kR2Radios[] = {{D::kR2Units, IDS_DLG_UNIT_MOHM},
                                   {D::kR2Ohm, IDS_DLG_UNIT_OHM},
                                   {D::kR2Kilohm, IDS_DLG_UNIT_KOHM},
                                   {D::kR2Megohm, IDS_DLG_UNIT_MEGOHM}};

// The order CTrialPins::Read fills the four pins in: the first pair's high and low, then the
// second pair's high and low.
constexpr int kCombos[]
    = {D::kFirstPairHigh, D::kFirstPairLow, D::kSecondPairHigh, D::kSecondPairLow};
constexpr CCmTrDialog::PairIds kPairs[]
    = {{D::kFirstPairHigh, D::kFirstPairLow}, {D::kSecondPairHigh, D::kSecondPairLow}};

DialogTemplate r2Template()
{
    // The lambda runs on the first call only, so every dialog gets the same rows.
    static const std::vector<ControlSpec> table = [] {
        TemplateRows rows;
        rows.speed(rows.group(IDS_DLG_SIGNAL, 1, 0), 0);
        rows.pair(rows.group(IDS_DLG_FIRST_PAIR, 1, 1),
                  0,
                  D::kFirstPairHigh,
                  D::kFirstPairLow,
                  IDS_DLG_HIGH_TERMINAL,
                  IDS_DLG_LOW_TERMINAL);
        rows.pair(rows.group(IDS_DLG_SECOND_PAIR, 2, 1),
                  0,
                  D::kSecondPairHigh,
                  D::kSecondPairLow,
                  IDS_DLG_SECOND_HIGH,
                  IDS_DLG_SECOND_LOW);
        // The block has no nominal or percentage labels of its own; only the two unit sets and the
        // R1/R2 texts are filled in.
        const TemplateRows::LimitBlock block = {.lowerLabel = 0,
                                                .upperLabel = 0,
                                                .nominalLabel = 0,
                                                .minusLabel = 0,
                                                .minusPercent = 0,
                                                .plusLabel = 0,
                                                .plusPercent = 0,
                                                .lowerUnits = kR1Radios,
                                                .upperUnits = kR2Radios,
                                                .nominalUnits = {},
                                                .lowerText = IDS_DLG_R1_VALUE,
                                                .upperText = IDS_DLG_R2_VALUE};
        rows.limits(rows.group(IDS_DLG_RESISTANCES, 2, 0, 4), block, false, 0);
        rows.buttons(3, 1);
        return rows.take();
    }();
    return table;
}
} // namespace r2dialog

DialogTemplate CR2Dialog::Template()
{
    return r2dialog::r2Template();
}

CR2Dialog::CR2Dialog(QWidget *parent)
    : CStepDialog(Template(),
                  IDS_DLG_TITLE_R2,
                  r2dialog::kPairs,
                  {},
                  {.base = r2dialog::kBase,
                   .lowerUnits = kR1Units,
                   .upperUnits = kR2Units,
                   .nominalUnits = -1,
                   .allowNegative = false,
                   .lowerControls = {},
                   .upperControls = {},
                   .nominalControls = {},
                   .range = {}},
                  parent)
{
    using S = CR2TestObject;
    // The limit-block fields go in first, then speed, the two pairs and the held ratio.
    m_fields.Add(fields());
    m_fields.Add({CFieldBinder::Speed({&S::m_cIntegration, 'M'}),
                  PairField(0, &S::m_strTerminal1, &S::m_strTerminal2),
                  PairField(1, &S::m_strTerminal3, &S::m_strTerminal4),
                  // The ratio of the resistances, which the tolerances judge:
                  // worked out and checked on OK.
                  CFieldBinder::Held<float>({m_fRatio, &S::m_fRatio})});
}

std::vector<CFieldBinder::Field> CR2Dialog::fields()
{
    using namespace r2dialog;
    using F = CFieldBinder;
    using S = CR2TestObject;
    // R1 and R2 are the limit block's lower and upper entries; the
    // tolerances start valid, as the block shows 0 for a new step.
    const int resistance = kFirstPair + kResistancePair;
    // The tolerances take -1 where the resistances take a pair index, and 0 as their message.
    F::Field minus = F::Plain(kMinusEdit, &S::m_fMinusTolerance, -1, 0);
    F::Field plus = F::Plain(kPlusEdit, &S::m_fPlusTolerance, -1, 0);
    minus.validWhenNew = plus.validWhenNew = true;
    return {F::Scaled(kLowerEdit,
                      &S::m_fResistance1,
                      kR1Units,
                      kBase,
                      resistance,
                      IDS_DLG_DC_RESISTANCE_RANGE),
            F::Scaled(kUpperEdit,
                      &S::m_fResistance2,
                      kR2Units,
                      kBase,
                      resistance,
                      IDS_DLG_DC_RESISTANCE_RANGE),
            minus,
            plus,
            F::Offset({}, kFirstPair + kOffsetPair, "")};
}

std::vector<CTesselCommonDialog::QuotientRule> CR2Dialog::QuotientRules() const
{
    return {r2dialog::kRatioRule};
}

std::vector<int> CR2Dialog::RequiredIds() const
{
    // The base's ids, plus the Measure, speed and offset controls, plus every control the binder
    // holds.
    std::vector<int> ids = CCmTrLmDialog::RequiredIds();
    ids.insert(ids.end(), {kMeasure, kSpeedShort, kOffsetCheck, kOffsetEdit});
    const std::vector<int> fields = m_fields.Controls();
    ids.insert(ids.end(), fields.begin(), fields.end());
    return ids;
}

const TesterRange &CR2Dialog::pair(int position) const
{
    return TesterPair(r2dialog::kFirstPair + position);
}

float CR2Dialog::ratio() const
{
    // As a reopened file gives it, so that the range check judges one ratio.
    return CR2TestObject::RatioAsWritten(m_fields.Value(kLowerEdit), m_fields.Value(kUpperEdit));
}

void CR2Dialog::toControls()
{
    // The block's flags of R1 and R2, which its rows show.
    m_bLowerValid = m_bUpperValid = !IsNewStep();
}

// Both tolerance flags must be set as well as everything the base requires.
bool CR2Dialog::isInputComplete() const
{
    return m_bMinusValid && m_bPlusValid && CCmTrLmDialog::isInputComplete();
}

bool CR2Dialog::checkTerminals()
{
    // CheckTwoPairs returns a count or flag; any non-zero value passes.
    return CheckTwoPairs() != 0;
}

bool CR2Dialog::checkValues()
{
    // R2 is the ratio's divisor, so it is refused before any other check, with focus on the R2
    // entry.
    if (m_fields.Value(kUpperEdit) == 0.0f) {
        ShowError(IDS_DLG_R2_ZERO, kUpperEdit);
        return false;
    }
    // The tolerances are not in this list; only R1, R2 and the offset are checked here.
    if (!m_fields.Check({kLowerEdit, kUpperEdit, kOffsetEdit}))
        return false;
    const QuotientRule &rule = r2dialog::kRatioRule;
    const TesterRange &ratios = TesterPair(rule.pair);
    // Kept even when the range check fails; it is only stored once OK passes.
    m_fRatio = ratio();
    // For example, R1 1000 and R2 10 give a ratio of 100; if the ratio pair's maximum is lower,
    // the warning shows the pair's shown minimum and maximum.
    if (!range::InBounds(m_fRatio, ratios.min, ratios.max)) {
        ShowMessage(rule.message,
                    MsgIcon::Warning,
                    MsgButtons::Ok,
                    MessageArgs({dialogvalues::EngineeringText(range::ShownMinimum(ratios.min)),
                                 dialogvalues::EngineeringText(range::ShownMaximum(ratios.max))}));
        // Focus goes to R1, the numerator, even when R2 is the cause.
        FocusControl(rule.numerator);
        return false;
    }
    // Terminals are judged last, so their message only comes once all values pass.
    return checkTerminals();
}

void CR2Dialog::storeToStep()
{
    step().m_strKeyword = "R2";
}

void CR2Dialog::OnMeasure()
{
    int pins[4] = {};
    // Each step that fails has already given its own message, so the trial just stops; the offset
    // must read and check before anything is sent.
    if (!CTrialPins::Read(*this, r2dialog::kCombos, pins) || !checkTerminals()
        || !m_fields.ReadAndCheck(kOffsetEdit))
        return;
    // The line is "R2,", the speed letter, then the four pins as CTrialPins formats them.
    const std::string line
        = clocale::format("R2,%c,%s", GetSpeedChar(), CTrialPins::Text(pins).c_str());
    // No level the instrument could choose: an over-range reading is an error.
    TrialReading reading;
    // Both the trial and the X/Y request must succeed before m_fX and m_fY are used.
    if (!RunTrial(line, reading) || !RequestXY())
        return;
    const TesterRange &resistance = pair(r2dialog::kResistancePair);
    // A reading outside the resistance pair is written as the nearest bound, so the entries never
    // hold a value their own check would refuse.
    m_fields.Write(kLowerEdit, Clamp(m_fX, resistance.min, resistance.max));
    m_fields.Write(kUpperEdit, Clamp(m_fY, resistance.min, resistance.max));
}
