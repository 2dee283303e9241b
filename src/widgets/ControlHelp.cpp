/*
 * Builds each control's what's-this line from a language-pack format text and the control's
 * accessible name. Name finds the name, Line fills it into a format, and KindLine chooses the
 * format by the widget's class. RangeLine adds the bounds: Bound formats each one, and RangeUnit
 * supplies the unit found in the range message. Describe walks a window and gives each control
 * that takes focus its line. Names are turned to ANSI for the 8-bit pack formats, and the result
 * is turned back to Unicode.
 */
#include "ControlHelp.h"

#include "DialogText.h"
#include "Reach.h"
#include "SafeFormat.h"
#include "StringIds.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QWidget>

QString CControlHelp::Name(const QWidget *control)
{
    // What a screen reader reads: the control's own name, its text or its
    // label's.
    QAccessibleInterface *accessible
        = QAccessible::queryAccessibleInterface(const_cast<QWidget *>(control));
    // The accessible interface's name is taken where one exists, falling back to accessibleName;
    // buttons with no name use their own text.
    QString name = accessible ? accessible->text(QAccessible::Name) : control->accessibleName();
    if (name.isEmpty()) {
        if (const auto *button = qobject_cast<const QAbstractButton *>(control))
            name = button->text();
    }
    name = reach::PlainText(name).trimmed();
    // Trailing colons are all removed, so a label "Voltage::" names the control "Voltage".
    while (name.endsWith(QLatin1Char(':')))
        name.chop(1);
    return name;
}

QString CControlHelp::Line(int formatId, const QWidget *control)
{
    const std::string name = dialogtext::toAnsi(Name(control));
    return dialogtext::fromAnsi(SafeFormat(LoadString(formatId), {Arg(name)}));
}

QString CControlHelp::KindLine(const QWidget *control)
{
    // Radio buttons and check boxes are QAbstractButtons too, so they must be tested before the
    // generic button test, or they would get the button line.
    if (qobject_cast<const QRadioButton *>(control))
        return Line(IDS_CONTEXT_RADIO, control);
    if (qobject_cast<const QCheckBox *>(control))
        return Line(IDS_CONTEXT_CHECK, control);
    if (qobject_cast<const QAbstractButton *>(control))
        return Line(IDS_CONTEXT_BUTTON, control);
    if (qobject_cast<const QComboBox *>(control))
        return Line(IDS_CONTEXT_COMBO, control);
    if (qobject_cast<const QAbstractItemView *>(control))
        return Line(IDS_CONTEXT_LIST, control);
    // Read-only text fields take no input, so they get the line for other controls, not the edit
    // line.
    if (const auto *edit = qobject_cast<const QLineEdit *>(control))
        return Line(edit->isReadOnly() ? IDS_CONTEXT_OTHER : IDS_CONTEXT_EDIT, control);
    if (const auto *text = qobject_cast<const QPlainTextEdit *>(control))
        return Line(text->isReadOnly() ? IDS_CONTEXT_OTHER : IDS_CONTEXT_EDIT, control);
    return Line(IDS_CONTEXT_OTHER, control);
}

QString CControlHelp::RangeUnit(const QString &message)
{
    // For "between %sV and %sV." the second "%s" is found and the characters after it are read up
    // to the '.', giving "V". A message with fewer than two "%s" gives an empty unit.
    const qsizetype first = message.indexOf(QLatin1String("%s"));
    const qsizetype second = first < 0 ? -1 : message.indexOf(QLatin1String("%s"), first + 2);
    if (second < 0)
        return {};
    QString unit;
    for (qsizetype i = second + 2; i < message.size(); ++i) {
        const QChar c = message[i];
        if (c.isSpace() || c == QLatin1Char('.') || c == QLatin1Char(',') || c == QLatin1Char(';'))
            break;
        unit += c;
    }
    return unit;
}

QString CControlHelp::Bound(const QString &text, const QString &messageUnit, const QString &ownUnit)
{
    QString bound = text;
    // A bound is plain when it ends in a digit: "100" with message unit "V" gives "100 V", and
    // with no message unit and ownUnit "%" gives "100 %". Otherwise the message unit is appended
    // directly after a prefix letter or blank.
    const bool plain = !bound.isEmpty() && bound.back().isDigit();
    if (plain) {
        const QString &unit = messageUnit.isEmpty() ? ownUnit : messageUnit;
        return unit.isEmpty() ? bound : bound + QLatin1Char(' ') + unit;
    }
    // A listing's number ends in the blank of its prefix or in its letter.
    if (bound.endsWith(QLatin1String(" u")))
        bound.back() = QChar(0x00B5);
    // A bound without a prefix or unit ends in the blank of its prefix.
    return (bound + messageUnit).trimmed();
}

QString CControlHelp::RangeLine(const QWidget *control,
                                int messageId,
                                const QString &low,
                                const QString &high,
                                const QStringList &units,
                                const QString &ownUnit)
{
    // The unit comes from the range message itself, so the help line names the same unit as the
    // error the entry shows.
    const QString unit = RangeUnit(dialogtext::packText(messageId));
    const std::string name = dialogtext::toAnsi(Name(control));
    QString line
        = dialogtext::fromAnsi(SafeFormat(LoadString(IDS_CONTEXT_RANGE),
                                          {Arg(name),
                                           Arg(dialogtext::toAnsi(Bound(low, unit, ownUnit))),
                                           Arg(dialogtext::toAnsi(Bound(high, unit, ownUnit)))}));
    // Entries with unit radios get a second sentence listing the radios' texts, separated by
    // commas.
    if (!units.isEmpty()) {
        const std::string shown = dialogtext::toAnsi(units.join(QStringLiteral(", ")));
        line += QLatin1Char(' ')
                + dialogtext::fromAnsi(SafeFormat(LoadString(IDS_CONTEXT_UNITS), {Arg(shown)}));
    }
    return line;
}

QString CControlHelp::NumberLine(const QWidget *control)
{
    return Line(IDS_CONTEXT_NUMBER, control);
}

void CControlHelp::Describe(QWidget *window, const std::function<QString(const QWidget *)> &special)
{
    for (QWidget *control : window->findChildren<QWidget *>()) {
        // Controls with no focus, separate windows, and controls that pass their focus to a proxy
        // get no line.
        if (control->focusPolicy() == Qt::NoFocus || control->isWindow() || control->focusProxy())
            continue;
        QString line = special ? special(control) : QString();
        if (line.isEmpty())
            line = KindLine(control);
        // The text is only set when it differs, so a repeated Describe leaves unchanged controls
        // alone.
        if (control->whatsThis() != line)
            control->setWhatsThis(line);
    }
}
