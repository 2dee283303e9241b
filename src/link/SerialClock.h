#pragma once

#include "Service.h"

#include <QtGlobal>

#include <functional>

class QObject;

// The time base of the instrument link. Every time limit of the serial layer
// and every timer of a port window is measured on the clock in use, so that a
// test can put in a clock it advances by hand and see a 15-second time-out in
// milliseconds. This class is the system clock; tests derive from it.
class CSerialClock
{
public:
    CSerialClock() = default;
    virtual ~CSerialClock() = default;
    CSerialClock(const CSerialClock &) = delete;
    CSerialClock &operator=(const CSerialClock &) = delete;

    // Milliseconds on a monotonic clock (the origin means nothing).
    virtual qint64 NowMs();

    // The pause of every wait between two turns of the event loop: returns
    // when input arrives on `fd` (-1: no descriptor to watch) or after `ms`.
    virtual void WaitForInput(int fd, int ms);
    // The pause the waits of the link ask for: short enough that Qt timers
    // keep their pace, long enough that a wait does not spin at full CPU.
    static constexpr int kIdlePauseMs = 5;

    // A repeating timer firing every `periodMs` of this clock. The timer is
    // a child of `owner`; deleting the returned object stops it.
    virtual QObject *StartTimer(QObject *owner, int periodMs, std::function<void()> onTimeout);
};

template<>
CSerialClock &DefaultService<CSerialClock>();

// The clock in use (CService<CSerialClock>).
CSerialClock &SerialClock();
// Installs `clock` (not owned; null restores the system clock) and returns
// the previous one (null when it was the system clock).
CSerialClock *SetSerialClock(CSerialClock *clock);
