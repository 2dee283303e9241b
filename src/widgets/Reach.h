#pragma once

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
// give the others the first free letter of their text.
namespace reach {

// The access key of a text: the character after its single '&', in lower
// case; null when there is none.
QChar AccessKey(const QString &text);
// The text as it shows: single '&' markers removed, "&&" as one '&'.
QString PlainText(const QString &text);

// Every push button, check box, radio button and label with a buddy of
// `window` gets an access key unique in the window; labels without a buddy
// lose their marker. Keys in `taken` are in use already (the menu bar's,
// in the main window). The buttons given KeepPackKey take theirs first;
// where two others want one letter, the earlier wins: the widgets of
// `order` first, in that order, then the others in Tab order.
void AssignAccessKeys(QWidget *window,
                      const QString &taken = {},
                      const std::vector<QPointer<QWidget>> &order = {});
// OK and Cancel: `button` keeps the key its pack text gives it in every
// window (so that a user's Alt+O is OK wherever it is pressed), dealt before
// any other control; no other control of its window takes that key.
void KeepPackKey(QAbstractButton *button);
// The same for the entries of one menu (and of its submenus, each alone).
void AssignAccessKeys(QMenu *menu);
// The titles of a menu bar and then each of its menus; returns the keys of
// the titles.
QString AssignAccessKeys(QMenuBar *bar);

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
