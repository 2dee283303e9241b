#pragma once

#include "Service.h"

#include <QObject>

class QEvent;
class QTimer;

// The windows that belong to a conversation with the instrument: its
// progress window and the questions it asks while it waits. The application
// says which they are; the link knows no windows.
class IConversationWindows
{
public:
    virtual ~IConversationWindows() = default;

    // A conversation begins to run the waiting events itself (the outermost
    // of nested runs), and is done with it. A window that was modal when it
    // began is not one of the conversation's questions.
    virtual void PumpBegins() = 0;
    virtual void PumpEnds() = 0;
    // Whether input sent to `receiver` goes to one of the conversation's
    // own windows.
    virtual bool TakesInput(QObject *receiver) const = 0;
};

// Without a desktop a conversation has no windows: no input is its own. The
// application installs its own (CService, CScopedService).
template<>
IConversationWindows &DefaultService<IConversationWindows>();

// The one rule for what runs while a conversation with the instrument runs
// the waiting events itself: painting, timers (its own among them), the
// port's notices, the progress window and the conversation's own questions.
// Whatever a user does that could open a window or start a command (keys,
// shortcuts, clicks, the wheel, context menus, drops, closing a window, tool
// tips, help) is refused while it runs, quietly, as a disabled command is:
// such an event is dropped, not handled later.
//
// A quit (the desktop session ending) is noted, so that a wait may end on
// it; while the link is busy it is held back and passed on once the link is
// free: delivered at once, it would close the windows of the conversation
// under it, or be refused by a main window that may not close while the link
// is busy, and be lost.
//
// One filter on the application object serves every conversation; it lives
// as long as the application object.
class CConversationGate : public QObject
{
public:
    // Runs the waiting events under the rule. Every wait of a conversation
    // runs its events through here, and nowhere else.
    static void RunPendingEvents();
    // Whether such a run is under way now.
    static bool IsRunning();

    // Whether the application has been asked to quit since ForgetQuit.
    static bool QuitRequested();
    static void ForgetQuit();
    // Whether a quit waits for the link to be free.
    static bool IsQuitHeld();

    // Whether events of `type` are a user's doing.
    static bool IsUserInput(int type);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit CConversationGate(QObject *parent);
    static CConversationGate *Get();

    int m_nDepth = 0;
    bool m_bQuit = false;
    // Runs while a quit is held, and passes it on once the link is free.
    QTimer *m_pQuitWhenFree;
};
