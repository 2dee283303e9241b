#include "InstrumentSim.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace {
long long steadyMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

long long steadyUs()
{
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

// Most bytes a paced read takes at once: a request is answered about when
// its last byte would have arrived.
constexpr int kPacedReadBytes = 16;
} // namespace

CInstrumentSim::CInstrumentSim()
    : m_now(steadyMs)
{}

CInstrumentSim::~CInstrumentSim()
{
    Hangup();
}

bool CInstrumentSim::Start()
{
    if (m_master >= 0)
        return true;
    // A simulator that hung up starts afresh on a new line.
    Hangup();
    termios raw{};
    ::cfmakeraw(&raw);
    raw.c_cflag |= CLOCAL | CREAD;
    char name[128] = {};
    // Raw from the start: a slave in cooked mode would echo what the
    // simulator sends back to it as if the port had sent it.
    int master = -1;
    int slave = -1;
    if (::openpty(&master, &slave, name, &raw, nullptr) != 0)
        return false;
    m_master = master;
    m_slave = slave;
    {
        // Switched on again: a line half read and answers not yet written
        // went with the power; what was received stays on record.
        std::lock_guard lock(m_mutex);
        m_hangupWhenSent = false;
        m_partial.clear();
        m_pending.clear();
    }
    m_slavePath = name;
    ::fcntl(m_master, F_SETFL, ::fcntl(m_master, F_GETFL) | O_NONBLOCK);
    ::fcntl(m_master, F_SETFD, FD_CLOEXEC);
    ::fcntl(m_slave, F_SETFD, FD_CLOEXEC);
    if (::pipe2(m_wake, O_CLOEXEC | O_NONBLOCK) != 0) {
        Hangup();
        return false;
    }
    m_stop = false;
    m_thread = std::thread([this] { Run(); });
    return true;
}

void CInstrumentSim::Stop()
{
    if (m_thread.joinable()) {
        {
            std::lock_guard lock(m_mutex);
            m_stop = true;
        }
        const char c = 0;
        [[maybe_unused]] ssize_t n = ::write(m_wake[1], &c, 1);
        m_thread.join();
        EndRound();
    }
}

void CInstrumentSim::Hangup()
{
    Stop();
    CloseLine();
    EndRound();
    for (int *fd : {&m_wake[0], &m_wake[1]}) {
        if (*fd >= 0)
            ::close(*fd);
        *fd = -1;
    }
}

void CInstrumentSim::CloseLine()
{
    for (std::atomic<int> *fd : {&m_master, &m_slave}) {
        const int old = fd->exchange(-1);
        if (old >= 0)
            ::close(old);
    }
}

void CInstrumentSim::SetBaud(int baud)
{
    std::lock_guard lock(m_mutex);
    m_byteUs = baud > 0 ? 10'000'000LL / baud : 0;
}

void CInstrumentSim::HangupWhenSent()
{
    std::lock_guard lock(m_mutex);
    m_hangupWhenSent = true;
}

void CInstrumentSim::Hold(const std::string &bytes)
{
    {
        std::lock_guard lock(m_mutex);
        m_holding = true;
        m_held += bytes;
    }
    m_changed.notify_all();
}

void CInstrumentSim::Release()
{
    std::string bytes;
    {
        std::lock_guard lock(m_mutex);
        m_holding = false;
        bytes.swap(m_held);
    }
    m_changed.notify_all();
    if (!bytes.empty())
        Send(bytes);
}

bool CInstrumentSim::IsHolding() const
{
    std::lock_guard lock(m_mutex);
    return m_holding;
}

void CInstrumentSim::On(const std::string &request, Handler handler)
{
    std::lock_guard lock(m_mutex);
    m_rows.push_back({request, std::move(handler)});
}

void CInstrumentSim::On(const std::string &request, const std::string &reply)
{
    On(request, [reply](const std::string &) { return reply; });
}

void CInstrumentSim::ClearHandlers()
{
    std::lock_guard lock(m_mutex);
    m_rows.clear();
}

void CInstrumentSim::OnBytes(ByteHandler handler)
{
    std::lock_guard lock(m_mutex);
    m_byteHandler = std::move(handler);
}

namespace {
// Bytes waiting to be read on `fd`, once the terminal has passed on what it
// still held for it: a poll makes it hand its buffered input to the reader.
int waitingOn(int fd)
{
    if (fd < 0)
        return 0;
    pollfd p{fd, POLLIN, 0};
    ::poll(&p, 1, 0);
    int waiting = 0;
    return ::ioctl(fd, FIONREAD, &waiting) == 0 ? waiting : 0;
}
} // namespace

int CInstrumentSim::BytesTowardsSim() const
{
    return waitingOn(m_master);
}

int CInstrumentSim::BytesTowardsPort() const
{
    return waitingOn(m_slave);
}

bool CInstrumentSim::HasTakenAll() const
{
    {
        std::lock_guard lock(m_mutex);
        if (!m_reading || m_master < 0)
            return true; // it takes nothing more
    }
    // In this order: bytes leave the line only after the flag is up, and the
    // flag drops only once their answer is queued or written.
    return BytesTowardsSim() == 0 && !m_busy;
}

std::string CInstrumentSim::CatchUp(bool untilSent, int safetyMs)
{
    using namespace std::chrono;
    const auto until = steady_clock::now() + milliseconds(safetyMs);
    for (;;) {
        const unsigned long long seen = Rounds();
        // The port's side first: once everything has been taken and
        // answered, what is owed to the port is queued or written.
        const bool taken = HasTakenAll();
        const bool written = untilSent ? !IsBusy() : IsSettled(0);
        const int atPort = BytesTowardsPort();
        if (taken && (written || atPort > 0))
            return {};
        if (steady_clock::now() > until) {
            return "the simulator did not catch up with the port: "
                   + std::to_string(BytesTowardsSim()) + " bytes still on their way to it, "
                   + std::to_string(BytesHandled()) + " handled, " + std::to_string(BytesWritten())
                   + " written to the port, " + std::to_string(atPort) + " of them waiting there"
                   + (written ? "" : ", answers still due");
        }
        // Each of these changes in a round of the simulator's: bytes reach it
        // (its wait wakes), it answers, an answer falls due.
        WaitForRound(seen, until);
    }
}

bool CInstrumentSim::IsBusy() const
{
    if (m_master < 0)
        return false;
    if (BytesTowardsSim() > 0 || m_busy)
        return true;
    std::lock_guard lock(m_mutex);
    return !m_pending.empty();
}

bool CInstrumentSim::HoldsTheClock() const
{
    if (m_master < 0)
        return false;
    const long long now = Now();
    bool reading;
    {
        std::lock_guard lock(m_mutex);
        if (!m_pending.empty() && m_pending.front().due <= now)
            return true;
        // Bytes of the stream due now are an answer due now.
        if (!m_stream.empty() && m_streamDue <= now)
            return true;
        // A hang-up due now takes no time either.
        if (m_hangupWhenSent && m_pending.empty())
            return true;
        reading = m_reading;
    }
    return m_busy || (reading && BytesTowardsSim() > 0);
}

void CInstrumentSim::SetSilent(bool silent)
{
    std::lock_guard lock(m_mutex);
    m_silent = silent;
}

void CInstrumentSim::SetReplyDelay(int milliseconds)
{
    std::lock_guard lock(m_mutex);
    m_delayMs = milliseconds;
}

void CInstrumentSim::SetReading(bool reading)
{
    {
        std::lock_guard lock(m_mutex);
        m_reading = reading;
    }
    Wake();
}

bool CInstrumentSim::IsReading() const
{
    std::lock_guard lock(m_mutex);
    return m_reading;
}

void CInstrumentSim::SetClock(std::function<long long()> nowMs)
{
    std::lock_guard lock(m_mutex);
    m_now = nowMs ? std::move(nowMs) : std::function<long long()>(steadyMs);
}

long long CInstrumentSim::Now() const
{
    std::function<long long()> now;
    {
        std::lock_guard lock(m_mutex);
        now = m_now;
    }
    return now();
}

void CInstrumentSim::Wake()
{
    if (m_wake[1] < 0)
        return;
    const char c = 0;
    [[maybe_unused]] ssize_t n = ::write(m_wake[1], &c, 1);
}

// Keeps the queue in the order things fall due; equal times keep the order
// they were queued in.
void CInstrumentSim::Queue(long long due, const std::string &bytes)
{
    auto at = std::upper_bound(m_pending.begin(),
                               m_pending.end(),
                               due,
                               [](long long t, const Pending &p) { return t < p.due; });
    m_pending.insert(at, {due, bytes});
}

void CInstrumentSim::Send(const std::string &bytes)
{
    SendAt(Now(), bytes);
}

void CInstrumentSim::SendAt(long long atMs, const std::string &bytes)
{
    {
        std::lock_guard lock(m_mutex);
        Queue(atMs, bytes);
    }
    Wake();
}

void CInstrumentSim::Stream(const std::string &bytes, int everyMs)
{
    const long long now = Now();
    {
        std::lock_guard lock(m_mutex);
        m_stream = everyMs > 0 ? bytes : std::string();
        m_streamEveryMs = everyMs;
        m_streamDue = now;
    }
    Wake();
}

void CInstrumentSim::QueueStreamDue(long long now)
{
    for (; !m_stream.empty() && m_streamDue <= now; m_streamDue += m_streamEveryMs)
        Queue(m_streamDue, m_stream);
}

bool CInstrumentSim::IsSettled(size_t received)
{
    const long long now = Now();
    bool settled;
    {
        std::lock_guard lock(m_mutex);
        QueueStreamDue(now);
        const bool listening = m_reading && m_master >= 0 && !m_stop;
        // Once everything queued is written, a hang-up asked for is due.
        const bool hangupDue = m_master >= 0 && m_hangupWhenSent && m_pending.empty();
        settled = (!listening || m_handled >= received)
                  && (m_master < 0 || m_pending.empty() || m_pending.front().due > now)
                  && !hangupDue;
    }
    if (!settled)
        Wake();
    return settled;
}

size_t CInstrumentSim::BytesWritten() const
{
    std::lock_guard lock(m_mutex);
    return m_written;
}

size_t CInstrumentSim::BytesHandled() const
{
    std::lock_guard lock(m_mutex);
    return m_handled;
}

std::string CInstrumentSim::Received() const
{
    std::lock_guard lock(m_mutex);
    return m_received;
}

std::vector<std::string> CInstrumentSim::ReceivedLines() const
{
    std::lock_guard lock(m_mutex);
    return m_lines;
}

void CInstrumentSim::ClearReceived()
{
    std::lock_guard lock(m_mutex);
    m_received.clear();
    m_lines.clear();
    m_partial.clear();
}

bool CInstrumentSim::WaitForReceived(size_t bytes, int milliseconds) const
{
    std::unique_lock lock(m_mutex);
    return m_changed.wait_for(
        lock, std::chrono::milliseconds(milliseconds), [&] { return m_received.size() >= bytes; });
}

bool CInstrumentSim::WaitUntilSent(int milliseconds) const
{
    std::unique_lock lock(m_mutex);
    return m_changed.wait_for(
        lock, std::chrono::milliseconds(milliseconds), [&] { return m_pending.empty(); });
}

unsigned long long CInstrumentSim::Rounds() const
{
    std::lock_guard lock(m_mutex);
    return m_rounds;
}

void CInstrumentSim::WaitForRound(unsigned long long seen,
                                  std::chrono::steady_clock::time_point until) const
{
    std::unique_lock lock(m_mutex);
    m_changed.wait_until(lock, until, [&] { return m_rounds != seen; });
}

void CInstrumentSim::EndRound()
{
    {
        std::lock_guard lock(m_mutex);
        ++m_rounds;
    }
    m_changed.notify_all();
}

void CInstrumentSim::Run()
{
    for (;;) {
        int timeout = 50;
        bool reading;
        long long firstDue = 0;
        bool anyPending;
        const long long now = Now();
        {
            std::lock_guard lock(m_mutex);
            if (m_stop)
                return;
            QueueStreamDue(now);
            reading = m_reading;
            anyPending = !m_pending.empty();
            if (anyPending)
                firstDue = m_pending.front().due;
            // The stream's next bytes are written when they fall due.
            if (!m_stream.empty())
                firstDue = anyPending ? std::min(firstDue, m_streamDue) : m_streamDue;
            anyPending = anyPending || !m_stream.empty();
        }
        long long byteUs;
        bool hangup;
        {
            std::lock_guard lock(m_mutex);
            byteUs = m_byteUs;
            hangup = m_hangupWhenSent && m_pending.empty();
            if (anyPending)
                timeout = int(std::clamp<long long>(firstDue - now, 0, 50));
            // The next paced byte is through a byte's length after the last.
            if (m_txActive)
                timeout = int(std::clamp<long long>(
                    (m_txFreeUs + m_byteUs - steadyUs() + 999) / 1000, 0, timeout));
        }
        if (hangup) {
            CloseLine();
            m_busy = false;
            EndRound();
            return;
        }
        pollfd fds[2] = {{m_wake[0], POLLIN, 0}, {m_master, short(reading ? POLLIN : 0), 0}};
        ::poll(fds, 2, timeout);
        if (fds[0].revents & POLLIN) {
            char scratch[64];
            while (::read(m_wake[0], scratch, sizeof scratch) > 0) {
            }
        }
        if (reading && (fds[1].revents & POLLIN)) {
            m_busy = true;
            char buffer[4096];
            const ssize_t n
                = ::read(m_master, buffer, byteUs > 0 ? size_t(kPacedReadBytes) : sizeof buffer);
            if (n > 0 && byteUs > 0) {
                // Taken once the last of them would have come down the line.
                long long freeUs;
                {
                    std::lock_guard lock(m_mutex);
                    m_rxFreeUs = std::max(m_rxFreeUs, steadyUs()) + n * byteUs;
                    freeUs = m_rxFreeUs;
                }
                std::this_thread::sleep_for(std::chrono::microseconds(freeUs - steadyUs()));
            }
            if (n > 0)
                Receive(buffer, size_t(n));
        }
        WriteDue();
        m_busy = false;
        EndRound();
    }
}

void CInstrumentSim::Receive(const char *data, size_t length)
{
    // Bytes count as handled only once their lines have been answered, so
    // that IsSettled never sees a request that is still being worked on.
    struct Handled
    {
        CInstrumentSim *sim;
        size_t length;
        ~Handled()
        {
            {
                std::lock_guard lock(sim->m_mutex);
                sim->m_handled += length;
            }
            sim->m_changed.notify_all();
        }
    } handled{this, length};
    std::vector<std::string> complete;
    ByteHandler byteHandler;
    {
        std::lock_guard lock(m_mutex);
        byteHandler = m_byteHandler;
        m_received.append(data, length);
        for (size_t i = 0; i < length; ++i) {
            if (data[i] == '\n') {
                if (!m_partial.empty() && m_partial.back() == '\r')
                    m_partial.pop_back();
                m_lines.push_back(m_partial);
                complete.push_back(m_partial);
                m_partial.clear();
            } else {
                m_partial += data[i];
            }
        }
    }
    m_changed.notify_all();
    if (byteHandler) {
        const std::string reply = byteHandler(std::string(data, length));
        const long long now = Now();
        std::lock_guard lock(m_mutex);
        if (!reply.empty() && !m_silent)
            Queue(now + m_delayMs, reply);
        return;
    }
    for (const std::string &line : complete)
        Answer(line);
}

void CInstrumentSim::Answer(const std::string &line)
{
    Handler handler;
    int delay;
    const long long now = Now();
    {
        std::lock_guard lock(m_mutex);
        if (m_silent)
            return;
        for (const Row &row : m_rows) {
            if (line.compare(0, row.request.size(), row.request) == 0) {
                handler = row.handler;
                break;
            }
        }
        delay = m_delayMs;
    }
    if (!handler)
        return;
    const std::string reply = handler(line);
    if (reply.empty())
        return;
    std::lock_guard lock(m_mutex);
    Queue(now + delay, reply);
}

void CInstrumentSim::WriteDue()
{
    const long long now = Now();
    std::unique_lock lock(m_mutex);
    if (m_byteUs > 0) {
        PaceWrites(now, steadyUs());
        const bool drained = m_pending.empty();
        lock.unlock();
        if (drained)
            m_changed.notify_all();
        return;
    }
    while (!m_pending.empty() && m_pending.front().due <= now) {
        std::string &bytes = m_pending.front().bytes;
        const ssize_t n = ::write(m_master, bytes.data(), bytes.size());
        if (n < 0)
            break; // the port is not reading; try again on the next turn
        m_written += size_t(n);
        bytes.erase(0, size_t(n));
        if (!bytes.empty())
            break;
        m_pending.pop_front();
    }
    const bool drained = m_pending.empty();
    lock.unlock();
    if (drained)
        m_changed.notify_all();
}

// Called with the state locked. Writes the bytes that are through by now,
// each a byte's length after the one before; the line starts afresh when an
// answer falls due on an idle line.
void CInstrumentSim::PaceWrites(long long now, long long nowUs)
{
    while (!m_pending.empty() && m_pending.front().due <= now) {
        if (!m_txActive) {
            m_txActive = true;
            m_txFreeUs = std::max(m_txFreeUs, nowUs);
        }
        std::string &bytes = m_pending.front().bytes;
        const long long through = (nowUs - m_txFreeUs) / m_byteUs;
        if (through <= 0)
            return;
        const size_t wanted = std::min(bytes.size(), size_t(through));
        const ssize_t n = ::write(m_master, bytes.data(), wanted);
        if (n <= 0)
            return; // the port is not reading; try again on the next turn
        m_written += size_t(n);
        m_txFreeUs += n * m_byteUs;
        bytes.erase(0, size_t(n));
        if (!bytes.empty())
            return;
        m_pending.pop_front();
    }
    m_txActive = false;
}
