#pragma once

#include <functional>
#include <memory>
#include <string>

// The serial driver layer: a small procedural library. An open port is a
// plain record carrying a table of 24 operation slots filled by a driver (the
// termios driver of TermiosPort.h); around the table sit timed operations that
// call an idle callback while they wait, so that the one GUI thread keeps
// handling its events. Every operation returns 0 or a negative status code.

enum SerialStatus {
    SERIAL_OK = 0,
    SERIAL_ERROR = -1,          // any platform error without a code of its own
    SERIAL_BAD_PORT_ID = -2,    // reserved
    SERIAL_PORT_IN_USE = -3,    // the device refused access (in use, or no permission)
    SERIAL_NO_MEMORY = -5,      // no memory for the record
    SERIAL_BAD_ARGUMENT = -7,   // terminator code outside -2..255
    SERIAL_TIMEOUT = -8,        // a timed wait ran out, or nothing was waiting to be read
    SERIAL_TX_INCOMPLETE = -9,  // not every byte fitted into the transmit queue
    SERIAL_NO_PORT = -14,       // no such device
    SERIAL_NOT_SUPPORTED = -24, // slot not supported by the driver
    SERIAL_BAD_BAUD = -25,      // baud rate above 115200
    SERIAL_BAD_PARITY = -26,    // parity letter not one of E, M, N, O, S
    SERIAL_BAD_BYTE_SIZE = -27, // reserved
    SERIAL_BAD_STOP_BITS = -28, // stop bits neither 1 nor 2
    SERIAL_TX_BUSY = -36,       // transmitter busy; the timed writers retry it like -9
};

// Terminator codes of SerialWriteStringTimed besides a byte 0..255.
constexpr int SERIAL_TERMINATOR_NONE = -1;
constexpr int SERIAL_TERMINATOR_CRLF = -2;

// Modem-status bits of the ModemStatus slot.
constexpr int SERIAL_MODEM_CTS = 0x10;
constexpr int SERIAL_MODEM_DSR = 0x20;
constexpr int SERIAL_MODEM_RING = 0x40;
constexpr int SERIAL_MODEM_CD = 0x80;

// Line-error bits, as accumulated by the driver and as answered by LineStatus.
constexpr int SERIAL_LINE_OVERRUN = 0x02;
constexpr int SERIAL_LINE_PARITY = 0x04;
constexpr int SERIAL_LINE_FRAMING = 0x08;
constexpr int SERIAL_LINE_BREAK = 0x10;

struct SerialPort;
struct TermiosPortData;

// Receives the text lines of the Dump slot, one call a line.
using SerialDumpCallback = std::function<void(const std::string &line)>;

// The 24 operation slots, in slot order. Each takes the record first.
struct SerialSlots
{
    int (*ReadChar)(SerialPort *);            // 0: byte 0..255 or SERIAL_TIMEOUT
    int (*Reserved1)(SerialPort *);           // 1
    int (*WriteChar)(SerialPort *, int byte); // 2
    int (*Close)(SerialPort *);               // 3: the record is gone afterwards
    int (*SetParams)(SerialPort *, long baud, char parity, int dataBits, int stopBits); // 4
    int (*UseXonXoff)(SerialPort *, bool on);                                           // 5
    int (*UseRtsCts)(SerialPort *, bool on);                                            // 6
    int (*UseDtrDsr)(SerialPort *, bool on);                                            // 7
    int (*SetDtr)(SerialPort *, bool on);                                               // 8
    int (*SetRts)(SerialPort *, bool on);                                               // 9
    int (*TxFree)(SerialPort *);                                                        // 10: bytes
    int (*TxQueued)(SerialPort *);                                                      // 11: bytes
    int (*RxFree)(SerialPort *);                                                        // 12: bytes
    int (*RxWaiting)(SerialPort *);                                                     // 13: bytes
    int (*ClearTx)(SerialPort *);                                                       // 14
    int (*WriteBlock)(SerialPort *, const char *data, int length);                      // 15
    int (*ReadBlock)(SerialPort *, char *buffer, int length);                           // 16
    int (*Dump)(SerialPort *, const SerialDumpCallback &line);                          // 17
    int (*SendBreak)(SerialPort *, int milliseconds);                                   // 18
    int (*ModemStatus)(SerialPort *);     // 19: SERIAL_MODEM_* bits
    int (*LineStatus)(SerialPort *);      // 20: SERIAL_LINE_* bits
    int (*ClearLineStatus)(SerialPort *); // 21
    int (*Reserved22)(SerialPort *);      // 22
    int (*ClearStatus)(SerialPort *);     // 23
};
static_assert(sizeof(SerialSlots) == 24 * sizeof(void (*)()), "the slot table has 24 entries");

// One open port. Owned by whoever opened it until its Close slot runs.
struct SerialPort
{
    SerialPort();
    ~SerialPort();
    SerialPort(const SerialPort &) = delete;
    SerialPort &operator=(const SerialPort &) = delete;

    std::unique_ptr<TermiosPortData> driverData; // owned; none in SerialOutOfMemoryPort
    SerialPort *next = nullptr;                  // link in the open-port list
    int portIndex = 0; // device number (0 for COM1 and /dev/ttyS0); -1 when it has none
    int status = 0;    // 0, or the last negative status code
    int driverId = 0;  // SERIAL_DRIVER_TERMIOS; -1 in SerialOutOfMemoryPort
    int count = 0;     // bytes moved by the last block transfer (running total when timed)
    SerialSlots ops{}; // the operations
};

constexpr int SERIAL_DRIVER_TERMIOS = 15;

// The idle callback: called by every timed wait between two looks at the
// port (port none for SerialWaitTicks). A negative result ends the wait.
using SerialIdleCallback = int (*)(SerialPort *port);

// Puts the default slots into `port` and links it at the head of the
// open-port list (registering the exit routine on the first call).
void SerialInitPort(SerialPort *port);
// Unlinks `port` from the open-port list and frees it; a record not in the
// list is only freed, and the static out-of-memory record is never freed.
void SerialUnlinkAndFree(SerialPort *port);
// The release a failed open gets: closes the device when it was opened,
// frees the driver data and the record.
void SerialReleasePort(SerialPort *port);
// Runs the Close slot of every port still open (also at program exit).
void SerialCloseAllPorts();
// The head of the open-port list (newest first).
SerialPort *SerialOpenPorts();

// The static record handed out when no memory is left, made ready anew on
// every use: status SERIAL_NO_MEMORY, port index -1, driver id -1.
SerialPort *SerialOutOfMemoryPort();

// Sizes of the receive and transmit queues of every later open (1050 each
// until changed).
void SerialSetQueueSizes(int receiveSize, int transmitSize);
void SerialGetQueueSizes(int &receiveSize, int &transmitSize);

// What an unsupported slot does: status := SERIAL_NOT_SUPPORTED, returned.
int SerialNotSupported(SerialPort *port);

// The status code of a platform error number (errno), as the device open
// reports it: no device SERIAL_NO_PORT, refused access SERIAL_PORT_IN_USE,
// anything else SERIAL_ERROR.
int SerialMapError(int osError);
// The platform error number behind the last mapped status code.
int SerialLastOsError();
void SerialSetLastOsError(int osError);

// Timed operations. A limit of -1 milliseconds means no limit; a wait has run
// out when the time elapsed since the operation began has reached the limit.
int SerialReadCharTimed(SerialPort *port, int milliseconds);
int SerialReadBlockTimed(SerialPort *port, char *buffer, int length, int milliseconds);
int SerialDrainInput(SerialPort *port);
int SerialWriteCharTimed(SerialPort *port, int byte, int milliseconds);
int SerialWriteBlockTimed(SerialPort *port, const char *data, int length, int milliseconds);
// Terminator SERIAL_TERMINATOR_NONE, SERIAL_TERMINATOR_CRLF or one byte 0..255.
int SerialWriteStringTimed(SerialPort *port, const char *text, int terminator, int milliseconds);
int SerialWaitMs(SerialPort *port, int milliseconds);
// Waits ticks x 55 ms, calling the idle callback with no port.
void SerialWaitTicks(int ticks);

// Bytes the driver of `port` still holds to send; 0 when it cannot tell,
// the failed look leaving no failure status behind for the next operation.
// `told` (when given) says whether the driver could tell.
int SerialTxQueued(SerialPort *port, bool *told = nullptr);

// Calls the idle callback once, as a wait does between two looks at the port.
int SerialIdle(SerialPort *port);
// Replaces the idle callback (null restores SerialPumpMessages); returns the previous one.
SerialIdleCallback SerialSetIdleCallback(SerialIdleCallback callback);
// The default idle callback: handles the pending events of the Qt event loop
// under the conversation's rule (CConversationGate), then pauses briefly on
// the port's descriptor (see CSerialClock). Returns 0.
int SerialPumpMessages(SerialPort *port);
