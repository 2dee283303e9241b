#pragma once

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

// Helpers for the tests of windows and dialogs.
namespace apptest {

// Saves a picture of `widget` as build/test/screenshots/<name>.png.
inline bool SaveScreenshot(QWidget &widget, const QString &name)
{
    widget.adjustSize();
    const QString folder
        = QCoreApplication::applicationDirPath() + QStringLiteral("/../screenshots");
    QDir().mkpath(folder);
    return widget.grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

// Runs `act` on the next modal dialog that opens (from inside its exec()).
inline void WhenModal(std::function<void(QDialog &)> act)
{
    // Owned by the application, so that a dialog that never comes leaks nothing.
    auto *timer = new QTimer(QCoreApplication::instance());
    timer->setObjectName(QStringLiteral("whenModal"));
    timer->setInterval(5);
    auto action = std::make_shared<std::function<void(QDialog &)>>(std::move(act));
    QObject::connect(timer, &QTimer::timeout, timer, [timer, action] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        (*action)(*dialog);
    });
    timer->start();
}

// Drops the WhenModal actions still waiting for a dialog that did not come.
inline void ForgetModal()
{
    for (QTimer *timer : QCoreApplication::instance()->findChildren<QTimer *>(
             QStringLiteral("whenModal"), Qt::FindDirectChildrenOnly))
        delete timer;
}

} // namespace apptest
