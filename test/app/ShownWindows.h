#pragma once

#include "MessageBoxDialog.h"

#include <QCoreApplication>
#include <QEvent>
#include <QStringList>
#include <QWidget>

// Records every window that shows (its class name), but the progress
// window: for tests that no window opens where none may.
class ShownWindows : public QObject
{
public:
    ShownWindows() { QCoreApplication::instance()->installEventFilter(this); }
    ~ShownWindows() override { QCoreApplication::instance()->removeEventFilter(this); }
    QStringList names;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto *widget = static_cast<QWidget *>(watched);
            if (widget->isWindow() && !qobject_cast<CMessageBoxDialog *>(widget))
                names << QString::fromLatin1(widget->metaObject()->className());
        }
        return false;
    }
};
