#pragma once

#include "Service.h"

#include <string>

// What the conversations with the instrument wait for, told to whoever
// shows it (the main window's status bar) and keeps its commands' states
// true while the link holds the line.
class ILinkActivity
{
public:
    virtual ~ILinkActivity() = default;

    // A conversation sent `command` (empty: none) and now waits for a reply
    // that carries `expected`.
    virtual void WaitBegins(const std::string &command, const std::string &expected) = 0;
    // That wait is over, answered or not.
    virtual void WaitEnds() = 0;
};

template<>
ILinkActivity &DefaultService<ILinkActivity>();

// Installs `activity` (not owned; null: none) and returns the previous one.
ILinkActivity *SetLinkActivity(ILinkActivity *activity);
// Waits running now.
int LinkWaitsRunning();

// Tells the activity service of one wait for the life of the scope.
class CLinkWaitNotice
{
public:
    CLinkWaitNotice(const std::string &command, const std::string &expected);
    ~CLinkWaitNotice();
    CLinkWaitNotice(const CLinkWaitNotice &) = delete;
    CLinkWaitNotice &operator=(const CLinkWaitNotice &) = delete;
};

// Conversations alive: a link object counts from its construction to its
// destruction, so that what a command shows of the outcome after closing its
// port still belongs to the conversation.
int LinkConversationsAlive();

// Counts one conversation for the life of the scope; its end tells the link
// let go (LinkReleased).
class CLinkConversationScope
{
public:
    CLinkConversationScope();
    ~CLinkConversationScope();
    CLinkConversationScope(const CLinkConversationScope &) = delete;
    CLinkConversationScope &operator=(const CLinkConversationScope &) = delete;
};
