#pragma once

// What the X server holds of the program's windows, as the window manager
// framed, placed and stacked them: for the window tests run on a real X
// display (run-on-xvfb.sh). Offscreen there is no X server, and every query
// answers "unknown" (an empty optional), as it does in a build without X11
// (TESSEL_X11=OFF), which registers no test on a display.

#include <QGuiApplication>
#include <QRect>
#include <QWindow>

#include <optional>

#if TESSEL_X11

#include <xcb/xcb.h>

#include <cstdlib>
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
