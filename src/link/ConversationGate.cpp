#include "ConversationGate.h"

#include "AppContext.h"
#include "LinkActivity.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>

namespace {

class NoWindows : public IConversationWindows
{
public:
    void PumpBegins() override {}
    void PumpEnds() override {}
    bool TakesInput(QObject *) const override { return false; }
    bool EndsProgram(QObject *, const QEvent &) const override { return false; }
};

// The gate of the application object, once there is one.
QPointer<CConversationGate> g_gate;

} // namespace

template<>
IConversationWindows &DefaultService<IConversationWindows>()
{
    static NoWindows none;
    return none;
}

CConversationGate::CConversationGate(QObject *parent)
    : QObject(parent)
{
    SetLinkReleasedHandler(&CConversationGate::OnLinkReleased);
}

CConversationGate::~CConversationGate()
{
    SetLinkReleasedHandler(nullptr);
}

CConversationGate *CConversationGate::Get()
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return nullptr;
    if (!g_gate) {
        g_gate = new CConversationGate(app);
        app->installEventFilter(g_gate);
    }
    return g_gate;
}

void CConversationGate::Install()
{
    Get();
}

void CConversationGate::RunPendingEvents()
{
    CConversationGate *gate = Get();
    if (!gate)
        return;
    // The depth lives on the gate, which lives as long as the application:
    // an event handled in here may end neither.
    if (gate->m_nDepth++ == 0)
        CService<IConversationWindows>::Get().PumpBegins();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    if (--gate->m_nDepth == 0)
        CService<IConversationWindows>::Get().PumpEnds();
}

bool CConversationGate::IsRunning()
{
    const CConversationGate *gate = Get();
    return gate && gate->m_nDepth > 0;
}

bool CConversationGate::Refuses(QObject *receiver, const QEvent &event, Input input)
{
    if (!IsRunning() || !IsUserInput(event.type()))
        return false;
    return input == Input::OpensWindow
           || !CService<IConversationWindows>::Get().TakesInput(receiver);
}

bool CConversationGate::HoldsRequestsToEnd()
{
    // A conversation lasts until its link object is gone: what the command
    // tells of its outcome after closing the port belongs to it.
    return !LinkIsFree() || LinkConversationsAlive() > 0;
}

void CConversationGate::QuitWhenFree()
{
    if (CConversationGate *gate = Get())
        gate->m_bQuitHeld = true;
    // Asked when the link is free already (a close refused for a busy state
    // that has just ended), it goes on at once.
    OnLinkReleased();
}

bool CConversationGate::IsQuitHeld()
{
    return g_gate && g_gate->m_bQuitHeld;
}

void CConversationGate::WhenOver(QObject *context, std::function<void()> call)
{
    CConversationGate *gate = Get();
    if (!gate || !context)
        return;
    gate->m_whenOver.emplace_back(context, std::move(call));
    OnLinkReleased();
}

void CConversationGate::OnLinkReleased()
{
    // Only a gate that exists holds anything: none is made for the look.
    if (!g_gate || HoldsRequestsToEnd())
        return;
    // Queued as the quit is, and before it: whoever let go of the link
    // finishes first.
    for (auto &[context, call] : std::exchange(g_gate->m_whenOver, {})) {
        if (context)
            QMetaObject::invokeMethod(context, std::move(call), Qt::QueuedConnection);
    }
    if (!g_gate->m_bQuitHeld || g_gate->m_bQuitQueued)
        return;
    g_gate->m_bQuitQueued = true;
    // Queued: whoever let go of the link finishes first (a command's last
    // lines run after its port has closed). A queued call, not a posted quit
    // event: every event loop that starts throws away the quit events posted
    // before it, so a window opened meanwhile would lose the quit. The quit
    // is sent as QCoreApplication::quit sends it; should the link be busy
    // again by then, the filter holds it anew.
    QMetaObject::invokeMethod(
        g_gate,
        [] {
            g_gate->m_bQuitQueued = false;
            g_gate->m_bQuitHeld = false;
            QEvent quit(QEvent::Quit);
            QCoreApplication::sendEvent(QCoreApplication::instance(), &quit);
        },
        Qt::QueuedConnection);
}

bool CConversationGate::IsUserInput(int type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::NonClientAreaMouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::ShortcutOverride:
    case QEvent::InputMethod:
    case QEvent::ContextMenu:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::DragLeave:
    case QEvent::Drop:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::NativeGesture:
    case QEvent::Gesture:
    case QEvent::GestureOverride:
    case QEvent::Close:
    case QEvent::ToolTip:
    case QEvent::WhatsThis:
    case QEvent::WhatsThisClicked:
    case QEvent::EnterWhatsThisMode:
    case QEvent::FileOpen:
        return true;
    default:
        return false;
    }
}

bool CConversationGate::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Quit) {
        if (watched != QCoreApplication::instance() || !HoldsRequestsToEnd())
            return false;
        m_bQuitHeld = true;
        return true;
    }
    if (!Refuses(watched, *event))
        return false;
    if (CService<IConversationWindows>::Get().EndsProgram(watched, *event))
        m_bQuitHeld = true;
    // A close event arrives accepted: dropped as it stands, the window
    // would close all the same.
    event->ignore();
    return true;
}
