#include "TemplateDialog.h"

#include "ControlHelp.h"
#include "DialogText.h"
#include "Reach.h"
#include "StringIds.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

namespace {
constexpr int kOkId = 1;
constexpr int kCancelId = 2;

// Units whose short forms speech cannot tell apart ("mOhm", "MOhm") are
// read by their spoken names; the radios still show the short form.
constexpr std::pair<int, int> kSpokenUnits[] = {{IDS_DLG_UNIT_MOHM, IDS_REACH_MILLIOHM},
                                                {IDS_DLG_UNIT_MEGOHM, IDS_REACH_MEGOHM},
                                                {IDS_UNIT_MOHM, IDS_REACH_MEGOHM}};

// The pack text a screen reader reads for the control of `row`; 0 for its
// own text or label.
int spokenNameId(const ControlSpec &row)
{
    if (row.nameId)
        return row.nameId;
    for (const auto &[unit, spoken] : kSpokenUnits) {
        if (row.textId == unit)
            return spoken;
    }
    return 0;
}

using Items = std::vector<const ControlSpec *>;

// The items of one grid in bands, left to right (`byColumn`) or top to
// bottom, parted along every line between columns (rows) that no item
// crosses; one band when there is no such line.
std::vector<Items> bands(const Items &items, bool byColumn)
{
    const auto from = [byColumn](const ControlSpec *c) { return byColumn ? c->column : c->row; };
    const auto to = [byColumn](const ControlSpec *c) {
        return byColumn ? c->column + std::max(1, c->columnSpan) : c->row + std::max(1, c->rowSpan);
    };
    std::vector<int> lines;
    for (const ControlSpec *c : items) {
        const int line = to(c);
        const auto crosses = [&](const ControlSpec *o) { return from(o) < line && line < to(o); };
        const auto beyond = [&](const ControlSpec *o) { return from(o) >= line; };
        if (std::none_of(items.begin(), items.end(), crosses)
            && std::any_of(items.begin(), items.end(), beyond))
            lines.push_back(line);
    }
    std::sort(lines.begin(), lines.end());
    lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
    std::vector<Items> out(lines.size() + 1);
    for (const ControlSpec *c : items)
        out[size_t(std::upper_bound(lines.begin(), lines.end(), from(c)) - lines.begin())]
            .push_back(c);
    return out;
}

// The Tab order of a table: the dialog's grid column by column, since its
// frames and buttons stand in columns; a frame's grid row by row, since a
// label, its entry and its units stand in a row. A band is walked whole
// before the next, a frame whole where it stands.
struct TabWalk
{
    std::map<int, Items> grids; // the rows of each grid, by the frame's id (0: the dialog)
    std::vector<int> ids;
    std::vector<int> walking; // frames being walked, against a frame inside itself

    void grid(int id)
    {
        if (std::find(walking.begin(), walking.end(), id) != walking.end())
            return;
        walking.push_back(id);
        walk(grids[id], id == 0);
        walking.pop_back();
    }

    void walk(Items items, bool columnsFirst)
    {
        if (items.size() > 1) {
            std::vector<Items> parts = bands(items, columnsFirst);
            if (parts.size() == 1)
                parts = bands(items, !columnsFirst);
            if (parts.size() > 1) {
                for (Items &part : parts)
                    walk(std::move(part), columnsFirst);
                return;
            }
            // Items that overlap: by their cells.
            std::stable_sort(items.begin(), items.end(), [](auto *a, auto *b) {
                return std::pair(a->row, a->column) < std::pair(b->row, b->column);
            });
        }
        for (const ControlSpec *c : items) {
            if (c->kind == ControlKind::Group)
                grid(c->id);
            else
                ids.push_back(c->id);
        }
    }
};

// The ids of a table row by row: by the cell of each row's outermost frame,
// then by the cells inside it.
std::vector<int> rowByRow(DialogTemplate table)
{
    std::map<int, const ControlSpec *> byId;
    for (const ControlSpec &row : table)
        byId[row.id] = &row;
    const auto placeOf = [&byId](const ControlSpec &row) {
        std::vector<std::pair<int, int>> cells{{row.row, row.column}};
        int depth = 0;
        for (int group = row.group; group != 0 && depth < 16; ++depth) {
            const auto it = byId.find(group);
            if (it == byId.end())
                break;
            cells.insert(cells.begin(), {it->second->row, it->second->column});
            group = it->second->group;
        }
        return cells;
    };
    std::vector<std::pair<std::vector<std::pair<int, int>>, int>> places;
    for (size_t i = 0; i < table.size(); ++i)
        places.emplace_back(placeOf(table[i]), int(i));
    std::stable_sort(places.begin(), places.end(), [](const auto &a, const auto &b) {
        return a.first < b.first;
    });
    std::vector<int> ids;
    for (const auto &place : places)
        ids.push_back(table[size_t(place.second)].id);
    return ids;
}

// A control the keyboard reaches: Tab stops at it, or, a radio of a run
// other than the ticked one, the arrow keys reach it. Each keeps its place
// in the Tab order, so that Tab stops where the ticked radio stands.
bool takesKeys(const QWidget *widget)
{
    return widget && widget->focusPolicy() != Qt::NoFocus && !qobject_cast<const QLabel *>(widget)
           && !qobject_cast<const QGroupBox *>(widget);
}

// Tab enters a run of radios at its ticked radio (the first where none is),
// as desktop users know it: the others of the run are reached by the arrow
// keys. Qt moves the Tab stop only when a radio of the run takes the focus.
void tabStopAtTicked(const QButtonGroup *run)
{
    QAbstractButton *stop = run->checkedButton();
    if (!stop && !run->buttons().isEmpty())
        stop = run->buttons().front();
    for (QAbstractButton *radio : run->buttons()) {
        const Qt::FocusPolicy policy = radio->focusPolicy();
        if (policy == Qt::NoFocus)
            continue;
        radio->setFocusPolicy(
            Qt::FocusPolicy(radio == stop ? policy | Qt::TabFocus : policy & ~Qt::TabFocus));
    }
}

QWidget *createControl(const ControlSpec &row, const QString &label)
{
    switch (row.kind) {
    case ControlKind::Edit:
        return new QLineEdit;
    case ControlKind::Label:
        return new QLabel(label);
    case ControlKind::Radio:
        return new QRadioButton(label);
    case ControlKind::Check:
        return new QCheckBox(label);
    case ControlKind::Combo: {
        // Wide enough for a terminal name (six characters) while still empty.
        auto *combo = new QComboBox;
        combo->setMinimumContentsLength(6);
        combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        return combo;
    }
    case ControlKind::List:
        return new QListWidget;
    case ControlKind::Button:
        return new QPushButton(label);
    case ControlKind::Logo: {
        auto *logo = new QLabel(label);
        QFont font = logo->font();
        font.setBold(true);
        font.setPointSizeF(font.pointSizeF() * 1.6);
        logo->setFont(font);
        return logo;
    }
    case ControlKind::Group:
        return new QGroupBox(label);
    }
    return new QWidget;
}
} // namespace

QString CTemplateDialog::text(int textId)
{
    return dialogtext::packText(textId);
}

CTemplateDialog::CTemplateDialog(DialogTemplate table, int titleId, QWidget *parent)
    : QDialog(parent)
    , m_table(table)
{
    setWindowTitle(text(titleId));
    auto *top = new QGridLayout(this);
    m_groupLayouts[0] = top;

    // Groups first, so that any row may name any group.
    for (const ControlSpec &row : table) {
        if (row.kind != ControlKind::Group)
            continue;
        auto *box = new QGroupBox(text(row.textId));
        box->setObjectName(objectNameFor(row.id));
        m_controls[row.id] = box;
        m_groupLayouts[row.id] = new QGridLayout(box);
    }
    QButtonGroup *run = nullptr;
    int runLeft = 0;
    for (const ControlSpec &row : table) {
        QWidget *widget = nullptr;
        if (row.kind == ControlKind::Group) {
            widget = m_controls[row.id];
        } else {
            widget = createControl(row, text(row.textId));
            widget->setObjectName(objectNameFor(row.id));
            m_controls[row.id] = widget;
        }
        if (const int spoken = spokenNameId(row))
            reach::SetSpokenName(widget, text(spoken));
        if (row.kind == ControlKind::Radio) {
            if (row.runLength > 0) {
                run = new QButtonGroup(this);
                run->setObjectName(QStringLiteral("run%1").arg(row.id));
                m_radioGroups[row.id] = run;
                runLeft = row.runLength;
            }
            if (run && runLeft > 0) {
                run->addButton(static_cast<QRadioButton *>(widget), row.value);
                widget->installEventFilter(this);
                --runLeft;
            }
        }
        if (row.kind == ControlKind::Button) {
            auto *button = static_cast<QPushButton *>(widget);
            button->setAutoDefault(false);
            if (row.id == kOkId) {
                button->setDefault(true);
                connect(button, &QPushButton::clicked, this, [this] { OnOK(); });
            } else if (row.id == kCancelId) {
                connect(button, &QPushButton::clicked, this, [this] { reject(); });
            }
        }
        if (QGridLayout *grid = layoutFor(row.group))
            grid->addWidget(widget, row.row, row.column, row.rowSpan, row.columnSpan);
    }
    for (const auto &[label, buddy] : Buddies(table))
        static_cast<QLabel *>(m_controls[label])->setBuddy(m_controls[buddy]);
    for (const auto &[first, group] : m_radioGroups) {
        connect(group, &QButtonGroup::buttonToggled, this, [group] { tabStopAtTicked(group); });
        tabStopAtTicked(group);
    }
    m_keyRows = KeyRows(table);
    setTabOrderFromGrid();
    // A click or a choice may switch a mode that shows other labels: keys and
    // names follow once the dialog has done so.
    for (const ControlSpec &row : table) {
        QWidget *widget = m_controls[row.id];
        if (auto *button = qobject_cast<QAbstractButton *>(widget))
            connect(button, &QAbstractButton::clicked, this, &CTemplateDialog::scheduleReach);
        else if (auto *combo = qobject_cast<QComboBox *>(widget))
            connect(combo, &QComboBox::activated, this, &CTemplateDialog::scheduleReach);
    }
    refreshReach();
}

void CTemplateDialog::scheduleReach()
{
    if (m_bReachPending)
        return;
    m_bReachPending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_bReachPending = false;
            refreshReach();
        },
        Qt::QueuedConnection);
}

std::vector<std::pair<int, int>> CTemplateDialog::Buddies(DialogTemplate table)
{
    // Each label is the buddy of the control to its right, which takes its
    // accessible name and its Alt shortcut from it; a list's label may stand
    // right above it. A heading over a list that a label beside it names
    // already (the terminal lists' "Available") is no buddy: one key for
    // one list, and the letter is left to a control that has none.
    const auto takesBuddy = [](const ControlSpec &other) {
        return other.kind == ControlKind::Edit || other.kind == ControlKind::Combo
               || other.kind == ControlKind::List;
    };
    const auto rightOf = [&table, &takesBuddy](const ControlSpec &label) -> const ControlSpec * {
        for (const ControlSpec &other : table) {
            if (other.group == label.group && other.row == label.row
                && other.column == label.column + label.columnSpan && takesBuddy(other))
                return &other;
        }
        return nullptr;
    };
    std::vector<const ControlSpec *> named;
    for (const ControlSpec &row : table) {
        if (row.kind == ControlKind::Label && rightOf(row))
            named.push_back(rightOf(row));
    }
    std::vector<std::pair<int, int>> buddies;
    for (const ControlSpec &row : table) {
        if (row.kind != ControlKind::Label)
            continue;
        const ControlSpec *buddy = rightOf(row);
        for (const ControlSpec &other : table) {
            if (!buddy && other.group == row.group && other.row == row.row + row.rowSpan
                && other.column == row.column && other.kind == ControlKind::List
                && std::find(named.begin(), named.end(), &other) == named.end()) {
                buddy = &other;
                break;
            }
        }
        if (buddy)
            buddies.emplace_back(row.id, buddy->id);
    }
    return buddies;
}

std::vector<int> CTemplateDialog::KeyOrder(DialogTemplate table)
{
    return rowByRow(table);
}

std::vector<CTemplateDialog::KeyRow> CTemplateDialog::KeyRows(DialogTemplate table)
{
    using Tier = CKeyDealing::Tier;
    std::vector<int> entryLabels;
    for (const auto &[label, entry] : Buddies(table))
        entryLabels.push_back(label);
    std::vector<KeyRow> rows;
    for (const int id : KeyOrder(table)) {
        const ControlSpec &row = *std::find_if(
            table.begin(), table.end(), [id](const ControlSpec &r) { return r.id == id; });
        CKeyDealing::Control control{.text = row.textId ? text(row.textId) : QString()};
        switch (row.kind) {
        case ControlKind::Button:
            control.tier = id == kOkId || id == kCancelId ? Tier::Fixed : Tier::Control;
            break;
        case ControlKind::Radio:
        case ControlKind::Check:
            control.tier = row.kind == ControlKind::Check ? Tier::Control
                           : IsUnitRow(table, row)        ? Tier::Unit
                                                          : Tier::Choice;
            control.ticks = true;
            control.mode = row.kind == ControlKind::Radio && row.changesMode;
            break;
        case ControlKind::Label:
            // A label that names no entry takes no key.
            if (std::find(entryLabels.begin(), entryLabels.end(), id) == entryLabels.end())
                continue;
            control.tier = Tier::Entry;
            control.entry = true;
            break;
        case ControlKind::Group:
            control.tier = Tier::Title;
            break;
        default:
            continue;
        }
        if (row.shownChoice)
            control.shownIn[QString::fromLatin1(row.shownChoice)] = row.shownIn;
        rows.push_back({id, control});
    }
    return rows;
}

bool CTemplateDialog::IsUnitRow(DialogTemplate table, const ControlSpec &row)
{
    // A radio in an entry's row stands for a unit of that entry.
    return row.kind == ControlKind::Radio
           && std::any_of(table.begin(), table.end(), [&row](const ControlSpec &other) {
                  return other.kind == ControlKind::Edit && other.group == row.group
                         && other.row == row.row;
              });
}

std::vector<int> CTemplateDialog::TabOrder(DialogTemplate table)
{
    TabWalk walk;
    std::map<int, bool> isGroup;
    for (const ControlSpec &row : table)
        isGroup[row.id] = row.kind == ControlKind::Group;
    for (const ControlSpec &row : table) {
        // Labels and the logo neither take the keyboard nor part the
        // columns of what does.
        if (row.kind == ControlKind::Label || row.kind == ControlKind::Logo)
            continue;
        // A row that names no frame of the table stands in the dialog's grid.
        const bool inFrame = row.group != row.id && isGroup[row.group];
        walk.grids[inFrame ? row.group : 0].push_back(&row);
    }
    walk.grid(0);
    return walk.ids;
}

void CTemplateDialog::describeKeys(std::vector<KeyRow> rows, bool entriesFirst)
{
    m_keyRows = std::move(rows);
    m_bEntriesFirst = entriesFirst;
    refreshReach();
}

void CTemplateDialog::setTabOrderFromGrid()
{
    // The chain is a ring through the dialog, which takes no focus, and Qt
    // steps over what takes none: a control right after the dialog would
    // count as following the last one already and keep its place as the
    // first Tab stop. For the moves the dialog is a stop of the ring.
    const Qt::FocusPolicy own = focusPolicy();
    setFocusPolicy(Qt::TabFocus);
    QWidget *previous = nullptr;
    for (const int id : TabOrder(m_table)) {
        QWidget *widget = controlWidget(id);
        if (!takesKeys(widget))
            continue;
        if (previous)
            QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
    setFocusPolicy(own);
}

void CTemplateDialog::refreshReach()
{
    std::vector<reach::Keyed> keyed;
    for (const KeyRow &row : m_keyRows)
        keyed.push_back({controlWidget(row.id), row.control});
    reach::AssignAccessKeys(this, keyed, m_bEntriesFirst);
    reach::NameControls(this);
    describeControls();
}

void CTemplateDialog::describeControls()
{
    std::map<const QWidget *, int> ids;
    for (const auto &[id, widget] : m_controls)
        ids[widget] = id;
    CControlHelp::Describe(this, [this, &ids](const QWidget *control) {
        const auto it = ids.find(control);
        return it == ids.end() ? QString() : controlHelp(it->second, control);
    });
}

QString CTemplateDialog::controlHelp(int id, const QWidget *control) const
{
    if (id == 1)
        return CControlHelp::Line(IDS_CONTEXT_OK, control);
    if (id == 2)
        return CControlHelp::Line(IDS_CONTEXT_CANCEL, control);
    return {};
}

void CTemplateDialog::showEvent(QShowEvent *event)
{
    // Dialogs change texts after the builder, show controls by mode and may
    // move a control into a frame of their own, which puts it last in the
    // Tab order.
    setTabOrderFromGrid();
    refreshReach();
    // A window opens with the focus in its first entry, so that the first
    // keys typed go there; unless the dialog has put it somewhere itself.
    if (!focusWidget()) {
        if (QWidget *first = reach::FirstEntry(this))
            first->setFocus(Qt::TabFocusReason);
    }
    QDialog::showEvent(event);
}

bool CTemplateDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        auto *radio = qobject_cast<QRadioButton *>(watched);
        const auto *key = static_cast<QKeyEvent *>(event);
        if (radio && radio->group() && chooseByArrow(*radio, *key))
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

bool CTemplateDialog::chooseByArrow(QRadioButton &radio, const QKeyEvent &key)
{
    // Down and Right tick the next radio of the run, Up and Left the one
    // before, round the run, as a click does: a limit mode so ticked
    // changes the mode. Qt's own arrows follow the radios' places on the
    // screen and tick only from a ticked radio.
    int step = 0;
    switch (key.key()) {
    case Qt::Key_Down:
    case Qt::Key_Right:
        step = 1;
        break;
    case Qt::Key_Up:
    case Qt::Key_Left:
        step = -1;
        break;
    default:
        return false;
    }
    if (key.modifiers() & ~Qt::KeypadModifier)
        return false;
    const QList<QAbstractButton *> run = radio.group()->buttons();
    const qsizetype here = run.indexOf(&radio);
    if (here < 0)
        return false;
    for (qsizetype n = 1; n < run.size(); ++n) {
        QAbstractButton *next = run[(here + step * n + run.size()) % run.size()];
        if (!next->isVisibleTo(this) || !next->isEnabled())
            continue;
        next->setFocus(step > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        if (!next->isChecked() && arrowsTick(*radio.group()))
            next->click();
        return true;
    }
    return true;
}

void CTemplateDialog::FitToContents()
{
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

QGridLayout *CTemplateDialog::layoutFor(int group) const
{
    const auto it = m_groupLayouts.find(group);
    return it == m_groupLayouts.end() ? m_groupLayouts.at(0) : it->second;
}

QWidget *CTemplateDialog::findControlWidget(int id) const
{
    const auto it = m_controls.find(id);
    return it == m_controls.end() ? nullptr : it->second;
}

QWidget *CTemplateDialog::controlWidget(int id) const
{
    if (QWidget *widget = findControlWidget(id))
        return widget;
    throw std::logic_error("the dialog has no control " + std::to_string(id));
}

QButtonGroup *CTemplateDialog::findRadioGroup(int firstId) const
{
    const auto it = m_radioGroups.find(firstId);
    return it == m_radioGroups.end() ? nullptr : it->second;
}

QButtonGroup *CTemplateDialog::radioGroup(int firstId) const
{
    if (QButtonGroup *group = findRadioGroup(firstId))
        return group;
    throw std::logic_error("the dialog has no radio run from " + std::to_string(firstId));
}

int CTemplateDialog::radioValue(int firstId) const
{
    QButtonGroup *group = radioGroup(firstId);
    return group->checkedButton() ? group->checkedId() : -1;
}

void CTemplateDialog::setRadioValue(int firstId, int value)
{
    QButtonGroup *group = radioGroup(firstId);
    if (QAbstractButton *button = group->button(value)) {
        button->setChecked(true);
        return;
    }
    // No radio stands for the value: show none checked.
    group->setExclusive(false);
    for (QAbstractButton *button : group->buttons())
        button->setChecked(false);
    group->setExclusive(true);
}

void CTemplateDialog::reject()
{
    // Escape and the close button come here as well as button 2; a derived
    // OnCancel that calls reject() again must not loop.
    if (m_bInCancel) {
        QDialog::reject();
        return;
    }
    m_bInCancel = true;
    OnCancel();
    m_bInCancel = false;
}
