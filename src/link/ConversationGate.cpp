#include "ConversationGate.h"

#include "AppContext.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>

namespace {

// How often a held quit looks whether the link is free.
constexpr int kQuitCheckMs = 50;

class NoWindows : public IConversationWindows
{
public:
    void PumpBegins() override {}
    void PumpEnds() override {}
    bool TakesInput(QObject *) const override { return false; }
};

} // namespace

template<>
IConversationWindows &DefaultService<IConversationWindows>()
{
    static NoWindows none;
    return none;
}

CConversationGate::CConversationGate(QObject *parent)
    : QObject(parent)
    , m_pQuitWhenFree(new QTimer(this))
{
    m_pQuitWhenFree->setInterval(kQuitCheckMs);
    connect(m_pQuitWhenFree, &QTimer::timeout, this, [this] {
        if (!LinkIsFree())
            return;
        m_pQuitWhenFree->stop();
        QCoreApplication::postEvent(QCoreApplication::instance(), new QEvent(QEvent::Quit));
    });
}

CConversationGate *CConversationGate::Get()
{
    static QPointer<CConversationGate> gate;
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return nullptr;
    if (!gate) {
        gate = new CConversationGate(app);
        app->installEventFilter(gate);
    }
    return gate;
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

bool CConversationGate::QuitRequested()
{
    const CConversationGate *gate = Get();
    return gate && gate->m_bQuit;
}

void CConversationGate::ForgetQuit()
{
    if (CConversationGate *gate = Get())
        gate->m_bQuit = false;
}

bool CConversationGate::IsQuitHeld()
{
    const CConversationGate *gate = Get();
    return gate && gate->m_pQuitWhenFree->isActive();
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
        m_bQuit = true;
        if (watched != QCoreApplication::instance() || LinkIsFree())
            return false;
        m_pQuitWhenFree->start();
        return true;
    }
    if (m_nDepth == 0 || !IsUserInput(event->type()))
        return false;
    if (CService<IConversationWindows>::Get().TakesInput(watched))
        return false;
    // A close event arrives accepted: dropped as it stands, the window
    // would close all the same.
    event->ignore();
    return true;
}
