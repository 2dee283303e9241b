#include "RS232.h"

#include "FileIO.h"
#include "LanguagePack.h"
#include "MessageService.h"
#include "SafeFormat.h"
#include "SerialClock.h"
#include "SerialPort.h"
#include "StringIds.h"
#include "TermiosPort.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTimer>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <poll.h>
#include <set>

namespace {

constexpr int kQueueSize = 8192;
constexpr int kQueueLowWater = 4096;
constexpr int kPutCharLimitMs = 1000;
// How long SendLine waits for the transmit queue to drain below its low
// water mark before it gives up on a queue that does not move.
constexpr int kTxRoomWaitMs = 1000;
constexpr int kPollTurns = 1000;
// Reads in a row that fail with an error of the port, not for want of
// bytes, after which the port counts as gone: an adapter that keeps its
// descriptor readable but fails every read would otherwise keep every wait
// spinning.
constexpr int kLostAfterReadErrors = 3;

// The errors with which a device refuses a write once it is gone.
bool isDeviceGone(int osError)
{
    return osError == EIO || osError == ENXIO || osError == ENODEV || osError == EPIPE;
}

long baudOf(const std::string &text)
{
    errno = 0;
    const long baud = std::strtol(text.c_str(), nullptr, 10);
    return errno == 0 ? baud : 0;
}

bool hasPrefix(const std::string &name, const char *prefix)
{
    const size_t n = std::strlen(prefix);
    return name.size() > n && name.compare(0, n, prefix) == 0
           && std::all_of(
               name.begin() + long(n), name.end(), [](unsigned char c) { return std::isdigit(c); });
}

// ttyS2 before ttyS10: names compare by their stem, then by their number.
bool portOrder(const std::string &a, const std::string &b)
{
    auto split = [](const std::string &s) {
        size_t digits = s.size();
        while (digits > 0 && std::isdigit(static_cast<unsigned char>(s[digits - 1])))
            --digits;
        const std::string number = s.substr(digits);
        return std::make_pair(s.substr(0, digits),
                              number.empty() || number.size() > 9 ? -1L : std::stol(number));
    };
    const auto sa = split(a);
    const auto sb = split(b);
    if (sa != sb)
        return sa < sb;
    return a < b;
}

} // namespace

CRS232::CRS232(Window window)
    : m_bWithWindow(window == Window::With)
{}

CRS232::~CRS232()
{
    delete m_pNotifier;
    if (m_pPort && m_pPort->ops.Close(m_pPort) == 0)
        m_pPort = nullptr;
}

bool CRS232::OpenPort(const std::string &portName,
                      const std::string &baudText,
                      const std::string &terminator)
{
    m_strTerminator = terminator;
    SerialSetQueueSizes(kQueueSize, kQueueSize);
    m_nBaud = int(baudOf(baudText));
    if (portName.empty())
        return false;
    // The name is always taken: a name that is no port must fail the open,
    // not open the port used before.
    m_strPortName = portName;
    return Open();
}

bool CRS232::Open()
{
    if (m_pPort)
        Close(); // a second open would be refused by this object's own lock
    m_nOpenStatus = 0;
    m_nOpenOsError = 0;
    SerialPort *port = SerialOpenTermiosPort(SerialDevicePath(m_strPortName), m_nBaud, 'N', 8, 1);
    if (port->status != 0) {
        m_nOpenStatus = port->status;
        m_nOpenOsError = SerialLastOsError();
        SerialReleasePort(port);
        m_pPort = nullptr;
        return false;
    }
    m_pPort = port;
    m_bLost = false;
    m_nReadErrors = 0;
    SerialSlots &s = port->ops;
    s.UseXonXoff(port, false);
    s.UseDtrDsr(port, false);
    s.UseRtsCts(port, false);
    s.SetRts(port, true);
    SerialDrainInput(port);
    s.ClearTx(port);
    s.ClearLineStatus(port);
    s.ClearStatus(port);
    if (m_bAssertRts)
        s.SetRts(port, true);
    if (m_bWithWindow && !m_bWindowCreated) {
        setObjectName(QString::fromStdString(m_strPortName));
        m_bWindowCreated = true;
    }
    return true;
}

bool CRS232::Reopen(const std::string &portName)
{
    Close();
    m_strPortName = portName;
    return Open();
}

bool CRS232::Close()
{
    if (!m_pPort)
        return true;
    Flush();
    // The notifier must not outlive the descriptor it watches.
    delete m_pNotifier;
    if (m_pPort->ops.Close(m_pPort) != 0)
        return false;
    m_pPort = nullptr;
    return true;
}

void CRS232::Flush()
{
    m_strReceive.clear();
    m_bDropToLineEnd = false;
    m_nArriving = 0;
    if (!m_pPort)
        return;
    // Discarding is reading too: reads that fail here are counted as those
    // of Poll are, or a port lost between two waits would go unseen.
    CountRead(SerialDrainInput(m_pPort));
    m_pPort->ops.ClearLineStatus(m_pPort);
    m_pPort->ops.ClearStatus(m_pPort);
}

void CRS232::DiscardInput()
{
    Flush();
    m_bLineReady = false;
}

bool CRS232::Poll()
{
    if (!m_pPort || m_bLost)
        return false;
    char scratch[kQueueSize];
    const int result = m_pPort->ops.ReadBlock(m_pPort, scratch, kQueueSize);
    const int count = std::clamp(m_pPort->count, 0, kQueueSize);
    CountRead(result);
    if (result != 0 && !(result == SERIAL_TIMEOUT && count > 0)) {
        m_pPort->ops.ClearLineStatus(m_pPort);
        m_pPort->ops.ClearStatus(m_pPort);
        return false;
    }
    AppendReceived(scratch, size_t(count));
    if (count > 0)
        m_nLastArrivalMs = SerialClock().NowMs();
    if (result == SERIAL_TIMEOUT) {
        m_pPort->ops.ClearLineStatus(m_pPort);
        m_pPort->ops.ClearStatus(m_pPort);
    }
    if (m_strReceive.find(m_strTerminator) != std::string::npos)
        m_bLineReady = true;
    return count > 0;
}

void CRS232::CountRead(int result)
{
    if (result < 0 && result != SERIAL_TIMEOUT) {
        if (++m_nReadErrors >= kLostAfterReadErrors)
            m_bLost = true;
    } else {
        m_nReadErrors = 0;
    }
}

void CRS232::AppendReceived(const char *data, size_t length)
{
    // The buffer is text, and a line holding a zero byte was spoilt on its
    // way: it goes whole, up to its line end, so that no part of it passes
    // for a reply (nor a value cut short for the whole); so does a line
    // longer than the buffer holds. In its place stays a mark, a zero byte
    // and the line end, that ReadLine counts and passes over: a reply of
    // many lines learns that one of its lines was lost. Byte by byte, so that
    // a line reads the same however its bytes were split between reads.
    const char lineEnd = m_strTerminator.empty() ? '\n' : m_strTerminator.back();
    for (size_t i = 0; i < length; ++i) {
        const char c = data[i];
        if (c == lineEnd) {
            m_strReceive.push_back(c);
            m_bDropToLineEnd = false;
            m_nArriving = 0;
        } else if (m_bDropToLineEnd) {
            continue;
        } else if (c == '\0' || ++m_nArriving > kReceiveLimit - 2) {
            DropLineArriving();
        } else {
            m_strReceive.push_back(c);
        }
    }
    if (m_strReceive.size() <= kReceiveLimit)
        return;
    // Full of whole lines: the oldest go, up to a line end, so that the next
    // line handed out is a whole one, and a mark stands where they were.
    const size_t end = m_strReceive.find(lineEnd, m_strReceive.size() - kReceiveLimit + 1);
    if (end == std::string::npos) {
        m_strReceive.clear();
        DropLineArriving();
        return;
    }
    m_strReceive.replace(0, end + 1, std::string{kDamagedMark, lineEnd});
}

void CRS232::DropLineArriving()
{
    const char lineEnd = m_strTerminator.empty() ? '\n' : m_strTerminator.back();
    const size_t end = m_strReceive.rfind(lineEnd);
    m_strReceive.erase(end == std::string::npos ? 0 : end + 1);
    m_strReceive.push_back(kDamagedMark);
    m_bDropToLineEnd = true;
    m_nArriving = 0;
}

std::string CRS232::ReadLine()
{
    std::string result;
    if (!m_bLineReady) {
        // Takes what has arrived for as long as bytes keep coming. A line
        // still on its way is read when its bytes wake the port's watch or
        // the poll timer looks again: asking the driver a thousand times at
        // every look found nothing more, and cost two system calls a time.
        for (int turn = 0; turn < kPollTurns && !m_bLineReady; ++turn) {
            if (!Poll())
                break;
        }
        if (!m_bLineReady)
            return result;
    }
    if (m_strTerminator.empty()) {
        // Without a terminator there are no lines; raw readers use the driver.
        m_bLineReady = false;
        return result;
    }
    for (;;) {
        bool accepted = false;
        const size_t at = m_strReceive.find(m_strTerminator);
        if (at != std::string::npos && at > 0) {
            std::string candidate = m_strReceive.substr(0, at);
            // Only the line ends' own, at either end: a carriage return
            // inside a line is noise, which the reader of the line sees (a
            // minus sign with a bit flipped is one, and dropped it would
            // leave a value the instrument never sent).
            const size_t first = candidate.find_first_not_of("\r\n");
            candidate
                = first == std::string::npos
                      ? std::string()
                      : candidate.substr(first, candidate.find_last_not_of("\r\n") + 1 - first);
            if (candidate.find(kDamagedMark) != std::string::npos) {
                // A line lost on its way: counted, never a reply.
                ++m_nDamagedLines;
            } else if (candidate.compare(0, 2, "D_") != 0) {
                // Debug lines of the instrument are never a reply.
                result = candidate;
                accepted = true;
            }
        }
        const size_t last = m_strReceive.find(m_strTerminator.back());
        if (last != std::string::npos)
            m_strReceive.erase(0, last + 1);
        if (m_strReceive.find(m_strTerminator) == std::string::npos) {
            m_bLineReady = false;
            return result;
        }
        if (accepted)
            return result;
    }
}

bool CRS232::HoldsPartOfALine()
{
    Poll();
    return m_nArriving > 0 || m_bDropToLineEnd;
}

std::string CRS232::PartArriving() const
{
    if (m_bDropToLineEnd)
        return std::string();
    return m_strReceive.substr(m_strReceive.size() - std::min(m_nArriving, m_strReceive.size()));
}

std::string CRS232::SentLineEnd() const
{
    return m_strTerminator == "\n" ? std::string("\r\n") : m_strTerminator;
}

qint64 CRS232::LineBytes(const std::string &text) const
{
    return qint64(std::min(text.find('\0'), text.size()) + SentLineEnd().size());
}

int CRS232::SendLine(const std::string &text, int length)
{
    if (!m_pPort || m_bLost)
        return 0;
    const std::string lineEnd = SentLineEnd();
    const std::string body = text.substr(0, text.find('\0'));
    const long count = length == -1 ? long(body.size()) : length;

    // A driver that cannot count its queue holds nothing as far as the room
    // goes; its failure must not fail the bytes written next.
    int queued = SerialTxQueued(m_pPort);
    if (queued + long(lineEnd.size()) + count > kQueueSize && queued > kQueueLowWater) {
        const int before = queued;
        const qint64 start = SerialClock().NowMs();
        for (;;) {
            SerialIdle(m_pPort);
            m_pPort->ops.ClearLineStatus(m_pPort);
            m_pPort->ops.ClearStatus(m_pPort);
            queued = SerialTxQueued(m_pPort);
            if (queued <= kQueueLowWater)
                break;
            if (SerialClock().NowMs() - start >= kTxRoomWaitMs) {
                if (queued == before)
                    return 0;
                break;
            }
        }
    }

    int sent = 0;
    for (const std::string *part : {&body, &lineEnd}) {
        for (const char c : *part) {
            // One failed byte is reported once and fails the line; the bytes
            // after it would only fail again, each with its own message.
            if (!PutChar(static_cast<unsigned char>(c)))
                return 0;
            ++sent;
        }
    }
    return sent;
}

int CRS232::SendRaw(const std::string &text)
{
    if (!m_pPort)
        return SERIAL_NO_PORT;
    return SerialWriteStringTimed(m_pPort, text.c_str(), SERIAL_TERMINATOR_NONE, kPutCharLimitMs);
}

bool CRS232::PutChar(int byte)
{
    if (!m_pPort)
        return false;
    const int result = SerialWriteCharTimed(m_pPort, byte, kPutCharLimitMs);
    const int code = result < 0 ? result : m_pPort->status;
    if (code < 0) {
        // A port that has gone away is the conversation's to report, once;
        // a box per byte or line would say nothing more. A device that
        // refuses a write as gone (an adapter failing, a line hung up) is
        // such a port, whether or not its descriptor says so yet.
        if (code == SERIAL_ERROR && isDeviceGone(SerialLastOsError()))
            m_bLost = true;
        if (CheckLost())
            return false;
        ShowMessage(IDS_WRITE_CHAR_ERROR, MsgIcon::Warning, MsgButtons::Ok, std::to_string(code));
        return false;
    }
    return true;
}

std::vector<std::string> CRS232::ListPorts(const std::string &deviceFolder) const
{
    namespace fs = std::filesystem;
    std::set<std::string> candidates;
    std::error_code error;
    // Stable names of USB adapters, taken to the device they stand for.
    const fs::path byId = fs::path(deviceFolder) / "serial" / "by-id";
    for (const auto &entry : fs::directory_iterator(byId, error)) {
        std::error_code linkError;
        const fs::path target = fs::read_symlink(entry.path(), linkError);
        if (!linkError)
            candidates.insert((byId / target).lexically_normal().string());
    }
    for (const auto &entry : fs::directory_iterator(deviceFolder, error)) {
        const std::string name = entry.path().filename().string();
        if (hasPrefix(name, "ttyUSB") || hasPrefix(name, "ttyACM") || hasPrefix(name, "ttyS"))
            candidates.insert(entry.path().string());
    }

    std::vector<std::string> ports;
    for (const std::string &candidate : candidates) {
        if (candidate != m_strPortName && TestPort(candidate, "9600"))
            ports.push_back(candidate);
    }
    if (!m_strPortName.empty())
        ports.push_back(m_strPortName);
    std::sort(ports.begin(), ports.end(), portOrder);
    ports.erase(std::unique(ports.begin(), ports.end()), ports.end());
    return ports;
}

bool CRS232::TestPort(const std::string &portName, const std::string &baudText)
{
    SerialPort *port
        = SerialOpenTermiosPort(SerialDevicePath(portName), baudOf(baudText), 'N', 8, 1);
    if (port->status != 0) {
        SerialReleasePort(port);
        return false;
    }
    return port->ops.Close(port) == 0;
}

int CRS232::OpenFailureMessage() const
{
    if (m_nOpenStatus == 0)
        return 0;
    if (m_nOpenOsError == EACCES || m_nOpenOsError == EPERM)
        return IDS_PORT_NO_PERMISSION;
    switch (m_nOpenStatus) {
    case SERIAL_PORT_IN_USE:
        return IDS_PORT_IN_USE;
    case SERIAL_NO_PORT:
        return IDS_PORT_MISSING;
    default:
        return IDS_PORT_FAILED;
    }
}

std::string CRS232::OpenFailureText() const
{
    const int id = OpenFailureMessage();
    if (id == 0)
        return {};
    std::string text
        = SafeFormat(LoadString(id), {Arg(fileio::PathText(m_strPortName)), Arg(m_nOpenStatus)});
    // A port that is not there, or will not open, is most likely not the
    // instrument's: the user learns where another one is chosen.
    if (id == IDS_PORT_MISSING || id == IDS_PORT_FAILED)
        text += "\n" + LoadString(IDS_PORT_CHOOSE_IN_SETTINGS);
    return text;
}

int CRS232::SetTimer(int id, int periodMs)
{
    if (!m_bWithWindow || !m_bWindowCreated || id == 0)
        return 0;
    KillTimer(id);
    const quint64 serial = ++m_nTimerSerial;
    QObject *timer = SerialClock().StartTimer(this, periodMs, [this, id, serial] {
        // A timer killed from a handler may still be on its way out.
        const auto it = m_timers.find(id);
        if (it != m_timers.end() && it->second.serial == serial)
            OnTimer(id);
    });
    m_timers[id] = {timer, serial};
    return id;
}

bool CRS232::KillTimer(int id)
{
    const auto it = m_timers.find(id);
    if (it == m_timers.end())
        return false;
    QObject *timer = it->second.timer;
    m_timers.erase(it);
    if (auto *qtimer = qobject_cast<QTimer *>(timer))
        qtimer->stop();
    // The timer may be the one whose handler is running.
    timer->deleteLater();
    return true;
}

void CRS232::OnTimer(int) {}

bool CRS232::CheckLost()
{
    if (m_bLost || !m_pPort)
        return m_bLost;
    const int fd = TermiosPortDescriptor(m_pPort);
    if (fd < 0)
        return false;
    pollfd p{fd, POLLIN, 0};
    int result;
    do {
        result = ::poll(&p, 1, 0);
    } while (result < 0 && errno == EINTR);
    if (result > 0 && (p.revents & (POLLHUP | POLLERR | POLLNVAL)))
        m_bLost = true;
    return m_bLost;
}

void CRS232::WatchPort(bool on)
{
    if (!on || m_bLost) {
        if (m_pNotifier)
            m_pNotifier->setEnabled(false);
        return;
    }
    const int fd = TermiosPortDescriptor(m_pPort);
    if (!m_bWithWindow || fd < 0 || !QCoreApplication::instance())
        return;
    if (!m_pNotifier) {
        // A read notifier also wakes on a hang-up or an error.
        m_pNotifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
        connect(m_pNotifier, &QSocketNotifier::activated, this, [this] { PortActivated(); });
    }
    m_pNotifier->setEnabled(true);
}

void CRS232::PortActivated()
{
    if (CheckLost()) {
        WatchPort(false);
        return;
    }
    OnPortReadable();
}

void CRS232::OnPortReadable()
{
    WatchPort(false);
}
