/*
 * Base dialog for steps with terminal pairs (two combos each) and terminal lists (an available box
 * and a selected box, with optional add and remove buttons). m_terminalNames holds the fixture's
 * names. m_strAvailable is the one available set shared by all lists: the names no pair combo uses
 * and no selected list holds. m_selectedLists, the pair strings and the validity flags are the
 * working state. prepareOpen resets that state and reads the names; the field rows' load functions
 * then fill strings and lists; finishOpen calls InitTerminalControls to fill combos and boxes.
 * m_bFilling keeps programmatic combo changes from reaching OnPairChange.
 */
#include "CmTrDialog.h"

#include "ControlHelp.h"
#include "Document.h"
#include "StringIds.h"
#include "TerminalListBlock.h"
#include "TestContainer.h"
#include "TestLine.h"
#include "TestObject.h"

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>

// Pairs and lists beyond kMaxPairs and kMaxLists are dropped. The id arrays keep -1 in slots no
// pair or list uses.
CCmTrDialog::CCmTrDialog(DialogTemplate table,
                         int titleId,
                         std::span<const PairIds> pairs,
                         std::span<const ListIds> lists,
                         QWidget *parent)
    : CTesselCommonDialog(table, titleId, parent)
    , m_pairs(pairs.begin(), pairs.begin() + std::min<size_t>(pairs.size(), kMaxPairs))
    , m_lists(lists.begin(), lists.begin() + std::min<size_t>(lists.size(), kMaxLists))
{
    std::fill(std::begin(m_nPairFirstId), std::end(m_nPairFirstId), -1);
    std::fill(std::begin(m_nPairSecondId), std::end(m_nPairSecondId), -1);
    std::fill(std::begin(m_nAvailListId), std::end(m_nAvailListId), -1);
    std::fill(std::begin(m_nSelListId), std::end(m_nSelListId), -1);
    for (size_t i = 0; i < m_pairs.size(); ++i) {
        m_nPairFirstId[i] = m_pairs[i].first;
        m_nPairSecondId[i] = m_pairs[i].second;
        for (int k = 0; k < 2; ++k) {
            auto *combo = control<QComboBox>(k ? m_pairs[i].second : m_pairs[i].first);
            // i and k are captured by value so each combo reports its own pair and side.
            connect(combo, &QComboBox::currentIndexChanged, this, [this, i, k](int) {
                if (!m_bFilling)
                    OnPairChange(int(i), k == 1);
            });
        }
    }
    for (size_t j = 0; j < m_lists.size(); ++j) {
        const ListIds &ids = m_lists[j];
        m_nAvailListId[j] = ids.available;
        m_nSelListId[j] = ids.selected;
        const int list = int(j);
        // A list may go without buttons (0): double-click moves its names.
        if (ids.addButton)
            connect(control<QPushButton>(ids.addButton), &QPushButton::clicked, this, [this, list] {
                OnAddToList(list);
            });
        if (ids.removeButton)
            connect(control<QPushButton>(ids.removeButton),
                    &QPushButton::clicked,
                    this,
                    [this, list] { OnRemoveFromList(list); });
        // Both boxes allow extended selection for the buttons. A double-click moves only the caret
        // item.
        for (int id : {ids.available, ids.selected}) {
            auto *box = control<QListWidget>(id);
            box->setSelectionMode(QAbstractItemView::ExtendedSelection);
            const bool available = id == ids.available;
            connect(box, &QListWidget::itemDoubleClicked, this, [this, list, available] {
                available ? OnAvailableDblClk(list) : OnSelectedDblClk(list);
            });
        }
    }
}

namespace cmtrdialog {
// A row of terminals of pair or list `index` among `count` the dialog has.
CFieldBinder::Field terminalRow(const char *what, int index, int count)
{
    // A row naming a pair or list outside the dialog throws at construction, not when the dialog
    // opens.
    if (index < 0 || index >= count)
        throw std::logic_error(std::string("a row names ") + what + " " + std::to_string(index)
                               + ", which the dialog does not have");
    CFieldBinder::Field field;
    field.kind = CFieldBinder::Kind::Terminals;
    return field;
}
} // namespace cmtrdialog

// Only sides that have a name bind their combo. load marks a side valid when the step's name is
// non-empty. store writes Chosen, which is empty for a side without a valid, enabled choice.
CFieldBinder::Field CCmTrDialog::PairField(int index, TerminalName first, TerminalName second) const
{
    CFieldBinder::Field field = cmtrdialog::terminalRow("pair", index, PairCount());
    const PairIds &ids = m_pairs[size_t(index)];
    for (auto [combo, name] : {std::pair(ids.first, &first), std::pair(ids.second, &second)}) {
        if (*name)
            field.controls.push_back(combo);
    }
    const auto slot = size_t(index);
    field.load = [slot, first, second](CTesselCommonDialog &d, CTestObject &step) {
        auto &dialog = static_cast<CCmTrDialog &>(d);
        for (const bool isSecond : {false, true}) {
            const TerminalName &name = isSecond ? second : first;
            if (!name)
                continue;
            const std::string loaded = name.get(step);
            (isSecond ? dialog.m_strPairSecond : dialog.m_strPairFirst)[slot] = loaded;
            (isSecond ? dialog.m_bPairSecondValid : dialog.m_bPairFirstValid)[slot]
                = !loaded.empty();
        }
    };
    field.store = [index, first, second](const CTesselCommonDialog &d, CTestObject &step) {
        const auto &dialog = static_cast<const CCmTrDialog &>(d);
        for (const bool isSecond : {false, true}) {
            if (const TerminalName &name = isSecond ? second : first)
                name.set(step, dialog.Chosen(index, isSecond));
        }
    };
    return field;
}

// The list row copies the step's array into the dialog's working list on load and writes the
// working list back on store, with no conversion.
CFieldBinder::Field CCmTrDialog::listField(int index,
                                           std::function<CStringArray &(CTestObject &)> names) const
{
    CFieldBinder::Field field = cmtrdialog::terminalRow("list", index, ListCount());
    const ListIds &ids = m_lists[size_t(index)];
    field.list = true;
    field.controls = {ids.available, ids.selected};
    const auto slot = size_t(index);
    field.load = [slot, names](CTesselCommonDialog &d, CTestObject &step) {
        static_cast<CCmTrDialog &>(d).m_selectedLists[slot] = names(step);
    };
    field.store = [slot, names](const CTesselCommonDialog &d, CTestObject &step) {
        names(step) = static_cast<const CCmTrDialog &>(d).m_selectedLists[slot];
    };
    return field;
}

// at() throws for a pair index the dialog lacks. A disabled combo stores an empty name even if a
// choice was made.
std::string CCmTrDialog::Chosen(int pair, bool second) const
{
    const PairIds &ids = m_pairs.at(size_t(pair));
    const bool valid = second ? m_bPairSecondValid[pair] : m_bPairFirstValid[pair];
    if (!valid || !controlWidget(second ? ids.second : ids.first)->isEnabled())
        return {};
    return (second ? m_strPairSecond : m_strPairFirst)[size_t(pair)];
}

namespace cmtrdialog {
// Whether the line of `step` comes back from a program file as written: the
// file reader takes a line in pieces of a fixed length, and the step's
// reader takes each field up to its width.
bool lineComesBack(const CTestObject &step)
{
    std::string line;
    step.WriteLine(line);
    // A line longer than one read piece would be split by the file reader, so it cannot come back
    // whole.
    if (line.size() > CKM4100TestProgramDocument::kMaxReadPiece)
        return false;
    // A fresh object for the same keyword reads the line and writes it again. Any field cut to its
    // width makes the rewrite differ from the line.
    const std::unique_ptr<CTestObject> reader
        = CTestContainer::CreateTestObject(step.TypeKeyword());
    std::string again;
    if (!reader || !reader->ReadLine(line))
        return false;
    reader->WriteLine(again);
    return again == line;
}
} // namespace cmtrdialog

// Dialogs without lists, or without a test, pass. The candidate values go into a scratch copy of
// the test, never into the test itself. storeCandidate may be overridden, as the C2 sub-dialog
// does, to combine values from two dialogs.
bool CCmTrDialog::checkStoredLine()
{
    if (!carriesLists() || !test())
        return true;
    const std::unique_ptr<CTestObject> scratch = CTerminalListBlock::Scratch(*test());
    if (!scratch)
        return false;
    storeCandidate(*scratch);
    if (cmtrdialog::lineComesBack(*scratch))
        return true;
    ShowError(IDS_TLB_LISTS_TOO_LONG, longestListControl(*scratch));
    return false;
}

// Returns the selected box of the list with the longest terminal field. The strict > keeps the
// first list on a tie, and -1 is returned when there are no lists.
int CCmTrDialog::longestListControl(const CTestObject &) const
{
    int control = -1;
    size_t longest = 0;
    for (size_t j = 0; j < m_lists.size() && j < m_selectedLists.size(); ++j) {
        const size_t length = TerminalField(m_selectedLists[j]).size();
        if (control < 0 || length > longest) {
            control = m_lists[j].selected;
            longest = length;
        }
    }
    return control;
}

// Buttons with id 0 do not exist in the template, so they are left out.
std::vector<int> CCmTrDialog::RequiredIds() const
{
    std::vector<int> ids = CTesselCommonDialog::RequiredIds();
    for (const PairIds &pair : m_pairs)
        ids.insert(ids.end(), {pair.first, pair.second});
    for (const ListIds &list : m_lists) {
        ids.insert(ids.end(), {list.available, list.selected});
        for (int button : {list.addButton, list.removeButton}) {
            if (button)
                ids.push_back(button);
        }
    }
    return ids;
}

QString CCmTrDialog::noneText() const
{
    return text(IDS_DLG_NONE_ENTRY);
}

// Without a document the name list is empty, and InitTerminalControls then skips filling the
// combos and boxes.
void CCmTrDialog::prepareOpen()
{
    m_strPairFirst.assign(m_pairs.size(), std::string());
    m_strPairSecond.assign(m_pairs.size(), std::string());
    m_selectedLists.assign(m_lists.size(), CStringArray());
    m_terminalNames = document() ? document()->m_Fixture.GetTerminalNames() : CStringArray();
    m_strAvailable = m_terminalNames;
    CTesselCommonDialog::prepareOpen();
}

void CCmTrDialog::finishOpen()
{
    CTesselCommonDialog::finishOpen();
    InitTerminalControls(test() ? test()->m_strKeyword : std::string());
}

bool CCmTrDialog::isInputComplete() const
{
    for (size_t i = 0; i < m_pairs.size(); ++i) {
        if (!m_pairs[i].optional && !(m_bPairFirstValid[i] && m_bPairSecondValid[i]))
            return false;
    }
    for (size_t j = 0; j < m_lists.size(); ++j) {
        if (!m_lists[j].optional && !m_bListValid[j])
            return false;
    }
    return CTesselCommonDialog::isInputComplete();
}

// An empty keyword means a new step: combos stay without a choice and list validity is unchanged.
// With no schematic names, selectSavedPairs still runs for a keyword and marks each saved name the
// combos cannot find as invalid.
void CCmTrDialog::InitTerminalControls(const std::string &keyword)
{
    if (m_terminalNames.empty()) {
        if (!keyword.empty())
            selectSavedPairs();
        return;
    }
    fillPairCombos();
    if (!keyword.empty()) {
        selectSavedPairs();
        RebuildAvailable();
        // A list loaded with names counts as chosen, so a stored step can pass isInputComplete
        // without any edit.
        for (size_t j = 0; j < m_lists.size(); ++j)
            m_bListValid[j] = !m_selectedLists[j].empty();
    }
    refillLists();
    UpdateControls();
}

// Optional pairs get the none text as their first item. Index -1 leaves every combo without a
// choice until selectSavedPairs or the user sets one.
void CCmTrDialog::fillPairCombos()
{
    m_bFilling = true;
    for (const PairIds &pair : m_pairs) {
        for (int id : {pair.first, pair.second}) {
            auto *combo = control<QComboBox>(id);
            combo->clear();
            if (pair.withNone)
                combo->addItem(noneText());
            for (const std::string &name : m_terminalNames)
                combo->addItem(QString::fromStdString(name));
            combo->setCurrentIndex(-1);
        }
    }
    m_bFilling = false;
}

void CCmTrDialog::selectSavedPairs()
{
    m_bFilling = true;
    for (size_t i = 0; i < m_pairs.size(); ++i) {
        for (int k = 0; k < 2; ++k) {
            auto *combo = control<QComboBox>(k ? m_pairs[i].second : m_pairs[i].first);
            const std::string &name = k ? m_strPairSecond[i] : m_strPairFirst[i];
            // Matching is exact and case-sensitive, so a renamed terminal is not found.
            const int at = combo->findText(QString::fromStdString(name),
                                           Qt::MatchExactly | Qt::MatchCaseSensitive);
            // "(none)" saved for an optional pair leaves it without a choice.
            combo->setCurrentIndex(at >= 0 && combo->itemText(at) != noneText() ? at : -1);
            // A saved name the schematic no longer has is no choice: the
            // pair waits for one, so OK cannot store the stale name.
            if (at < 0 && QString::fromStdString(name) != noneText())
                (k ? m_bPairSecondValid[i] : m_bPairFirstValid[i]) = false;
        }
    }
    m_bFilling = false;
}

// A combo at index -1 leaves the slot and its flag untouched. Choosing the none text stores it in
// the slot, resets the combo to no choice and marks the side invalid. The available set and boxes
// are then rebuilt so the pair's names leave the lists.
void CCmTrDialog::OnPairChange(int pair, bool second)
{
    if (pair < 0 || pair >= PairCount())
        return;
    auto *combo
        = control<QComboBox>(second ? m_pairs[size_t(pair)].second : m_pairs[size_t(pair)].first);
    std::string &slot = second ? m_strPairSecond[size_t(pair)] : m_strPairFirst[size_t(pair)];
    bool &valid = second ? m_bPairSecondValid[pair] : m_bPairFirstValid[pair];
    if (combo->currentIndex() >= 0) {
        slot = combo->currentText().toStdString();
        valid = true;
        if (combo->currentText() == noneText()) {
            m_bFilling = true;
            combo->setCurrentIndex(-1);
            m_bFilling = false;
            valid = false;
        }
    }
    UpdateControls();
    RebuildAvailable();
    refillLists();
}

// Names used by pair combos are removed from every non-empty selected list and from the available
// set. Names held by any selected list are removed from the available set. For example, names A,
// B, C, D with a pair on A and list 0 holding A, B leave list 0 as B and available as C, D.
void CCmTrDialog::RebuildAvailable()
{
    std::set<std::string> used;
    for (size_t i = 0; i < m_pairs.size(); ++i) {
        for (int k = 0; k < 2; ++k) {
            auto *combo = control<QComboBox>(k ? m_pairs[i].second : m_pairs[i].first);
            if (combo->currentIndex() >= 0)
                used.insert(k ? m_strPairSecond[i] : m_strPairFirst[i]);
        }
    }
    m_strAvailable = m_terminalNames;
    auto removeFrom = [](CStringArray &array, auto &&predicate) {
        array.erase(std::remove_if(array.begin(), array.end(), predicate), array.end());
    };
    for (CStringArray &selected : m_selectedLists) {
        if (selected.empty())
            continue;
        removeFrom(selected, [&](const std::string &n) { return used.count(n) > 0; });
        removeFrom(m_strAvailable, [&](const std::string &n) {
            return std::find(selected.begin(), selected.end(), n) != selected.end();
        });
    }
    removeFrom(m_strAvailable, [&](const std::string &n) { return used.count(n) > 0; });
}

void CCmTrDialog::fill(QListWidget *box, const CStringArray &names)
{
    box->clear();
    for (const std::string &name : names)
        box->addItem(QString::fromStdString(name));
}

void CCmTrDialog::refillLists()
{
    for (size_t j = 0; j < m_lists.size(); ++j) {
        fill(control<QListWidget>(m_lists[j].available), m_strAvailable);
        fill(control<QListWidget>(m_lists[j].selected), m_selectedLists[j]);
    }
}

// Returns -1 when p comes first in schematic order, 1 when q does, and 0 when neither is a
// schematic name. Equal names give -1.
int CCmTrDialog::CompareSchematicOrder(const std::string &p, const std::string &q) const
{
    for (const std::string &name : m_terminalNames) {
        if (name == p)
            return -1;
        if (name == q)
            return 1;
    }
    return 0;
}

// Gives the first index from start whose entry follows name in schematic order; -1 means append.
// For example, with schematic A, B, C, D, inserting B into [A, C] gives 1.
int CCmTrDialog::FindInsertPosition(int start,
                                    const std::string &name,
                                    const CStringArray &array) const
{
    if (start < 0)
        return -1;
    for (size_t i = size_t(start); i < array.size(); ++i) {
        if (CompareSchematicOrder(name, array[i]) == -1)
            return int(i);
    }
    return -1;
}

void CCmTrDialog::insertName(QListWidget *to,
                             CStringArray &toArray,
                             int position,
                             const std::string &name)
{
    if (position < 0) {
        to->addItem(QString::fromStdString(name));
        toArray.push_back(name);
    } else {
        to->insertItem(position, QString::fromStdString(name));
        toArray.insert(toArray.begin() + position, name);
    }
}

// Rows are sorted so each erase shifts the later ones by exactly one. For example, rows 1 and 3
// take index 1, then index 2. The search position carries over between names, so later names are
// sought from the previous insert point. Once it is -1, every later name is appended.
void CCmTrDialog::moveSelectedItems(QListWidget *from,
                                    QListWidget *to,
                                    CStringArray &fromArray,
                                    CStringArray &toArray)
{
    std::vector<int> rows;
    for (QListWidgetItem *item : from->selectedItems())
        rows.push_back(from->row(item));
    std::sort(rows.begin(), rows.end());
    int position = 0;
    // Each move removes a row, so the next selected row sits one lower.
    for (size_t n = 0; n < rows.size(); ++n) {
        // A row index that leaves the range of the working array stops the move, keeping the box
        // and the array aligned.
        const int k = rows[n] - int(n);
        if (k < 0 || k >= int(fromArray.size()))
            break;
        const std::string name = fromArray[size_t(k)];
        position = FindInsertPosition(position, name, toArray);
        insertName(to, toArray, position, name);
        fromArray.erase(fromArray.begin() + k);
        delete from->takeItem(k);
    }
}

void CCmTrDialog::moveCaretItem(QListWidget *from,
                                QListWidget *to,
                                CStringArray &fromArray,
                                CStringArray &toArray)
{
    // The caret row, not the selection, decides what moves. Without a caret row nothing moves.
    const int k = from->currentRow();
    if (k < 0 || k >= int(fromArray.size()))
        return;
    const std::string name = fromArray[size_t(k)];
    delete from->takeItem(k);
    fromArray.erase(fromArray.begin() + k);
    insertName(to, toArray, FindInsertPosition(0, name, toArray), name);
}

// The moved list's own boxes were updated item by item. The other lists share m_strAvailable, so
// only their available boxes are refilled.
void CCmTrDialog::afterListMove(int list)
{
    for (size_t j = 0; j < m_lists.size(); ++j) {
        if (int(j) != list)
            fill(control<QListWidget>(m_lists[j].available), m_strAvailable);
    }
    m_bListValid[list] = !m_selectedLists[size_t(list)].empty();
    UpdateControls();
}

void CCmTrDialog::moveNames(int list, bool toSelected, bool caretOnly)
{
    if (list < 0 || list >= ListCount())
        return;
    const ListIds &ids = m_lists[size_t(list)];
    auto *available = control<QListWidget>(ids.available);
    auto *selected = control<QListWidget>(ids.selected);
    CStringArray &names = m_selectedLists[size_t(list)];
    auto *from = toSelected ? available : selected;
    auto *to = toSelected ? selected : available;
    CStringArray &fromArray = toSelected ? m_strAvailable : names;
    CStringArray &toArray = toSelected ? names : m_strAvailable;
    if (caretOnly)
        moveCaretItem(from, to, fromArray, toArray);
    else
        moveSelectedItems(from, to, fromArray, toArray);
    afterListMove(list);
}

void CCmTrDialog::OnAddToList(int list)
{
    moveNames(list, true, false);
}

void CCmTrDialog::OnRemoveFromList(int list)
{
    moveNames(list, false, false);
}

void CCmTrDialog::OnAvailableDblClk(int list)
{
    moveNames(list, true, true);
}

void CCmTrDialog::OnSelectedDblClk(int list)
{
    moveNames(list, false, true);
}

// The box selection is cleared first, so only the joined positions of this call stay selected.
// Empty lists never count as joined.
bool CCmTrDialog::FindJoinedTerminals(const CStringArray &a, const CStringArray &b, int listBoxId)
{
    auto *box = control<QListWidget>(listBoxId);
    box->clearSelection();
    if (a.empty() || b.empty())
        return false;
    const std::vector<int> positions = Checks().JoinedPositions(a, b);
    for (int i : positions) {
        if (QListWidgetItem *item = box->item(i))
            item->setSelected(true);
    }
    return !positions.empty();
}

// The document pointer is taken once. Without a document, no two terminals are joined.
CTerminalChecks CCmTrDialog::Checks() const
{
    const Document *doc = document();
    return CTerminalChecks([doc](const std::string &a, const std::string &b) {
        return doc && doc->m_Fixture.AreTerminalsJoined(a, b);
    });
}

void CCmTrDialog::selectAlone(int listBoxId, int item)
{
    if (item < 0)
        return;
    auto *box = control<QListWidget>(listBoxId);
    box->clearSelection();
    if (QListWidgetItem *entry = box->item(item))
        entry->setSelected(true);
}

// The verdict's item indices are selected in the high and low selected boxes, and a negative index
// leaves a box as it is. Returns 1 to go on and 0 to stop. A question returns 1 only when the
// answer is yes.
int CCmTrDialog::Present(const CTerminalChecks::Verdict &verdict)
{
    selectAlone(CTerminalListBlock::kHighSelected, verdict.select1138);
    selectAlone(CTerminalListBlock::kLowSelected, verdict.select1140);
    switch (verdict.kind) {
    case CTerminalChecks::Verdict::Pass:
        return 1;
    case CTerminalChecks::Verdict::Refuse:
        return 0;
    case CTerminalChecks::Verdict::Error:
        ShowError(verdict.messageId, verdict.focusId);
        return 0;
    case CTerminalChecks::Verdict::Question:
        return AskYesNo(verdict.messageId, verdict.focusId) ? 1 : 0;
    }
    return 0;
}

// Any empty list stops the check with 0. The cross pairs a with d and c with b are only searched
// when the straight pairs are not both joined. Their selection then replaces the straight one in
// each box.
int CCmTrDialog::CheckC2Terminals(L a, L b, L c, L d)
{
    if (a.empty() || b.empty() || c.empty() || d.empty())
        return 0;
    const bool ab = FindJoinedTerminals(a, b, CTerminalListBlock::kHighSelected);
    const bool cd = FindJoinedTerminals(c, d, CTerminalListBlock::kLowSelected);
    bool ad = false;
    bool cb = false;
    if (!(ab && cd)) {
        ad = FindJoinedTerminals(a, d, CTerminalListBlock::kHighSelected);
        cb = FindJoinedTerminals(c, b, CTerminalListBlock::kLowSelected);
    }
    return Present(CTerminalChecks::C2Terminals(a, b, c, d, ab, cd, ad, cb));
}

// The six terminal combo ids share one help line. Every other control falls through to the base
// class.
QString CCmTrDialog::controlHelp(int id, const QWidget *control) const
{
    for (int combo :
         {kHighCombo, kLowCombo, kFirstPairHigh, kFirstPairLow, kSecondPairHigh, kSecondPairLow}) {
        if (id == combo)
            return CControlHelp::Line(IDS_CONTEXT_TERMINAL, control);
    }
    return CTesselCommonDialog::controlHelp(id, control);
}
