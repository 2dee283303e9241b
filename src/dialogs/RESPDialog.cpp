/*
 * Sets up the RESP step's dialog: a layout built from the signal and terminal rows, plus a
 * frequency-list frame and a frame with dB limits and an offset. The list box holds the further
 * frequencies as "…Hz" entry texts, and each frequency in it is the value its text reads back. Add
 * inserts into the list in order and Delete removes the selected entry; m_bListFilled tracks
 * whether the list counts as filled, and isInputComplete requires it. On OK, fromControls first
 * offers a typed but unadded frequency, then copies the list into m_frequencies with zeros after
 * it and reads the entries. checkValues then judges the limits, their order, the signal, every
 * listed frequency and the terminals.
 */
#include "RESPDialog.h"

#include "DialogValues.h"
#include "Document.h"
#include "EngNumber.h"
#include "KeywordTable.h"
#include "MessageService.h"
#include "RESPTestObject.h"
#include "SignalLimitDialog.h"
#include "TemplateRows.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QListWidget>

namespace respdialog {
using namespace signaltemplaterows;

// Pairs from here: +0 level, +1 frequency (also the range of each listed frequency), +2 both dB
// limits, +3 offset.
constexpr int kFirstPair
    = CKeywordTable::Row("RESP").firstPair; // level, frequency and list, limits, offset

// Ids for the layout's own frames, label and unit texts, numbered upward from 30060.
enum : int { kListGroup = 30060, kAddLabel, kLowerUnit, kUpperUnit, kOffsetUnit };

constexpr int kCombos[] = {CRESPDialog::kInputHigh,
                           CRESPDialog::kInputLow,
                           CRESPDialog::kOutputHigh,
                           CRESPDialog::kOutputLow};

constexpr RadioSpec kAddRadios[] = {{CRESPDialog::kAddUnits, IDS_DLG_UNIT_HZ},
                                    {CRESPDialog::kAddKilohertz, IDS_DLG_UNIT_KHZ},
                                    {CRESPDialog::kAddMegahertz, IDS_DLG_UNIT_MHZ}};

std::vector<ControlSpec> buildTemplate()
{
    using D = CRESPDialog;
    TemplateRows rows = signalRows(false, false);
    // The shared signal rows' frequency label is renamed to the test frequency, which sets it
    // apart from the list's frequencies.
    rows.retext(IDS_DLG_FREQUENCY, IDS_DLG_TEST_FREQUENCY);
    terminalRows(rows, kCombos, kInputOutputTexts);
    // The list fills rows 0 to 3 of columns 0 and 1; the add entry, its unit radios and the two
    // buttons sit to its right.
    rows.frame(kListGroup, IDS_RESP_LIST, 2, 0, 4)
        .add({.id = D::kList,
              .kind = ControlKind::List,
              .group = kListGroup,
              .row = 0,
              .column = 0,
              .rowSpan = 4,
              .columnSpan = 2})
        .label(kListGroup, 0, 2, IDS_RESP_ADD_FREQUENCY, kAddLabel)
        .add({.id = D::kAddEdit,
              .kind = ControlKind::Edit,
              .group = kListGroup,
              .row = 0,
              .column = 3})
        .radios(kListGroup, 0, 4, kAddRadios)
        .add({.id = D::kAddButton,
              .kind = ControlKind::Button,
              .textId = IDS_RESP_ADD,
              .group = kListGroup,
              .row = 1,
              .column = 3})
        .add({.id = D::kDeleteButton,
              .kind = ControlKind::Button,
              .textId = IDS_RESP_DELETE,
              .group = kListGroup,
              .row = 2,
              .column = 3})
        .frame(kLimitGroup, IDS_DLG_LIMITS, 6)
        .entryWithUnit(kLimitGroup,
                       0,
                       1301,
                       IDS_DLG_LOWER_LIMIT,
                       D::kLowerEdit,
                       IDS_SIGNAL_UNIT_DB,
                       kLowerUnit)
        .entryWithUnit(kLimitGroup,
                       1,
                       1302,
                       IDS_DLG_UPPER_LIMIT,
                       D::kUpperEdit,
                       IDS_SIGNAL_UNIT_DB,
                       kUpperUnit)
        .offset(kLimitGroup, 2, IDS_SIGNAL_UNIT_DB, kOffsetUnit);
    return rows.take();
}

constexpr CCmTrDialog::PairIds kPairIds[] = {{CRESPDialog::kInputHigh, CRESPDialog::kInputLow},
                                             {CRESPDialog::kOutputHigh, CRESPDialog::kOutputLow}};
} // namespace respdialog

DialogTemplate CRESPDialog::Template()
{
    // Built on the first call and reused after that.
    static const std::vector<ControlSpec> table = respdialog::buildTemplate();
    return table;
}

CRESPDialog::CRESPDialog(QWidget *parent)
    : CStepDialog(Template(), IDS_RESP_TITLE, respdialog::kPairIds, {}, parent)
{
    using S = CRESPTestObject;
    // The entries are read in the dialog's own order, the frequency to add
    // among them (fromControls).
    m_fields.Add(CFieldBinder::ReadByDialog(fields()));
    m_fields.Add({CFieldBinder::Speed({&S::m_cIntegration, 'M'}),
                  PairField(0, &S::m_strHighInputTerminal, &S::m_strLowInputTerminal),
                  PairField(1, &S::m_strHighOutputTerminal, &S::m_strLowOutputTerminal),
                  // The list box shows them and OK takes them from it.
                  CFieldBinder::Held<Frequencies>({m_frequencies, &S::m_afFrequencyList})});
    connect(control<QAbstractButton>(kAddButton), &QAbstractButton::clicked, this, [this] {
        OnAddFrequency();
    });
    connect(control<QAbstractButton>(kDeleteButton), &QAbstractButton::clicked, this, [this] {
        OnDeleteFrequency();
    });
    QListWidget *box = list();
    // Wide enough for "999.99kHz" without a scroll bar.
    box->setMinimumWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("999.99kHz")) + 40);
    // A double-click selects the item first, because OnDeleteFrequency only removes the current,
    // selected row.
    connect(box, &QListWidget::itemDoubleClicked, this, [this, box](QListWidgetItem *item) {
        box->setCurrentItem(item);
        OnDeleteFrequency();
    });
}

std::vector<CFieldBinder::Field> CRESPDialog::fields()
{
    using namespace respdialog;
    using F = CFieldBinder;
    using S = CRESPTestObject;
    F::Field level = F::VoltageLevel(&S::m_fLevel, kFirstPair);
    // newUnit picks the unit index a new step starts with: 1 for the level, 0 for the frequency.
    level.newUnit = 1;
    F::Field frequency = F::Frequency(&S::m_fFrequency, kFirstPair + 1);
    frequency.newUnit = 0;
    // A frequency to add to the list takes what the frequency takes; the
    // dialog reads it when it adds it.
    F::Field added = frequency;
    added.edit = kAddEdit;
    added.units.first = kAddUnits;
    // With its value binding cleared, the add entry takes the frequency's range but writes into no
    // step member.
    added.value = {};
    added.validWhenNew = true;
    added.checkedBy = kAddButton;
    F::Field lower = F::Plain(kLowerEdit, &S::m_fLowerLimit, kFirstPair + 2, IDS_SIGNAL_DB_RANGE);
    F::Field upper = F::Plain(kUpperEdit, &S::m_fUpperLimit, kFirstPair + 2, IDS_SIGNAL_DB_RANGE);
    // dB limits may be below zero, unlike the level and frequency.
    lower.allowNegative = upper.allowNegative = true;
    return {level,
            frequency,
            F::Unbound({added}).front(),
            lower,
            upper,
            F::Offset({}, kFirstPair + 3, "dB")};
}

const TesterRange &CRESPDialog::pair(int offset) const
{
    return document()->m_TestContainer.m_Limits.GetPair(respdialog::kFirstPair + offset);
}

QListWidget *CRESPDialog::list() const
{
    return control<QListWidget>(kList);
}

std::string CRESPDialog::EntryText(float frequency)
{
    // The number is built at 0 and then set, so its text comes only from SetValue.
    CEngNumber number(0.0f);
    number.SetValue(frequency);
    return number.GetText() + "Hz";
}

float CRESPDialog::EntryFrequency(std::string entry)
{
    // Drops the last two characters, the "Hz"; a text shorter than that becomes empty.
    entry.resize(entry.size() >= 2 ? entry.size() - 2 : 0);
    return CEngNumber(entry).GetValue();
}

float CRESPDialog::ListedFrequency(float frequency)
{
    return EntryFrequency(EntryText(frequency));
}

float CRESPDialog::GetListFrequency(int index) const
{
    const QListWidgetItem *item = list()->item(index);
    // An index with no item reads as 0.
    return item ? EntryFrequency(item->text().toStdString()) : 0.0f;
}

bool CRESPDialog::IsListed(float frequency) const
{
    // Both sides go through the same text round trip, so exact float equality finds a frequency
    // that rounds onto a listed one.
    const float listed = ListedFrequency(frequency);
    for (int i = 0; i < list()->count(); ++i) {
        if (GetListFrequency(i) == listed)
            return true;
    }
    return false;
}

void CRESPDialog::loadFromStep()
{
    // The array is zero-padded, so the first value not above 0 (NaN included) ends the list;
    // anything after it is ignored.
    for (float frequency : m_frequencies) {
        if (!(frequency > 0.0f))
            break;
        m_loadedEntries.push_back(EntryText(frequency));
    }
    // A stored step counts as listed even without further frequencies.
    m_bListFilled = true;
}

void CRESPDialog::toControls()
{
    setRadioValue(kAddUnits, 0);
    WriteNumber(kAddEdit, 0.0f);
    QListWidget *box = list();
    // Cleared first, so calling toControls again does not repeat the loaded entries.
    box->clear();
    for (const std::string &entry : m_loadedEntries)
        box->addItem(QString::fromStdString(entry));
}

bool CRESPDialog::isInputComplete() const
{
    return m_bListFilled && CCmTrDialog::isInputComplete();
}

void CRESPDialog::OnAddFrequency()
{
    QListWidget *box = list();
    auto *entry = control<QLineEdit>(kAddEdit);
    // Text that is not a number adds nothing and gives no message.
    if (!IsNumericText(entry->text().toStdString(), false))
        return;
    const int count = box->count();
    float frequency = 0.0f;
    if (!m_fields.ReadValue(kAddEdit, frequency))
        return;
    // The full-list message only comes for a frequency that has already read; the range check only
    // runs when there is room.
    if (count >= kMaxEntries) {
        ShowError(IDS_RESP_LIST_FULL);
        return;
    }
    if (!m_fields.CheckValue(kAddEdit, frequency))
        return;
    // The list holds a frequency as its entry text reads back: one that
    // differs from a listed one only past the fifth digit is that one.
    if (IsListed(frequency)) {
        ShowError(IDS_RESP_DUPLICATE, kAddEdit);
        return;
    }
    // The rounded value is what gets stored, so the entry text and GetListFrequency agree.
    frequency = ListedFrequency(frequency);
    m_bListFilled = true;
    UpdateControls();
    // A stored list need not be ascending: "after the last" is judged before
    // "before the first".
    int at = count;
    // For example, with 100, 200 and 500 listed, 300 is neither after 500 nor before 100; the loop
    // finds 200 < 300 < 500 at i = 1 and inserts at 2. If no gap fits, as can happen in an
    // unsorted stored list, it is appended.
    if (count == 0 || frequency > GetListFrequency(count - 1)) {
        at = count;
    } else if (frequency < GetListFrequency(0)) {
        at = 0;
    } else {
        for (int i = 0; i + 1 < count; ++i) {
            if (GetListFrequency(i) < frequency && GetListFrequency(i + 1) > frequency) {
                at = i + 1;
                break;
            }
        }
    }
    box->insertItem(at, QString::fromStdString(EntryText(frequency)));
}

void CRESPDialog::OnDeleteFrequency()
{
    QListWidget *box = list();
    const int row = box->currentRow();
    // Nothing is removed unless the current row exists and is selected.
    if (row < 0 || !box->item(row) || !box->item(row)->isSelected())
        return;
    // takeItem only unlinks the item, so it is deleted here.
    delete box->takeItem(row);
    // Emptying the list clears the flag, which blocks completion until a frequency is added.
    if (box->count() == 0) {
        m_bListFilled = false;
        UpdateControls();
    }
}

bool CRESPDialog::offerTypedFrequency()
{
    auto *entry = control<QLineEdit>(kAddEdit);
    float frequency = 0.0f;
    // An entry that is empty, not a number or 0 has nothing to offer, so OK goes on.
    if (!IsNumericText(entry->text().toStdString(), false)
        || !m_fields.ReadValue(kAddEdit, frequency) || frequency == 0.0f)
        return true;
    QListWidget *box = list();
    // Nothing to ask where Add could add nothing: the list full (Add has
    // said so) or holding the frequency already.
    if (box->count() >= kMaxEntries || IsListed(frequency))
        return true;
    // A frequency the window refuses is refused here too, as Add would.
    if (!m_fields.CheckValue(kAddEdit, frequency))
        return false;
    switch (ShowMessage(IDS_RESP_ADD_TYPED_FREQUENCY,
                        MsgIcon::Question,
                        MsgButtons::YesNoCancel,
                        dialogvalues::ListingText(frequency) + "Hz")) {
    case IDYES: {
        // An addition refused (out of range, the list full) has said why,
        // and the window stays open on it.
        const int before = box->count();
        OnAddFrequency();
        // Success is judged only by the list growing, since OnAddFrequency returns nothing.
        return box->count() > before;
    }
    case IDNO:
        return true;
    default:
        // Cancel: back to the entry, the step not stored.
        FocusControl(kAddEdit);
        return false;
    }
}

bool CRESPDialog::fromControls()
{
    // A frequency typed to add but never added is not dropped without a word.
    if (!offerTypedFrequency())
        return false;
    // The list as it stands, the rest of the step's places 0.
    const int count = list()->count();
    // Places past the list's count become 0, the end marker loadFromStep stops at.
    for (int i = 0; i < CRESPTestObject::kMaxFrequencies; ++i)
        m_frequencies[size_t(i)] = i < count ? GetListFrequency(i) : 0.0f;
    // A half-typed frequency to add never holds OK up.
    if (auto *entry = control<QLineEdit>(kAddEdit);
        !IsNumericText(entry->text().toStdString(), false))
        entry->setText(QStringLiteral("0"));
    float added = 0.0f;
    // The reads run in the dialog's order and stop at the first failure; the value read from the
    // add entry is not kept.
    return m_fields.Read({kLevelEdit, kFrequencyEdit}) && m_fields.ReadValue(kAddEdit, added)
           && m_fields.Read({kLowerEdit, kUpperEdit, kOffsetEdit});
}

bool CRESPDialog::checkValues()
{
    // Each limit is checked on its own before their order; equal limits pass.
    if (!m_fields.Check({kLowerEdit, kUpperEdit}))
        return false;
    if (m_fields.Value(kLowerEdit) > m_fields.Value(kUpperEdit)) {
        ShowError(IDS_SIGNAL_DB_ORDER, kLowerEdit);
        control<QLineEdit>(kLowerEdit)->selectAll();
        return false;
    }
    if (!m_fields.Check({kLevelEdit, kFrequencyEdit, kOffsetEdit}))
        return false;
    const int count = list()->count();
    for (int i = 0; i < count; ++i) {
        // A listed frequency, including one from a stored step, is judged by the add entry's rule,
        // which is the frequency's range.
        if (!m_fields.CheckValue(kAddEdit, GetListFrequency(i)))
            return false;
    }
    // Any non-zero result from the common two-pair check passes.
    return CheckTwoPairsCommon() != 0;
}

void CRESPDialog::storeToStep()
{
    CRESPTestObject &s = step();
    s.m_strKeyword = "RESP";
    s.m_cSetting = 'X';
}
