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
// give the others a free letter of their text. A window deals its keys over
// every control it has, shown or hidden, so that a key means one control in
// every state of the window (each limit mode, each block shown or hidden);
// only controls that never show together (ShownOnlyIn) share a letter.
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
// KeepPackKey take theirs first, then each entry's label its first letter,
// then the controls given ShareKey their pack's key or none; the others
// take their pack's key where it is free, a letter of their own where it is
// not (units last: a run of them may run out of letters). No radio or check
// box takes the first letter of an entry shown with it, a radio given
// ChangesMode not that of any entry of the window, and what the window
// keeps for its kind (KeepKeys) none but the controls it is kept for
// (CKeyDealing).
// Where two controls want one letter, the earlier wins: the widgets of
// `order` first, in that order, then the others in Tab order. The keys are
// dealt from the texts the pack gave the controls, whatever an earlier
// dealing gave them: dealt again, unchanged controls keep their keys.
// The window's greyed and hidden controls' keys, and every Alt+letter no
// control of it holds, answer nothing but a short signal (not even the
// entry, list or drop-down list that has the focus), and an assistive tool
// ticks its radios and check boxes as a click does.
void AssignAccessKeys(QWidget *window,
                      const QString &taken = {},
                      const std::vector<QPointer<QWidget>> &order = {});
// OK and Cancel: `button` keeps the key its pack text gives it in every
// window (so that a user's Alt+O is OK wherever it is pressed), dealt before
// any other control; no other control of its window takes that key.
void KeepPackKey(QAbstractButton *button);
// A control that many windows share (Measure, the terminal rows' buttons,
// the speeds, the limit modes): it answers its pack text's key in every
// window, and none where its window holds that key for another control,
// never another letter, so that a key a user learnt in one window never
// does another thing in the next.
void ShareKey(QWidget *control);
// A radio that changes what its window shows or what an entry means (a
// limit mode, a drive, a measuring type): it never takes the letter an
// entry's label of its window begins with, in any state of the window, so
// that a user who presses the letter he reads for an entry never changes
// the step's mode.
void ChangesMode(QAbstractButton *radio);
// What a control was marked with, and the text the pack gave it (before a
// dealing moved its key).
bool SharesKey(const QWidget *control);
bool ChangesModeOf(const QWidget *control);
QString PackTextOf(const QObject *control);
// A radio that stands for a unit of the entry beside it: dealt a key after
// every other control, it goes without where no letter of it is left.
void MarkUnit(QAbstractButton *radio);
// A radio or check box whose tick shows, hides or greys other controls of
// its window (a limit mode, the offset's check box): the user sees what
// the tick did. Every other radio and check box is silent (a unit, a speed,
// a polarity, a bin, a relay): its tick changes the step without a sign.
void ShowsOnTick(QAbstractButton *control);
bool IsSilent(const QWidget *control);
// What the windows of one kind (the parameter windows of a language) keep
// of their keys for a user's habit: no silent radio or check box and no
// push button but OK and Cancel of `window` takes a letter of
// `entryLetters` (the letters their entries answer or begin with), and only
// the control given ShareKey whose pack's key it is a letter of
// `commandKeys` (the keys of the commands they share: Measure, adding,
// removing), even where `window` has no such command; and its entries are
// dealt their keys first, so that what it keeps moves none of theirs
// (CKeyDealing::Kept).
void KeepKeys(QWidget *window, const QString &entryLetters, const QString &commandKeys);
QString KeptEntryLetters(const QWidget *window);
QString KeptCommandKeys(const QWidget *window);
bool IsUnit(const QWidget *control);
// `control` shows only in `states` (bit s for state s) of a choice its
// window makes (a limit mode, a limit type): controls that never show
// together may answer one key, each unique in every state. Without it, a
// control counts as shown in every state of the choice.
void ShownOnlyIn(QWidget *control, const QString &choice, quint32 states);
// The same for the entries of one menu (and of its submenus, each alone).
void AssignAccessKeys(QMenu *menu);
// The titles of a menu bar and then each of its menus; returns the keys of
// the titles.
QString AssignAccessKeys(QMenuBar *bar);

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
