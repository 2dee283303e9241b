#pragma once

// Typing as a keyboard user types, for the window tests that walk the
// program by keys: into the window that is active, where its focus is, on
// a real X display as the window manager makes it and offscreen alike.
#include "XWindows.h"

#include <QApplication>
#include <QChar>
#include <QString>
#include <QWidget>
#include <QtTest>

namespace keytyping {

// The key that types the letter or digit `key`.
inline Qt::Key qtKey(QChar key)
{
    return key.isDigit() ? Qt::Key(Qt::Key_0 + key.digitValue())
                         : Qt::Key(Qt::Key_A + (key.toLower().unicode() - 'a'));
}

// The widget a key typed into `window` goes to, once the window is the
// active one: on a real display as the window manager makes it (after a
// window above it closed too); offscreen, where nothing activates a window
// again, the test does what the window manager would.
inline QWidget *keyTarget(QWidget &window)
{
    // The window itself, not one it stands above: Qt counts a window active
    // while the one it is transient for is.
    const auto active = [&window] { return QApplication::activeWindow() == &window; };
    if (!xwindows::OnX() && !active())
        window.activateWindow();
    if (!QTest::qWaitFor(active, 30000))
        return nullptr;
    return QApplication::focusWidget();
}

// Types `key` (with `modifiers`) into `window` where its focus is; false
// when the window did not become the active one.
inline bool typeIn(QWidget &window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget *target = keyTarget(window);
    if (!target)
        return false;
    QTest::keyClick(target, key, modifiers);
    return true;
}

// Types the characters of `text` into `window` where its focus is.
inline bool typeTextIn(QWidget &window, const QString &text)
{
    QWidget *target = keyTarget(window);
    if (!target)
        return false;
    QTest::keyClicks(target, text);
    return true;
}

} // namespace keytyping
