/*
 * A test clock whose time moves only through Advance and through a fixed step at each idle pause,
 * while timers made by StartTimer put themselves in the clock's list. Advance picks the earliest
 * timer due by the target, sets the clock to its due time, moves it one period on and calls its
 * handler, repeating until none is due. The constructor installs the clock through SetSerialClock
 * and keeps the one it replaced. The destructor puts that clock back and cuts its timers loose, so
 * that their own destructors leave the freed clock alone.
 */
#include "ManualClock.h"

#include <QObject>

#include <algorithm>
#include <poll.h>

class CManualClock::Timer : public QObject
{
public:
    Timer(QObject *owner, CManualClock *clock, int periodMs, std::function<void()> onTimeout)
        : QObject(owner)
        , m_clock(clock)
        , m_period(std::max(periodMs, 1))
        , m_due(clock->m_now.load() + m_period)
        , m_onTimeout(std::move(onTimeout))
    {
        clock->m_timers.push_back(this);
    }
    ~Timer() override
    {
        if (m_clock)
            std::erase(m_clock->m_timers, this);
    }

    CManualClock *m_clock;
    qint64 m_period;
    qint64 m_due;
    std::function<void()> m_onTimeout;
};

CManualClock::CManualClock(int pauseStepMs)
    : m_pauseStepMs(pauseStepMs)
    , m_previous(SetSerialClock(this))
{}

CManualClock::~CManualClock()
{
    SetSerialClock(m_previous);
    for (Timer *timer : m_timers)
        timer->m_clock = nullptr;
}

qint64 CManualClock::NowMs()
{
    return m_now;
}

void CManualClock::WaitForInput(int fd, int)
{
    ++m_pauses;
    if (m_pauseHook)
        m_pauseHook();
    // A hook that lets the other side catch up has already waited for
    // what is on its way; without one, give input a moment to arrive.
    if (fd >= 0) {
        pollfd p{fd, POLLIN, 0};
        ::poll(&p, 1, m_pauseHook ? 0 : 1);
    }
    Advance(m_pauseStepMs);
}

QObject *CManualClock::StartTimer(QObject *owner, int periodMs, std::function<void()> onTimeout)
{
    return new Timer(owner, this, periodMs, std::move(onTimeout));
}

void CManualClock::Advance(qint64 ms)
{
    const qint64 target = m_now.load() + std::max<qint64>(ms, 0);
    for (;;) {
        Timer *next = nullptr;
        for (Timer *timer : m_timers) {
            if (timer->m_due <= target && (!next || timer->m_due < next->m_due))
                next = timer;
        }
        if (!next)
            break;
        m_now = next->m_due;
        next->m_due += next->m_period;
        // The handler may delete its own timer: call a copy.
        const std::function<void()> onTimeout = next->m_onTimeout;
        onTimeout();
    }
    m_now = target;
}
