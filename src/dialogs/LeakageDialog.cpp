/*
 * One dialog class serves the LL, LLO and LLU leakage-inductance steps. A LeakageDialogType record
 * chooses the template, the pair and list ids, the field bindings, the OK checks and the trial
 * line. templateOf caches one control table per kind. The constructor binds fields to pairs
 * counted from the type's firstPair. checkValues runs the type's checks in their listed order.
 * OnMeasure reads pins, signal and offsets, sends one trial line, and puts an automatic level or
 * frequency back into the controls. m_type is a reference, so the record must outlive the dialog;
 * the shown records are namespace-scope constants.
 */
#include "LeakageDialog.h"

#include "CLocale.h"
#include "DialogValues.h"
#include "Document.h"
#include "EngNumber.h"
#include "LLUTestObject.h"
#include "LeakagePairsTestObject.h"
#include "SignalTrial.h"
#include "TemplateRows.h"
#include "TrialPins.h"
#include "TrialRunner.h"

#include <QAbstractButton>
#include <QCheckBox>

namespace leakagedialog {
using D = CLeakageDialog;
// The user offset and the load compensation show in nH, the unit label
// beside them.
constexpr float kShownPerHenry = 1e9f;
// The inverse of kShownPerHenry: 50 shown in the nH edit is stored as 5e-8 H.
constexpr float kHenryPerShown = 1e-9f;
// The four controls that enableSecondPair switches on and off together.
constexpr int kPairControls[]
    = {D::kSecondHighLabel, D::kSecondPairHigh, D::kSecondLowLabel, D::kSecondPairLow};
// The order in which OnMeasure reads pins; with the second pair off, only the first two are read.
constexpr int kCombos[]
    = {D::kFirstPairHigh, D::kFirstPairLow, D::kSecondPairHigh, D::kSecondPairLow};
// Entry i labels check box kFirstRelay + i; the six entries match kRelayCount.
constexpr int kRelayTexts[] = {IDS_DLG_RELAY_0,
                               IDS_DLG_RELAY_1,
                               IDS_DLG_RELAY_2,
                               IDS_DLG_RELAY_3,
                               IDS_DLG_RELAY_4,
                               IDS_DLG_RELAY_5};

constexpr CCmTrDialog::PairIds kListPairs[]
    = {{D::kFirstPairHigh, D::kFirstPairLow}, {D::kSecondPairHigh, D::kSecondPairLow}};
// Differs from kListPairs only in the true on the second pair; the constructor passes it for LLU
// only.
constexpr CCmTrDialog::PairIds kUserPortPairs[]
    = {{D::kFirstPairHigh, D::kFirstPairLow}, {D::kSecondPairHigh, D::kSecondPairLow, true}};
// Passed for LL and LLO only; LLU gets an empty span.
constexpr CCmTrDialog::ListIds kLists[]
    = {{D::kAvailableList, D::kSelectedList, D::kAddButton, D::kRemoveButton, true}};

// The cache slot is 2 for userPort, else 1 for loadCompensation, else 0. So LL uses slot 1, LLO
// slot 0 and LLU slot 2.
DialogTemplate templateOf(const LeakageDialogType &type)
{
    static std::vector<ControlSpec> tables[3];
    std::vector<ControlSpec> &table = tables[type.userPort ? 2 : type.loadCompensation ? 1 : 0];
    // A non-empty slot was filled by an earlier call for the same kind and is returned as it is.
    if (!table.empty())
        return table;
    TemplateRows rows;
    const int signal = rows.group(IDS_DLG_SIGNAL, 1, 0);
    // The signal rows come first, then speed at row 2; LL's load compensation goes on row 3 below
    // them.
    rows.signal(signal, kCurrentLevelUnits).speed(signal, 2);
    if (type.loadCompensation) {
        rows.entry(signal, 3, 0, IDS_DLG_LOAD_COMPENSATION, CTesselCommonDialog::kSecondValueEdit)
            .label(signal, 3, 2, IDS_DLG_UNIT_NH);
    }
    rows.pair(rows.group(IDS_DLG_PRIMARY_PAIR, 1, 1),
              0,
              D::kFirstPairHigh,
              D::kFirstPairLow,
              IDS_DLG_HIGH_TERMINAL,
              IDS_DLG_LOW_TERMINAL);
    const int second = rows.group(IDS_DLG_SECONDARY_PAIR, 2, 1);
    int row = 0;
    // For LLU the check box takes row 0, and row++ moves the high and low combos to rows 1 and 2.
    if (type.userPort) {
        rows.add({.id = CLeakageDialog::kSecondPairCheck,
                  .kind = ControlKind::Check,
                  .textId = IDS_DLG_USE_SECOND_PAIR,
                  .group = second,
                  .row = row++,
                  .columnSpan = 2});
        rows.entry(second,
                   row,
                   D::kSecondHighLabel,
                   IDS_DLG_SECOND_HIGH,
                   D::kSecondPairHigh,
                   ControlKind::Combo);
        rows.entry(second,
                   row + 1,
                   D::kSecondLowLabel,
                   IDS_DLG_SECOND_LOW,
                   D::kSecondPairLow,
                   ControlKind::Combo);
        const int relays = rows.group(IDS_DLG_RELAYS, 3, 1);
        // Three relays per row: relay i sits at row i / 3, column i % 3, so relay 4 is at row 1,
        // column 1.
        for (int i = 0; i < CLeakageDialog::kRelayCount; ++i)
            rows.add({.id = CLeakageDialog::kFirstRelay + i,
                      .kind = ControlKind::Check,
                      .textId = kRelayTexts[i],
                      .group = relays,
                      .row = i / 3,
                      .column = i % 3});
    } else {
        // LL and LLO: a plain second pair at row 0, then the list group with the available list on
        // the left, Add and Remove in the middle column and the selected list on the right. Both
        // lists span rows 1 and 2.
        rows.pair(second,
                  row,
                  D::kSecondPairHigh,
                  D::kSecondPairLow,
                  IDS_DLG_SECOND_HIGH,
                  IDS_DLG_SECOND_LOW);
        const int list = rows.group(IDS_DLG_ADDITIONAL_LOW, 3, 1);
        rows.label(list, 0, 0, IDS_DLG_AVAILABLE)
            .add({.id = D::kAvailableList,
                  .kind = ControlKind::List,
                  .group = list,
                  .row = 1,
                  .rowSpan = 2,
                  .nameId = IDS_REACH_EXTRA_LOW_AVAILABLE})
            .add({.id = D::kAddButton,
                  .kind = ControlKind::Button,
                  .textId = IDS_DLG_ADD,
                  .group = list,
                  .row = 1,
                  .column = 1,
                  .nameId = IDS_REACH_EXTRA_LOW_ADD})
            .add({.id = D::kRemoveButton,
                  .kind = ControlKind::Button,
                  .textId = IDS_DLG_REMOVE,
                  .group = list,
                  .row = 2,
                  .column = 1,
                  .nameId = IDS_REACH_EXTRA_LOW_REMOVE})
            .add({.id = D::kSelectedList,
                  .kind = ControlKind::List,
                  .group = list,
                  .row = 1,
                  .column = 2,
                  .rowSpan = 2,
                  .nameId = IDS_REACH_EXTRA_LOW_SELECTED});
    }
    // The limit rows and the offset unit text come from the inductance look shared with the
    // constructor's layout.
    const TemplateRows::LimitLook &look = TemplateRows::Look(SignalLimits::Inductance);
    rows.limits(rows.group(IDS_DLG_LIMITS, 2, 0, 5), look.rows, true, look.offsetUnitText);
    rows.buttons(4, 1);
    // The limits as the listings name them; LLU's listing also names its
    // frequency and tolerances in words of its own.
    rows.retext(IDS_DLG_LOWER_LIMIT, IDS_DLG_MINIMUM_INDUCTANCE)
        .retext(IDS_DLG_UPPER_LIMIT, IDS_DLG_MAXIMUM_INDUCTANCE)
        .retext(IDS_DLG_NOMINAL, IDS_DLG_NOMINAL_INDUCTANCE);
    // Only LLU renames the frequency and the minus and plus tolerances.
    if (type.userPort) {
        rows.retext(IDS_DLG_FREQUENCY, IDS_DLG_TEST_FREQUENCY)
            .retext(IDS_DLG_MINUS, IDS_DLG_MINIMUM_ERROR)
            .retext(IDS_DLG_PLUS, IDS_DLG_MAXIMUM_ERROR);
    }
    // The slot is filled before returning, so later dialogs of this kind skip the build.
    table = rows.take();
    return table;
}
} // namespace leakagedialog

DialogTemplate CLeakageDialog::Template(const LeakageDialogType &type)
{
    return leakagedialog::templateOf(type);
}

// The limits are range-checked against firstPair + limitPair; for LLU that is firstPair + 3, for
// LL and LLO firstPair + 2.
CLeakageDialog::CLeakageDialog(const LeakageDialogType &type, QWidget *parent)
    : CStepDialog(Template(type),
                  type.titleId,
                  type.userPort ? std::span<const PairIds>(leakagedialog::kUserPortPairs)
                                : leakagedialog::kListPairs,
                  type.userPort ? std::span<const ListIds>() : leakagedialog::kLists,
                  TemplateRows::Layout(SignalLimits::Inductance)
                      .WithRange({type.firstPair + type.limitPair,
                                  IDS_DLG_INDUCTANCE_RANGE,
                                  IDS_DLG_INDUCTANCE_ORDER}),
                  parent)
    , m_type(type)
{
    using namespace leakagedialog;
    using S = CLeakageTestObject;
    // A new step's level is a current.
    m_fields.Add({CFieldBinder::CurrentFirstLevel({&S::m_fLevel, 0.0f},
                                                  {&S::m_cDrive, 'C'},
                                                  type.firstPair + type.currentPair,
                                                  type.firstPair + type.voltagePair,
                                                  kLevelMilliampIndex),
                  CFieldBinder::Frequency(&S::m_fFrequency, type.firstPair + type.frequencyPair),
                  CFieldBinder::Offset({.shown = kShownPerHenry, .perShown = kHenryPerShown},
                                       type.firstPair + type.offsetPair,
                                       type.offsetUnit),
                  CFieldBinder::Speed({&S::m_cIntegration, 'M'})});
    // Only LL has this edit; like the offset, it shows nH and stores henries.
    if (type.loadCompensation)
        m_fields.Add(
            {CFieldBinder::Compensation({.shown = kShownPerHenry, .perShown = kHenryPerShown},
                                        type.firstPair + type.loadCompensationPair,
                                        "H")});
    if (type.userPort) {
        // The secondary pair, switched off, keeps no names.
        using U = CLLUTestObject;
        // The letters map the check box to 'N' (off) and 'S' (on). A stored letter of neither kind
        // shows as index 0, unchecked. The mask binds the six relay boxes to m_nRelayMask.
        m_fields.Add({PairField(0, &U::m_strPrimaryHigh, &U::m_strPrimaryLow),
                      PairField(1, &U::m_strSecondaryHigh, &U::m_strSecondaryLow),
                      CFieldBinder::Choice(kSecondPairCheck,
                                           {&U::m_cSecondary, 'N'},
                                           {.letters = "NS", .otherIndex = 0}),
                      CFieldBinder::Mask(kFirstRelay, kRelayCount, &U::m_nRelayMask)});
    } else {
        using P = CLeakagePairsTestObject;
        m_fields.Add({PairField(0, &P::m_strFirstTerminal, &P::m_strSecondTerminal),
                      PairField(1, &P::m_strThirdTerminal, &P::m_strFourthTerminal),
                      ListField(0, &P::m_arAdditionalLowTerminals)});
    }
    // The limits are bound last for every type, in modes P, V, G and L.
    m_fields.Add({LimitsField<S>("PVGL", m_limits)});
    // Only LLU has the check box; each click re-runs the enabling and the control update.
    if (type.userPort)
        connect(control<QCheckBox>(kSecondPairCheck), &QCheckBox::clicked, this, [this] {
            OnSecondPair();
        });
}

// Adds to the base list the measure, speed, offset and level-voltage controls and every bound
// control. LL then adds its load-compensation edit, and LLU its check box, two labels and six
// relay boxes.
std::vector<int> CLeakageDialog::RequiredIds() const
{
    std::vector<int> ids = CCmTrLmDialog::RequiredIds();
    ids.insert(ids.end(), {kMeasure, kSpeedShort, kOffsetCheck, kOffsetEdit, kLevelVoltageCheck});
    const std::vector<int> fields = m_fields.Controls();
    ids.insert(ids.end(), fields.begin(), fields.end());
    if (m_type.loadCompensation)
        ids.push_back(kSecondValueEdit);
    if (m_type.userPort) {
        ids.insert(ids.end(), {kSecondPairCheck, kSecondHighLabel, kSecondLowLabel});
        for (int i = 0; i < kRelayCount; ++i)
            ids.push_back(kFirstRelay + i);
    }
    return ids;
}

// Positions are relative to firstPair: for LL, pair(voltagePair) is firstPair + 3.
const TesterRange &CLeakageDialog::pair(int position) const
{
    return TesterPair(m_type.firstPair + position);
}

bool CLeakageDialog::secondPairOn() const
{
    // LL and LLO always measure with the second pair; LLU's check box says.
    return !m_type.userPort || control<QCheckBox>(kSecondPairCheck)->isChecked();
}

// Only LLU has a second pair to enable; LL and LLO keep theirs enabled.
void CLeakageDialog::toControls()
{
    if (m_type.userPort)
        enableSecondPair();
}

// Each of the four controls follows secondPairOn, which is read again for each one.
void CLeakageDialog::enableSecondPair()
{
    for (int id : leakagedialog::kPairControls)
        controlWidget(id)->setEnabled(secondPairOn());
}

void CLeakageDialog::OnSecondPair()
{
    enableSecondPair();
    UpdateControls();
}

// The loop condition also tests userPort, so LL and LLO return 0 without looking for relay boxes.
// With relays 0 and 2 checked, the mask is 0b101, which is 5.
int CLeakageDialog::RelayMask() const
{
    // Only the user port has relays.
    int mask = 0;
    for (int i = 0; m_type.userPort && i < kRelayCount; ++i) {
        if (control<QCheckBox>(kFirstRelay + i)->isChecked())
            mask |= 1 << i;
    }
    return mask;
}

// LLU with the second pair on needs both of pair 1's combos valid before the base check runs. With
// it off, or for LL and LLO, pair 1 is not tested here.
bool CLeakageDialog::isInputComplete() const
{
    if (m_type.userPort && secondPairOn() && !(m_bPairFirstValid[1] && m_bPairSecondValid[1]))
        return false;
    return CCmTrLmDialog::isInputComplete();
}

// A non-zero mask passes without a question.
bool CLeakageDialog::confirmRelayMask(int mask)
{
    return mask != 0 || AskYesNo(IDS_DLG_NO_RELAY, kFirstRelay);
}

// Each check maps to one control or group. Terminals depends on the type: LLU passes the second
// pair's state, the others pass the selected list.
bool CLeakageDialog::runCheck(LeakageCheck check)
{
    switch (check) {
    case LeakageCheck::Level:
        return m_fields.Check(kLevelEdit);
    case LeakageCheck::Frequency:
        return m_fields.Check(kFrequencyEdit);
    case LeakageCheck::Offset:
        return m_fields.Check(kOffsetEdit);
    case LeakageCheck::LoadCompensation:
        return m_fields.Check(kSecondValueEdit);
    case LeakageCheck::Limits:
        return CheckLimits(m_limits);
    case LeakageCheck::Terminals:
        if (m_type.userPort)
            return CheckLLUTerminals(secondPairOn()) != 0;
        return CheckLLTerminals(m_selectedLists[0]) != 0;
    case LeakageCheck::Relays:
        return confirmRelayMask(RelayMask());
    }
    return true;
}

// Runs in the type's own order and stops at the first failure. For example, LL checks the offset
// before the limits, while LLO checks it after the terminals.
bool CLeakageDialog::checkValues()
{
    for (LeakageCheck check : m_type.checks) {
        if (!runCheck(check))
            return false;
    }
    return true;
}

void CLeakageDialog::storeToStep()
{
    step().m_strKeyword = m_type.keyword;
}

void CLeakageDialog::OnMeasure()
{
    // The second pair as the check box stands when the trial starts.
    const bool second = secondPairOn();
    int pins[4] = {};
    // Four combos with the second pair on, otherwise only the first two.
    const std::span<const int> combos = std::span(leakagedialog::kCombos).first(second ? 4 : 2);
    if (!CTrialPins::Read(*this, combos, pins))
        return;
    if (!runCheck(LeakageCheck::Terminals))
        return;
    std::string list;
    // For LL and LLO, an empty list of selected terminals ends the trial. LLU never reads the
    // list, so list stays empty for it.
    if (!m_type.userPort && (list = GetListTerminalNumbers(kSelectedList)).empty())
        return;
    std::string level;
    std::string frequency;
    char kind = 'C';
    // kind starts as 'C' and may come back as 'V'. A level or frequency of "*" stands for
    // automatic, as the put-back steps below test.
    if (!ReadTrialSignal({.currentFirst = true,
                          .voltage = pair(m_type.voltagePair),
                          .current = pair(m_type.currentPair),
                          .frequency = pair(m_type.frequencyPair)},
                         kind,
                         level,
                         frequency))
        return;
    if (!m_fields.ReadAndCheck(kOffsetEdit)
        || (m_type.loadCompensation && !m_fields.ReadAndCheck(kSecondValueEdit)))
        return;
    // The mask is computed for every type (0 for LL and LLO) but confirmed only for LLU.
    const int mask = RelayMask();
    if (m_type.userPort && !confirmRelayMask(mask))
        return;

    // The lambda captures level by reference, so a line built after automaticLevel has set it to
    // "*" carries "*".
    auto line = [&] {
        if (!m_type.userPort)
            return clocale::format("%s,%c,%s,%s,%c,%s,%s",
                                   m_type.keyword,
                                   kind,
                                   level.c_str(),
                                   frequency.c_str(),
                                   GetSpeedChar(),
                                   CTrialPins::Text(pins).c_str(),
                                   list.c_str());
        // LLU joins kind and second-pair letter, sends only the first two pins and writes the mask
        // in hex. For example, kind C, second pair on and mask 63 give "LLU,CS,…,3F". The second
        // pair's pins are then appended.
        std::string text = clocale::format("LLU,%c%c,%s,%s,%c,%s,%X",
                                           kind,
                                           second ? 'S' : 'N',
                                           level.c_str(),
                                           frequency.c_str(),
                                           GetSpeedChar(),
                                           CTrialPins::Text(std::span(pins).first(2)).c_str(),
                                           unsigned(mask));
        if (second)
            text += "," + CTrialPins::Text(std::span(pins).subspan(2));
        return text;
    };
    // Taken before the trial, since automaticLevel may overwrite level.
    const bool levelGiven = level != "*";
    TrialReading reading;
    if (!RunTrial({.line = line,
                   .mode = 0,
                   .automaticLevel =
                       [&] {
                           if (m_type.userPort) {
                               // No second measurement: the reading stands, and the level
                               // goes back 10 % below what the instrument reported.
                               m_fCondVoltage *= 0.9f;
                               m_fCondCurrent *= 0.9f;
                               return false;
                           }
                           // LL and LLO ask for another measurement with the level left automatic.
                           level = "*";
                           return true;
                       },
                   .fits = {}},
                  reading))
        return;
    // The level goes back to the voltage pair's control when kind is 'V', otherwise to the current
    // pair's.
    if (!levelGiven || reading.automaticLevel)
        CSignalTrial::PutBackLevel(
            *this, kind, pair(kind == 'V' ? m_type.voltagePair : m_type.currentPair), true);
    if (frequency == "*")
        CSignalTrial::PutBackFrequency(*this, pair(m_type.frequencyPair));
    // The offset edit's value is added before rounding to five digits.
    ShowReading(dialogvalues::RoundFiveDigits(reading.value + m_fields.Value(kOffsetEdit)));
}
