#pragma once

#include "DialogTemplate.h"

#include <QDialog>
#include <QPointer>
#include <QString>

#include <map>
#include <vector>

class QAbstractButton;
class QButtonGroup;
class QGridLayout;

// A dialog built from a template table (see DialogTemplate.h).
//
// Controls are found by their ids with control<T>(id). The radios of each run
// form one button group, reached by the id of the run's first radio; a radio's
// group id is the value its row gives. Buttons 1 and 2 call OnOK and OnCancel,
// which derived dialogs override to check and store their values.
class CTemplateDialog : public QDialog
{
    Q_OBJECT

public:
    // Builds the controls of `table` under the title text `titleId`.
    CTemplateDialog(DialogTemplate table, int titleId, QWidget *parent = nullptr);

    template<class T>
    T *control(int id) const
    {
        return qobject_cast<T *>(controlWidget(id));
    }
    QWidget *controlWidget(int id) const;

    // The button group of the radio run whose first radio is `firstId`.
    QButtonGroup *radioGroup(int firstId) const;
    // The value of the checked radio of the run, -1 when none is checked.
    int radioValue(int firstId) const;
    // Checks the radio of the run that stands for `value`; none when no radio does.
    void setRadioValue(int firstId, int value);

    // Text of a language-pack string as the window shows it.
    static QString text(int textId);

    static QString objectNameFor(int id) { return QStringLiteral("c%1").arg(id); }

    // The table the dialog was built from.
    DialogTemplate Table() const { return m_table; }
    // The ids of a table's controls that take the keyboard, in the order
    // Tab visits them: the dialog's grid column by column, each column top
    // to bottom, and a frame inside it row by row, each frame whole.
    static std::vector<int> TabOrder(DialogTemplate table);
    // Access keys unique in the dialog and a name for every control (see
    // Reach.h); the dialog runs it when it shows and after it changes texts.
    void refreshReach();

protected:
    // The line of context help of control `id` (see ControlHelp.h); empty
    // for the line of its kind.
    virtual QString controlHelp(int id, const QWidget *control) const;
    virtual void OnOK() { accept(); }
    virtual void OnCancel() { reject(); }
    // Escape and the window's close button cancel like button 2.
    void reject() override;
    void showEvent(QShowEvent *event) override;

private:
    void setTabOrderFromGrid();
    void fixKeyOrder();
    void scheduleReach();
    void describeControls();
    QGridLayout *layoutFor(int group) const;

    DialogTemplate m_table;
    std::map<int, QWidget *> m_controls;
    std::map<int, QGridLayout *> m_groupLayouts;
    std::map<int, QButtonGroup *> m_radioGroups;
    // The order in which the widgets are dealt their access keys.
    std::vector<QPointer<QWidget>> m_keyOrder;
    bool m_bInCancel = false;
    bool m_bReachPending = false;
};
