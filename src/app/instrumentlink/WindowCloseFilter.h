#pragma once

#include <QAbstractNativeEventFilter>
#include <QPointer>
#include <QWidget>

#include <cstdint>

// The window manager's request to close the main window (its close box, the
// desktop closing it) while a modal window blocks it: Qt drops such a
// request before any event of it is seen. A close made as a command shows
// its outcome, or asks its question, would be lost, and the program would
// run on. While the conversation gate holds the requests to end the program
// (CConversationGate::HoldsRequestsToEnd), this filter takes that close from
// the X11 connection and holds it as the gate holds any other: the program
// ends once the command has told its outcome. Any other close, and every
// close when no conversation holds them, is left to Qt. Without an X11
// connection (offscreen, Wayland), and in a build without X11
// (TESSEL_X11=OFF), it does nothing: Qt drops that close.
//
// Installs itself on the application for its lifetime.
class CWindowCloseFilter : public QAbstractNativeEventFilter
{
public:
    explicit CWindowCloseFilter(QWidget *mainWindow);
    CWindowCloseFilter(const CWindowCloseFilter &) = delete;
    CWindowCloseFilter &operator=(const CWindowCloseFilter &) = delete;

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

private:
    QPointer<QWidget> m_pMainWindow;
    // The atoms of the window manager's close request; 0 without X11.
    std::uint32_t m_nProtocols = 0;
    std::uint32_t m_nDeleteWindow = 0;
};
