/*
 * Keeps the list of open ports, fills each new record with default slots, maps platform errors,
 * and wraps the driver's slots in timed loops. Shared state is the list head, the idle callback,
 * the queue sizes, the last platform error and one static out-of-memory record. A driver calls
 * SerialInitPort first and then overwrites the slots it supports; its Close slot ends in
 * SerialUnlinkAndFree. Every timed loop measures its limit through Deadline on the clock in use
 * and calls the idle callback between two looks at the port, so a test clock or a test callback
 * controls every wait.
 */
#include "SerialPort.h"

#include "AppContext.h"
#include "ConversationGate.h"
#include "SerialClock.h"
#include "TermiosPort.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {

// Head of a singly linked list, newest first: SerialInitPort pushes at the head and unlink
// removes.
SerialPort *g_openPorts = nullptr;
bool g_exitRoutineRegistered = false;
// SerialSetIdleCallback never stores null here, so idle() calls it without a check.
SerialIdleCallback g_idleCallback = SerialPumpMessages;
// Only stored and handed out through SerialGetQueueSizes; the driver's open is what reads them.
int g_receiveQueueSize = 1050;
int g_transmitQueueSize = 1050;
int g_lastOsError = 0;
// Never deleted by SerialUnlinkAndFree, since it is not heap memory.
SerialPort g_outOfMemoryPort;

// A time limit measured from the moment it is made; -1 is no limit.
class Deadline
{
public:
    // The start is read from the clock in use at construction, so the limit runs from the moment
    // the operation begins.
    explicit Deadline(int milliseconds)
        : m_start(SerialClock().NowMs())
        , m_limit(milliseconds)
    {}
    // A limit of -1 never expires, and a limit of 0 expires at the first check. Example: limit 100
    // made at 1000 ms is expired at 1100, since 100 >= 100.
    bool Expired() const { return m_limit >= 0 && Elapsed() >= m_limit; }
    // What is left, for an operation that goes on within the same limit.
    int Left() const
    {
        // -1 passes "no limit" on to the follow-on operation unchanged.
        if (m_limit < 0)
            return -1;
        // Clamped at 0 because a negative rest would read as no limit; a spent deadline gives the
        // follow-on write an immediate limit instead.
        const qint64 left = m_limit - Elapsed();
        return left > 0 ? int(left) : 0;
    }

private:
    qint64 Elapsed() const { return SerialClock().NowMs() - m_start; }
    qint64 m_start;
    int m_limit;
};

int idle(SerialPort *port)
{
    return g_idleCallback(port);
}

// The ignored parameter pack lets one template match each slot's signature, such as
// notSupported<long, char, int, int> for SetParams.
template<typename... Args>
int notSupported(SerialPort *port, Args...)
{
    return SerialNotSupported(port);
}

int defaultClose(SerialPort *port)
{
    SerialUnlinkAndFree(port);
    return 0;
}

int defaultDump(SerialPort *port, const SerialDumpCallback &line)
{
    if (line) {
        line("Port dump not supported for this driver");
        line("");
    }
    return SerialNotSupported(port);
}

int defaultClearStatus(SerialPort *port)
{
    port->status = 0;
    return 0;
}

bool isLinked(const SerialPort *port)
{
    for (const SerialPort *p = g_openPorts; p; p = p->next) {
        if (p == port)
            return true;
    }
    return false;
}

// Walks pointer-to-pointer, so removing the head needs no special case. next is cleared even when
// the record was not in the list.
void unlink(SerialPort *port)
{
    for (SerialPort **link = &g_openPorts; *link; link = &(*link)->next) {
        if (*link == port) {
            *link = port->next;
            break;
        }
    }
    port->next = nullptr;
}

// Both codes mean the transmit queue was full, and the timed writers retry them until their
// deadline.
bool isTransmitFull(int code)
{
    return code == SERIAL_TX_INCOMPLETE || code == SERIAL_TX_BUSY;
}

} // namespace

SerialPort::SerialPort() = default;
SerialPort::~SerialPort() = default;

void SerialInitPort(SerialPort *port)
{
    // The exit routine is registered once, on the first port ever made ready.
    if (!g_exitRoutineRegistered) {
        g_exitRoutineRegistered = true;
        std::atexit(SerialCloseAllPorts);
    }
    // The out-of-memory record is made ready on every use; linking it a
    // second time would make the list circular.
    if (isLinked(port))
        unlink(port);
    port->next = g_openPorts;
    g_openPorts = port;

    // Every slot gets a default, so a driver that leaves a slot unset still has it answer
    // SERIAL_NOT_SUPPORTED instead of calling through null.
    SerialSlots &s = port->ops;
    s.ReadChar = notSupported<>;
    s.Reserved1 = notSupported<>;
    s.WriteChar = notSupported<int>;
    s.Close = defaultClose;
    s.SetParams = notSupported<long, char, int, int>;
    s.UseXonXoff = notSupported<bool>;
    s.UseRtsCts = notSupported<bool>;
    s.UseDtrDsr = notSupported<bool>;
    s.SetDtr = notSupported<bool>;
    s.SetRts = notSupported<bool>;
    s.TxFree = notSupported<>;
    s.TxQueued = notSupported<>;
    s.RxFree = notSupported<>;
    s.RxWaiting = notSupported<>;
    s.ClearTx = notSupported<>;
    s.WriteBlock = notSupported<const char *, int>;
    s.ReadBlock = notSupported<char *, int>;
    s.Dump = defaultDump;
    s.SendBreak = notSupported<int>;
    s.ModemStatus = notSupported<>;
    s.LineStatus = notSupported<>;
    s.ClearLineStatus = notSupported<>;
    s.Reserved22 = notSupported<>;
    s.ClearStatus = defaultClearStatus;
}

void SerialUnlinkAndFree(SerialPort *port)
{
    if (!port)
        return;
    unlink(port);
    if (port != &g_outOfMemoryPort)
        delete port;
    // A port open holds the line: its going may leave the link free.
    LinkReleased();
}

void SerialReleasePort(SerialPort *port)
{
    if (!port)
        return;
    // A port whose parameters were refused holds an open device and its lock.
    if (port->driverData)
        TermiosPortCloseDevice(*port->driverData);
    port->driverData.reset();
    SerialUnlinkAndFree(port);
}

void SerialCloseAllPorts()
{
    // Loops until the list is empty; a Close slot normally unlinks its own record.
    while (SerialPort *head = g_openPorts) {
        head->ops.Close(head);
        if (g_openPorts == head) // a Close slot that failed must not hold up the exit
            SerialUnlinkAndFree(head);
    }
}

SerialPort *SerialOpenPorts()
{
    return g_openPorts;
}

SerialPort *SerialOutOfMemoryPort()
{
    SerialPort *port = &g_outOfMemoryPort;
    SerialInitPort(port);
    port->driverData.reset();
    port->portIndex = -1;
    port->driverId = -1;
    port->status = SERIAL_NO_MEMORY;
    port->count = 0;
    return port;
}

void SerialSetQueueSizes(int receiveSize, int transmitSize)
{
    g_receiveQueueSize = receiveSize;
    g_transmitQueueSize = transmitSize;
}

void SerialGetQueueSizes(int &receiveSize, int &transmitSize)
{
    receiveSize = g_receiveQueueSize;
    transmitSize = g_transmitQueueSize;
}

int SerialNotSupported(SerialPort *port)
{
    port->status = SERIAL_NOT_SUPPORTED;
    return SERIAL_NOT_SUPPORTED;
}

int SerialMapError(int osError)
{
    // The errno is kept before mapping so SerialLastOsError can report the cause behind a generic
    // SERIAL_ERROR.
    g_lastOsError = osError;
    switch (osError) {
    case ENOENT:
    case ENOTDIR:
    case ENODEV:
    case ENXIO:
    case ENOTTY: // not a serial device
        return SERIAL_NO_PORT;
    case EACCES:
    case EPERM:
    case EBUSY:
    case EWOULDBLOCK: // the lock of another program
        return SERIAL_PORT_IN_USE;
    default:
        return SERIAL_ERROR;
    }
}

int SerialLastOsError()
{
    return g_lastOsError;
}

void SerialSetLastOsError(int osError)
{
    g_lastOsError = osError;
}

int SerialReadCharTimed(SerialPort *port, int milliseconds)
{
    // Bytes already waiting are read at once, without calling the idle callback.
    if (port->ops.RxWaiting(port) != 0)
        return port->ops.ReadChar(port);
    const Deadline deadline(milliseconds);
    for (;;) {
        // Idle runs before the deadline check, so even a limit of 0 handles pending events once
        // before timing out.
        const int result = idle(port);
        if (result < 0) {
            port->status = result;
            return result;
        }
        if (deadline.Expired())
            return SERIAL_TIMEOUT;
        if (port->ops.RxWaiting(port) != 0)
            return port->ops.ReadChar(port);
    }
}

int SerialReadBlockTimed(SerialPort *port, char *buffer, int length, int milliseconds)
{
    // count is reset first, so a time-out or a failure leaves it at the bytes read so far.
    port->count = 0;
    if (length <= 0)
        return 0;
    const Deadline deadline(milliseconds);
    int total = 0;
    for (;;) {
        while (port->ops.RxWaiting(port) == 0) {
            if (deadline.Expired())
                return SERIAL_TIMEOUT;
            const int result = idle(port);
            if (result < 0)
                return result;
        }
        port->ops.ReadBlock(port, buffer + total, length - total);
        // ReadBlock leaves in count only this call's bytes; it is folded into the running total.
        // Example: length 10 read as 4 then 6 gives count 4, then 10, then return 0.
        total += port->count;
        port->count = total;
        if (total >= length)
            return 0;
        if (port->status < 0)
            return port->status;
    }
}

int SerialDrainInput(SerialPort *port)
{
    char scratch[64];
    for (;;) {
        // SERIAL_TIMEOUT here means nothing was waiting; the drain ends on the first read that
        // moves no bytes.
        const int result = port->ops.ReadBlock(port, scratch, sizeof scratch);
        if (result != 0 && result != SERIAL_TIMEOUT)
            return result;
        if (port->count == 0)
            return 0;
    }
}

int SerialWriteCharTimed(SerialPort *port, int byte, int milliseconds)
{
    const Deadline deadline(milliseconds);
    for (;;) {
        // Status is cleared for the slot call and restored afterwards whatever the result, so a
        // retried full queue leaves no failure status behind.
        const int saved = port->status;
        port->status = 0;
        const int result = port->ops.WriteChar(port, byte);
        port->status = saved;
        if (result == 0)
            return 0;
        if (!isTransmitFull(result))
            return result;
        if (deadline.Expired())
            return result;
        const int idleResult = idle(port);
        if (idleResult < 0)
            return idleResult;
    }
}

int SerialWriteBlockTimed(SerialPort *port, const char *data, int length, int milliseconds)
{
    const Deadline deadline(milliseconds);
    const int saved = port->status;
    int total = 0;
    port->count = 0;
    for (;;) {
        port->status = 0;
        const int result = port->ops.WriteBlock(port, data + total, length - total);
        // A negative result stays in status; otherwise the status from before the call is put
        // back.
        port->status = result < 0 ? result : saved;
        total += port->count;
        port->count = total;
        if (isTransmitFull(result)) {
            if (deadline.Expired())
                return result;
        } else if (result < 0) {
            return result;
        }
        if (total >= length)
            return 0;
        const int idleResult = idle(port);
        if (idleResult < 0) {
            port->status = idleResult;
            return idleResult;
        }
    }
}

int SerialWriteStringTimed(SerialPort *port, const char *text, int terminator, int milliseconds)
{
    port->count = 0;
    // Checked before anything is sent; -2 is the lowest accepted code.
    if (terminator < SERIAL_TERMINATOR_CRLF || terminator > 255) {
        port->status = SERIAL_BAD_ARGUMENT;
        return SERIAL_BAD_ARGUMENT;
    }
    const Deadline deadline(milliseconds);
    const int length = text ? int(std::strlen(text)) : 0;
    const int saved = port->status;
    int total = 0;
    while (total < length) {
        port->status = 0;
        const int result = port->ops.WriteBlock(port, text + total, length - total);
        port->status = saved;
        total += port->count;
        port->count = total;
        if (isTransmitFull(result)) {
            if (deadline.Expired())
                return result;
        } else if (result < 0) {
            return result;
        }
        if (total >= length)
            break;
        const int idleResult = idle(port);
        if (idleResult < 0)
            return idleResult;
    }
    // count covers the text only. Example: "AB" with CRLF ends with count 2, since 719 undoes the
    // reset made by SerialWriteBlockTimed.
    port->count = length;
    if (terminator == SERIAL_TERMINATOR_NONE)
        return 0;
    if (terminator == SERIAL_TERMINATOR_CRLF) {
        // The terminator gets only what is left of the same deadline.
        const int result = SerialWriteBlockTimed(port, "\r\n", 2, deadline.Left());
        port->count = length;
        return result;
    }
    return SerialWriteCharTimed(port, terminator, deadline.Left());
}

int SerialWaitMs(SerialPort *port, int milliseconds)
{
    const Deadline deadline(milliseconds);
    // With a limit of -1 this returns only when the idle callback fails.
    while (!deadline.Expired()) {
        const int result = idle(port);
        if (result < 0)
            return result;
    }
    return 0;
}

void SerialWaitTicks(int ticks)
{
    // 55 ms a tick, so 3 ticks wait 165 ms. The idle results are ignored, so the wait always runs
    // its full length.
    const Deadline deadline(ticks * 55);
    while (!deadline.Expired())
        idle(nullptr);
}

int SerialTxQueued(SerialPort *port, bool *told)
{
    const int queued = port->ops.TxQueued(port);
    if (told)
        *told = queued >= 0;
    if (queued >= 0)
        return queued;
    // A negative answer means the driver cannot tell; clearing the status keeps that failure from
    // showing in the next operation.
    port->ops.ClearStatus(port);
    return 0;
}

int SerialIdle(SerialPort *port)
{
    return idle(port);
}

SerialIdleCallback SerialSetIdleCallback(SerialIdleCallback callback)
{
    const SerialIdleCallback previous = g_idleCallback;
    g_idleCallback = callback ? callback : SerialPumpMessages;
    return previous;
}

int SerialPumpMessages(SerialPort *port)
{
    // Pending events run first, then the pause of up to kIdlePauseMs on the port's descriptor ends
    // early when input arrives.
    CConversationGate::RunPendingEvents();
    SerialClock().WaitForInput(TermiosPortIdleDescriptor(port), CSerialClock::kIdlePauseMs);
    return 0;
}
