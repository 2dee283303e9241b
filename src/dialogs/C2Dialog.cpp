/*
 * Builds and runs the C2 step dialog. The control table is built once from its own rows plus the
 * terminal-list block, and a field binder ties the controls to CC2TestObject members. The first
 * terminal set lives in the inherited selected lists. The second set is held in m_secondHigh and
 * m_secondLow, which the sub-dialog fills through SetSecondSet and which the Held rows store on
 * OK. m_bSecondSet gates both OK (through isInputComplete) and Measure. checkValues runs the
 * terminal checks before the number checks, so a terminal problem is reported before any field
 * problem.
 */
#include "C2Dialog.h"

#include "C2SUBDialog.h"
#include "C2TestObject.h"
#include "CLocale.h"
#include "Document.h"
#include "KeywordTable.h"
#include "RangeCheck.h"
#include "SignalTrial.h"
#include "SpeedRadios.h"
#include "StringIds.h"
#include "TemplateRows.h"
#include "TerminalListBlock.h"
#include "TrialLine.h"
#include "TrialRunner.h"

#include <QAbstractButton>
#include <QLineEdit>

namespace c2dialog {
using K = ControlKind;

// The C2 stretch of the tester-range table: level, frequency, nominal, user offset.
constexpr int kFirstPair = CKeywordTable::Row("C2").firstPair;
// Both percentage tolerances are bounded to 0 through this value by the Within rows in the
// constructor.
constexpr float kMaxTolerance = range::kMaxTolerance;

// The signal group starts at row 1 and spans 4 rows, the offset sits in its row 3, and the limits
// group starts at row 5. The second-set button shares row 4 at column 1. Only the first two
// voltage-level units are offered, so no current drive is possible.
std::vector<ControlSpec> ownRows()
{
    TemplateRows rows(std::vector<ControlSpec>{
        {.id = CC2Dialog::kLogo, .kind = K::Logo, .textId = IDS_DLG_LOGO}});
    // The group index returned here is reused below, so the offset and signal rows land inside the
    // same group.
    const int signal = rows.group(IDS_DLG_SIGNAL, 1, 0, 4);
    rows.offset(signal, 3);
    rows.tolerances(rows.group(IDS_DLG_LIMITS, 5, 0), 0).retext(IDS_DLG_NOMINAL, IDS_DLG_RATIO);
    rows.add({.id = CC2Dialog::kSecondSetButton,
              .kind = K::Button,
              .textId = IDS_C2_SECOND_SET,
              .row = 4,
              .column = 1});
    // Level on mV and V (no current drive) and frequency, then the speed.
    rows.signal(signal,
                std::span(kVoltageLevelUnits).first(2),
                0,
                CSignalTrial::kLevelLabel,
                CSignalTrial::kFrequencyLabel)
        .speed(signal, 2, CSpeedRadios::kLabel);
    return rows.take();
}

std::vector<ControlSpec> buildTemplate()
{
    // The generic terminals caption is swapped for the first-set caption. Every other row of the
    // block is kept as built.
    std::vector<ControlSpec> table = CTerminalListBlock::Template(ownRows(), 6, true);
    // The lists of this dialog are the first of two sets.
    for (ControlSpec &row : table) {
        if (row.kind == K::Group && row.textId == IDS_DLG_TERMINALS)
            row.textId = IDS_C2_FIRST_SET;
    }
    return table;
}
} // namespace c2dialog

DialogTemplate CC2Dialog::Template()
{
    // Built on the first call and shared by every later call and every dialog instance.
    static const std::vector<ControlSpec> table = c2dialog::buildTemplate();
    return table;
}

CC2Dialog::CC2Dialog(QWidget *parent)
    : CStepDialog(Template(), IDS_TITLE_C2, {}, CTerminalListBlock::Lists(), parent)
{
    using namespace c2dialog;
    using F = CFieldBinder;
    using S = CC2TestObject;
    // Tester-range pairs follow the C2 stretch order: +0 level, +1 frequency, +2 nominal, +3
    // offset. ListField 0 and 1 bind the first set to the X arrays. The Held rows bind the
    // dialog's own copies to the Y arrays, so the step only changes when this dialog's OK stores
    // them.
    m_fields.Add({F::VoltageLevel(&S::m_fVoltage, kFirstPair),
                  F::Frequency(&S::m_fFrequency, kFirstPair + 1),
                  F::Plain(kNominalEdit, &S::m_fNominal, kFirstPair + 2, IDS_NOMINAL_RANGE),
                  F::Within(kMinusEdit, &S::m_fMinusTolerance, 0.0f, kMaxTolerance),
                  F::Within(kPlusEdit, &S::m_fPlusTolerance, 0.0f, kMaxTolerance),
                  F::Offset({}, kFirstPair + 3, ""),
                  F::Speed({&S::m_cIntegration, 'M'}),
                  ListField(0, &S::m_arHighTerminalsX),
                  ListField(1, &S::m_arLowTerminalsX),
                  // The second set, which the sub-dialog edits.
                  F::Held<CStringArray>({m_secondHigh, &S::m_arHighTerminalsY}),
                  F::Held<CStringArray>({m_secondLow, &S::m_arLowTerminalsY})});
    connect(control<QAbstractButton>(kSecondSetButton), &QAbstractButton::clicked, this, [this] {
        OnSecondSet();
    });
}

// Called by the sub-dialog's storeToStep. UpdateControls refreshes the dialog now that a second
// set exists, since isInputComplete depends on m_bSecondSet.
void CC2Dialog::SetSecondSet(const CStringArray &high, const CStringArray &low)
{
    m_secondHigh = high;
    m_secondLow = low;
    m_bSecondSet = true;
    UpdateControls();
}

// Both sets are needed: the second through m_bSecondSet, the pairs and first lists through the
// base check.
bool CC2Dialog::isInputComplete() const
{
    return m_bSecondSet && CCmTrDialog::isInputComplete();
}

// The Held rows load the second-set arrays themselves; only the flag is set here.
void CC2Dialog::loadFromStep()
{
    // A stored step has its second set (its rows loaded it).
    m_bSecondSet = true;
}

// Short-circuits in order: the first set must not be joined, then the four lists are cross-checked
// for C2, and only then are the listed edits checked.
bool CC2Dialog::checkValues()
{
    return CheckHighLowJoinedMeasure(m_selectedLists[0], m_selectedLists[1])
           && CheckC2Terminals(m_selectedLists[0], m_secondHigh, m_selectedLists[1], m_secondLow)
           && m_fields.Check({kNominalEdit, kFrequencyEdit, kOffsetEdit, kLevelEdit});
}

void CC2Dialog::storeToStep()
{
    step().m_strKeyword = "C2";
}

// Ignored during a measurement or without a test object. The sub-dialog starts from this dialog's
// working copy and hands its lists back through SetSecondSet.
void CC2Dialog::OnSecondSet()
{
    if (IsMeasuring() || !test())
        return;
    CC2SUBDialog sub(*this);
    sub.EditModal(document(), test());
}

// Terminal numbers for the second set are read first. secondLow is only read when secondHigh is
// non-empty, and an empty result from either ends the trial without any further step.
void CC2Dialog::OnMeasure()
{
    if (!m_bSecondSet) {
        ShowError(IDS_C2_SECOND_SET_NEEDED);
        return;
    }
    const std::string secondHigh = GetArrayTerminalNumbers(m_secondHigh);
    const std::string secondLow
        = secondHigh.empty() ? std::string() : GetArrayTerminalNumbers(m_secondLow);
    if (secondHigh.empty() || secondLow.empty())
        return;
    std::string high;
    std::string low;
    std::string level;
    std::string frequency;
    // Pairs +0 and +1 give the level and frequency ranges that ReadTexts checks against and
    // ShowReported uses.
    const TesterRange &levels = TesterPair(c2dialog::kFirstPair);
    const TesterRange &frequencies = TesterPair(c2dialog::kFirstPair + 1);
    if (!CTerminalListBlock::TrialTerminals(*this, high, low)
        || !CheckHighLowJoinedMeasure(m_selectedLists[0], m_selectedLists[1])
        || !CheckC2Terminals(m_selectedLists[0], m_secondHigh, m_selectedLists[1], m_secondLow)
        || !CSignalTrial::ReadTexts(*this, levels, frequencies, level, frequency)
        || !m_fields.ReadAndCheck(kOffsetEdit))
        return;
    const char speed = GetSpeedChar();
    // Formatting is deferred to the request. For example, level "1", frequency "1000", high "3",
    // low "4" and second set "5" and "6" give "C2,1,1000,<speed>,3,4,5,6".
    auto line = [&] {
        return clocale::format("C2,%s,%s,%c,%s,%s,%s,%s",
                               level.c_str(),
                               frequency.c_str(),
                               speed,
                               high.c_str(),
                               low.c_str(),
                               secondHigh.c_str(),
                               secondLow.c_str());
    };
    TrialReading reading;
    if (!RunTrial(CSignalTrial::Request(level, line), reading))
        return;
    CSignalTrial::ShowReported(*this, level, frequency, levels, frequencies);
    // The reading plus the user offset becomes the nominal text. For example, reading 0.5 with
    // offset 0.02 writes 0.52.
    control<QLineEdit>(kNominalEdit)
        ->setText(QString::fromStdString(
            CTrialLine::PlainNumber(reading.value + m_fields.Value(kOffsetEdit))));
}
