/*
 * Implements a serial driver on POSIX termios. SerialOpenTermiosPort allocates a SerialPort record
 * and its TermiosPortData, then opens the device: non-blocking, under an exclusive flock and
 * TIOCEXCL, with raw settings prepared. Next, setParams applies the line settings, and
 * installSlots fills the record's slot table with this file's free functions, each of which
 * reaches the shared TermiosPortData through driverData. refresh is the common step that reads the
 * kernel's error counters and queue counts. Reads and writes never block: they move only what is
 * waiting, or what fits in the configured transmit queue.
 */
#include "TermiosPort.h"

#include "CLocale.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <fcntl.h>
#include <linux/serial.h>
#include <new>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

// Assumes driverData is set; only closePort and the exported descriptor functions test it first.
TermiosPortData &dataOf(SerialPort *port)
{
    return *port->driverData;
}

// Stores the mapped code as the port's status and returns that same code, so callers can return it
// directly.
int fail(SerialPort *port, int osError)
{
    port->status = SerialMapError(osError);
    return port->status;
}

// Baud rates the line settings can name.
struct BaudSpeed
{
    long baud;
    speed_t speed;
};
// Used in both directions: speedOf maps a baud to its speed_t for setParams, and baudOf maps it
// back for dump; a baud missing from the table, such as 14400, is refused.
constexpr BaudSpeed kBaudSpeeds[] = {
    {50, B50},
    {75, B75},
    {110, B110},
    {134, B134},
    {150, B150},
    {200, B200},
    {300, B300},
    {600, B600},
    {1200, B1200},
    {1800, B1800},
    {2400, B2400},
    {4800, B4800},
    {9600, B9600},
    {19200, B19200},
    {38400, B38400},
    {57600, B57600},
    {115200, B115200},
};

// Leaves speed untouched when no entry matches.
bool speedOf(long baud, speed_t &speed)
{
    for (const BaudSpeed &b : kBaudSpeeds) {
        if (b.baud == baud) {
            speed = b.speed;
            return true;
        }
    }
    return false;
}

// Writes d.settings to the device at once; callers change d.settings first and put the old value
// back when this fails, so d.settings keeps matching the device.
int applySettings(SerialPort *port)
{
    TermiosPortData &d = dataOf(port);
    if (::tcsetattr(d.fd, TCSANOW, &d.settings) != 0)
        return fail(port, errno);
    return 0;
}

// The ioctl result is ignored; TIOCMBIS raises the bits in lines and TIOCMBIC drops them.
void modemLines(TermiosPortData &d, int lines, bool on)
{
    // A pseudo-terminal has no modem lines; that is not a failure.
    ::ioctl(d.fd, on ? TIOCMBIS : TIOCMBIC, &lines);
}

// Asks the device for its error counters and queue counts; new errors are
// OR-ed into the accumulated line-error bits. Negative on failure.
int refresh(SerialPort *port, int *waiting, int *queued)
{
    TermiosPortData &d = dataOf(port);
    serial_icounter_struct counters{};
    // A device without counters fails this ioctl, leaving lineErrors unchanged and haveCounters
    // false.
    if (::ioctl(d.fd, TIOCGICOUNT, &counters) == 0) {
        // The first successful read only records a baseline; for example, frame counts 3 then 4
        // set SERIAL_LINE_FRAMING, while 3 then 3 set nothing.
        if (d.haveCounters) {
            if (counters.frame != d.frameErrors)
                d.lineErrors |= SERIAL_LINE_FRAMING;
            // Hardware and buffer overruns are compared as one sum, the same sum that is stored
            // below.
            if (counters.overrun + counters.buf_overrun != d.overruns)
                d.lineErrors |= SERIAL_LINE_OVERRUN;
            if (counters.parity != d.parityErrors)
                d.lineErrors |= SERIAL_LINE_PARITY;
            if (counters.brk != d.breaks)
                d.lineErrors |= SERIAL_LINE_BREAK;
        }
        d.haveCounters = true;
        d.frameErrors = counters.frame;
        d.overruns = counters.overrun + counters.buf_overrun;
        d.parityErrors = counters.parity;
        d.breaks = counters.brk;
    }
    // Null pointers skip the queue queries, so with both null this step cannot fail.
    if (waiting) {
        int n = 0;
        if (::ioctl(d.fd, FIONREAD, &n) != 0)
            return fail(port, errno);
        *waiting = n;
    }
    if (queued) {
        int n = 0;
        if (::ioctl(d.fd, TIOCOUTQ, &n) != 0)
            return fail(port, errno);
        *queued = n;
    }
    return 0;
}

int writeBlock(SerialPort *port, const char *data, int length)
{
    TermiosPortData &d = dataOf(port);
    // Reset first so that every failure path reports zero bytes written.
    port->count = 0;
    int queued = 0;
    if (const int result = refresh(port, nullptr, &queued); result < 0)
        return result;
    // Room is the configured queue size less what the driver still holds; e.g. size 4096, queued
    // 4000, length 200 writes at most 96 and returns SERIAL_TX_INCOMPLETE.
    const int room = std::max(0, d.transmitQueueSize - queued);
    const int wanted = std::min(std::max(length, 0), room);
    if (wanted > 0) {
        ssize_t written;
        // An interrupted write is retried; EAGAIN counts as nothing written and ends in
        // SERIAL_TX_INCOMPLETE.
        do {
            written = ::write(d.fd, data, size_t(wanted));
        } while (written < 0 && errno == EINTR);
        if (written > 0) {
            port->count = int(written);
        } else if (written < 0 && errno != EAGAIN && errno != EWOULDBLOCK) {
            // The device is gone (unplugged, or the other end of a
            // pseudo-terminal closed): retrying would only spin to the limit.
            port->status = SERIAL_ERROR;
            SerialSetLastOsError(errno);
            return SERIAL_ERROR;
        }
    }
    if (port->count < length) {
        port->status = SERIAL_TX_INCOMPLETE;
        return SERIAL_TX_INCOMPLETE;
    }
    return 0;
}

int readBlock(SerialPort *port, char *buffer, int length)
{
    TermiosPortData &d = dataOf(port);
    port->count = 0;
    int waiting = 0;
    if (const int result = refresh(port, &waiting, nullptr); result < 0)
        return result;
    // Returns at once when nothing has arrived; a zero length with bytes waiting returns 0 with
    // count 0.
    if (waiting == 0)
        return SERIAL_TIMEOUT;
    // Never asks for more than FIONREAD reported: 10 bytes waiting with length 4 reads 4.
    const int wanted = std::min(waiting, std::max(length, 0));
    if (wanted == 0)
        return 0;
    ssize_t got;
    do {
        got = ::read(d.fd, buffer, size_t(wanted));
    } while (got < 0 && errno == EINTR);
    if (got > 0) {
        port->count = int(got);
        return 0;
    }
    if (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK) {
        port->status = SERIAL_ERROR;
        SerialSetLastOsError(errno);
        return SERIAL_ERROR;
    }
    // Reached when read returned 0 or would block.
    return SERIAL_TIMEOUT;
}

int readChar(SerialPort *port)
{
    // Unsigned, so bytes 0x80 to 0xFF come back as 128 to 255 rather than as negative values.
    unsigned char byte = 0;
    const int result = readBlock(port, reinterpret_cast<char *>(&byte), 1);
    if (result < 0)
        return result;
    return port->count == 1 ? int(byte) : SERIAL_TIMEOUT;
}

int writeChar(SerialPort *port, int byte)
{
    // Only the low byte of the int is sent, under the same queue-room rule as writeBlock.
    const char c = char(byte);
    return writeBlock(port, &c, 1);
}

// Drops DTR and RTS, closes the device, then frees the record; the port pointer must not be used
// afterwards.
int closePort(SerialPort *port)
{
    if (port->driverData) {
        TermiosPortData &d = dataOf(port);
        if (d.fd >= 0) {
            modemLines(d, TIOCM_DTR, false);
            modemLines(d, TIOCM_RTS, false);
        }
        // Linux releases the descriptor even when close reports an error, so
        // there is nothing left to retry and the record goes in every case.
        TermiosPortCloseDevice(d);
    }
    port->driverData.reset();
    SerialUnlinkAndFree(port);
    return 0;
}

int setParams(SerialPort *port, long baud, char parity, int dataBits, int stopBits)
{
    TermiosPortData &d = dataOf(port);
    // Bauds above 115200 fail here. Other bauds missing from the table, and unsupported data bits,
    // are reported as EINVAL only after parity and stop bits pass.
    if (baud > 115200) {
        port->status = SERIAL_BAD_BAUD;
        return port->status;
    }
    // Changes are built on a copy, so a rejected setting leaves d.settings as it was.
    termios t = d.settings;
    speed_t speed = B0;
    bool valid = speedOf(baud, speed);
    t.c_cflag &= ~CSIZE;
    switch (dataBits) {
    case 5:
        t.c_cflag |= CS5;
        break;
    case 6:
        t.c_cflag |= CS6;
        break;
    case 7:
        t.c_cflag |= CS7;
        break;
    case 8:
        t.c_cflag |= CS8;
        break;
    default:
        valid = false; // the device refuses it below, as any other platform would
        break;
    }
    // All three parity bits are cleared first so that the letter alone decides them; mark is
    // CMSPAR with PARODD, space is CMSPAR alone, the same mapping that parityLetter reads back.
    t.c_cflag &= ~(PARENB | PARODD | CMSPAR);
    switch (std::toupper(static_cast<unsigned char>(parity))) {
    case 'E':
        t.c_cflag |= PARENB;
        break;
    case 'M':
        t.c_cflag |= PARENB | CMSPAR | PARODD;
        break;
    case 'N':
        break;
    case 'O':
        t.c_cflag |= PARENB | PARODD;
        break;
    case 'S':
        t.c_cflag |= PARENB | CMSPAR;
        break;
    default:
        port->status = SERIAL_BAD_PARITY;
        return port->status;
    }
    if (stopBits == 1) {
        t.c_cflag &= ~CSTOPB;
    } else if (stopBits == 2) {
        t.c_cflag |= CSTOPB;
    } else {
        port->status = SERIAL_BAD_STOP_BITS;
        return port->status;
    }
    if (!valid)
        return fail(port, EINVAL);
    ::cfsetispeed(&t, speed);
    ::cfsetospeed(&t, speed);
    const termios previous = d.settings;
    d.settings = t;
    // applySettings sets the status only on failure, and the old settings are then put back.
    if (applySettings(port) != 0)
        d.settings = previous;
    return port->status;
}

int useXonXoff(SerialPort *port, bool on)
{
    TermiosPortData &d = dataOf(port);
    const termios previous = d.settings;
    // Turning the handshake off clears IXANY as well; turning it on leaves IXANY as it was.
    if (on)
        d.settings.c_iflag |= IXON | IXOFF;
    else
        d.settings.c_iflag &= ~(IXON | IXOFF | IXANY);
    if (const int result = applySettings(port); result != 0) {
        d.settings = previous;
        return result;
    }
    return 0;
}

int useRtsCts(SerialPort *port, bool on)
{
    TermiosPortData &d = dataOf(port);
    const termios previous = d.settings;
    if (on)
        d.settings.c_cflag |= CRTSCTS;
    else
        d.settings.c_cflag &= ~CRTSCTS;
    if (const int result = applySettings(port); result != 0) {
        d.settings = previous;
        return result;
    }
    // RTS is dropped only after the new setting has been applied.
    if (!on)
        modemLines(d, TIOCM_RTS, false);
    return 0;
}

int useDtrDsr(SerialPort *port, bool on)
{
    // The platform has no DTR/DSR handshake; switching it off drops DTR.
    if (on)
        return SerialNotSupported(port);
    // Off only lowers DTR; on is refused through SerialNotSupported.
    modemLines(dataOf(port), TIOCM_DTR, false);
    return 0;
}

int setDtr(SerialPort *port, bool on)
{
    // Returns 0 even where the device has no modem lines.
    modemLines(dataOf(port), TIOCM_DTR, on);
    return 0;
}

int setRts(SerialPort *port, bool on)
{
    modemLines(dataOf(port), TIOCM_RTS, on);
    return 0;
}

int txQueued(SerialPort *port)
{
    int queued = 0;
    if (const int result = refresh(port, nullptr, &queued); result < 0)
        return result;
    return queued;
}

int txFree(SerialPort *port)
{
    const int queued = txQueued(port);
    // A negative result from txQueued is passed through; otherwise e.g. 4096 - 100 gives 3996.
    return queued < 0 ? queued : dataOf(port).transmitQueueSize - queued;
}

int rxWaiting(SerialPort *port)
{
    int waiting = 0;
    if (const int result = refresh(port, &waiting, nullptr); result < 0)
        return result;
    return waiting;
}

int rxFree(SerialPort *port)
{
    const int waiting = rxWaiting(port);
    // receiveQueueSize comes from SerialGetQueueSizes, not from the kernel.
    return waiting < 0 ? waiting : dataOf(port).receiveQueueSize - waiting;
}

int clearTx(SerialPort *port)
{
    // Discards bytes that the driver has not yet sent.
    if (::tcflush(dataOf(port).fd, TCOFLUSH) != 0)
        return fail(port, errno);
    return 0;
}

int modemStatus(SerialPort *port)
{
    int lines = 0;
    // A failing TIOCMGET reads as every line down.
    if (::ioctl(dataOf(port).fd, TIOCMGET, &lines) != 0)
        return 0; // a pseudo-terminal has no modem lines
    int bits = 0;
    if (lines & TIOCM_CTS)
        bits |= SERIAL_MODEM_CTS;
    if (lines & TIOCM_DSR)
        bits |= SERIAL_MODEM_DSR;
    if (lines & TIOCM_RNG)
        bits |= SERIAL_MODEM_RING;
    if (lines & TIOCM_CAR)
        bits |= SERIAL_MODEM_CD;
    return bits;
}

int lineStatus(SerialPort *port)
{
    // With both pointers null, refresh cannot fail; it runs only to fold in new counter changes.
    refresh(port, nullptr, nullptr);
    // The bits accumulate until clearLineStatus resets them.
    return dataOf(port).lineErrors
           & (SERIAL_LINE_BREAK | SERIAL_LINE_FRAMING | SERIAL_LINE_PARITY | SERIAL_LINE_OVERRUN);
}

int clearLineStatus(SerialPort *port)
{
    dataOf(port).lineErrors = 0;
    return 0;
}

int sendBreak(SerialPort *port, int milliseconds)
{
    // The break is raised, held for the given time by SerialWaitMs, then cleared; the ioctl
    // results are ignored.
    const int fd = dataOf(port).fd;
    ::ioctl(fd, TIOCSBRK);
    SerialWaitMs(port, milliseconds);
    ::ioctl(fd, TIOCCBRK);
    return 0;
}

char parityLetter(const termios &t)
{
    if (!(t.c_cflag & PARENB))
        return 'N';
    if (t.c_cflag & CMSPAR)
        return (t.c_cflag & PARODD) ? 'M' : 'S';
    return (t.c_cflag & PARODD) ? 'O' : 'E';
}

int dataBitsOf(const termios &t)
{
    // CS8 and any unexpected size value both read as 8.
    switch (t.c_cflag & CSIZE) {
    case CS5:
        return 5;
    case CS6:
        return 6;
    case CS7:
        return 7;
    default:
        return 8;
    }
}

// Uses the output speed; a speed missing from the table reads as 0.
long baudOf(const termios &t)
{
    const speed_t speed = ::cfgetospeed(&t);
    for (const BaudSpeed &b : kBaudSpeeds) {
        if (b.speed == speed)
            return b.baud;
    }
    return 0;
}

int dump(SerialPort *port, const SerialDumpCallback &line)
{
    if (!line)
        return 0;
    TermiosPortData &d = dataOf(port);
    const termios &t = d.settings;
    int waiting = 0;
    int queued = 0;
    // The result is ignored: a failed queue query leaves its count at 0 in the report.
    refresh(port, &waiting, &queued);
    line("Device " + d.device);
    line(clocale::format("Baud %ld, data bits %d, parity %c, stop bits %d",
                         baudOf(t),
                         dataBitsOf(t),
                         parityLetter(t),
                         (t.c_cflag & CSTOPB) ? 2 : 1));
    line(clocale::format("XON/XOFF %s, RTS/CTS %s",
                         (t.c_iflag & IXON) ? "on" : "off",
                         (t.c_cflag & CRTSCTS) ? "on" : "off"));
    line(clocale::format("Receive queue %d of %d, transmit queue %d of %d",
                         waiting,
                         d.receiveQueueSize,
                         queued,
                         d.transmitQueueSize));
    line(clocale::format("Line errors 0x%02X, modem status 0x%02X",
                         unsigned(d.lineErrors),
                         unsigned(modemStatus(port))));
    return 0;
}

// Called only after the device opened, so a record that failed to open keeps the slots
// SerialInitPort gave it.
void installSlots(SerialPort *port)
{
    SerialSlots &s = port->ops;
    s.ReadChar = readChar;
    s.WriteChar = writeChar;
    s.Close = closePort;
    s.SetParams = setParams;
    s.UseXonXoff = useXonXoff;
    s.UseRtsCts = useRtsCts;
    s.UseDtrDsr = useDtrDsr;
    s.SetDtr = setDtr;
    s.SetRts = setRts;
    s.TxFree = txFree;
    s.TxQueued = txQueued;
    s.RxFree = rxFree;
    s.RxWaiting = rxWaiting;
    s.ClearTx = clearTx;
    s.WriteBlock = writeBlock;
    s.ReadBlock = readBlock;
    s.Dump = dump;
    s.SendBreak = sendBreak;
    s.ModemStatus = modemStatus;
    s.LineStatus = lineStatus;
    s.ClearLineStatus = clearLineStatus;
}

// The number at the end of the device name: 0 for ttyS0 and for COM1.
int deviceNumber(const std::string &device)
{
    // Scans back over the trailing digits: "ttyS0" gives 0, "ttyUSB12" gives 12, "ttyS" gives -1.
    // More than six digits also gives -1, which keeps stoi in range.
    size_t digits = device.size();
    while (digits > 0 && std::isdigit(static_cast<unsigned char>(device[digits - 1])))
        --digits;
    if (digits == device.size() || device.size() - digits > 6)
        return -1;
    return std::stoi(device.substr(digits));
}

int openDevice(SerialPort *port)
{
    TermiosPortData &d = dataOf(port);
    // Queue sizes, line errors and both status values are reset, so each open starts clean.
    SerialGetQueueSizes(d.receiveQueueSize, d.transmitQueueSize);
    d.lineErrors = 0;
    port->status = 0;
    SerialSetLastOsError(0);
    if (d.device.empty())
        return fail(port, ENOENT);

    // O_NONBLOCK keeps open and every read and write from waiting, O_NOCTTY keeps the device from
    // becoming the controlling terminal, and O_CLOEXEC keeps it out of child processes.
    d.fd = ::open(d.device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (d.fd < 0)
        return fail(port, errno);
    // TIOCEXCL does not stop a second open by root; the lock does.
    if (::flock(d.fd, LOCK_EX | LOCK_NB) != 0) {
        // errno is saved because closing the device may overwrite it.
        const int error = errno;
        TermiosPortCloseDevice(d);
        return fail(port, error);
    }
    d.locked = true;
    if (::tcgetattr(d.fd, &d.settings) != 0) {
        const int error = errno; // not a serial device
        TermiosPortCloseDevice(d);
        return fail(port, error);
    }
    // A refused TIOCEXCL is not fatal; the flag tells TermiosPortCloseDevice whether to clear it.
    if (::ioctl(d.fd, TIOCEXCL) == 0)
        d.exclusive = true;

    // Raw 8-bit bytes, no echo, no flow control, the modem lines ignored;
    // reads return at once with what has arrived.
    ::cfmakeraw(&d.settings);
    // CLOCAL ignores carrier detect, and CREAD enables the receiver. These settings are only
    // stored here; they reach the device when setParams applies them.
    d.settings.c_cflag |= CLOCAL | CREAD;
    d.settings.c_cflag &= ~CRTSCTS;
    d.settings.c_iflag &= ~(IXON | IXOFF | IXANY | INPCK);
    // The standard XON and XOFF characters, ready for when useXonXoff turns the handshake on.
    d.settings.c_cc[VSTART] = 0x11;
    d.settings.c_cc[VSTOP] = 0x13;
    d.settings.c_cc[VMIN] = 0;
    d.settings.c_cc[VTIME] = 0;
    // Counts from before the open are not errors of this session.
    refresh(port, nullptr, nullptr);
    d.lineErrors = 0;
    return 0;
}

} // namespace

SerialPort *SerialOpenTermiosPort(
    const std::string &device, long baud, char parity, int dataBits, int stopBits)
{
    // Allocation failures return SerialOutOfMemoryPort, so the result is never null.
    SerialPort *port = new (std::nothrow) SerialPort;
    if (!port)
        return SerialOutOfMemoryPort();
    SerialInitPort(port);
    port->driverData.reset(new (std::nothrow) TermiosPortData);
    if (!port->driverData) {
        SerialUnlinkAndFree(port);
        return SerialOutOfMemoryPort();
    }
    port->driverData->device = device;
    port->portIndex = deviceNumber(device);
    port->driverId = SERIAL_DRIVER_TERMIOS;
    // A failed open returns the record with its non-zero status for the caller to test.
    if (openDevice(port) != 0)
        return port;
    // The result is ignored because setParams records any failure in the port's status, which the
    // caller tests.
    setParams(port, baud, parity, dataBits, stopBits);
    installSlots(port);
    return port;
}

std::string SerialDevicePath(const std::string &name)
{
    if (name.empty())
        return {};
    // Only the all-upper or all-lower prefix is recognized; "COM3" gives /dev/ttyS2, "COM0" gives
    // empty, and more than six digits is refused before stoi runs.
    if (name.size() > 3 && (name.compare(0, 3, "COM") == 0 || name.compare(0, 3, "com") == 0)) {
        const std::string digits = name.substr(3);
        if (digits.size() > 6 || !std::all_of(digits.begin(), digits.end(), [](unsigned char c) {
                return std::isdigit(c);
            }))
            return {};
        const int number = std::stoi(digits);
        if (number < 1)
            return {};
        return "/dev/ttyS" + std::to_string(number - 1);
    }
    // A bare name is placed under /dev; a name containing a slash stands as given.
    if (name.find('/') == std::string::npos)
        return "/dev/" + name;
    return name;
}

void TermiosPortCloseDevice(TermiosPortData &data)
{
    // The flags are cleared below, so a second call does nothing; TIOCNXCL and the unlock come
    // before close because both need the open descriptor.
    if (data.fd < 0)
        return;
    if (data.exclusive)
        ::ioctl(data.fd, TIOCNXCL);
    if (data.locked)
        ::flock(data.fd, LOCK_UN);
    ::close(data.fd);
    data.fd = -1;
    data.exclusive = false;
    data.locked = false;
}

int TermiosPortDescriptor(SerialPort *port)
{
    if (!port || !port->driverData)
        return -1;
    return port->driverData->fd;
}

int TermiosPortIdleDescriptor(SerialPort *port)
{
    if (TermiosPortDescriptor(port) < 0)
        return -1;
    int waiting = 0;
    // Returns -1 when input is already waiting or FIONREAD fails, so the caller never sleeps on a
    // descriptor with bytes pending.
    if (::ioctl(port->driverData->fd, FIONREAD, &waiting) != 0 || waiting > 0)
        return -1;
    return port->driverData->fd;
}
