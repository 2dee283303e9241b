#pragma once

#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QWindow>

#include <functional>
#include <vector>

class QScreen;
class QWidget;

// Every window the program shows opens wholly on the screen, and above the
// window it belongs to. One object for the application, made beside its main
// window; while it lives, each top-level window that is about to appear (a
// parameter window, a settings window, a message, a progress window, Qt's own
// file and print windows):
//
// - without a window of its own to stand over (made with no parent) becomes
//   transient for the window in front, else the main window, so that the
//   window manager keeps it above that window rather than under it;
// - keeps the place it chose, or the one Qt gave it, where its frame lies
//   inside the available area of the screen its owner is on (the screen less
//   the desktop's panels), and is moved in, and shrunk where it is larger,
//   where it does not; and where the program resizes it later (a dialog
//   fitting the rows of another mode), it is moved in again.
//
// Until the window manager has framed a window its frame is not known: it is
// placed with the frame assumed, and once it shows framed it is placed again
// from its own frame (centred anew on the window it stands over, moved in).
//
// It acts as the window is handed to the window system, after the window's
// own show handling has sized and placed it and before it is mapped, so the
// window never appears off the screen first.
class CWindowPlacement : public QObject
{
public:
    // The area windows must lie in on `screen`; by default its available
    // geometry.
    using AreaOf = std::function<QRect(const QScreen &screen)>;

    explicit CWindowPlacement(QWidget *mainWindow, AreaOf area = {});
    ~CWindowPlacement() override;
    CWindowPlacement(const CWindowPlacement &) = delete;
    CWindowPlacement &operator=(const CWindowPlacement &) = delete;

    // The one in use, or null.
    static CWindowPlacement *Instance();

    // `frame` moved to lie inside `area`; one larger than the area keeps its
    // size and stands at the area's top left, where its title bar is.
    static QRect FitInside(const QRect &frame, const QRect &area);
    // The frame the window manager puts around `window`: its own once it is
    // framed (or where the platform frames windows itself, from the moment
    // it has a native window, which this makes); before, the largest frame
    // seen around the program's windows, which a window manager frames
    // alike.
    static QMargins FrameMargins(QWidget &window);

    // The area `window` must lie in: that of the screen of the window it
    // stands over, else of its own screen.
    QRect AreaFor(const QWidget &window) const;
    // The window a new window without a parent stands over: the window in
    // front, else the main window; null when neither is shown.
    QWidget *OwnerFor(const QWidget &window) const;
    QWidget *MainWindow() const { return m_pMainWindow; }
    // Another area function (empty: the available geometry), as for a
    // desktop whose panels the platform does not report.
    void SetArea(AreaOf area) { m_area = std::move(area); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The window is about to be mapped: its owner and its place.
    void appearing(QWindow &handle);
    // The window manager has framed and shown it.
    void framed(QWindow &handle);
    // The program has resized the shown `window`.
    void resized(QWidget &window);
    // Puts the frame's top left at `frame`: the widget learns its place at
    // once. Before the window is framed, the window's own call tells the
    // window system that the point is the frame's (the client's would be
    // taken); once its frame is known, the client is placed inside it.
    static void moveTo(QWidget &window, QWindow &handle, const QPoint &frame);

    QPointer<QWidget> m_pMainWindow;
    AreaOf m_area;
    CWindowPlacement *m_pPrevious;
    // A window placed and not yet shown framed, and the window it was
    // centred on (null: it kept its own place).
    struct Framing
    {
        QPointer<QWindow> window;
        QPointer<QWidget> centredOn;
    };
    std::vector<Framing> m_framing;
};
