#pragma once

#include "KeyDealing.h"

#include <QPointer>
#include <QString>

#include <vector>

class QAbstractButton;
class QMenu;
class QMenuBar;
class QWidget;

// Keyboard and screen-reader reach of the windows: access keys unique in a
// window or menu, and a name for every control a screen reader can focus.
//
// Pack texts carry the preferred access key ('&'); texts are shared between
// windows and translated, so a key that is free in one window clashes in
// another. The windows therefore keep the pack's key where it is free and
// give the others a free letter of their text. A window deals its keys over
// every control it has, shown or hidden, so that a key means one control in
// every state of the window (each limit mode, each block shown or hidden);
// only controls that never show together (a row's `shownIn`) share a
// letter.
namespace reach {

// The access key of a text: the character after its single '&', in lower
// case; null when there is none.
QChar AccessKey(const QString &text);
// The text as it shows: single '&' markers removed, "&&" as one '&'.
QString PlainText(const QString &text);

// Every push button, check box, radio button, label with a buddy and group
// title the pack marks with a key (its key reaches the group's ticked
// radio) of `window`, shown or hidden, gets an access key unique in the
// window; labels without a buddy lose their marker. Keys in `taken` are in
// use already (the menu bar's, in the main window). The buttons given
// KeepPackKey take theirs first, then each entry's label its first letter;
// the others take their pack's key where it is free, a letter of their own
// where it is not (CKeyDealing). Where two controls want one letter, the
// earlier wins: the widgets of `order` first, in that order, then the
// others in Tab order. The keys are dealt from the texts the pack gave the
// controls, whatever an earlier dealing gave them: dealt again, unchanged
// controls keep their keys.
// The window's greyed and hidden controls' keys, and every Alt+letter no
// control of it holds, answer nothing but a short signal (not even the
// entry, list or drop-down list that has the focus), and an assistive tool
// ticks its radios and check boxes as a click does.
void AssignAccessKeys(QWidget *window,
                      const QString &taken = {},
                      const std::vector<QPointer<QWidget>> &order = {});
// A control of a window built from its rows, with what it is to the
// dealing of keys, as its row describes it (CTemplateDialog::KeyRows).
struct Keyed
{
    QPointer<QWidget> widget;
    CKeyDealing::Control control;
};
// The same for a window whose controls are described: the controls of
// `controls` first, in that order, each dealt as described (its text the
// description's, or the widget's where the description gives none or the
// window wrote one of its own, a name in a label), then every other
// control of the window as the first form tells it from the widget.
// `entriesFirst`: the window is one of a kind, which deals its entries
// first (KeyDealing.h).
void AssignAccessKeys(QWidget *window, const std::vector<Keyed> &controls, bool entriesFirst);
// The same for the entries of one menu (and of its submenus, each alone).
void AssignAccessKeys(QMenu *menu);
// The titles of a menu bar and then each of its menus; returns the keys of
// the titles.
QString AssignAccessKeys(QMenuBar *bar);
// OK and Cancel: `button` keeps the key its pack text gives it in every
// window (so that a user's Alt+O is OK wherever it is pressed), dealt before
// any other control; no other control of its window takes that key.
void KeepPackKey(QAbstractButton *button);
// The text the pack gave a control, before a dealing moved its key.
QString PackTextOf(const QObject *control);

// The control `window` opens in, so that the first keys typed go there: its
// first Tab stop that is an entry (an edit, a list, a drop-down list), not
// a radio, where Space would change the step; where it has none, its first
// that is no push button (a ticked radio, a check box), and its first
// button where it has nothing else (a question with OK and Cancel).
QWidget *FirstEntry(QWidget *window);

// The name a screen reader reads for `widget` in place of its text or its
// label's (a unit whose short form speech cannot tell from another's, a list
// under a heading it shares); NameControls still qualifies it by its row and
// group where it repeats. Empty: the text or the label.
void SetSpokenName(QWidget *widget, const QString &name);
QString SpokenName(const QWidget *widget);

// Every focusable control of `window` gets a name that says what it is and
// is unique in the window: its own text or its label's, and where that is
// missing, repeated or only its group's title, qualified by the label of its
// row and the title of its group ("Lower limit: mV", "High terminals: Add").
void NameControls(QWidget *window);

} // namespace reach
