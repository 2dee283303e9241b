#include "SerialClock.h"

#include <QTimer>

#include <cerrno>
#include <chrono>
#include <poll.h>
#include <thread>

namespace {

void sleepMs(int ms)
{
    if (ms > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}
} // namespace

qint64 CSerialClock::NowMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void CSerialClock::WaitForInput(int fd, int ms)
{
    if (fd < 0) {
        sleepMs(ms);
        return;
    }
    pollfd p{fd, POLLIN, 0};
    int result;
    do {
        result = ::poll(&p, 1, ms > 0 ? ms : 0);
    } while (result < 0 && errno == EINTR);
    // A port whose other end has gone reports a hang-up at once and for ever;
    // sleep instead, or every wait on it would spin at full speed.
    if (result < 0 || (result > 0 && (p.revents & (POLLHUP | POLLERR | POLLNVAL))))
        sleepMs(ms);
}

QObject *CSerialClock::StartTimer(QObject *owner, int periodMs, std::function<void()> onTimeout)
{
    auto *timer = new QTimer(owner);
    timer->setTimerType(Qt::PreciseTimer);
    QObject::connect(timer, &QTimer::timeout, timer, std::move(onTimeout));
    timer->start(periodMs);
    return timer;
}

template<>
CSerialClock &DefaultService<CSerialClock>()
{
    static CSerialClock systemClock;
    return systemClock;
}

CSerialClock &SerialClock()
{
    return CService<CSerialClock>::Get();
}

CSerialClock *SetSerialClock(CSerialClock *clock)
{
    return CService<CSerialClock>::Install(clock);
}
