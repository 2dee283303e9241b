/*
 * Builds the LVOC step's parameter dialog and binds its controls to a CLVOCTestObject. The control
 * table is built once: a signal group with level, frequency, type and polarity, four terminal
 * combos, and a limit block with mV, V and kV radios and an offset. The constructor ties each
 * control to a step member and to a tester-range pair counted from kFirstPair. OK runs
 * checkValues, which returns false at the first failed check, and storeToStep sets the keyword.
 * Measure reads the pins and values, sends one LVOC trial line, then sets the polarity radio and
 * shows the reading plus the offset.
 */
#include "LVOCDialog.h"

#include "CLocale.h"
#include "DialogValues.h"
#include "Document.h"
#include "EngNumber.h"
#include "KeywordTable.h"
#include "LVOCTestObject.h"
#include "ModelLimits.h"
#include "RangeCheck.h"
#include "SignalLimitDialog.h"
#include "SpeedRadios.h"
#include "TemplateRows.h"
#include "TesterModels.h"
#include "TrialPins.h"
#include "TrialRunner.h"

#include <QAbstractButton>

namespace lvocdialog {
using namespace signaltemplaterows;

// Every pair lookup in this file adds its offset to this value, and pair(offset) does the same at
// run time.
constexpr int kFirstPair = CKeywordTable::Row("LVOC")
                               .firstPair; // level, frequency, limits type A, limits type D, offset

// The ids follow one another, so kFrequencyUnit is 30051 and kOffsetUnit is 30054.
enum : int { kLevelUnit = 30050, kFrequencyUnit, kTypeLabel, kPolarityLabel, kOffsetUnit };

// The type radios in index order: OnMeasure reads index 1 as 'D' and any other index as 'A'.
constexpr RadioSpec kTypes[]
    = {{CLVOCDialog::kTypeA, IDS_LVOC_TYPE_A}, {CLVOCDialog::kTypeD, IDS_LVOC_TYPE_D}};
// The measurement and the polarity named as the voltage windows and the
// listings name them.
constexpr RadioSpec kPolarityRadios[] = {{CLVOCDialog::kPolarityPlus, IDS_DLG_POLARITY_IN_PHASE},
                                         {CLVOCDialog::kPolarityMinus, IDS_DLG_POLARITY_INVERTED},
                                         {CLVOCDialog::kPolarityAny, IDS_DLG_POLARITY_NOT_CHECKED}};
// Each unit list runs mV, V, kV, and the lower, upper and nominal limits each have a list of their
// own.
constexpr RadioSpec kLowerVolts[] = {{CLVOCDialog::kLowerUnits, IDS_DLG_UNIT_MV},
                                     {CLVOCDialog::kLowerVolts, IDS_DLG_UNIT_V},
                                     {CLVOCDialog::kLowerKilovolts, IDS_LVOC_UNIT_KV}};
constexpr RadioSpec kUpperVolts[] = {{CLVOCDialog::kUpperUnits, IDS_DLG_UNIT_MV},
                                     {CLVOCDialog::kUpperVolts, IDS_DLG_UNIT_V},
                                     {CLVOCDialog::kUpperKilovolts, IDS_LVOC_UNIT_KV}};
constexpr RadioSpec kNominalVolts[] = {{CLVOCDialog::kNominalUnits, IDS_DLG_UNIT_MV},
                                       {CLVOCDialog::kNominalVolts, IDS_DLG_UNIT_V},
                                       {CLVOCDialog::kNominalKilovolts, IDS_LVOC_UNIT_KV}};
constexpr TemplateRows::LimitBlock kLimits
    = TemplateRows::UnitLimits(kLowerVolts, kUpperVolts, kNominalVolts);

// The signal group takes rows 0 to 4 (level, frequency, type, polarity, speed). The limit frame
// has its mode radios at row 0, its entries from row 1 and the offset at row 6.
std::vector<ControlSpec> buildTemplate()
{
    constexpr int g = kSignalGroup;
    TemplateRows rows;
    rows.frame(g, IDS_DLG_SIGNAL, 1)
        .entry(g, 0, kLevelLabel, IDS_WS_TEST_VOLTAGE, CLVOCDialog::kLevelEdit)
        .label(g, 0, 2, IDS_DLG_UNIT_V, kLevelUnit)
        .entry(g, 1, kFrequencyLabel, IDS_DLG_FREQUENCY, CLVOCDialog::kFrequencyEdit)
        .label(g, 1, 2, IDS_DLG_UNIT_HZ, kFrequencyUnit)
        .label(g, 2, 0, IDS_DLG_MEASURE_TYPE, kTypeLabel)
        .modeRadios(g, 2, 2, kTypes)
        .label(g, 3, 0, IDS_DLG_POLARITY, kPolarityLabel)
        .radios(g, 3, 2, kPolarityRadios)
        .speed(g, 4, kSpeedLabel)
        .buttons(2, 1)
        .frame(kTerminalGroup, IDS_DLG_TERMINALS, 1, 1)
        .frame(kLimitGroup, IDS_DLG_LIMITS, 2, 0, 4)
        .modes(kLimitGroup, 0, kPercentModes);
    rows.limitEntries(kLimitGroup, 1, kLimits);
    rows.offset(kLimitGroup, 6, IDS_DLG_UNIT_MV, kOffsetUnit);
    constexpr int kTerminalTexts[] = {IDS_SIGNAL_SOURCE_HIGH,
                                      IDS_SIGNAL_SOURCE_LOW,
                                      IDS_SIGNAL_MEASURE_HIGH,
                                      IDS_SIGNAL_MEASURE_LOW};
    // The labels go to the combos in kCombos order: the driven high and low first, then the
    // measured high and low.
    rows.terminals(kTerminalGroup, CLVOCDialog::kCombos, kTerminalTexts, kPairLabel1);
    return rows.take();
}

// The layout takes its edits and unit radios from these controls. At the 1e-3 scale, a limit of
// 250 with the mV radio chosen counts as 0.25 V.
constexpr TemplateRows::BlockControls kLimitControls = TemplateRows::ControlsOf(kLimits);
// The limits of type A and of type D have pairs of their own, one after
// the other; the type chosen says which.
constexpr int kTypeRangeMessages[] = {IDS_ACVB_LIMIT_RANGE, IDS_DCVB_LIMIT_RANGE};
// The block's first radios count in mV.
constexpr CCmTrLmDialog::LimitLayout kLayout
    = TemplateRows::LayoutOf(kLimitControls, 1e-3f)
          .WithRange(CCmTrLmDialog::LimitRange::ChosenBy(
              CLVOCDialog::kTypeA, kFirstPair + 2, kTypeRangeMessages, IDS_VB_LIMIT_ORDER));
// Index 0 is the driven pair and index 1 the measured pair; PairField(0, …) and PairField(1, …) in
// the constructor refer to them by this index.
constexpr CCmTrDialog::PairIds kPairIds[]
    = {{CLVOCDialog::kDrivenHigh, CLVOCDialog::kDrivenLow},
       {CLVOCDialog::kMeasuredHigh, CLVOCDialog::kMeasuredLow}};
} // namespace lvocdialog

// The function-local static is built on the first call only, and later calls return the same
// table.
DialogTemplate CLVOCDialog::Template()
{
    static const std::vector<ControlSpec> table = lvocdialog::buildTemplate();
    return table;
}

CLVOCDialog::CLVOCDialog(QWidget *parent)
    : CStepDialog(Template(), IDS_LVOC_TITLE, lvocdialog::kPairIds, {}, lvocdialog::kLayout, parent)
{
    using F = CFieldBinder;
    using S = CLVOCTestObject;
    // Level and frequency are range-checked against pairs 0 and 1 and the offset against pair 4.
    // Each binding names the step member its control reads and writes.
    m_fields.Add(
        {F::Plain(kLevelEdit, &S::m_fLevel, lvocdialog::kFirstPair, IDS_DLG_LEVEL_VOLTAGE_RANGE),
         F::Plain(
             kFrequencyEdit, &S::m_fFrequency, lvocdialog::kFirstPair + 1, IDS_DLG_FREQUENCY_RANGE),
         F::Offset({.shown = kOffsetShownScale, .perShown = kOffsetStepScale},
                   lvocdialog::kFirstPair + 4,
                   "V"),
         F::Speed({&S::m_cIntegration, 'M'}),
         // A new step, and a stored letter of neither kind, shows type A
         // and either polarity.
         F::Choice(kTypeA, {&S::m_cMeasurementType, 'A'}, {.letters = "AD"}),
         F::Choice(kPolarityPlus, {&S::m_cPolarity, 'X'}, {.letters = "+-X", .otherIndex = 2}),
         PairField(0, &S::m_strTerminal1, &S::m_strTerminal2),
         PairField(1, &S::m_strTerminal3, &S::m_strTerminal4),
         // The fields the mode does not use are cleared.
         LimitsField<S>("PVGL", m_limits, BoundsStored::OthersCleared)});
}

// Offsets here are relative to kFirstPair, matching the bindings; pair(4) is the offset's range.
const TesterRange &CLVOCDialog::pair(int offset) const
{
    return document()->m_TestContainer.m_Limits.GetPair(lvocdialog::kFirstPair + offset);
}

// Only a KMe tester is asked. At most two questions come up, one for lower or upper and one for
// nominal or nominal plus tolerance. For example, with type D and both lower and nominal above
// kKMeLevelD, the lower limit is asked first and the nominal second.
bool CLVOCDialog::confirmKMeLimits()
{
    if (GetTesterType() != CTesterModels::kKMe)
        return true;
    const bool typeA = m_fields.Letter(kTypeA) == 'A';
    const double threshold = typeA ? CModelLimits::kKMeLevelA : CModelLimits::kKMeLevelD;
    const auto above
        = [threshold](double value) { return CModelLimits::Exceeds(value, threshold); };
    const int message = typeA ? IDS_LVOC_KME_ABOVE_5V : IDS_LVOC_KME_ABOVE_8V;
    // Yes goes back to the entry; the values count whatever the mode.
    if (above(m_limits.lower)) {
        if (!AskYesNo(message, kLowerEdit))
            return false;
    } else if (above(m_limits.upper)) {
        if (!AskYesNo(message, kUpperEdit))
            return false;
    }
    if (above(m_limits.nominal))
        return AskYesNo(message, kNominalEdit);
    // The nominal's top, including the plus tolerance, is asked about only when the nominal itself
    // is not above the threshold.
    if (above(range::NominalUpper(m_limits.nominal, m_limits.plus)))
        return AskYesNo(message, kPlusEdit);
    return true;
}

// The edits are checked before the KMe questions, and the limits and terminals come last. The
// first check that returns false stops OK, and the later checks do not run.
bool CLVOCDialog::checkValues()
{
    if (!m_fields.Check({kLevelEdit, kFrequencyEdit, kOffsetEdit}))
        return false;
    if (!confirmKMeLimits())
        return false;
    return CheckLimits(m_limits) && checkTerminals();
}

bool CLVOCDialog::checkTerminals()
{
    return CheckVOCTerminals() != 0;
}

void CLVOCDialog::storeToStep()
{
    step().m_strKeyword = "LVOC";
}

void CLVOCDialog::OnMeasure()
{
    int pins[4] = {};
    // The four pins are read in kCombos order. A failed read or a bad terminal set ends the trial
    // before anything is sent.
    if (!CTrialPins::Read(*this, kCombos, pins) || !checkTerminals())
        return;
    std::vector<std::string> texts;
    // The texts come back in the order of the ids, so texts[0] is the level and texts[1] the
    // frequency.
    if (!m_fields.NonZeroTexts({kLevelEdit, kFrequencyEdit}, texts))
        return;
    const std::string &level = texts[0];
    const std::string &frequency = texts[1];
    const char type = radioValue(kTypeA) == 1 ? 'D' : 'A';
    if (!m_fields.CheckValue(kLevelEdit, CEngNumber(level).GetValue())
        || !m_fields.CheckValue(kFrequencyEdit, CEngNumber(frequency).GetValue())
        || !m_fields.ReadAndCheck(kOffsetEdit))
        return;
    // For example, level "10", frequency "1k", type A and speed letter 'M' give "LVOC,10,1k,A,M,"
    // followed by the pin text.
    const std::string line = clocale::format("LVOC,%s,%s,%c,%c,%s",
                                             level.c_str(),
                                             frequency.c_str(),
                                             type,
                                             GetSpeedChar(),
                                             CTrialPins::Text(pins).c_str());
    TrialReading reading;
    if (!RunTrial(line, reading))
        return;
    // The reading's unit letter carries the polarity: '+' selects index 0, '-' index 1, and any
    // other letter index 2 (not checked).
    const char polarity = reading.unit;
    setRadioValue(kPolarityPlus, polarity == '+' ? 0 : polarity == '-' ? 1 : 2);
    // The offset edit's value is added to the raw reading before it is rounded to five digits.
    ShowMeasuredValue(dialogvalues::RoundFiveDigits(reading.value + m_fields.Value(kOffsetEdit)));
}
