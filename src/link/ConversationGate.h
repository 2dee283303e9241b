#pragma once

#include "Service.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <utility>
#include <vector>

class QEvent;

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
    // Whether the user's input `event` sent to `receiver` asks to end the
    // program: a close of the main window, its Exit key.
    virtual bool EndsProgram(QObject *receiver, const QEvent &event) const = 0;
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
// A request to end the program is never dropped: a quit (the desktop session
// ending, QCoreApplication::quit) while the link is busy, and a close of the
// main window or its Exit key while a conversation runs, are held until the
// link is free. No wait ends on it: each conversation runs to its true
// outcome and the command tells it; then the program is asked to quit (with
// the save question of a close). Delivered at once, a quit would close the
// windows of the conversation under it, or be refused by a main window that
// may not close while the link is busy, and be lost. A conversation lasts as
// long as its link object, so that what the command shows of the outcome
// after closing the port is read first. The link tells when it lets go of
// the line (LinkReleased), and a held quit goes on at that event, as does
// whatever else waits for the conversations to be over (WhenOver).
//
// One filter on the application object serves every conversation; it lives
// as long as the application object.
class CConversationGate : public QObject
{
public:
    // Puts the rule on the application object now, so that a request to end
    // the program is held from the first (the first run of waiting events
    // does it otherwise). The application does so as it starts, and so does
    // every link.
    static void Install();
    // Runs the waiting events under the rule. Every wait of a conversation
    // runs its events through here, and nowhere else.
    static void RunPendingEvents();
    // Whether such a run is under way now.
    static bool IsRunning();

    // What a user's input would do when it went through.
    enum class Input {
        Acts,        // acts in the window it is sent to
        OpensWindow, // opens a window or a page (help)
    };
    // The rule, asked by every filter that acts on a user's input itself
    // before its receiver sees it (F1, the keys the application re-addresses):
    // whether `event` sent to `receiver` is refused now. While a conversation
    // runs, the user's input is refused except in the conversation's own
    // windows, and input that would open a window or a page is refused there
    // too. Events that are not a user's doing are never refused.
    static bool Refuses(QObject *receiver, const QEvent &event, Input input = Input::Acts);

    // Whether a request to end the program is held now rather than carried
    // out: the link is busy, or a conversation is still telling its outcome
    // (its link object lives on past the port, through the messages the
    // command shows of it). The one rule of the quit and of the main
    // window's close.
    static bool HoldsRequestsToEnd();
    // Holds a request to end the program until the link is free, then asks
    // the application to quit. For a close the rule refused, and for one the
    // main window may not carry out while a command holds the link.
    static void QuitWhenFree();
    // Whether a quit waits: for the link to be free, or to go on now that it is.
    static bool IsQuitHeld();

    // Runs `call` once the conversations are over, as a held quit goes on:
    // when the link is free and no conversation is still telling its outcome,
    // after whoever let go of it has finished (queued; at once, queued, when
    // none runs). For what may not happen inside a conversation, such as a
    // message of the program's own. Dropped when `context` goes first.
    static void WhenOver(QObject *context, std::function<void()> call);

    // Whether events of `type` are a user's doing.
    static bool IsUserInput(int type);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit CConversationGate(QObject *parent);
    ~CConversationGate() override;
    static CConversationGate *Get();
    // The link let go of the line: a held quit goes on once it is free.
    static void OnLinkReleased();

    int m_nDepth = 0;
    bool m_bQuitHeld = false;
    bool m_bQuitQueued = false;
    std::vector<std::pair<QPointer<QObject>, std::function<void()>>> m_whenOver;
};
