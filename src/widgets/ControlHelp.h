#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

// The line of context help a control shows in context-help mode and on
// Shift+F1 (its "what's this" text), in the user's language: what the
// control is, by the name a screen reader reads for it, and what it does.
// A numeric entry says its range and unit as its check holds it to; the
// other controls say what their kind does, or what a shared control of the
// parameter dialogs does. The lines are made from a few format texts and
// the control's own name, so that no control needs a text of its own.
class CControlHelp
{
public:
    // Every control of `window` that takes the keyboard gets its line:
    // `special(control)` where that is not empty, else its kind's line.
    // Runs after the controls are named (see Reach.h).
    static void Describe(QWidget *window,
                         const std::function<QString(const QWidget *)> &special = {});

    // The line of a control by its kind (button, radio, check box, combo
    // box, list, edit, other).
    static QString KindLine(const QWidget *control);
    // The line of pack format `formatId` ("%s: ...") for `control`.
    static QString Line(int formatId, const QWidget *control);

    // A numeric entry checked against lo..hi, the bounds as the range
    // message `messageId` shows them (`low`, `high`: the texts it fills in,
    // the unit after the upper one included); `units`: the unit radios'
    // texts, empty for an entry without them; `ownUnit`: the unit written
    // beside an entry without radios ("%" of a tolerance), for bounds the
    // message writes as plain numbers without a unit.
    static QString RangeLine(const QWidget *control,
                             int messageId,
                             const QString &low,
                             const QString &high,
                             const QStringList &units,
                             const QString &ownUnit = {});
    // A bound as the line writes it: `text` as a range message fills it in
    // (a number with the blank or the letter of its prefix, or a plain
    // number), with the unit symbol the message writes after it
    // (`messageUnit`), else `ownUnit` after a plain number. The prefix
    // micro is written as the windows write it, "µ", not "u".
    static QString Bound(const QString &text, const QString &messageUnit, const QString &ownUnit);
    // A numeric entry whose range the dialog checks against the others.
    static QString NumberLine(const QWidget *control);
    // The unit symbol that a range message writes right after its bounds
    // ("V" of "... between %sV and %sV."); empty when it writes none.
    static QString RangeUnit(const QString &message);
    // The name of the control as a line names it.
    static QString Name(const QWidget *control);
};
