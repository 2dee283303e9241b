/*
 * Tests the termios serial driver against an instrument simulator on a pseudo-terminal: device
 * names, error codes, opening and locking, parameter checks, timed reads and writes, terminators,
 * idle callbacks and the list of open ports. Most tests use the SerialDriver fixture, which sets
 * both queues to 1050 bytes and starts the simulator before each test. Tests that create a
 * CManualClock expect long time-outs to pass on that clock rather than in real time. Some tests
 * swap in an idle callback or fake transmit slots through global hooks, then put the previous ones
 * back.
 */
#include "CaseNames.h"
#include "InstrumentSim.h"
#include "LinkTestSupport.h"
#include "ManualClock.h"
#include "SerialPort.h"
#include "TermiosPort.h"

#include <QTimer>

#include <gtest/gtest.h>

#include <cstdio>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <termios.h>
#include <unistd.h>

using linktest::PortCloser;
using linktest::WaitForWaiting;

namespace serialdrivertest {

// Counts the driver's calls to the idle callback while an IdleCounter is installed.
int g_idleCalls = 0;
// Returns 0, which lets the wait go on; ANegativeIdleResultEndsTheWait shows that a negative
// result ends it.
int countingIdle(SerialPort *)
{
    ++g_idleCalls;
    return 0;
}

// Counts idle calls for the test's lifetime.
struct IdleCounter
{
    // Keeps the callback it replaced, then zeroes the count so each test starts from none.
    IdleCounter()
        : previous(SerialSetIdleCallback(countingIdle))
    {
        g_idleCalls = 0;
    }
    // Puts the previous callback back so that later tests do not count.
    ~IdleCounter() { SerialSetIdleCallback(previous); }
    SerialIdleCallback previous;
};

// Follows the next links from the head of the driver's open list and reports whether the record is
// on it. Tests use it to check that release unlinks a record.
bool isListed(const SerialPort *port)
{
    for (const SerialPort *p = SerialOpenPorts(); p; p = p->next) {
        if (p == port)
            return true;
    }
    return false;
}

class SerialDriver : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // RxFree and TxFree are checked against this size, for example 1050 - 3 once three bytes
        // have arrived.
        SerialSetQueueSizes(1050, 1050);
        ASSERT_TRUE(sim.Start());
    }

    // Defaults to 9600 8N1. Each call opens the slave device afresh, so a second call while one
    // port is open meets the exclusive lock.
    SerialPort *OpenSim(long baud = 9600, char parity = 'N', int dataBits = 8, int stopBits = 1)
    {
        return SerialOpenTermiosPort(sim.SlavePath(), baud, parity, dataBits, stopBits);
    }

    // Reads the settings through the simulator's own descriptor, so the test sees what the device
    // holds rather than the driver's copy. If tcgetattr fails, the result stays all zero.
    termios SimSettings() const
    {
        termios t{};
        tcgetattr(sim.SlaveDescriptor(), &t);
        return t;
    }

    CInstrumentSim sim;
};

// COMn maps to /dev/ttyS(n-1), so COM1 gives ttyS0 and COM12 gives ttyS11. Full paths pass through
// unchanged, and bare names get /dev/ in front. An empty name, COM0, non-digits, trailing letters,
// a sign or an oversized number all give an empty path.
TEST(SerialDriverNames, OldComNamesMeanTheSerialDevices)
{
    EXPECT_EQ(SerialDevicePath("COM1"), "/dev/ttyS0");
    EXPECT_EQ(SerialDevicePath("COM12"), "/dev/ttyS11");
    EXPECT_EQ(SerialDevicePath("/dev/ttyUSB0"), "/dev/ttyUSB0");
    EXPECT_EQ(SerialDevicePath("ttyACM1"), "/dev/ttyACM1");
    for (const char *bad : {"", "COM0", "COMX", "COM1X", "COM-1", "COM99999999999"})
        EXPECT_EQ(SerialDevicePath(bad), "") << bad;
}

TEST(SerialDriverNames, PlatformErrorsMapToTheStatusCodes)
{
    const struct
    {
        int error;
        int status;
    } cases[] = {
        {ENOENT, SERIAL_NO_PORT},
        {ENODEV, SERIAL_NO_PORT},
        {ENXIO, SERIAL_NO_PORT},
        {ENOTTY, SERIAL_NO_PORT},
        {EACCES, SERIAL_PORT_IN_USE}, // no permission: the port cannot be had
        {EBUSY, SERIAL_PORT_IN_USE},
        {EWOULDBLOCK, SERIAL_PORT_IN_USE},
        {EIO, SERIAL_ERROR},
        {EINVAL, SERIAL_ERROR},
    };
    for (const auto &c : cases) {
        // Mapping an error also records it: SerialLastOsError must return the same errno
        // afterwards.
        EXPECT_EQ(SerialMapError(c.error), c.status) << c.error;
        EXPECT_EQ(SerialLastOsError(), c.error);
    }
}

// A nonexistent path, an empty path and /dev/null each still yield a record. It has status
// SERIAL_NO_PORT, no descriptor and the default slots. Releasing it unlinks it, and the process's
// count of open descriptors ends where it began.
TEST(SerialDriverOpen, AMissingDeviceIsNoPortAndLeavesNothingOpen)
{
    const int descriptors = linktest::OpenDescriptors();
    for (const std::string device : {"/dev/tessel-no-such-port", "", "/dev/null"}) {
        SerialPort *port = SerialOpenTermiosPort(device, 9600, 'N', 8, 1);
        EXPECT_EQ(port->status, SERIAL_NO_PORT) << device;
        EXPECT_EQ(port->driverData->fd, -1);
        EXPECT_EQ(port->ops.ReadChar(port), SERIAL_NOT_SUPPORTED) << "default slots stay";
        SerialReleasePort(port);
        EXPECT_FALSE(isListed(port));
    }
    EXPECT_EQ(linktest::OpenDescriptors(), descriptors);
}

// A good open gives status 0 and the termios driver id, and puts the record at the head of the
// open list. The device checks show raw 8N1 at 9600: no hardware or software flow control, no CR
// translation, no canonical input or echo, and no output processing.
TEST_F(SerialDriver, OpensRawWithTheDriverSlots)
{
    SerialPort *port = OpenSim();
    PortCloser closer{port};
    ASSERT_EQ(port->status, 0);
    EXPECT_EQ(port->driverId, SERIAL_DRIVER_TERMIOS);
    EXPECT_TRUE(isListed(port));
    EXPECT_EQ(SerialOpenPorts(), port) << "newest first";
    const termios t = SimSettings();
    EXPECT_EQ(cfgetospeed(&t), B9600);
    EXPECT_EQ(t.c_cflag & CSIZE, unsigned(CS8));
    EXPECT_FALSE(t.c_cflag & (PARENB | CSTOPB | CRTSCTS));
    EXPECT_FALSE(t.c_iflag & (IXON | IXOFF | ICRNL));
    EXPECT_FALSE(t.c_lflag & (ICANON | ECHO));
    EXPECT_FALSE(t.c_oflag & OPOST);
}

// The first open holds the device exclusively, so the second gets SERIAL_PORT_IN_USE and is only
// released. After the first is closed, a third open succeeds.
TEST_F(SerialDriver, ASecondOpenIsInUseUntilTheFirstCloses)
{
    SerialPort *first = OpenSim();
    PortCloser closeFirst{first};
    ASSERT_EQ(first->status, 0);
    SerialPort *second = OpenSim();
    EXPECT_EQ(second->status, SERIAL_PORT_IN_USE);
    SerialReleasePort(second);

    ASSERT_EQ(first->ops.Close(first), 0);
    first = nullptr;
    SerialPort *third = OpenSim();
    PortCloser closeThird{third};
    EXPECT_EQ(third->status, 0);
}

TEST_F(SerialDriver, ClosingClearsTheExclusiveFlag)
{
    // A pseudo-terminal keeps TIOCEXCL after close and would refuse the next
    // open by an ordinary user.
    SerialPort *port = OpenSim();
    ASSERT_EQ(port->status, 0);
    int exclusive = 0;
    // TIOCGEXCL reads the exclusive flag through the simulator's descriptor. It reads 1 after the
    // open and must read 0 after Close.
    ASSERT_EQ(ioctl(sim.SlaveDescriptor(), TIOCGEXCL, &exclusive), 0);
    EXPECT_EQ(exclusive, 1);
    EXPECT_EQ(port->ops.Close(port), 0);
    ASSERT_EQ(ioctl(sim.SlaveDescriptor(), TIOCGEXCL, &exclusive), 0);
    EXPECT_EQ(exclusive, 0);
}

// One open attempt: its parameters, the status expected, and the parity bits expected in the
// driver's applied settings.
struct ParamCase
{
    const char *name;
    long baud;
    char parity;
    int stopBits;
    int status;
    // PARENB, PARODD and CMSPAR bits expected; 0 for no parity and for refused cases.
    tcflag_t parityFlags;
};

// Names each parameterized case after its name field in the test output.
void PrintTo(const ParamCase &c, std::ostream *os)
{
    *os << c.name;
}

class SerialParams : public SerialDriver, public ::testing::WithParamInterface<ParamCase>
{
};

TEST_P(SerialParams, AreCheckedAndApplied)
{
    const ParamCase &c = GetParam();
    SerialPort *port = OpenSim(c.baud, c.parity, 8, c.stopBits);
    PortCloser closer{port};
    EXPECT_EQ(port->status, c.status);
    // A refused case checks only the status.
    if (c.status != 0)
        return;
    // A pseudo-terminal keeps no parity of its own: look at what was applied.
    const termios &applied = port->driverData->settings;
    EXPECT_EQ(applied.c_cflag & (PARENB | PARODD | CMSPAR), c.parityFlags);
    const termios t = SimSettings();
    EXPECT_EQ(bool(t.c_cflag & CSTOPB), c.stopBits == 2);
    // Only the high-speed case checks the speed, because the other accepted cases open at 9600,
    // which OpensRawWithTheDriverSlots already covers.
    if (c.baud == 115200) {
        EXPECT_EQ(cfgetospeed(&t), B115200);
    }
}

// Parity letters pass in either case: N none, E even, O odd, M mark and S space. Among the
// stop-bit values tried, only 1 and 2 pass. 115201 is refused as a bad baud, while 12345 fails
// with SERIAL_ERROR.
INSTANTIATE_TEST_SUITE_P(
    Cases,
    SerialParams,
    ::testing::Values(ParamCase{"Baud115200", 115200, 'N', 1, 0, 0},
                      ParamCase{"Baud115201Refused", 115201, 'N', 1, SERIAL_BAD_BAUD, 0},
                      ParamCase{"LowerCaseNone", 9600, 'n', 1, 0, 0},
                      ParamCase{"Even", 9600, 'E', 1, 0, PARENB},
                      ParamCase{"LowerCaseOdd", 9600, 'o', 1, 0, PARENB | PARODD},
                      ParamCase{"Mark", 9600, 'M', 1, 0, PARENB | PARODD | CMSPAR},
                      ParamCase{"LowerCaseSpace", 9600, 's', 1, 0, PARENB | CMSPAR},
                      ParamCase{"UnknownParityRefused", 9600, 'X', 1, SERIAL_BAD_PARITY, 0},
                      ParamCase{"TwoStopBits", 9600, 'N', 2, 0, 0},
                      ParamCase{"NoStopBitsRefused", 9600, 'N', 0, SERIAL_BAD_STOP_BITS, 0},
                      ParamCase{"ThreeStopBitsRefused", 9600, 'N', 3, SERIAL_BAD_STOP_BITS, 0},
                      ParamCase{"UnsupportedBaud", 12345, 'N', 1, SERIAL_ERROR, 0}),
    linktest::ByName);

// A refused parameter still leaves the device open with the driver's slots in place, so ReadChar
// times out rather than answering not supported. Release must close the descriptor and give up the
// lock, as the descriptor count and a fresh successful open show.
TEST_F(SerialDriver, APortWhoseParametersWereRefusedIsClosedOnRelease)
{
    const int descriptors = linktest::OpenDescriptors();
    SerialPort *refused = OpenSim(115201);
    ASSERT_EQ(refused->status, SERIAL_BAD_BAUD);
    EXPECT_EQ(refused->ops.ReadChar(refused), SERIAL_TIMEOUT) << "the driver's slots are in";
    EXPECT_NE(refused->driverData->fd, -1) << "the device is open at this point";
    SerialReleasePort(refused);
    EXPECT_EQ(linktest::OpenDescriptors(), descriptors);
    SerialPort *port = OpenSim();
    PortCloser closer{port};
    EXPECT_EQ(port->status, 0) << "the lock went with the release";
}

// The planted status and count show what ReadBlock touches. With nothing waiting, count drops from
// 99 to 0, while SERIAL_TX_INCOMPLETE stays as status.
TEST_F(SerialDriver, ReadBlockOnAnEmptyQueueTimesOutWithoutTouchingTheStatus)
{
    SerialPort *port = OpenSim();
    PortCloser closer{port};
    char buffer[8];
    port->status = SERIAL_TX_INCOMPLETE;
    port->count = 99;
    EXPECT_EQ(port->ops.ReadBlock(port, buffer, sizeof buffer), SERIAL_TIMEOUT);
    EXPECT_EQ(port->count, 0);
    EXPECT_EQ(port->status, SERIAL_TX_INCOMPLETE);
    EXPECT_EQ(port->ops.ReadChar(port), SERIAL_TIMEOUT);
}

TEST_F(SerialDriver, ReadsWhatHasArrived)
{
    SerialPort *port = OpenSim();
    PortCloser closer{port};
    // The bytes include NUL and 0xff, so the test shows that NUL is data and that bytes come back
    // as 0..255, not negative.
    sim.Send(std::string("A\0\xff", 3));
    ASSERT_TRUE(WaitForWaiting(sim, port, 3));
    // 1050 - 3 = 1047 free.
    EXPECT_EQ(port->ops.RxFree(port), 1050 - 3);
    EXPECT_EQ(port->ops.ReadChar(port), 'A');
    // A zero time-out still returns a byte that is already waiting.
    EXPECT_EQ(SerialReadCharTimed(port, 0), 0);
    EXPECT_EQ(SerialReadCharTimed(port, 0), 0xff);
    sim.Send("more");
    ASSERT_TRUE(WaitForWaiting(sim, port, 4));
    // Draining throws away the four bytes of "more", leaving none waiting.
    EXPECT_EQ(SerialDrainInput(port), 0);
    EXPECT_EQ(port->ops.RxWaiting(port), 0);
}

// With zero time and nothing waiting, the read looks once, calls idle exactly once, and times out
// with the status still 0.
TEST_F(SerialDriver, ReadCharWithNoTimeCallsTheIdleCallbackOnce)
{
    SerialPort *port = OpenSim();
    PortCloser closer{port};
    IdleCounter idle;
    EXPECT_EQ(SerialReadCharTimed(port, 0), SERIAL_TIMEOUT);
    EXPECT_EQ(g_idleCalls, 1);
    EXPECT_EQ(port->status, 0);
}

// Its result is handed back as the wait's own result.
int abortingIdle(SerialPort *)
{
    return -42;
}

TEST_F(SerialDriver, ANegativeIdleResultEndsTheWait)
{
    SerialPort *port = OpenSim();
    PortCloser closer{port};
    const SerialIdleCallback previous = SerialSetIdleCallback(abortingIdle);
    char buffer[4];
    // Even with a time-out of -1, the -42 from idle ends the wait at once and is returned. The
    // read also stores it in status.
    EXPECT_EQ(SerialReadCharTimed(port, -1), -42);
    EXPECT_EQ(port->status, -42);
    EXPECT_EQ(SerialReadBlockTimed(port, buffer, 4, -1), -42);
    EXPECT_EQ(SerialWaitMs(port, -1), -42);
    // Restores the previous callback so that later waits are not cut short.
    SerialSetIdleCallback(previous);
}

TEST_F(SerialDriver, ABlockThatTimesOutHalfWayKeepsItsPartialCount)
{
    SerialPort *port = OpenSim();
    PortCloser closer{port};
    sim.Send("ABC");
    ASSERT_TRUE(WaitForWaiting(sim, port, 3));
    CManualClock clock;
    char buffer[10] = {};
    // Three of ten bytes arrive. The read uses up its 15000 ms on the manual clock and times out,
    // yet count and buffer keep the three bytes it got.
    EXPECT_EQ(SerialReadBlockTimed(port, buffer, 10, 15000), SERIAL_TIMEOUT);
    EXPECT_EQ(port->count, 3);
    EXPECT_EQ(std::string(buffer), "ABC");
    EXPECT_GE(clock.NowMs(), 15000);
}

TEST_F(SerialDriver, ABlockGathersALateAnswer)
{
    SerialPort *port = OpenSim();
    PortCloser closer{port};
    // The reply to GO comes 100 ms after the command, while AB is already waiting. The six-byte
    // read must gather across that gap, giving count 6 and ABCDEF.
    sim.SetReplyDelay(100);
    sim.On("GO", "CDEF");
    sim.Send("AB");
    ASSERT_TRUE(WaitForWaiting(sim, port, 2));
    ASSERT_EQ(SerialWriteStringTimed(port, "GO", SERIAL_TERMINATOR_CRLF, 1000), 0);
    // One byte more than is read, left zero, so the result ends in NUL for the string comparison.
    char buffer[7] = {};
    EXPECT_EQ(SerialReadBlockTimed(port, buffer, 6, 5000), 0);
    EXPECT_EQ(port->count, 6);
    EXPECT_EQ(std::string(buffer), "ABCDEF");
}

struct TerminatorCase
{
    const char *name;
    // A byte 0..255 written after the text, or one of the SERIAL_TERMINATOR_ codes.
    int terminator;
    // Exact bytes the simulator must receive.
    std::string sent;
};

void PrintTo(const TerminatorCase &c, std::ostream *os)
{
    *os << c.name;
}

class SerialTerminators : public SerialDriver, public ::testing::WithParamInterface<TerminatorCase>
{
};

TEST_P(SerialTerminators, EndTheWrittenString)
{
    SerialPort *port = OpenSim();
    PortCloser closer{port};
    const TerminatorCase &c = GetParam();
    EXPECT_EQ(SerialWriteStringTimed(port, "E_RUN", c.terminator, 1000), 0);
    // With a negative terminator code, count is the 5 bytes of E_RUN alone, without what the code
    // adds.
    if (c.terminator < 0) {
        EXPECT_EQ(port->count, 5) << "the count is the text's";
    }
    ASSERT_TRUE(sim.WaitForReceived(c.sent.size(), 20000));
    EXPECT_EQ(sim.Received(), c.sent);
}

// Terminators 0 and 255, the ends of the byte range, go out as plain bytes. CrLf adds two bytes.
INSTANTIATE_TEST_SUITE_P(Cases,
                         SerialTerminators,
                         ::testing::Values(TerminatorCase{"None", SERIAL_TERMINATOR_NONE, "E_RUN"},
                                           TerminatorCase{
                                               "CrLf", SERIAL_TERMINATOR_CRLF, "E_RUN\r\n"},
                                           TerminatorCase{"Letter", 'X', "E_RUNX"},
                                           TerminatorCase{"Nul", 0, std::string("E_RUN\0", 6)},
                                           TerminatorCase{"Byte255", 255, "E_RUN\xff"}),
                         linktest::ByName);

TEST_F(SerialDriver, ATerminatorOutOfRangeSendsNothing)
{
    SerialPort *port = OpenSim();
    PortCloser closer{port};
    // 256 and -3 lie outside the byte range and are not known codes, so each returns
    // SERIAL_BAD_ARGUMENT and sets the status. Status is reset on every round so the check shows
    // that this call set it. The one-byte write afterwards proves nothing was sent, since the
    // simulator then holds only "!".
    for (int terminator : {256, -3}) {
        port->status = 0;
        EXPECT_EQ(SerialWriteStringTimed(port, "E_RUN", terminator, 1000), SERIAL_BAD_ARGUMENT);
        EXPECT_EQ(port->status, SERIAL_BAD_ARGUMENT);
    }
    ASSERT_EQ(SerialWriteStringTimed(port, "!", SERIAL_TERMINATOR_NONE, 1000), 0);
    ASSERT_TRUE(sim.WaitForReceived(1, 20000));
    EXPECT_EQ(sim.Received(), "!");
}

// A transmit queue that takes `room` bytes a call, recording what it took.
int g_room = 0;
std::string g_taken;
// Takes min(length, g_room) bytes, never below 0, and records them in count and g_taken. A short
// take reports SERIAL_TX_INCOMPLETE as both result and status, as a full queue would.
int limitedWriteBlock(SerialPort *port, const char *data, int length)
{
    port->count = std::max(0, std::min(length, g_room));
    for (int i = 0; i < port->count; ++i)
        g_taken.push_back(data[i]);
    if (port->count < length) {
        port->status = SERIAL_TX_INCOMPLETE;
        return SERIAL_TX_INCOMPLETE;
    }
    return 0;
}
// Single-byte write through the same limit.
int limitedWriteChar(SerialPort *port, int byte)
{
    const char c = char(byte);
    return limitedWriteBlock(port, &c, 1);
}

TEST(SerialDriverTimedWrites, AFullQueueRunsOutWithTheStatusAsItWas)
{
    CManualClock clock;
    // A bare record holding only the default slots, then the fake transmit slots.
    SerialPort *port = new SerialPort;
    SerialInitPort(port);
    port->ops.WriteChar = limitedWriteChar;
    port->ops.WriteBlock = limitedWriteBlock;
    g_room = 0;
    g_taken.clear();
    port->status = SERIAL_TIMEOUT;
    // With no room, the timed write retries for its 1000 ms on the manual clock and fails with
    // SERIAL_TX_INCOMPLETE. The SERIAL_TIMEOUT planted in status beforehand is left as it was.
    EXPECT_EQ(SerialWriteCharTimed(port, 'x', 1000), SERIAL_TX_INCOMPLETE);
    EXPECT_EQ(port->status, SERIAL_TIMEOUT);
    EXPECT_GE(clock.NowMs(), 1000);

    // A queue that takes two bytes a turn gets the whole block in time.
    g_room = 2;
    port->status = 0;
    // Taking 2 bytes a turn means 2+2+2+1 over four turns. g_taken shows no byte sent twice, and
    // count reports the total 7, not the last turn's 1.
    EXPECT_EQ(SerialWriteBlockTimed(port, "ABCDEFG", 7, 1000), 0);
    EXPECT_EQ(g_taken, "ABCDEFG");
    EXPECT_EQ(port->count, 7);
    EXPECT_EQ(port->status, 0);
    port->ops.Close(port);
}

// After a hang-up, both the write and the read fail with a negative result. The manual clock
// staying under 1000 ms shows that neither waited out retries.
TEST_F(SerialDriver, AHungUpLineFailsAtOnceInsteadOfRetrying)
{
    SerialPort *port = OpenSim();
    PortCloser closer{port};
    sim.Hangup();
    CManualClock clock;
    EXPECT_LT(SerialWriteStringTimed(port, "E_RUN", SERIAL_TERMINATOR_CRLF, -1), 0);
    EXPECT_LT(SerialReadCharTimed(port, -1), 0);
    EXPECT_LT(clock.NowMs(), 1000);
}

// A pseudo-terminal has no modem lines, yet these slots return 0 and keep status 0. XON/XOFF does
// reach the device, as IXON shows, and TxFree reports the whole 1050.
TEST_F(SerialDriver, SlotsAPseudoTerminalLacksAnswerWithoutFailing)
{
    SerialPort *port = OpenSim();
    PortCloser closer{port};
    SerialSlots &s = port->ops;
    EXPECT_EQ(s.SetDtr(port, true), 0);
    EXPECT_EQ(s.SetRts(port, false), 0);
    EXPECT_EQ(s.ModemStatus(port), 0);
    EXPECT_EQ(s.SendBreak(port, 10), 0);
    EXPECT_EQ(s.UseXonXoff(port, true), 0);
    EXPECT_TRUE(SimSettings().c_iflag & IXON);
    EXPECT_EQ(s.UseXonXoff(port, false), 0);
    EXPECT_EQ(s.UseRtsCts(port, false), 0);
    EXPECT_EQ(s.UseDtrDsr(port, false), 0);
    EXPECT_EQ(s.ClearTx(port), 0);
    EXPECT_EQ(s.TxQueued(port), 0);
    EXPECT_EQ(s.TxFree(port), 1050);
    EXPECT_EQ(s.LineStatus(port), 0);
    EXPECT_EQ(port->status, 0);
    // The platform has no DTR/DSR handshake.
    EXPECT_EQ(s.UseDtrDsr(port, true), SERIAL_NOT_SUPPORTED);
    // The unused slot answers not supported; ClearStatus then still returns 0 with status 0.
    EXPECT_EQ(s.Reserved1(port), SERIAL_NOT_SUPPORTED);
    EXPECT_EQ(s.ClearStatus(port), 0);
    EXPECT_EQ(port->status, 0);

    std::vector<std::string> lines;
    // Dump passes its text one line at a time to the callback, beginning with the device path.
    EXPECT_EQ(s.Dump(port, [&](const std::string &line) { lines.push_back(line); }), 0);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "Device " + sim.SlavePath());
}

TEST_F(SerialDriver, LineErrorsAccumulateUntilCleared)
{
    SerialPort *port = OpenSim();
    PortCloser closer{port};
    // Framing and overrun bits are planted directly in the driver's record.
    port->driverData->lineErrors |= SERIAL_LINE_FRAMING | SERIAL_LINE_OVERRUN;
    EXPECT_EQ(port->ops.RxWaiting(port), 0) << "line errors never fail an operation";
    // LineStatus reports 0x0A and again on a second call, so reading does not clear it. Only
    // ClearLineStatus zeroes it.
    EXPECT_EQ(port->ops.LineStatus(port), 0x0A);
    EXPECT_EQ(port->ops.LineStatus(port), 0x0A);
    port->ops.ClearLineStatus(port);
    EXPECT_EQ(port->ops.LineStatus(port), 0);
}

// SerialOutOfMemoryPort returns the same record each call, with status SERIAL_NO_MEMORY and an
// index and driver id of -1. It must appear once in the open list. The walk stops after 1000
// links, so a cycle shows up as a failure, not a hang. Releasing it only unlinks it, and its
// status stays.
TEST(SerialDriverRecords, TheOutOfMemoryRecordIsListedOnceAndNeverFreed)
{
    SerialPort *first = SerialOutOfMemoryPort();
    SerialPort *again = SerialOutOfMemoryPort();
    EXPECT_EQ(first, again);
    EXPECT_EQ(again->status, SERIAL_NO_MEMORY);
    EXPECT_EQ(again->portIndex, -1);
    EXPECT_EQ(again->driverId, -1);
    int listed = 0;
    int length = 0;
    for (const SerialPort *p = SerialOpenPorts(); p && length < 1000; p = p->next, ++length)
        listed += p == again;
    EXPECT_EQ(listed, 1);
    EXPECT_LT(length, 1000) << "the list is not circular";
    SerialReleasePort(again); // unlinked, not freed
    EXPECT_FALSE(isListed(again));
    EXPECT_EQ(again->status, SERIAL_NO_MEMORY);

    // Closing the record fetched again returns 0 and leaves it off the list.
    SerialPort *used = SerialOutOfMemoryPort();
    EXPECT_EQ(used->ops.Close(used), 0);
    EXPECT_FALSE(isListed(used));
}

// A record set up only by SerialInitPort. Dump writes a not-supported line and an empty line, and
// SetParams fails, putting SERIAL_NOT_SUPPORTED in status. ClearStatus then resets status to 0.
TEST(SerialDriverRecords, DefaultSlotsAreNotSupported)
{
    SerialPort *port = new SerialPort;
    SerialInitPort(port);
    std::vector<std::string> lines;
    EXPECT_EQ(port->ops.Dump(port, [&](const std::string &line) { lines.push_back(line); }),
              SERIAL_NOT_SUPPORTED);
    EXPECT_EQ(lines, (std::vector<std::string>{"Port dump not supported for this driver", ""}));
    EXPECT_EQ(port->ops.SetParams(port, 9600, 'N', 8, 1), SERIAL_NOT_SUPPORTED);
    EXPECT_EQ(port->status, SERIAL_NOT_SUPPORTED);
    EXPECT_EQ(port->ops.ClearStatus(port), 0);
    EXPECT_EQ(port->status, 0);
    EXPECT_EQ(port->ops.Close(port), 0);
}

// A 10 ms Qt timer must fire at least five times during a 300 ms read wait, so the wait runs Qt
// events. Less than 200 ms of CPU shows it sleeps between looks rather than spinning.
TEST_F(SerialDriver, ATimedWaitKeepsQtTimersFiringWithoutSpinning)
{
    SerialPort *port = OpenSim();
    PortCloser closer{port};
    int fired = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] { ++fired; });
    timer.start(10);
    rusage before{};
    getrusage(RUSAGE_SELF, &before);
    EXPECT_EQ(SerialReadCharTimed(port, 300), SERIAL_TIMEOUT);
    rusage after{};
    getrusage(RUSAGE_SELF, &after);
    EXPECT_GE(fired, 5);
    // Converts a timeval to milliseconds.
    auto ms = [](const timeval &t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; };
    const double cpu
        = ms(after.ru_utime) + ms(after.ru_stime) - ms(before.ru_utime) - ms(before.ru_stime);
    EXPECT_LT(cpu, 200.0) << "a wait sleeps between its looks at the port";
}

TEST_F(SerialDriver, AManualClockRunsALongTimeOutInMoments)
{
    SerialPort *port = OpenSim();
    PortCloser closer{port};
    sim.SetSilent(true);
    CManualClock clock;
    const auto start = std::chrono::steady_clock::now();
    // With the simulator silent, the 15000 ms read, the 15000 ms wait and 273 ticks each move the
    // manual clock. The total comes to at least 45000 ms, in under 15 real seconds.
    EXPECT_EQ(SerialReadCharTimed(port, 15000), SERIAL_TIMEOUT);
    EXPECT_EQ(SerialWaitMs(port, 15000), 0);
    SerialWaitTicks(273); // 15 s in ticks of 55 ms
    EXPECT_GE(clock.NowMs(), 45000);
    // Well under the 45 s on the clock, even on a loaded machine.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(15));
}

} // namespace serialdrivertest
using serialdrivertest::SerialDriver;
using serialdrivertest::SerialParams;
using serialdrivertest::SerialTerminators;
