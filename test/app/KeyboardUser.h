#pragma once

// What a user without a mouse does in the window tests: the key of a
// character, the widget the keys reach in a window, Alt and a text's access
// key.

#include "Reach.h"
#include "XWindows.h"

#include <QApplication>
#include <QString>
#include <QWidget>
#include <QtTest>

namespace keyboarduser {

// The key that types `key` (a letter or a digit).
inline Qt::Key QtKey(QChar key)
{
    return key.isDigit() ? Qt::Key(Qt::Key_0 + key.digitValue())
                         : Qt::Key(Qt::Key_A + (key.toLower().unicode() - 'a'));
}

// The widget the keys reach in `window` (the window itself where no widget
// of it has the focus), once `window` is the active one: on a real display
// as the window manager makes it; offscreen, where nothing activates a
// window again, `activateOffscreen` does what the window manager would (a
// test of which window is active leaves it false). Null while another
// window is active.
inline QWidget *KeysIn(QWidget &window, bool activateOffscreen = true)
{
    // The window itself, not one it stands above: Qt counts a window active
    // while the one it is transient for is.
    const auto active = [&window] { return QApplication::activeWindow() == &window; };
    if (activateOffscreen && !xwindows::OnX() && !active())
        window.activateWindow();
    if (!QTest::qWaitFor(active, 30000))
        return nullptr;
    QWidget *focus = QApplication::focusWidget();
    return focus ? focus : &window;
}

// Alt and the access key of `text` where the keys of `window` go; false
// when the text has no key or the window does not become active.
inline bool AltKey(QWidget &window, const QString &text, bool activateOffscreen = true)
{
    const QChar key = reach::AccessKey(text);
    QWidget *target = key.isNull() ? nullptr : KeysIn(window, activateOffscreen);
    if (!target)
        return false;
    QTest::keyClick(target, QtKey(key), Qt::AltModifier);
    return true;
}

// Types `key` (with `modifiers`) where the keys of `window` go; false when
// the window does not become the active one.
inline bool TypeIn(QWidget &window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget *target = KeysIn(window);
    if (!target)
        return false;
    QTest::keyClick(target, key, modifiers);
    return true;
}

// Types the characters of `text` where the keys of `window` go.
inline bool TypeTextIn(QWidget &window, const QString &text)
{
    QWidget *target = KeysIn(window);
    if (!target)
        return false;
    QTest::keyClicks(target, text);
    return true;
}

} // namespace keyboarduser
