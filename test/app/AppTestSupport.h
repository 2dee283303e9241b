#pragma once

#include "LinkActivity.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPointer>
#include <QThread>
#include <QWidget>
#include <QWindow>
#include <QtTest>

#include <functional>
#include <memory>
#include <vector>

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

// The ending of a picture's name for a language of the packs ("English",
// "German", "Italian"): en, de or it.
inline QString LanguageSuffix(const QString &language)
{
    return language == QLatin1String("German")    ? QStringLiteral("de")
           : language == QLatin1String("Italian") ? QStringLiteral("it")
                                                  : QStringLiteral("en");
}

// Acts on the modal dialogs that open while it lives, from inside their
// exec(): a dialog is caught as it is shown (no timer looks for it), and
// acted on from its own event loop once it is on the screen. What showing
// it does first may run events itself: the action waits for the loop.
class ModalWatch : public QObject
{
public:
    explicit ModalWatch(std::function<void(QDialog &)> act, QObject *parent = nullptr)
        : QObject(parent)
        , m_act(std::move(act))
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Show)
            return false;
        auto *shown = qobject_cast<QDialog *>(watched);
        if (shown && shown->isWindow() && shown->isModal())
            actInItsLoop(shown, QThread::currentThread()->loopLevel());
        return false;
    }

private:
    // `level`: the depth of event loops as the dialog was shown; its exec()
    // runs one deeper.
    void actInItsLoop(QPointer<QDialog> dialog, int level)
    {
        QMetaObject::invokeMethod(
            this,
            [this, dialog, level] {
                if (!dialog || !dialog->isVisible())
                    return;
                if (QThread::currentThread()->loopLevel() <= level) {
                    actInItsLoop(dialog, level);
                    return;
                }
                // What showing it queued (its exposure) arrives first; the
                // action runs in any case and fails on its own.
                if (dialog->windowHandle() && !dialog->windowHandle()->isExposed())
                    static_cast<void>(QTest::qWaitForWindowExposed(dialog.data(), 30000));
                if (dialog && dialog->isVisible())
                    m_act(*dialog);
            },
            Qt::QueuedConnection);
    }

    std::function<void(QDialog &)> m_act;
};

namespace detail {
// The actions WhenModal holds, in the order they were given: each takes the
// next modal dialog shown. A dialog gone before its action ran leaves the
// action to the next one.
class ModalQueue : public ModalWatch
{
public:
    // One for the program, owned by the application.
    static ModalQueue &instance()
    {
        static QPointer<ModalQueue> queue;
        if (!queue)
            queue = new ModalQueue;
        return *queue;
    }
    std::vector<std::function<void(QDialog &)>> actions;

private:
    ModalQueue()
        : ModalWatch([this](QDialog &dialog) { actOn(dialog); }, QCoreApplication::instance())
    {}
    void actOn(QDialog &dialog)
    {
        if (actions.empty())
            return;
        const std::function<void(QDialog &)> act = std::move(actions.front());
        actions.erase(actions.begin());
        act(dialog);
    }
};
} // namespace detail

// Runs `act` on the next modal dialog that opens (from inside its exec()).
// Actions given one after another take the dialogs in that order.
inline void WhenModal(std::function<void(QDialog &)> act)
{
    detail::ModalQueue::instance().actions.push_back(std::move(act));
}

// Types `name` into a file window's name field and takes it, as a user
// does. Typing into the focused field unmarks the file the window had marked
// for its proposal; but the window manager may make the window active only
// after this runs (it lags under load), and then the marked file is taken
// instead of the name (a save asks to replace the proposed file and waits for
// an answer no one gives). So the mark goes first, as the typing would drop
// it.
inline void ChooseFileNamed(QFileDialog &files, const QString &name)
{
    auto *edit = files.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    auto *list = files.findChild<QAbstractItemView *>(QStringLiteral("listView"));
    if (!edit || !list || !list->selectionModel()) {
        files.reject();
        QFAIL("The file window has no name field or file list");
    }
    list->selectionModel()->clearSelection();
    edit->setText(name);
    QMetaObject::invokeMethod(&files, "accept");
}

// Drops the WhenModal actions still waiting for a dialog that did not come.
inline void ForgetModal()
{
    detail::ModalQueue::instance().actions.clear();
}

// A quit that reached the application makes every event loop started later
// end at once; the next window, or the program started again, needs a fresh
// one.
inline void ForgetApplicationQuit()
{
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
}

// Runs `act` once from inside the first wait of the link for which `when`
// holds (asked as the wait begins, once the activity in use has shown it):
// from the wait's own event loop, where a user's keys and clicks arrive.
class InLinkWait : public QObject, public ILinkActivity
{
public:
    explicit InLinkWait(std::function<void()> act, std::function<bool()> when = {})
        : m_act(std::move(act))
        , m_when(std::move(when))
        , m_previous(SetLinkActivity(this))
    {}
    ~InLinkWait() override { SetLinkActivity(m_previous); }

    void WaitBegins(const std::string &command, const std::string &expected) override
    {
        shown().WaitBegins(command, expected);
        if (m_queued || (m_when && !m_when()))
            return;
        m_queued = true;
        QMetaObject::invokeMethod(this, m_act, Qt::QueuedConnection);
    }
    void WaitEnds() override { shown().WaitEnds(); }

private:
    ILinkActivity &shown() { return m_previous ? *m_previous : DefaultService<ILinkActivity>(); }

    std::function<void()> m_act;
    std::function<bool()> m_when;
    ILinkActivity *m_previous;
    bool m_queued = false;
};

} // namespace apptest
