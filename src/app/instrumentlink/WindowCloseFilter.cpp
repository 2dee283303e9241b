/*
 * Catches the window manager's close request for the main window under X11, while another modal
 * window blocks it and the conversation gate holds requests to end. It hands that close to
 * CConversationGate::QuitWhenFree rather than letting Qt drop it. The constructor interns the two
 * atoms and installs the filter only when both resolve. nativeEventFilter then checks, in turn,
 * the event type, the client-message format, both atoms and the window id.
 */
#include "WindowCloseFilter.h"

#if TESSEL_X11

#include "ConversationGate.h"

#include <QGuiApplication>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace windowclosefilter {

// Waits for the server's reply, and a failed request gives XCB_ATOM_NONE; xcb allocates the reply
// with malloc, so it is freed here.
xcb_atom_t atom(xcb_connection_t *connection, const char *name)
{
    const xcb_intern_atom_cookie_t cookie
        = xcb_intern_atom(connection, 0, std::uint16_t(std::strlen(name)), name);
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t value = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return value;
}

} // namespace windowclosefilter

CWindowCloseFilter::CWindowCloseFilter(QWidget *mainWindow)
    : m_pMainWindow(mainWindow)
{
    const auto *x11
        = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    // Without a connection the atoms stay 0 and the filter is never installed.
    if (!x11 || !x11->connection())
        return;
    m_nProtocols = windowclosefilter::atom(x11->connection(), "WM_PROTOCOLS");
    m_nDeleteWindow = windowclosefilter::atom(x11->connection(), "WM_DELETE_WINDOW");
    if (m_nProtocols != XCB_ATOM_NONE && m_nDeleteWindow != XCB_ATOM_NONE)
        qGuiApp->installNativeEventFilter(this);
}

bool CWindowCloseFilter::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (eventType != "xcb_generic_event_t" || !m_pMainWindow)
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    // The top bit marks an event sent by another client, as the window manager's close is, so it
    // is masked off before comparing.
    if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE)
        return false;
    const auto *client = reinterpret_cast<const xcb_client_message_event_t *>(event);
    if (client->format != 32 || client->type != m_nProtocols
        || client->data.data32[0] != m_nDeleteWindow)
        return false;
    const QWindow *window = m_pMainWindow->windowHandle();
    if (!window || client->window != xcb_window_t(window->winId()))
        return false;
    // Unblocked, the close reaches the main window, which asks the same rule.
    const QWindow *modal = QGuiApplication::modalWindow();
    // Returning false leaves the event to Qt: no modal window, the main window is itself the modal
    // one, or no conversation holds the requests.
    if (!modal || modal == window || !CConversationGate::HoldsRequestsToEnd())
        return false;
    CConversationGate::QuitWhenFree();
    // Returning true keeps Qt from handling the close any further.
    return true;
}

#else

// Built without Qt's X11 platform: no close of the window manager comes by
// X11, and the filter installs nothing.
CWindowCloseFilter::CWindowCloseFilter(QWidget *mainWindow)
    : m_pMainWindow(mainWindow)
{}

bool CWindowCloseFilter::nativeEventFilter(const QByteArray &, void *, qintptr *)
{
    return false;
}

#endif
