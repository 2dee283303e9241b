#include "TemplateDialog.h"

#include "DialogText.h"
#include "Reach.h"
#include "StringIds.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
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
    // Each label is the buddy of the control to its right, which takes its
    // accessible name and its Alt shortcut from it; a list's label may stand
    // right above it.
    for (const ControlSpec &row : table) {
        if (row.kind != ControlKind::Label)
            continue;
        const auto takesBuddy = [](const ControlSpec &other) {
            return other.kind == ControlKind::Edit || other.kind == ControlKind::Combo
                   || other.kind == ControlKind::List;
        };
        const ControlSpec *buddy = nullptr;
        for (const ControlSpec &other : table) {
            if (other.group == row.group && other.row == row.row
                && other.column == row.column + row.columnSpan && takesBuddy(other)) {
                buddy = &other;
                break;
            }
        }
        for (const ControlSpec &other : table) {
            if (!buddy && other.group == row.group && other.row == row.row + row.rowSpan
                && other.column == row.column && other.kind == ControlKind::List) {
                buddy = &other;
                break;
            }
        }
        if (buddy)
            static_cast<QLabel *>(m_controls[row.id])->setBuddy(m_controls[buddy->id]);
    }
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

std::vector<int> CTemplateDialog::VisualOrder(DialogTemplate table)
{
    // A control's place: the cells from the dialog's grid down to its own.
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

void CTemplateDialog::setTabOrderFromGrid()
{
    QWidget *previous = nullptr;
    for (const int id : VisualOrder(m_table)) {
        QWidget *widget = controlWidget(id);
        if (!widget || !(widget->focusPolicy() & Qt::TabFocus) || qobject_cast<QLabel *>(widget)
            || qobject_cast<QGroupBox *>(widget))
            continue;
        if (previous)
            QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

void CTemplateDialog::refreshReach()
{
    reach::AssignAccessKeys(this);
    reach::NameControls(this);
}

void CTemplateDialog::showEvent(QShowEvent *event)
{
    // Dialogs change texts after the builder, show controls by mode and may
    // move a control into a frame of their own, which puts it last in the
    // Tab order.
    setTabOrderFromGrid();
    refreshReach();
    QDialog::showEvent(event);
}

QGridLayout *CTemplateDialog::layoutFor(int group) const
{
    const auto it = m_groupLayouts.find(group);
    return it == m_groupLayouts.end() ? m_groupLayouts.at(0) : it->second;
}

QWidget *CTemplateDialog::controlWidget(int id) const
{
    const auto it = m_controls.find(id);
    return it == m_controls.end() ? nullptr : it->second;
}

QButtonGroup *CTemplateDialog::radioGroup(int firstId) const
{
    const auto it = m_radioGroups.find(firstId);
    return it == m_radioGroups.end() ? nullptr : it->second;
}

int CTemplateDialog::radioValue(int firstId) const
{
    QButtonGroup *group = radioGroup(firstId);
    return group && group->checkedButton() ? group->checkedId() : -1;
}

void CTemplateDialog::setRadioValue(int firstId, int value)
{
    QButtonGroup *group = radioGroup(firstId);
    if (!group)
        return;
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
