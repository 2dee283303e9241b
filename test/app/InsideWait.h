#pragma once

#include "LinkActivity.h"

#include <QTimer>

#include <functional>
#include <string>

// Runs an action once inside a conversation's wait for a reply carrying a
// tag: the link's own hook where a wait begins (forwarded to the service
// installed before, the main window's status bar as ever). The action is
// posted, so it runs while the wait runs the waiting events. Installs itself
// for its lifetime.
class InsideWait : public ILinkActivity
{
public:
    InsideWait()
        : m_previous(SetLinkActivity(this))
    {}
    ~InsideWait() override { SetLinkActivity(m_previous); }
    InsideWait(const InsideWait &) = delete;
    InsideWait &operator=(const InsideWait &) = delete;

    // `act` runs in the next wait whose expected tag begins with `expected`.
    void Arm(const std::string &expected, std::function<void()> act)
    {
        m_expected = expected;
        m_act = std::move(act);
    }
    bool Armed() const { return bool(m_act); }

    void WaitBegins(const std::string &command, const std::string &expected) override
    {
        if (m_previous)
            m_previous->WaitBegins(command, expected);
        if (m_act && expected.rfind(m_expected, 0) == 0) {
            QTimer::singleShot(0, [act = std::move(m_act)] { act(); });
            m_act = nullptr;
        }
    }
    void WaitEnds() override
    {
        if (m_previous)
            m_previous->WaitEnds();
    }

private:
    ILinkActivity *m_previous;
    std::string m_expected;
    std::function<void()> m_act;
};
