/*
 * Counts the waits and conversations running now in two plain counters. It tells the installed
 * activity service when a wait begins and ends. Until a service is installed, one that does
 * nothing takes the calls.
 */
#include "LinkActivity.h"

#include "AppContext.h"

namespace {
class NoActivity : public ILinkActivity
{
public:
    void WaitBegins(const std::string &, const std::string &) override {}
    void WaitEnds() override {}
};

int g_waits = 0;
int g_conversations = 0;
} // namespace

template<>
ILinkActivity &DefaultService<ILinkActivity>()
{
    static NoActivity none;
    return none;
}

ILinkActivity *SetLinkActivity(ILinkActivity *activity)
{
    return CService<ILinkActivity>::Install(activity);
}

int LinkWaitsRunning()
{
    return g_waits;
}

CLinkWaitNotice::CLinkWaitNotice(const std::string &command, const std::string &expected)
{
    ++g_waits;
    CService<ILinkActivity>::Get().WaitBegins(command, expected);
}

CLinkWaitNotice::~CLinkWaitNotice()
{
    --g_waits;
    CService<ILinkActivity>::Get().WaitEnds();
    // Ending a wait and ending a conversation both call LinkReleased, and only after the counter
    // has dropped.
    LinkReleased();
}

int LinkConversationsAlive()
{
    return g_conversations;
}

CLinkConversationScope::CLinkConversationScope()
{
    ++g_conversations;
}

CLinkConversationScope::~CLinkConversationScope()
{
    --g_conversations;
    LinkReleased();
}
