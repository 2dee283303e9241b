/*
 * Tells which windows may take input while a conversation runs its events. PumpBegins records the
 * modal window already active, TakesInput then admits the progress window and only a modal window
 * opened since, and PumpEnds forgets the record. Which input ends the program is left to the
 * installed callback.
 */
#include "AppConversationWindows.h"

#include "MessageBoxDialog.h"

#include <QApplication>
#include <QWindow>

namespace appconversationwindows {

// The top-level window `receiver` belongs to: a widget's window, or the
// widget of a native window (input reaches the native window first).
QWidget *windowOf(QObject *receiver)
{
    if (auto *widget = qobject_cast<QWidget *>(receiver))
        return widget->window();
    if (auto *window = qobject_cast<QWindow *>(receiver)) {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (top->windowHandle() == window)
                return top;
        }
    }
    return nullptr;
}

} // namespace appconversationwindows

void CAppConversationWindows::PumpBegins()
{
    // Held in a QPointer, so a window that closes during the pump reads as null rather than
    // dangling.
    m_pModalBefore = QApplication::activeModalWidget();
}

void CAppConversationWindows::PumpEnds()
{
    m_pModalBefore = nullptr;
}

bool CAppConversationWindows::TakesInput(QObject *receiver) const
{
    QWidget *window = appconversationwindows::windowOf(receiver);
    if (!window)
        return false;
    // The progress window takes input whether or not it is modal.
    if (qobject_cast<CMessageBoxDialog *>(window))
        return true;
    const QWidget *modal = QApplication::activeModalWidget();
    // Only the active modal window qualifies, and not the one that was already modal when the pump
    // began.
    return modal && window == modal && modal != m_pModalBefore;
}

bool CAppConversationWindows::EndsProgram(QObject *receiver, const QEvent &event) const
{
    // False while no callback is installed.
    return m_endsProgram && m_endsProgram(receiver, event);
}
