/*
 * Edits a TRL step: a turns ratio between a driven and a measured terminal pair, plus a second
 * level in mV or V or left to the instrument. The ratio base supplies the signal, polarity, speed
 * and limit entries. This dialog adds the pair blocks, the second-level entry with its automatic
 * button, a quotient check on OK, and a trial that sends one TRL line and writes back what the
 * instrument reports. A guard flag keeps programmatic writes to the second level from counting as
 * typing.
 */
#include "TRLDialog.h"

#include "CLocale.h"
#include "Document.h"
#include "EngNumber.h"
#include "KeywordTable.h"
#include "TRLTestObject.h"
#include "TemplateRows.h"
#include "TrialPins.h"
#include "TrialRunner.h"

#include <QAbstractButton>
#include <QLineEdit>

#include <cmath>

namespace trldialog {
using ratiodialog::kSignalGroup;

// kLow1 and kLow2 are never named but hold the ids PairBlock gives as highLabel + 1, so each high
// label is followed by its low one.
enum : int {
    kPair1Label = ratiodialog::kFirstFreeId,
    kPair2Label,
    kHigh1,
    kLow1,
    kHigh2,
    kLow2,
    kSecondLabel,
};

// Radio order sets the values: mV 0, V 1, automatic 2 (kAutomatic).
constexpr RadioSpec kSecondRadios[] = {{CTRLDialog::kSecondUnits, IDS_DLG_UNIT_MV},
                                       {CTRLDialog::kSecondVolts, IDS_DLG_UNIT_V},
                                       {CTRLDialog::kSecondAutomatic, IDS_DLG_AUTOMATIC}};

std::vector<ControlSpec> buildTemplate()
{
    using D = CTRLDialog;
    TemplateRows rows = ratiodialog::CommonRows();
    // Rows 4-5 of the signal group, below the shared rows 0-3: the entry and unit radios from
    // column 2, then the automatic button.
    rows.entry(kSignalGroup, 4, kSecondLabel, IDS_DLG_SECOND_LEVEL, D::kSecondEdit)
        .radios(kSignalGroup, 4, 2, kSecondRadios)
        .add({.id = D::kAutomaticButton,
              .kind = ControlKind::Button,
              .textId = IDS_DLG_SET_AUTOMATIC,
              .group = kSignalGroup,
              .row = 5,
              .column = 4});
    // Primary pair in terminal rows 0-1, secondary in rows 3-4; the second call finds the
    // high-terminal text already taken and uses the further labels.
    ratiodialog::PairBlock(
        rows, 0, IDS_DLG_PRIMARY_PAIR, kPair1Label, kHigh1, D::kFirstPairHigh, D::kFirstPairLow);
    ratiodialog::PairBlock(rows,
                           3,
                           IDS_DLG_SECONDARY_PAIR,
                           kPair2Label,
                           kHigh2,
                           D::kSecondPairHigh,
                           D::kSecondPairLow);
    return rows.take();
}

constexpr CCmTrDialog::PairIds kPairs[]
    = {{CTRLDialog::kFirstPairHigh, CTRLDialog::kFirstPairLow},
       {CTRLDialog::kSecondPairHigh, CTRLDialog::kSecondPairLow}};
// The offset pair lies at kFirstPair + 6; the quotient pair sits at + 5, after the five pairs the
// base reads.
constexpr int kOffsetPosition = 6;
constexpr int kFirstPair
    = CKeywordTable::Row("TRL").firstPair; // TRL's stretch of the tester's table
constexpr int kQuotientPair = kFirstPair + 5;

// The quotient of the two figures of each limit type, as OK checks it and
// help states it: the ratio's first.
using D = CTRLDialog;
constexpr D::QuotientRule kQuotientRules[] = {{.numerator = D::kN1,
                                               .denominator = D::kN2,
                                               .pair = kQuotientPair,
                                               .message = IDS_DLG_QUOTIENT_RANGE,
                                               .choice = D::kTypeRatio},
                                              {.numerator = D::kTurns1,
                                               .denominator = D::kTurns2,
                                               .pair = kQuotientPair,
                                               .message = IDS_DLG_QUOTIENT_RANGE,
                                               .choice = D::kTypeTurns}};
} // namespace trldialog

CFieldBinder::Field CTRLDialog::secondLevel()
{
    using S = CTRLTestObject;
    CFieldBinder::Field field = CFieldBinder::Scaled(kSecondEdit,
                                                     &S::m_fVoltage2,
                                                     kSecondUnits,
                                                     1e-3f,
                                                     trldialog::kFirstPair,
                                                     IDS_DLG_LEVEL_VOLTAGE_RANGE);
    // mV and V; the third radio leaves the level to the instrument (one
    // voltage), and the step keeps the second level it had.
    field.units.count = kAutomatic;
    field.leftOut = {&S::m_bOneVoltage, true};
    // Its validity is the dialog's own: the third radio takes no entry. It
    // is read after the limits.
    return CFieldBinder::ReadByDialog(CFieldBinder::Unbound({field}).front());
}

std::vector<CTesselCommonDialog::QuotientRule> CTRLDialog::QuotientRules() const
{
    return {std::begin(trldialog::kQuotientRules), std::end(trldialog::kQuotientRules)};
}

DialogTemplate CTRLDialog::Template()
{
    static const std::vector<ControlSpec> table = trldialog::buildTemplate();
    return table;
}

CTRLDialog::CTRLDialog(QWidget *parent)
    : CStepDialog(Template(),
                  IDS_DLG_TITLE_TRL,
                  trldialog::kPairs,
                  trldialog::kFirstPair,
                  trldialog::kOffsetPosition,
                  parent)
{
    // The second level joins the base's fields; its edit and its button keep the radio and
    // validity in step.
    m_fields.Add({secondLevel()});
    connect(control<QLineEdit>(kSecondEdit), &QLineEdit::textChanged, this, [this] {
        onSecondLevelChanged();
    });
    connect(control<QAbstractButton>(kAutomaticButton), &QAbstractButton::clicked, this, [this] {
        OnAutomaticSecondLevel();
    });
}

void CTRLDialog::onSecondLevelChanged()
{
    // Ignores writes this dialog makes itself under the guard.
    if (m_bWritingSecond)
        return;
    // Non-numeric text blocks OK through isInputComplete until corrected.
    m_bSecondValid = IsNumericText(control<QLineEdit>(kSecondEdit)->text().toStdString(), false);
    // Typing a level means it is given.
    if (radioValue(kSecondUnits) == kAutomatic)
        setRadioValue(kSecondUnits, 0);
    UpdateControls();
}

void CTRLDialog::OnAutomaticSecondLevel()
{
    // Written under the guard so the edit handler does not move the radio off automatic.
    m_bWritingSecond = true;
    WriteNumber(kSecondEdit, 0.0f);
    m_bWritingSecond = false;
    setRadioValue(kSecondUnits, kAutomatic);
    m_bSecondValid = true;
    UpdateControls();
}

bool CTRLDialog::isInputComplete() const
{
    // Also needs the base's checks on the chosen type's four limit entries.
    return m_bSecondValid && CTR_LDialog::isInputComplete();
}

bool CTRLDialog::fromControls()
{
    return CTR_LDialog::fromControls() && m_fields.Read({kSecondEdit});
}

bool CTRLDialog::checkValues()
{
    if (!Validate() || !ratioStorable())
        return false;
    // On automatic the entry holds a placeholder 0 and is not range-checked.
    if (radioValue(kSecondUnits) != kAutomatic && !m_fields.Check(kSecondEdit))
        return false;
    const ratiolimits::Values v = LimitValues();
    const bool ratio = LimitType() == ratiolimits::kRatio;
    // Example: N1 = 230 and N2 = 12 give 19.17, which must lie within the quotient pair's min and
    // max; under turns the two turn counts are divided instead.
    const double quotient
        = ratio ? double(v.n1) / double(v.n2) : double(v.turns1) / double(v.turns2);
    const QuotientRule &rule = trldialog::kQuotientRules[ratio ? 0 : 1];
    const TesterRange &range = TesterPair(rule.pair);
    if (!CheckRangePlain(quotient, range.min, range.max, rule.message, rule.numerator))
        return false;
    return CheckTRLTerminals() != 0;
}

void CTRLDialog::storeToStep()
{
    CTR_LDialog::storeToStep();
    // Set after the base has stored the chosen type's limits.
    step().m_strKeyword = "TRL";
}

void CTRLDialog::OnMeasure()
{
    int pins[4] = {};
    static constexpr int kCombos[4] = {CTRLDialog::kFirstPairHigh,
                                       CTRLDialog::kFirstPairLow,
                                       CTRLDialog::kSecondPairHigh,
                                       CTRLDialog::kSecondPairLow};
    if (!CTrialPins::Read(*this, kCombos, pins) || !CheckTRLTerminals())
        return;
    const bool automatic = radioValue(kSecondUnits) == kAutomatic;
    std::string level = m_fields.Text(kLevelEdit);
    std::string second = automatic ? std::string("0") : m_fields.Text(kSecondEdit);
    std::string frequency = m_fields.Text(kFrequencyEdit);
    // A zero entry is left to the instrument.
    const auto given = [this](std::string &text, int id) {
        // Text starting with 0 goes as '*' for the instrument to choose; any other text must pass
        // its field's range check, and a failure ends the trial.
        if (text.front() == '0') {
            text = "*";
            return true;
        }
        return m_fields.CheckValue(id, CEngNumber(text).GetValue());
    };
    if (!given(level, kLevelEdit) || !given(second, kSecondEdit)
        || !given(frequency, kFrequencyEdit))
        return;
    if (!m_fields.ReadAndCheck(kOffsetEdit))
        return;
    // Without a frequency no level may be given; with one, a given second level needs a given
    // first level.
    if (frequency == "*" && (level != "*" || second != "*")) {
        ShowError(IDS_DLG_FREQUENCY_NEEDED, kFrequencyEdit);
        return;
    }
    if (frequency != "*" && second != "*" && level == "*") {
        ShowError(IDS_DLG_SECOND_LEVEL_NEEDS_LEVEL, kLevelEdit);
        return;
    }
    // Captures by reference, so a line built after the automatic-level callback carries the '*' it
    // set. On automatic the line is TRL,A,level,frequency,speed,pins; otherwise TRL,S carries the
    // level and the second level.
    const auto line = [&] {
        // An automatic second level leaves its field out.
        const std::string levels = automatic ? level : level + "," + second;
        return clocale::format("TRL,%c,%s,%s,%c,%s",
                               automatic ? 'A' : 'S',
                               levels.c_str(),
                               frequency.c_str(),
                               GetSpeedChar(),
                               CTrialPins::Text(pins).c_str());
    };
    TrialReading reading;
    // Seeded with the polarity letter; whatever it holds after the trial is passed to
    // showTrialResult as the polarity.
    reading.unit = GetPolarityChar();
    if (!RunTrial({.line = line,
                   .mode = 0,
                   .automaticLevel =
                       [&] {
                           level = "*";
                           if (!automatic)
                               second = "*";
                           return true;
                       },
                   .fits = {}},
                  reading))
        return;
    // Only values sent as '*' are written back; given entries stay as typed.
    showReported(level == "*", frequency == "*");
    // A second level the instrument chose is asked for afterwards.
    if (!automatic && second == "*" && RequestConditions()) {
        m_bWritingSecond = true;
        // Clamped to the first level's range and written under the guard, so the radio keeps its
        // unit.
        m_fields.Write(kSecondEdit, Clamp(m_fCondVoltage, m_ranges.level.min, m_ranges.level.max));
        m_bWritingSecond = false;
    }
    // The offset is added and the magnitude shown: a reading of -9.8 with an offset of -0.2 shows
    // 10.
    showTrialResult(std::fabs(reading.value + m_fields.Value(kOffsetEdit)), reading.unit);
}
