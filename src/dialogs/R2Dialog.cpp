#include "R2Dialog.h"

#include "CLocale.h"
#include "DialogValues.h"
#include "Document.h"
#include "KeywordTable.h"
#include "MessageService.h"
#include "R2TestObject.h"
#include "SpeedRadios.h"
#include "StringIds.h"
#include "TemplateRows.h"
#include "TrialPins.h"
#include "TrialRunner.h"

#include <QAbstractButton>

namespace r2dialog {
constexpr int kFirstPair = CKeywordTable::Row("R2").firstPair; // the R2 stretch
constexpr int kRatioPair = 0;
constexpr int kResistancePair = 1;
constexpr int kOffsetPair = 2;
constexpr float kBase = 1e-3f; // mOhm

using D = CR2Dialog;
// The one rule of R1 and R2 together, as OK checks it and help states it.
constexpr D::QuotientRule kRatioRule = {.numerator = D::kLowerEdit,
                                        .denominator = D::kUpperEdit,
                                        .pair = kFirstPair + kRatioPair,
                                        .message = IDS_DLG_RATIO_RANGE};
constexpr RadioSpec kR1Radios[] = {{D::kR1Units, IDS_DLG_UNIT_MOHM},
                                   {D::kR1Ohm, IDS_DLG_UNIT_OHM},
                                   {D::kR1Kilohm, IDS_DLG_UNIT_KOHM},
                                   {D::kR1Megohm, IDS_DLG_UNIT_MEGOHM}};
constexpr RadioSpec kR2Radios[] = {{D::kR2Units, IDS_DLG_UNIT_MOHM},
                                   {D::kR2Ohm, IDS_DLG_UNIT_OHM},
                                   {D::kR2Kilohm, IDS_DLG_UNIT_KOHM},
                                   {D::kR2Megohm, IDS_DLG_UNIT_MEGOHM}};

constexpr int kCombos[]
    = {D::kFirstPairHigh, D::kFirstPairLow, D::kSecondPairHigh, D::kSecondPairLow};
constexpr CCmTrDialog::PairIds kPairs[]
    = {{D::kFirstPairHigh, D::kFirstPairLow}, {D::kSecondPairHigh, D::kSecondPairLow}};

DialogTemplate r2Template()
{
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

CR2Dialog::CR2Dialog(QWidget *parent)
    : CStepDialog(r2dialog::r2Template(),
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
    , m_ownFields(*this, fields())
{
    using S = CR2TestObject;
    m_fields.Add({PairField(0, &S::m_strTerminal1, &S::m_strTerminal2),
                  PairField(1, &S::m_strTerminal3, &S::m_strTerminal4)});
}

std::vector<CFieldBinder::Field> CR2Dialog::fields()
{
    using namespace r2dialog;
    // R1 and R2 are the limit block's lower and upper entries; the
    // tolerances start valid, as the block shows 0 for a new step.
    const int resistance = kFirstPair + kResistancePair;
    CFieldBinder::Field minus = CFieldBinder::Plain(kMinusEdit, m_values.minus, -1, 0);
    CFieldBinder::Field plus = CFieldBinder::Plain(kPlusEdit, m_values.plus, -1, 0);
    minus.validWhenNew = plus.validWhenNew = true;
    return {
        CFieldBinder::Scaled(
            kLowerEdit, m_values.lower, kR1Units, kBase, resistance, IDS_DLG_DC_RESISTANCE_RANGE),
        CFieldBinder::Scaled(
            kUpperEdit, m_values.upper, kR2Units, kBase, resistance, IDS_DLG_DC_RESISTANCE_RANGE),
        minus,
        plus,
        CFieldBinder::Offset({}, kFirstPair + kOffsetPair, "")};
}

std::vector<CTesselCommonDialog::QuotientRule> CR2Dialog::QuotientRules() const
{
    return {r2dialog::kRatioRule};
}

std::vector<int> CR2Dialog::RequiredIds() const
{
    std::vector<int> ids = CCmTrLmDialog::RequiredIds();
    ids.insert(ids.end(), {kMeasure, kSpeedShort, kOffsetCheck, kOffsetEdit});
    const std::vector<int> fields = m_ownFields.Controls();
    ids.insert(ids.end(), fields.begin(), fields.end());
    return ids;
}

const TesterRange &CR2Dialog::pair(int position) const
{
    return TesterPair(r2dialog::kFirstPair + position);
}

void CR2Dialog::loadFromStep()
{
    const CR2TestObject &s = step();
    m_nSpeed = CSpeedRadios::Index(s.m_cIntegration);
    m_fRatio = s.m_fRatio;
    m_values = {.lower = s.m_fResistance1,
                .upper = s.m_fResistance2,
                .minus = s.m_fMinusTolerance,
                .plus = s.m_fPlusTolerance};
}

void CR2Dialog::toControls()
{
    setRadioValue(kSpeedShort, m_nSpeed);
    WriteLimits(m_values);
    m_ownFields.Show(!IsNewStep());
    m_bLowerValid = m_bUpperValid = !IsNewStep();
}

bool CR2Dialog::isInputComplete() const
{
    return m_bMinusValid && m_bPlusValid && CCmTrLmDialog::isInputComplete();
}

bool CR2Dialog::fromControls()
{
    if (!m_ownFields.Read())
        return false;
    // The block's own reading of its entries, as the step keeps them.
    m_values = CurrentLimits();
    m_nSpeed = UnitIndex(kSpeedShort);
    return true;
}

bool CR2Dialog::checkTerminals()
{
    return CheckTwoPairs() != 0;
}

bool CR2Dialog::checkValues()
{
    if (m_values.upper == 0.0f) {
        ShowError(IDS_DLG_R2_ZERO, kUpperEdit);
        return false;
    }
    if (!m_ownFields.Check({kLowerEdit, kUpperEdit, kOffsetEdit}))
        return false;
    m_fRatio = m_values.lower / m_values.upper;
    const QuotientRule &rule = r2dialog::kRatioRule;
    const TesterRange &ratio = TesterPair(rule.pair);
    if (m_fRatio < ratio.min || m_fRatio > ratio.max) {
        ShowMessage(rule.message,
                    MsgIcon::Warning,
                    MsgButtons::Ok,
                    MessageArgs({dialogvalues::EngineeringText(ratio.min),
                                 dialogvalues::EngineeringText(ratio.max)}));
        FocusControl(rule.numerator);
        return false;
    }
    return checkTerminals();
}

void CR2Dialog::storeToStep()
{
    CR2TestObject &s = step();
    s.m_strKeyword = "R2";
    s.m_cIntegration = CSpeedRadios::Letter(m_nSpeed);
    m_ownFields.Store(s);
    s.m_fRatio = m_fRatio;
    s.m_fResistance1 = m_values.lower;
    s.m_fResistance2 = m_values.upper;
    s.m_fMinusTolerance = m_values.minus;
    s.m_fPlusTolerance = m_values.plus;
}

void CR2Dialog::OnMeasure()
{
    int pins[4] = {};
    if (!CTrialPins::Read(*this, r2dialog::kCombos, pins) || !checkTerminals()
        || !m_ownFields.ReadAndCheck(kOffsetEdit))
        return;
    const std::string line
        = clocale::format("R2,%c,%s", GetSpeedChar(), CTrialPins::Text(pins).c_str());
    // No level the instrument could choose: an over-range reading is an error.
    TrialReading reading;
    if (!RunTrial(line, reading) || !RequestXY())
        return;
    const TesterRange &resistance = pair(r2dialog::kResistancePair);
    m_ownFields.Write(kLowerEdit, Clamp(m_fX, resistance.min, resistance.max));
    m_ownFields.Write(kUpperEdit, Clamp(m_fY, resistance.min, resistance.max));
}
