#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// The instrument's side of the serial line, on a pseudo-terminal pair: the
// simulator holds the master side and a thread answers what arrives there;
// the link opens the slave side (SlavePath) as its port.
//
// What arrives is split into lines at LF (a CR before it is dropped) and each
// line is looked up in a table of request handlers: the first handler whose
// request the line begins with answers it. The table is what the line
// protocol is taught with; in its simplest use it holds scripted replies.
class CInstrumentSim
{
public:
    // Answers one request line (without its line end) with the bytes to
    // send back, line ends included; empty: no answer.
    using Handler = std::function<std::string(const std::string &line)>;

    CInstrumentSim();
    ~CInstrumentSim();
    CInstrumentSim(const CInstrumentSim &) = delete;
    CInstrumentSim &operator=(const CInstrumentSim &) = delete;

    // Opens the pseudo-terminal pair and starts answering; false when no
    // pseudo-terminal could be had.
    bool Start();
    // Stops answering and closes the master side: the port sees a hang-up.
    void Hangup();

    // Path of the slave side, the port to open ("/dev/pts/N").
    const std::string &SlavePath() const { return m_slavePath; }
    // The simulator's own descriptor of the slave side (it keeps the
    // terminal in being while the port is closed).
    int SlaveDescriptor() const { return m_slave; }

    // Adds a row to the request table (rows are tried in the order added).
    void On(const std::string &request, Handler handler);
    // A scripted reply: a line beginning with `request` is answered `reply`.
    void On(const std::string &request, const std::string &reply);
    void ClearHandlers();

    // Takes every byte that arrives in place of the request table, for
    // conversations that are not lines (binary packets); returns the bytes to
    // send back. What arrives is still recorded, lines included.
    using ByteHandler = std::function<std::string(const std::string &bytes)>;
    void OnBytes(ByteHandler handler);

    // True while the simulator has something in hand: bytes waiting on its
    // side of the line, a request being answered, or an answer not yet
    // written.
    bool IsBusy() const;
    // Whether a test clock must hold still for the simulator: it has bytes
    // to read, a request in hand, or an answer due by its clock and not yet
    // written. An answer due later, or bytes it is not reading, leave the
    // clock free to move on to them.
    bool HoldsTheClock() const;

    // Answers nothing while silent; what arrives is still recorded.
    void SetSilent(bool silent);
    // Answers `milliseconds` (of the simulator's clock) after the request arrived.
    void SetReplyDelay(int milliseconds);

    // The simulator's clock, in milliseconds: real time unless the test puts
    // in its own (called from the simulator's thread; it must be safe there).
    void SetClock(std::function<long long()> nowMs);
    long long Now() const;
    // Stops reading the line (the port's output then backs up) or goes on.
    void SetReading(bool reading);
    bool IsReading() const;
    // Paces both directions in real time as a line of `baud` bits a second
    // carries bytes (ten bits a byte: start, eight data bits, stop): a
    // request is taken only once its bytes would have arrived, an answer
    // reaches the port byte by byte as each would. 0: as fast as the
    // terminal goes (the default).
    void SetBaud(int baud);
    // Called from a handler: once everything queued has been written, the
    // simulator closes its side of the line and stops, as an instrument
    // switched off or a USB adapter pulled: the port sees a hang-up.
    void HangupWhenSent();
    // Called from a handler: keeps `bytes` (an answer) back until the test
    // releases them. While an answer is held and the link waits for an
    // answer, a test clock stands still (see CSimClock), so the port waits
    // for it as long as the test wants.
    void Hold(const std::string &bytes);
    // Sends what is held, now.
    void Release();
    bool IsHolding() const;
    // Whether the simulator has hung up (by HangupWhenSent or Hangup).
    bool HasHungUp() const { return m_master < 0; }

    // Sends bytes to the port now, unasked.
    void Send(const std::string &bytes);
    // Sends bytes to the port when the simulator's clock reaches `atMs`.
    void SendAt(long long atMs, const std::string &bytes);
    // Sends `bytes` unasked every `everyMs` ms of the simulator's clock from
    // now on, as an instrument still sending the rest of a long reply, or a
    // line without end; empty `bytes` stop it. The port must take them: what
    // it does not take backs up with the rest of the answers.
    void Stream(const std::string &bytes, int everyMs);

    // Whether the simulator has caught up: the first `received` bytes have
    // arrived and been answered (unless it is not reading), and nothing due
    // by its clock is left to write. Wakes the simulator to look again.
    bool IsSettled(size_t received);
    // Waits (real time) until the simulator has caught up with the port, by
    // handshake rather than by waiting for quiet: everything the port wrote
    // has reached it and been answered, what is due has been written, and
    // the answer has reached the port (or some of it, when it does not fit
    // into the terminal at once). `untilSent`: answers that fall due later
    // are waited for too; otherwise they are left to the simulator's clock.
    // `safetyMs` is only a safety net for a simulator that is stuck: the
    // result then says what it still held; empty when it caught up.
    std::string CatchUp(bool untilSent, int safetyMs = 20000);
    // Bytes written to the port so far, and bytes received and answered.
    size_t BytesWritten() const;
    size_t BytesHandled() const;

    // Bytes on their way to the simulator, and to the port. The terminal
    // hands bytes on in its own time, later under load: it is made to pass on
    // what it holds first, so that a count of 0 means none are left anywhere.
    int BytesTowardsSim() const;
    int BytesTowardsPort() const;
    // Whether the simulator has taken everything the port wrote and answered
    // it: nothing is on its way to it and it holds no bytes in hand (or it
    // is not reading, or has hung up). Bytes the port wrote and then threw
    // away with its transmit queue are on their way nowhere.
    bool HasTakenAll() const;

    // Everything received, as bytes, and as lines.
    std::string Received() const;
    std::vector<std::string> ReceivedLines() const;
    void ClearReceived();
    // Waits (real time) until `bytes` bytes have been received in all.
    bool WaitForReceived(size_t bytes, int milliseconds) const;
    // Waits (real time) until everything queued for the port has been written.
    bool WaitUntilSent(int milliseconds) const;
    // The simulator's rounds so far: one ends after every wake of its thread
    // (bytes from the port, an answer written or due, a request to stop, or
    // its idle pause), whatever the round did.
    unsigned long long Rounds() const;
    // Waits (real time, at most until `until`) for a round after `seen`:
    // whatever the simulator's state was when `seen` was read has been
    // looked at again by then.
    void WaitForRound(unsigned long long seen, std::chrono::steady_clock::time_point until) const;

    // Adds CR LF, as the instrument ends its lines.
    static std::string Line(const std::string &text) { return text + "\r\n"; }

private:
    struct Pending
    {
        long long due;
        std::string bytes;
    };
    struct Row
    {
        std::string request;
        Handler handler;
    };

    void Run();
    void Receive(const char *data, size_t length);
    void Answer(const std::string &line);
    void WriteDue();
    void Stop();
    void Wake();
    void Queue(long long due, const std::string &bytes);

    void PaceWrites(long long now, long long nowUs);
    // Queues the bytes of the stream that fall due by `now` (state locked).
    void QueueStreamDue(long long now);
    void CloseLine();
    // Ends a round: wakes whoever waits for one.
    void EndRound();

    std::atomic<int> m_master{-1};
    std::atomic<int> m_slave{-1};
    int m_wake[2] = {-1, -1};
    std::string m_slavePath;
    std::thread m_thread;
    bool m_stop = false;

    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    std::vector<Row> m_rows;
    ByteHandler m_byteHandler;
    std::atomic<bool> m_busy{false};
    unsigned long long m_rounds = 0;
    bool m_silent = false;
    bool m_reading = true;
    int m_delayMs = 0;
    std::function<long long()> m_now;
    size_t m_handled = 0;
    size_t m_written = 0;
    std::string m_received;
    std::vector<std::string> m_lines;
    std::string m_partial;
    std::deque<Pending> m_pending;
    bool m_hangupWhenSent = false;
    // The stream: its bytes, their period and when they are next due.
    std::string m_stream;
    long long m_streamEveryMs = 0;
    long long m_streamDue = 0;
    bool m_holding = false;
    std::string m_held;
    // Pacing (microseconds of real time): the length of one byte on the
    // line (0: no pacing), when the last byte taken from the port and the
    // last byte written to it were through.
    long long m_byteUs = 0;
    long long m_rxFreeUs = 0;
    long long m_txFreeUs = 0;
    bool m_txActive = false;
};
