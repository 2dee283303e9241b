#include "WindowPlacement.h"

#include "FileChoosers.h"

#include <QApplication>
#include <QEvent>
#include <QFileDialog>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace windowplacement {

CWindowPlacement *g_instance = nullptr;

// A frame no smaller than what window managers put around a dialog, for a
// window shown before any of the program's windows was framed: a little
// more room than needed costs nothing, a little less puts the frame's edge
// off the screen.
constexpr QMargins kAssumedFrame(10, 40, 10, 10);

// The largest frame seen around a window of the program that stood framed
// and neither maximised nor full-screen (a maximised window loses its
// borders); empty until one was seen.
QMargins &seenFrame()
{
    static QMargins seen;
    return seen;
}

QMargins largest(const QMargins &a, const QMargins &b)
{
    return QMargins(std::max(a.left(), b.left()),
                    std::max(a.top(), b.top()),
                    std::max(a.right(), b.right()),
                    std::max(a.bottom(), b.bottom()));
}

// The windows a user moves and closes; never the popups, tips and menus Qt
// places beside their control itself.
bool isPlaced(const QWidget &window)
{
    const Qt::WindowType type = window.windowType();
    return (type == Qt::Window || type == Qt::Dialog || type == Qt::Tool)
           && !window.testAttribute(Qt::WA_DontShowOnScreen);
}

bool standsFree(const QWidget &window)
{
    return !(window.windowState()
             & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized));
}

// The frame of a shown `window` where the window system last said it stands.
// Not the widget's own frameGeometry(): the widget keeps the frame's borders
// Qt read at its last move or resize, and a window manager that changes them
// after that (as one does once it has maximised a window) leaves those a few
// pixels off until the window moves again.
QRect frameOf(const QWidget &window)
{
    const QWindow *handle = window.windowHandle();
    return handle ? handle->frameGeometry() : window.frameGeometry();
}

QWidget *widgetOf(const QWindow &handle)
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    const auto found = std::find_if(windows.begin(), windows.end(), [&handle](QWidget *widget) {
        return widget->windowHandle() == &handle;
    });
    return found == windows.end() ? nullptr : *found;
}

} // namespace windowplacement

CWindowPlacement::CWindowPlacement(QWidget *mainWindow, AreaOf area)
    : m_pMainWindow(mainWindow)
    , m_area(std::move(area))
    , m_pPrevious(windowplacement::g_instance)
{
    windowplacement::g_instance = this;
    QCoreApplication::instance()->installEventFilter(this);
}

CWindowPlacement::~CWindowPlacement()
{
    if (QCoreApplication *app = QCoreApplication::instance())
        app->removeEventFilter(this);
    windowplacement::g_instance = m_pPrevious;
}

CWindowPlacement *CWindowPlacement::Instance()
{
    return windowplacement::g_instance;
}

QRect CWindowPlacement::FitInside(const QRect &frame, const QRect &area)
{
    QRect fitted = frame;
    // Right and bottom first, so that a frame larger than the area ends at
    // its left and top edges.
    if (fitted.right() > area.right())
        fitted.moveRight(area.right());
    if (fitted.bottom() > area.bottom())
        fitted.moveBottom(area.bottom());
    if (fitted.left() < area.left())
        fitted.moveLeft(area.left());
    if (fitted.top() < area.top())
        fitted.moveTop(area.top());
    return fitted;
}

QMargins CWindowPlacement::FrameMargins(QWidget &window)
{
    // The platform is asked through the window's native window, made now if
    // it has none yet (as showing it would).
    window.winId();
    if (const QWindow *handle = window.windowHandle()) {
        const QMargins own = handle->frameMargins();
        if (!own.isNull())
            return own;
    }
    // Not framed yet: on a desktop the window manager adds its frame as it
    // maps the window. (Where the platform frames windows itself, as the
    // offscreen one does, the window knows its frame from the start.)
    const QMargins seen = windowplacement::seenFrame();
    return seen.isNull() ? windowplacement::kAssumedFrame : seen;
}

QRect CWindowPlacement::AreaFor(const QWidget &window) const
{
    const QWindow *handle = window.windowHandle();
    const QWindow *owner = handle ? handle->transientParent() : nullptr;
    if (!owner && window.parentWidget())
        owner = window.parentWidget()->window()->windowHandle();
    QScreen *screen = owner ? owner->screen() : window.screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    return m_area ? m_area(*screen) : screen->availableGeometry();
}

QWidget *CWindowPlacement::OwnerFor(const QWidget &window) const
{
    QWidget *front = QApplication::activeWindow();
    if (front && front != &window && front->isVisible())
        return front;
    if (m_pMainWindow && m_pMainWindow != &window && m_pMainWindow->isVisible())
        return m_pMainWindow;
    return nullptr;
}

bool CWindowPlacement::eventFilter(QObject *watched, QEvent *event)
{
    // A widget's window is shown to the window system after the widget's own
    // show handling: its size is final and Qt's centring done.
    if (event->type() == QEvent::Show && watched->isWindowType())
        appearing(*static_cast<QWindow *>(watched));
    else if (event->type() == QEvent::Expose && watched->isWindowType())
        framed(*static_cast<QWindow *>(watched));
    // A window the program resizes (a dialog fitting the rows of another
    // mode) may grow past the area's edge; one the user resizes is left alone.
    else if (event->type() == QEvent::Resize && !event->spontaneous() && watched->isWidgetType())
        resized(*static_cast<QWidget *>(watched));
    return QObject::eventFilter(watched, event);
}

void CWindowPlacement::appearing(QWindow &handle)
{
    if (!handle.isTopLevel())
        return;
    QWidget *window = windowplacement::widgetOf(handle);
    if (!window || !windowplacement::isPlaced(*window))
        return;

    // Made with no parent: it stands over the window it was opened from,
    // centred on it unless it chose a place of its own (as Qt centres a
    // dialog on its parent).
    QWidget *owner = nullptr;
    if (window != m_pMainWindow && !window->parentWidget() && !handle.transientParent()) {
        owner = OwnerFor(*window);
        if (owner && owner->windowHandle())
            handle.setTransientParent(owner->windowHandle());
        else
            owner = nullptr;
    }

    // Qt's own file windows too (the print window's) show their column
    // headings whole.
    if (auto *files = qobject_cast<QFileDialog *>(window))
        filechoosers::FitHeadings(*files);

    if (!windowplacement::standsFree(*window))
        return;
    const QRect area = AreaFor(*window);
    if (area.isEmpty())
        return;
    const QMargins margins = FrameMargins(*window);
    const QSize room = area.size().shrunkBy(margins);
    if (window->width() > room.width() || window->height() > room.height())
        window->resize(window->size().boundedTo(room).expandedTo(window->minimumSize()));
    // Qt and the dialogs mean a window's position as that of its frame; so
    // it is handed on, whether it moved or not, and the window manager
    // places the frame there rather than wherever it likes.
    QRect frame(window->pos(), window->size().grownBy(margins));
    QWidget *centredOn = owner && !window->testAttribute(Qt::WA_Moved) ? owner : nullptr;
    if (centredOn)
        frame.moveCenter(windowplacement::frameOf(*centredOn).center());
    moveTo(*window, handle, FitInside(frame, area).topLeft());
    m_framing.push_back({&handle, centredOn});
}

void CWindowPlacement::resized(QWidget &window)
{
    // The main window goes where the user puts it.
    QWindow *handle = window.windowHandle();
    if (&window == m_pMainWindow || !window.isWindow() || !handle || !handle->isVisible()
        || !windowplacement::isPlaced(window) || !windowplacement::standsFree(window))
        return;
    const QRect area = AreaFor(window);
    const QRect frame(window.pos(), window.size().grownBy(FrameMargins(window)));
    const QRect inside = FitInside(frame, area);
    if (!area.isEmpty() && inside.topLeft() != frame.topLeft())
        moveTo(window, *handle, inside.topLeft());
}

void CWindowPlacement::moveTo(QWidget &window, QWindow &handle, const QPoint &frame)
{
    // A framed window gets one request, for its client inside the frame: a
    // window manager may read the gravity of two requests in a row from the
    // later one's hints, and stand the window where neither meant it first.
    const QMargins margins = handle.frameMargins();
    if (!margins.isNull()) {
        window.setGeometry(QRect(frame + QPoint(margins.left(), margins.top()), window.size()));
        return;
    }
    window.move(frame);
    handle.setFramePosition(frame);
}

void CWindowPlacement::framed(QWindow &handle)
{
    // Qt may send a window an expose event before the window manager has
    // mapped it: the window is framed once it is exposed, and waits till then.
    if (!handle.isExposed())
        return;
    bool waited = false;
    QPointer<QWidget> centredOn;
    std::erase_if(m_framing, [&handle, &waited, &centredOn](const Framing &placed) {
        if (placed.window == &handle) {
            waited = true;
            centredOn = placed.centredOn;
        }
        return placed.window.isNull() || placed.window == &handle;
    });
    if (!waited)
        return;
    QWidget *window = windowplacement::widgetOf(handle);
    if (!window || !windowplacement::standsFree(*window))
        return;
    const QMargins margins = handle.frameMargins();
    windowplacement::seenFrame() = windowplacement::largest(windowplacement::seenFrame(), margins);
    // Its own frame is known now: a frame other than the one assumed puts a
    // window centred on another off its centre, and one larger than any seen
    // before may reach past the area's edge.
    const QRect area = AreaFor(*window);
    const QRect frame = handle.frameGeometry();
    QRect placed = frame;
    if (centredOn && centredOn->isVisible())
        placed.moveCenter(windowplacement::frameOf(*centredOn).center());
    const QRect inside = FitInside(placed, area);
    if (!area.isEmpty() && inside.topLeft() != frame.topLeft())
        moveTo(*window, handle, inside.topLeft());
}
