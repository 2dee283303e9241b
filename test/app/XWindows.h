#pragma once

// What the X server holds of the program's windows, as the window manager
// framed, placed and stacked them: for the window tests run on a real X
// display (run-on-xvfb.sh). Offscreen there is no X server, and every query
// answers "unknown" (an empty optional), as it does in a build without X11
// (TESSEL_X11=OFF), which registers no test on a display.

#include <QGuiApplication>
#include <QRect>
#include <QString>
#include <QWidget>
#include <QWindow>
#include <QtTest>

#include <optional>

#if TESSEL_X11

#include <xcb/xcb.h>

#include <cstdlib>
#include <functional>
#include <memory>

namespace xwindows {

inline xcb_connection_t *connection()
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// Whether the program runs on an X display.
inline bool OnX()
{
    return connection() != nullptr;
}

template<class Reply>
using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

template<class Reply>
Owned<Reply> own(Reply *reply)
{
    return Owned<Reply>(reply, &std::free);
}

// The window of the root's children that holds `window`: the window
// manager's frame around it, or the window itself when nothing framed it.
inline xcb_window_t topOf(xcb_connection_t *c, xcb_window_t window)
{
    for (;;) {
        const auto tree = own(xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr));
        if (!tree)
            return 0;
        if (tree->parent == tree->root || tree->parent == XCB_WINDOW_NONE)
            return window;
        window = tree->parent;
    }
}

// The frame of `window` on the screen, borders and all, as the X server has
// it now.
inline std::optional<QRect> FrameGeometry(const QWindow &window)
{
    xcb_connection_t *c = connection();
    if (!c || !window.handle())
        return std::nullopt;
    const xcb_window_t top = topOf(c, xcb_window_t(window.winId()));
    const auto geometry = own(xcb_get_geometry_reply(c, xcb_get_geometry(c, top), nullptr));
    if (!geometry)
        return std::nullopt;
    const int border = 2 * geometry->border_width;
    return QRect(geometry->x, geometry->y, geometry->width + border, geometry->height + border);
}

// The client area of `window` (inside the frame) on the screen, as the X
// server has it now.
inline std::optional<QRect> ClientGeometry(const QWindow &window)
{
    xcb_connection_t *c = connection();
    if (!c || !window.handle())
        return std::nullopt;
    const auto id = xcb_window_t(window.winId());
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const auto geometry = own(xcb_get_geometry_reply(c, xcb_get_geometry(c, id), nullptr));
    const auto origin = own(
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, id, root, 0, 0), nullptr));
    if (!geometry || !origin)
        return std::nullopt;
    return QRect(origin->dst_x, origin->dst_y, geometry->width, geometry->height);
}

inline QString text(const std::optional<QRect> &r)
{
    if (!r)
        return QStringLiteral("(none)");
    return QStringLiteral("%1,%2 %3x%4").arg(r->x()).arg(r->y()).arg(r->width()).arg(r->height());
}

// Where the X server shows a top-level `window`, and where Qt has it.
struct Standing
{
    std::optional<QRect> frame;  // on the X server, the window manager's frame and all
    std::optional<QRect> client; // on the X server, inside the frame
    QRect windowFrame;           // Qt's window, as the window system told it
    QRect windowClient;
    QRect widgetClient; // the widget, as Qt's window told it

    explicit Standing(const QWidget &window)
        : frame(window.windowHandle() ? FrameGeometry(*window.windowHandle()) : std::nullopt)
        , client(window.windowHandle() ? ClientGeometry(*window.windowHandle()) : std::nullopt)
        , windowFrame(window.windowHandle() ? window.windowHandle()->frameGeometry() : QRect())
        , windowClient(window.windowHandle() ? window.windowHandle()->geometry() : QRect())
        , widgetClient(window.geometry())
    {}
    // Qt has caught up with the X server: its window and its widget stand
    // where the user sees the window.
    bool QtAgrees() const
    {
        return frame && client && windowFrame == *frame && windowClient == *client
               && widgetClient == *client;
    }
    QString Text() const
    {
        return QStringLiteral("on the X server frame %1, client %2; Qt's window frame %3, client "
                              "%4; the widget %5")
            .arg(text(frame),
                 text(client),
                 text(windowFrame),
                 text(windowClient),
                 text(widgetClient));
    }
};

// Waits until the X server shows `window` as `shown` wants it (the frame and
// the client area as the X server has them) and Qt has caught up with it.
// A window manager takes a request in its own time, and Qt learns the outcome
// later still: the next request sent before both have it may meet a state
// neither ends in. Where it times out, says what stood where. Offscreen
// there is nothing to wait for.
inline bool WaitUntilShown(
    QWidget &window,
    const std::function<bool(const QRect &frame, const QRect &client)> &shown,
    const char *what)
{
    if (!OnX())
        return true;
    const auto done = [&window, &shown] {
        const Standing now(window);
        return now.QtAgrees() && shown(*now.frame, *now.client);
    };
    if (QTest::qWaitFor(done, 30000))
        return true;
    qWarning("%s: not shown so in time: %s", what, qPrintable(Standing(window).Text()));
    return false;
}

// Whether the frame of `upper` stands above that of `lower`, as the X
// server stacks the root's children (bottom first).
inline std::optional<bool> StackedAbove(const QWindow &upper, const QWindow &lower)
{
    xcb_connection_t *c = connection();
    if (!c || !upper.handle() || !lower.handle())
        return std::nullopt;
    const xcb_window_t upperTop = topOf(c, xcb_window_t(upper.winId()));
    const xcb_window_t lowerTop = topOf(c, xcb_window_t(lower.winId()));
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const auto tree = own(xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr));
    if (!tree)
        return std::nullopt;
    const xcb_window_t *children = xcb_query_tree_children(tree.get());
    int upperAt = -1, lowerAt = -1;
    for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
        if (children[i] == upperTop)
            upperAt = i;
        if (children[i] == lowerTop)
            lowerAt = i;
    }
    if (upperAt < 0 || lowerAt < 0)
        return std::nullopt;
    return upperAt > lowerAt;
}

} // namespace xwindows

#else

namespace xwindows {

inline bool OnX()
{
    return false;
}

inline std::optional<QRect> FrameGeometry(const QWindow &)
{
    return std::nullopt;
}

inline std::optional<bool> StackedAbove(const QWindow &, const QWindow &)
{
    return std::nullopt;
}

} // namespace xwindows

#endif
