#pragma once

#include "MessageService.h"
#include "ScopedService.h"

#include <string>

// Notes whether any message was shown while it lives: every message goes on
// to the service that was in use when the watch began, which answers it.
// A caller whose step may fail after a message of its own (the link's, a
// check's) asks it before adding a message of the caller's: one failure is
// told in one box.
class CMessageWatch : public IMessageService
{
public:
    CMessageWatch();

    bool AnyShown() const { return m_bShown; }

    int Show(int id, MsgIcon icon, MsgButtons buttons, const std::string &extra) override;
    int ShowWithDefault(int id,
                        MsgIcon icon,
                        MsgButtons buttons,
                        const std::string &extra,
                        int defaultAnswer) override;

private:
    IMessageService &m_next;
    bool m_bShown = false;
    // Last: the watch is installed once it knows the service it passes on to.
    CScopedService<IMessageService> m_installed;
};
