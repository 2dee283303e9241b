#pragma once

#include "DialogTemplate.h"
#include "KeyDealing.h"

#include <QDialog>
#include <QString>

#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

class QAbstractButton;
class QButtonGroup;
class QGridLayout;
class QKeyEvent;
class QRadioButton;

// A dialog built from a template table (see DialogTemplate.h).
//
// Controls are found by their ids with control<T>(id). The radios of each run
// form one button group, reached by the id of the run's first radio; a radio's
// group id is the value its row gives. Tab enters a run at its ticked radio
// and the arrow keys tick the next or the previous one, as a click does; a
// radio in an entry's row is a unit of that entry (its access key is dealt
// last, Reach.h). Buttons 1 and 2 call OnOK and OnCancel, which derived
// dialogs override to check and store their values.
//
// A lookup of an id the dialog does not have (or of a control of another
// kind) is a slip of the dialog's code, never an answer: control<T>,
// controlWidget, radioGroup, radioValue and setRadioValue throw
// std::logic_error, so that a typo fails its test at once rather than leave
// a control that silently never loads or stores. What may or may not be
// there - help asks of any control, a framework layer of a part that some
// dialogs leave out - is asked with the queries findControl, hasControl and
// findRadioGroup, which answer "none".
class CTemplateDialog : public QDialog
{
    Q_OBJECT

public:
    // Builds the controls of `table` under the title text `titleId`.
    CTemplateDialog(DialogTemplate table, int titleId, QWidget *parent = nullptr);

    // The control `id`, which must be a T.
    template<class T>
    T *control(int id) const
    {
        if (T *typed = qobject_cast<T *>(controlWidget(id)))
            return typed;
        throw std::logic_error("control " + std::to_string(id) + " is of another kind");
    }
    QWidget *controlWidget(int id) const;
    // Queries: the control `id` when the dialog has one (of kind T), else null.
    template<class T>
    T *findControl(int id) const
    {
        return qobject_cast<T *>(findControlWidget(id));
    }
    QWidget *findControlWidget(int id) const;
    bool hasControl(int id) const { return findControlWidget(id) != nullptr; }

    // The button group of the radio run whose first radio is `firstId`.
    QButtonGroup *radioGroup(int firstId) const;
    // Query: the same, null when the dialog has no such run.
    QButtonGroup *findRadioGroup(int firstId) const;
    // The value of the checked radio of the run, -1 when none is checked.
    int radioValue(int firstId) const;
    // Checks the radio of the run that stands for `value`; none when no radio does.
    void setRadioValue(int firstId, int value);

    // Text of a language-pack string as the window shows it.
    static QString text(int textId);

    static QString objectNameFor(int id) { return QStringLiteral("c%1").arg(id); }

    // The table the dialog was built from.
    DialogTemplate Table() const { return m_table; }
    // The labels of a table and the entries they name (an edit, a
    // drop-down list or a list: the control right of the label, or a list
    // right below it), by id: each label is its entry's buddy.
    static std::vector<std::pair<int, int>> Buddies(DialogTemplate table);
    // The ids of a table's controls that take the keyboard, in the order
    // Tab visits them: the dialog's grid column by column, each column top
    // to bottom, and a frame inside it row by row, each frame whole.
    static std::vector<int> TabOrder(DialogTemplate table);
    // The ids of all a table's rows in the order its controls are dealt
    // their access keys, where two want one letter the earlier winning:
    // row by row, by the cell of each row's outermost frame, then by the
    // cells inside it.
    static std::vector<int> KeyOrder(DialogTemplate table);
    // One control of a table that takes an access key, and what it is to
    // the dealing (KeyDealing.h).
    struct KeyRow
    {
        int id = 0;
        CKeyDealing::Control control;
    };
    // The controls of a table that take an access key, in key order (its
    // buttons, radios, check boxes, labels of entries and frames), each
    // described from its row alone: the text the pack gives it (none for a
    // row without one, whose window sets its text), OK and Cancel keeping
    // their keys, a radio in an entry's row a unit, a radio that changes a
    // mode where its row says so (`changesMode`), and the states it shows
    // in (`shownChoice`, `shownIn`). The one description of each control:
    // the window deals its keys from it (or from what a kind of window
    // makes of it, describeKeys), and what works out a kind's keys without
    // a window reads the same.
    static std::vector<KeyRow> KeyRows(DialogTemplate table);
    // The description this window deals its keys from, in that order:
    // KeyRows of its table, or what its kind made of them.
    const std::vector<KeyRow> &KeyDescription() const { return m_keyRows; }
    // Whether `row` of `table` is a radio that stands for a unit of the
    // entry in its row (its access key is dealt last).
    static bool IsUnitRow(DialogTemplate table, const ControlSpec &row);
    // Access keys unique in the dialog and a name for every control (see
    // Reach.h); the dialog runs it when it shows and after it changes texts.
    void refreshReach();
    // For a small window with nothing in it to stretch: it takes the size of
    // its contents in every language and cannot be resized, so that no
    // window manager puts a resize handle, an empty strip, under its
    // buttons.
    void FitToContents();

protected:
    // The window's controls as its dealing of keys takes them, in that
    // order: in place of KeyRows, a description a kind of window makes of
    // its rows; `entriesFirst`: the window is one of a kind (KeyDealing.h).
    void describeKeys(std::vector<KeyRow> rows, bool entriesFirst);
    // The line of context help of control `id` (see ControlHelp.h); empty
    // for the line of its kind.
    virtual QString controlHelp(int id, const QWidget *control) const;
    virtual void OnOK() { accept(); }
    virtual void OnCancel() { reject(); }
    // Escape and the window's close button cancel like button 2.
    void reject() override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    // Whether the arrow keys tick the radios of `run` as they move among
    // them; a run whose tick acts on more than the run (a bin given and the
    // next test chosen) answers false, and its arrows only move the focus.
    virtual bool arrowsTick(const QButtonGroup & /*run*/) const { return true; }

private:
    void setTabOrderFromGrid();
    // An arrow key pressed on a radio of a run: ticks the next or the
    // previous radio of the run (moves to it, where the run's arrows do not
    // tick); false for another key.
    bool chooseByArrow(QRadioButton &radio, const QKeyEvent &key);
    void scheduleReach();
    void describeControls();
    QGridLayout *layoutFor(int group) const;

    DialogTemplate m_table;
    std::map<int, QWidget *> m_controls;
    std::map<int, QGridLayout *> m_groupLayouts;
    std::map<int, QButtonGroup *> m_radioGroups;
    // The controls as they are dealt their access keys, in that order.
    std::vector<KeyRow> m_keyRows;
    bool m_bEntriesFirst = false;
    bool m_bInCancel = false;
    bool m_bReachPending = false;
};
