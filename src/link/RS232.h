#pragma once

#include <QObject>
#include <QPointer>

#include <map>
#include <string>
#include <vector>

struct SerialPort;

// One serial port: opened by name at 8 data bits, no parity and one stop bit,
// read by polling into a receive buffer that hands out whole reply lines, and
// written line by line with a limit on the transmit queue.
//
// Built with its window, the object also stands for the port's hidden window
// of timers: from the first open it is named after the port and runs the
// timers of the line protocol and the firmware conversations (SetTimer,
// OnTimer), measured on the serial clock. The port dialog uses an object
// without a window to list, test and open ports.
class QSocketNotifier;

class CRS232 : public QObject
{
    Q_OBJECT

public:
    enum class Window { With, Without };

    explicit CRS232(Window window = Window::With);
    ~CRS232() override;

    // Stores the terminator, reads the baud text as a decimal number and
    // opens the port named `portName` (a device path, or an old "COMn"
    // name). False for an empty name or when the port does not open.
    bool OpenPort(const std::string &portName,
                  const std::string &baudText,
                  const std::string &terminator);
    // Opens the stored port at the stored baud rate.
    bool Open();
    // Closes the port and opens `portName` with the same baud and terminator.
    bool Reopen(const std::string &portName);
    // Flushes and closes the port; false (port kept) when the close failed.
    bool Close();
    // Discards what has arrived and what is buffered; clears the line status.
    void Flush();
    // Flush, and no line is ready any more: the start of a new request.
    void DiscardInput();
    // Moves what has arrived into the receive buffer; whether bytes came.
    bool Poll();
    // The next reply line without its line end (a carriage return inside it
    // stays), or an empty text. A line
    // that was lost on its way (a zero byte in it, or too long for the
    // receive buffer) is passed over and counted (DamagedLines).
    std::string ReadLine();
    // Lines ReadLine has passed over as lost on their way since the object
    // was made: a reply of many lines that one of them belonged to is not
    // whole.
    int DamagedLines() const { return m_nDamagedLines; }
    // Takes what has arrived (Poll) and tells whether bytes of a line have
    // come whose line end has not: at the end of a wait, a line cut off.
    bool HoldsPartOfALine();
    // When bytes last came from the port (Poll), in milliseconds of the
    // serial clock; -1 when none have come since the object was made.
    qint64 LastArrivalMs() const { return m_nLastArrivalMs; }
    // The bytes of the line arriving whose line end has not come yet, as
    // they stand in the receive buffer; empty when none have come, or when
    // the line is being dropped as lost.
    std::string PartArriving() const;
    // Sends `text` and the line end byte by byte; the number of bytes sent,
    // 0 when the transmit queue did not move or a byte could not be sent.
    // `length` (-1: the text's) is what the room in the queue is judged by.
    int SendLine(const std::string &text, int length = -1);
    // The bytes SendLine hands to the port for `text` when none fails: the
    // text up to a zero byte, and the line end.
    qint64 LineBytes(const std::string &text) const;
    // Sends `text` as it is (status code).
    int SendRaw(const std::string &text);
    // Sends one byte; a failure is shown to the user and returns false.
    // A port that has gone away fails without a message: the conversation
    // reports the lost port once (IsLost).
    bool PutChar(int byte);

    // Whether the port has gone away: its descriptor reports a hang-up or
    // an error (a USB adapter pulled, the instrument's end closed), or its
    // reads have failed several times in a row. A cable pulled from a plain
    // RS-232 port shows only silence and is not seen here. Cleared by the
    // next open.
    bool IsLost() const { return m_bLost; }
    // Looks at the descriptor now; true when the port has gone away.
    bool CheckLost();

    // The serial ports of this machine that open at 9600 baud, in order,
    // and always this object's own port. `deviceFolder` is where the devices
    // are looked for (/dev; tests point it elsewhere).
    std::vector<std::string> ListPorts(const std::string &deviceFolder = "/dev") const;
    // True when the port opens (it is closed again at once).
    static bool TestPort(const std::string &portName, const std::string &baudText);
    // Keeps RTS as it is after opening (the firmware download wants it so).
    void ClearAssertRts() { m_bAssertRts = false; }

    // Why the last open failed: the status code and the platform error
    // number, and a text for the user (empty after a successful open; for a
    // port that is missing or does not open, it says where the port is
    // chosen).
    int OpenStatus() const { return m_nOpenStatus; }
    int OpenOsError() const { return m_nOpenOsError; }
    int OpenFailureMessage() const;
    std::string OpenFailureText() const;

    // Timers of the port window, periods in milliseconds of the serial
    // clock. SetTimer returns `id`, or 0 when there is no window (no port
    // opened yet, or an object without a window) or `id` is 0.
    int SetTimer(int id, int periodMs);
    bool KillTimer(int id);

    SerialPort *Port() const { return m_pPort; }
    const std::string &PortName() const { return m_strPortName; }
    int Baud() const { return m_nBaud; }
    bool IsLineReady() const { return m_bLineReady; }
    const std::string &ReceiveBuffer() const { return m_strReceive; }

    // Most characters the receive buffer holds.
    static constexpr size_t kReceiveLimit = 8191;

protected:
    // A timer of this window has fired.
    virtual void OnTimer(int id);
    // Watches the port's descriptor (objects with a window only): while on,
    // OnPortReadable runs as soon as bytes arrive, and a hang-up or error
    // marks the port lost (IsLost) at once.
    void WatchPort(bool on);
    // Bytes have arrived while the port is watched. Whoever watches must
    // take them (or stop watching), or the notice comes again at once.
    virtual void OnPortReadable();

    bool m_bLineReady = false;
    bool m_bAssertRts = true;
    bool m_bWithWindow;
    std::string m_strPortName;
    int m_nBaud = 0;
    SerialPort *m_pPort = nullptr;
    std::string m_strTerminator;
    std::string m_strReceive;

private:
    // What ends a line sent: CR LF for a port whose replies end in LF.
    std::string SentLineEnd() const;
    void AppendReceived(const char *data, size_t length);
    // The line arriving is lost: what came of it goes, a mark stands in its
    // place, and the rest of it is dropped up to its line end.
    void DropLineArriving();
    // Stands in the receive buffer for a line that was lost on its way; no
    // line read from the port holds it.
    static constexpr char kDamagedMark = '\0';
    // Counts a read that failed (a driver status); several in a row are a
    // lost port. Any other result starts the count afresh.
    void CountRead(int result);
    void PortActivated();

    QPointer<QSocketNotifier> m_pNotifier;
    // The line arriving was lost (a zero byte, or too long): the rest of it
    // is dropped up to its line end.
    bool m_bDropToLineEnd = false;
    // Characters of the line arriving (after the last line end) in the buffer.
    size_t m_nArriving = 0;
    int m_nDamagedLines = 0;
    qint64 m_nLastArrivalMs = -1;
    bool m_bLost = false;
    int m_nReadErrors = 0; // failed reads in a row

    bool m_bWindowCreated = false;
    int m_nOpenStatus = 0;
    int m_nOpenOsError = 0;
    struct Timer
    {
        QObject *timer;
        quint64 serial; // tells a timer from an earlier one of the same id
    };
    std::map<int, Timer> m_timers;
    quint64 m_nTimerSerial = 0;
};
