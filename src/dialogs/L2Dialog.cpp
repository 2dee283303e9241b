/*
 * Builds and runs the L2 two-pair dialog. The template has a signal group (first level, second
 * level with four radios including none, frequency, speed, offset), a terminal-pair group and a
 * tolerance group. Most values go through CFieldBinder, but the dialog handles the second level
 * itself. toControls shows m_cSecondKind and m_fSecondLevel, fromControls reads them back, and
 * m_bSecondValid and m_bNoSecondLevel gate isInputComplete. OnMeasure turns '0' entries into '*'
 * for the instrument to choose, runs the trial, puts chosen values back and writes the reading
 * plus the offset into the nominal edit.
 */
#include "L2Dialog.h"

#include "CLocale.h"
#include "DialogValues.h"
#include "Document.h"
#include "EngNumber.h"
#include "KeywordTable.h"
#include "L2TestObject.h"
#include "RangeCheck.h"
#include "SignalTrial.h"
#include "SpeedRadios.h"
#include "StringIds.h"
#include "TemplateRows.h"
#include "TrialLine.h"
#include "TrialPins.h"
#include "TrialRunner.h"

#include <QAbstractButton>
#include <QLineEdit>

namespace l2dialog {
using D = CL2Dialog;

// The L2 stretch of the tester-range table: voltage level, current level,
// frequency, nominal, user offset.
constexpr int kFirstPair = CKeywordTable::Row("L2").firstPair;
// Offsets from kFirstPair, in the order of the L2 stretch above.
enum Pair { kVoltagePair, kCurrentPair, kFrequencyPair, kNominalPair, kOffsetPair };
// Both tolerances must lie between 0 and this shared limit.
constexpr float kMaxTolerance = range::kMaxTolerance;

// The radio indices are 0 mV, 1 V, 2 mA (kMilliamps) and 3 none (kNone); readLevel, showLevel and
// fromControls rely on this order.
constexpr RadioSpec kSecondLevelUnits[] = {{D::kSecondUnits, IDS_DLG_UNIT_MV},
                                           {D::kSecondVolts, IDS_DLG_UNIT_V},
                                           {D::kSecondMilliamps, IDS_DLG_UNIT_MA},
                                           {D::kNoSecondLevel, IDS_L2_NONE}};

std::vector<ControlSpec> buildTemplate()
{
    // The logo is the first control, ahead of every group.
    TemplateRows rows(std::vector<ControlSpec>{
        {.id = D::kLogo, .kind = ControlKind::Logo, .textId = IDS_DLG_LOGO}});
    const int signal = rows.group(IDS_DLG_SIGNAL, 1, 0, 4);
    rows.entry(signal, 0, 0, IDS_L2_FIRST_LEVEL, D::kLevelEdit)
        .radios(signal, 0, 2, kVoltageLevelUnits);
    rows.entry(signal, 1, 0, IDS_L2_SECOND_LEVEL, D::kSecondEdit)
        .radios(signal, 1, 2, kSecondLevelUnits);
    rows.entry(signal, 2, 0, IDS_DLG_FREQUENCY, D::kFrequencyEdit)
        .radios(signal, 2, 2, kFrequencyUnits);
    rows.speed(signal, 3, CSpeedRadios::kLabel).offset(signal, 4);
    const int terminals = rows.group(IDS_DLG_TERMINALS, 5, 0);
    rows.pairRow(terminals, 0, IDS_L2_FIRST_PAIR, D::kFirstPairHigh, D::kFirstPairLow)
        .pairRow(terminals, 1, IDS_L2_SECOND_PAIR, D::kSecondPairHigh, D::kSecondPairLow);
    rows.tolerances(rows.group(IDS_DLG_LIMITS, 6, 0), 0).retext(IDS_DLG_NOMINAL, IDS_DLG_RATIO);
    return rows.buttons(1, 1).take();
}

// CTrialPins::Read fills pins[4] in this order: first pair high and low, then second pair high and
// low.
constexpr int kCombos[]
    = {D::kFirstPairHigh, D::kFirstPairLow, D::kSecondPairHigh, D::kSecondPairLow};

// Every pair needs both of its terminals before OK.
constexpr CCmTrDialog::PairIds kPairs[]
    = {{D::kFirstPairHigh, D::kFirstPairLow}, {D::kSecondPairHigh, D::kSecondPairLow}};
} // namespace l2dialog

DialogTemplate CL2Dialog::Template()
{
    static const std::vector<ControlSpec> table = l2dialog::buildTemplate();
    return table;
}

CL2Dialog::CL2Dialog(QWidget *parent)
    : CStepDialog(Template(), IDS_TITLE_L2, l2dialog::kPairs, {}, parent)
{
    using namespace l2dialog;
    using F = CFieldBinder;
    using S = CL2TestObject;
    // The second level on mV, V or mA, or none on the fourth radio (the
    // step's kind 'A'): the dialog shows, reads and keeps its validity
    // itself.
    F::Field second = F::DriveLevel({m_fSecondLevel, &S::m_fSecondLevel},
                                    {m_cSecondKind, &S::m_cSecondLevel},
                                    kFirstPair + kVoltagePair,
                                    kFirstPair + kCurrentPair,
                                    -1);
    // units.count is set to kNone, 3, the number of buttons before the none button. A stored kind
    // the binder does not know is taken as 'A'.
    second.edit = kSecondEdit;
    second.units.first = kSecondUnits;
    second.units.count = kNone;
    second.drive.unknownAs = 'A';
    // The tolerances and the offset are read only by fromControls, tolerances first, while the
    // other fields are shown and read by the binder.
    m_fields.Add(
        {F::VoltageFirstLevel(&S::m_fLevel,
                              {&S::m_cDrive, 'V'},
                              kFirstPair + kVoltagePair,
                              kFirstPair + kCurrentPair),
         F::Frequency(&S::m_fFrequency, kFirstPair + kFrequencyPair),
         F::Speed({&S::m_cIntegration, 'M'}),
         F::Plain(kNominalEdit, &S::m_fNominal, kFirstPair + kNominalPair, IDS_NOMINAL_RANGE),
         // Read in fromControls, the tolerances first.
         F::ReadByDialog(F::Within(kMinusEdit, &S::m_fMinusTolerance, 0.0f, kMaxTolerance)),
         F::ReadByDialog(F::Within(kPlusEdit, &S::m_fPlusTolerance, 0.0f, kMaxTolerance)),
         F::ReadByDialog(F::Offset({}, kFirstPair + kOffsetPair, ""))});
    // The second level is added unbound: the step members reach it only through m_fSecondLevel and
    // m_cSecondKind.
    m_fields.Add(F::Unbound({F::ReadByDialog(second)}));
    // The four pair combos bind to the step's m_strTerminals.
    m_fields.Add(PairFields(&S::m_strTerminals));
    // The unit buttons beside them would leave the signal entries too narrow.
    for (int id : {kLevelEdit, kSecondEdit, kFrequencyEdit, kOffsetEdit}) {
        auto *edit = control<QLineEdit>(id);
        // Each edit gets a minimum width of ten '0' digits in its own font.
        edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("0000000000")));
    }
    // Each text change reparses the second level and updates the controls.
    connect(control<QLineEdit>(kSecondEdit), &QLineEdit::textChanged, this, [this] {
        OnChangeSecondLevel();
    });
    // A click on the none button sets m_bNoSecondLevel, and a click on any other unit button
    // clears it.
    for (const RadioSpec &unit : kSecondLevelUnits) {
        const int id = unit.id;
        connect(control<QAbstractButton>(id), &QAbstractButton::clicked, this, [this, id] {
            m_bNoSecondLevel = id == kNoSecondLevel;
            // OK follows at once, or it would stay enabled for an
            // unreadable second level.
            UpdateControls();
        });
    }
}

// The offset is a Pair value, so pair(kFrequencyPair) is the range at kFirstPair + 2.
const TesterRange &CL2Dialog::pair(int offset) const
{
    return TesterPair(l2dialog::kFirstPair + offset);
}

void CL2Dialog::OnChangeSecondLevel()
{
    // m_bSecondValid follows only whether the text parses as a number; the range is checked later
    // in checkValues.
    m_bSecondValid = IsNumericText(control<QLineEdit>(kSecondEdit)->text().toStdString(), false);
    // Typing a second level while none is chosen chooses mV.
    if (radioValue(kSecondUnits) == kNone)
        setRadioValue(kSecondUnits, 0);
    UpdateControls();
}

// Either a parsable second level or the none choice is required, and the base conditions must also
// hold.
bool CL2Dialog::isInputComplete() const
{
    return (m_bSecondValid || m_bNoSecondLevel) && CCmTrDialog::isInputComplete();
}

// With kind 'C' the level in A is shown in mA, so 0.02 shows as 20 with the mA radio.
void CL2Dialog::showLevel(int editId, int unitsId, char kind, float level)
{
    if (kind == 'C') {
        setRadioValue(unitsId, kMilliamps);
        WriteNumber(editId, level * 1000.0f);
        return;
    }
    // Only the first two buttons stand for voltages.
    const auto shown = dialogvalues::SplitValueToUnit(level, 1e-3f, 1);
    setRadioValue(unitsId, shown.index);
    WriteNumber(editId, shown.mantissa);
}

void CL2Dialog::toControls()
{
    // With kind 'A' the edit shows 0 on the none radio and m_bSecondValid is false, so
    // isInputComplete then depends on m_bNoSecondLevel.
    if (m_cSecondKind == 'A') {
        WriteNumber(kSecondEdit, 0.0f);
        setRadioValue(kSecondUnits, kNone);
        m_bSecondValid = false;
    } else {
        showLevel(kSecondEdit, kSecondUnits, m_cSecondKind, m_fSecondLevel);
        m_bSecondValid = true;
    }
}

// Index 2 gives kind 'C' and divides by 1000, so 20 becomes 0.02 A. Indices 0 and 1 give kind 'V',
// scaled with ScaleByUnit from a 1e-3 base.
float CL2Dialog::readLevel(float mantissa, int index, char &kind) const
{
    kind = index == kMilliamps ? 'C' : 'V';
    return kind == 'C' ? mantissa / 1000.0f : mantissa * ScaleByUnit(1e-3f, index);
}

bool CL2Dialog::fromControls()
{
    float second = 0.0f;
    // The tolerances and offset are read first; a failure returns before the second level members
    // change.
    if (!m_fields.Read({kMinusEdit, kPlusEdit, kOffsetEdit}))
        return false;
    const int secondIndex = radioValue(kSecondUnits);
    // With none chosen, the edit is not read, so any text left in it is ignored.
    if (secondIndex != kNone && !ReadNumber(kSecondEdit, second))
        return false;
    if (secondIndex == kNone) {
        m_cSecondKind = 'A';
        m_fSecondLevel = 0.0f;
    } else {
        m_fSecondLevel = readLevel(second, secondIndex, m_cSecondKind);
    }
    return true;
}

bool CL2Dialog::checkValues()
{
    // The second level is range-checked only when it is not none. It is checked against
    // m_fSecondLevel, which fromControls must have set first.
    return m_fields.Check({kNominalEdit, kFrequencyEdit, kOffsetEdit, kLevelEdit})
           && (m_cSecondKind == 'A' || m_fields.CheckValue(kSecondEdit, m_fSecondLevel))
           && CheckTwoPairs();
}

void CL2Dialog::storeToStep()
{
    step().m_strKeyword = "L2";
}

void CL2Dialog::OnMeasure()
{
    using namespace l2dialog;
    // The four pins are read in kCombos order and then checked as two pairs.
    int pins[4] = {};
    if (!CTrialPins::Read(*this, kCombos, pins))
        return;
    if (!CheckTwoPairs())
        return;
    std::string first;
    char firstKind = 'V';
    // Fills the first level's text and its kind, 'V' or 'C'.
    ReadLevelVoltageFirst(first, firstKind);
    float secondMantissa = 0.0f;
    // A second text that does not parse leaves the mantissa at 0.
    if (double number = 0.0;
        ParseNumber(control<QLineEdit>(kSecondEdit)->text().toStdString(), number))
        secondMantissa = float(number);
    const int secondIndex = radioValue(kSecondUnits);
    char secondKind = 'A';
    std::string second = "0";
    // With no radio chosen (a negative index) or none, the kind stays 'A' and the text "0".
    if (secondIndex >= 0 && secondIndex != kNone) {
        const float level = readLevel(secondMantissa, secondIndex, secondKind);
        second = dialogvalues::EngineeringText(level);
    }
    std::string frequency = ReadScaledEdit(kFrequencyEdit, kFrequencyUnits, 1.0f);
    // A first level starting with '0' is sent as "*" for the instrument to choose; a real value
    // must pass its range check.
    if (first.front() == '0')
        first = "*";
    else if (!m_fields.CheckValue(kLevelEdit, CEngNumber(first).GetValue()))
        return;
    if (secondKind == 'A' || second.front() == '0')
        second = "*";
    else if (!m_fields.CheckValue(kSecondEdit, CEngNumber(second).GetValue()))
        return;
    if (frequency.front() == '0')
        frequency = "*";
    else if (!m_fields.CheckValue(kFrequencyEdit, CEngNumber(frequency).GetValue()))
        return;
    // The instrument chooses the frequency only with both levels, and the
    // first level only with the second.
    const bool bothAuto = first == "*" && second == "*";
    // Only three combinations pass: all three set to "*", a set first level, or both levels "*"
    // with a set frequency. Frequency "*" with first "1" is refused, and so is frequency "1000"
    // with first "*" and second "0.5".
    if ((frequency == "*" && !bothAuto) || (frequency != "*" && first == "*" && second != "*")) {
        ShowError(IDS_DLG_FREQUENCY_NEEDED);
        return;
    }
    if (!m_fields.ReadAndCheck(kOffsetEdit))
        return;
    const char speed = GetSpeedChar();
    auto line = [&] {
        // An automatic first level always comes with an automatic second.
        const std::string &secondText = first == "*" ? first : second;
        return clocale::format("L2,%c%c,%s,%s,%s,%c,%s",
                               firstKind,
                               secondKind,
                               first.c_str(),
                               secondText.c_str(),
                               frequency.c_str(),
                               speed,
                               CTrialPins::Text(pins).c_str());
    };
    TrialReading reading;
    if (!RunTrial(CSignalTrial::Request(first, line), reading))
        return;
    // After an automatic first level, the second counts as automatic too, and the first level is
    // put back from the range of its kind.
    if (first == "*") {
        second = "*";
        CSignalTrial::PutBackLevel(
            *this, firstKind, pair(firstKind == 'C' ? kCurrentPair : kVoltagePair));
    }
    // The frequency the instrument chose is put back from the frequency pair's range.
    if (frequency == "*")
        CSignalTrial::PutBackFrequency(*this, pair(kFrequencyPair));
    // When the second level was automatic and not none, and RequestConditions succeeds, the second
    // source's voltage or current is shown. It is first clamped to the range of its kind.
    if (second == "*" && secondKind != 'A' && RequestConditions()) {
        const TesterRange &r = pair(secondKind == 'C' ? kCurrentPair : kVoltagePair);
        showLevel(kSecondEdit,
                  kSecondUnits,
                  secondKind,
                  Clamp(secondKind == 'C' ? m_fCondCurrent : m_fCondVoltage, r.min, r.max));
    }
    // The nominal edit receives the reading plus the offset as a plain number.
    control<QLineEdit>(kNominalEdit)
        ->setText(QString::fromStdString(
            CTrialLine::PlainNumber(reading.value + m_fields.Value(kOffsetEdit))));
}
