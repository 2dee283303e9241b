/*
 * Tests CRS232 against a simulated instrument on a pseudo-terminal: opening and failing to open,
 * closing, assembling received lines, sending, listing ports and timers. TestRS232 exposes the
 * driver record m_pPort and records each timer id it is sent. The RS232 fixture starts the
 * simulator before each test, and OpenSim opens its slave side at 9600. Arrive sends bytes and
 * then waits until the driver reports them all waiting, so the next read sees them at once. Some
 * tests put their own functions into the driver's slots (WriteChar, TxQueued) to make writes fail
 * or the transmit queue stall.
 */
#include "RS232.h"
#include "CaseNames.h"

#include "InstrumentSim.h"
#include "LinkTestSupport.h"
#include "ManualClock.h"
#include "ScriptedMessageService.h"
#include "SerialPort.h"
#include "TermiosPort.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace rs232test {

namespace fs = std::filesystem;
using linktest::WaitForWaiting;

// Opens the port's insides to the tests: its driver record, and the timer
// messages of its window.
class TestRS232 : public CRS232
{
public:
    using CRS232::CRS232;
    using CRS232::m_pPort;
    // Timer ids in the order their messages came; tests count, compare or clear it.
    std::vector<int> fired;
    // Called after each timer message is recorded.
    std::function<void()> afterFired;

protected:
    // Records the id before calling the hook, so the hook already sees this firing counted in
    // fired.
    void OnTimer(int id) override
    {
        fired.push_back(id);
        if (afterFired)
            afterFired();
    }
};

class RS232 : public ::testing::Test
{
protected:
    // Every test in this fixture talks to the simulator, so a failed start stops the test here
    // rather than failing later in a less clear way.
    void SetUp() override { ASSERT_TRUE(sim.Start()); }

    // Opens the simulator's slave at 9600; the default terminator "\n" puts "\r\n" on the wire, as
    // the Send cases show.
    void OpenSim(TestRS232 &port, const std::string &terminator = "\n")
    {
        ASSERT_TRUE(port.OpenPort(sim.SlavePath(), "9600", terminator));
    }

    // Sends `bytes` and waits until all of them can be read at once.
    void Arrive(TestRS232 &port, const std::string &bytes)
    {
        // Counting what is already waiting makes the target the new total, so leftover bytes
        // cannot meet it early: with 3 waiting, sending 4 bytes waits for 7.
        const int before = port.m_pPort->ops.RxWaiting(port.m_pPort);
        sim.Send(bytes);
        ASSERT_TRUE(WaitForWaiting(sim, port.m_pPort, before + int(bytes.size())));
    }

    CInstrumentSim sim;
};

TEST_F(RS232, AnEmptyNameFailsWithoutTouchingTheDriver)
{
    TestRS232 port;
    // The head of the open-port list is kept so the test can show that the failed open added no
    // driver record.
    const SerialPort *head = SerialOpenPorts();
    EXPECT_FALSE(port.OpenPort("", "9600", "\n"));
    EXPECT_EQ(SerialOpenPorts(), head);
    EXPECT_EQ(port.m_pPort, nullptr);
}

TEST_F(RS232, OpensAt8N1AndIsNamedAfterItsPort)
{
    TestRS232 port;
    OpenSim(port);
    termios t{};
    tcgetattr(sim.SlaveDescriptor(), &t);
    EXPECT_EQ(cfgetospeed(&t), B9600);
    // Masks to data size, parity, stop bits and hardware flow control, and expects only CS8: 8
    // data bits, no parity, one stop bit, no RTS/CTS.
    EXPECT_EQ(t.c_cflag & (CSIZE | PARENB | CSTOPB | CRTSCTS), unsigned(CS8));
    EXPECT_FALSE(t.c_iflag & (IXON | IXOFF));
    EXPECT_EQ(port.objectName().toStdString(), sim.SlavePath());
    EXPECT_EQ(port.OpenStatus(), 0);
    EXPECT_EQ(port.OpenFailureText(), "");
    EXPECT_TRUE(port.Close());
    EXPECT_EQ(port.m_pPort, nullptr);
    // A second Close also returns true.
    EXPECT_TRUE(port.Close()) << "closing a closed port is harmless";
}

TEST_F(RS232, ANameThatIsNoDeviceNeverOpensThePortUsedBefore)
{
    TestRS232 port;
    OpenSim(port);
    ASSERT_TRUE(port.Close());
    // Each name fails as no such port, yet PortName keeps it; m_pPort staying null shows the port
    // used before was not opened in its place.
    for (const std::string name : {"COMX", "COM0", "/dev/tessel-no-such-port"}) {
        EXPECT_FALSE(port.OpenPort(name, "9600", "\n")) << name;
        EXPECT_EQ(port.m_pPort, nullptr);
        EXPECT_EQ(port.PortName(), name);
        EXPECT_EQ(port.OpenStatus(), SERIAL_NO_PORT);
        EXPECT_EQ(port.OpenFailureMessage(), 70103);
    }
}

TEST_F(RS232, APortInUseSaysSo)
{
    TestRS232 holder;
    OpenSim(holder);
    // This second port has no window, which the open does not need.
    TestRS232 port(CRS232::Window::Without);
    EXPECT_FALSE(port.OpenPort(sim.SlavePath(), "9600", "\n"));
    EXPECT_EQ(port.OpenStatus(), SERIAL_PORT_IN_USE);
    EXPECT_EQ(port.OpenFailureMessage(), 70102);
    EXPECT_NE(port.OpenFailureText().find(sim.SlavePath()), std::string::npos);
    // TestPort fails while holder keeps the port.
    EXPECT_FALSE(CRS232::TestPort(sim.SlavePath(), "9600"));

    ASSERT_TRUE(holder.Close());
    EXPECT_TRUE(CRS232::TestPort(sim.SlavePath(), "9600"));
    // Open with no arguments retries the name and speed of the failed OpenPort; it can succeed
    // because TestPort closed the port again after its probe.
    EXPECT_TRUE(port.Open()) << "the test closed the port again";
}

TEST_F(RS232, RefusedParametersFailTheOpenAndLetThePortGo)
{
    TestRS232 port;
    // 115201 is a speed the open refuses; TestPort succeeding afterwards shows the refused open
    // did not keep the port.
    EXPECT_FALSE(port.OpenPort(sim.SlavePath(), "115201", "\n"));
    EXPECT_EQ(port.m_pPort, nullptr);
    EXPECT_EQ(port.OpenStatus(), SERIAL_BAD_BAUD);
    EXPECT_EQ(port.OpenFailureMessage(), 70104);
    EXPECT_TRUE(CRS232::TestPort(sim.SlavePath(), "9600"));
}

TEST(RS232Permission, APortThatMayNotBeOpenedAsksToJoinDialout)
{
    // Root ignores file permissions, so the open would succeed and the test would prove nothing.
    if (geteuid() == 0)
        GTEST_SKIP() << "root may open any device";
    const fs::path file = fs::temp_directory_path() / "tessel-locked-port";
    std::ofstream(file).put('x');
    // A plain file with no permissions makes the open fail for lack of access; the port reports
    // SERIAL_PORT_IN_USE with message 70101, whose text names the dialout group.
    fs::permissions(file, fs::perms::none);
    TestRS232 port;
    EXPECT_FALSE(port.OpenPort(file.string(), "9600", "\n"));
    EXPECT_EQ(port.OpenStatus(), SERIAL_PORT_IN_USE);
    EXPECT_EQ(port.OpenFailureMessage(), 70101);
    EXPECT_NE(port.OpenFailureText().find("dialout"), std::string::npos);
    fs::remove(file);
}

TEST_F(RS232, ClosingLeavesThePortFreeForTheNextUser)
{
    {
        TestRS232 port;
        OpenSim(port);
    } // the destructor closes
    // Starts at 1 so that a call which writes nothing cannot pass the check; TIOCGEXCL reports
    // whether exclusive mode is still set, and 0 shows the destructor cleared it.
    int exclusive = 1;
    ASSERT_EQ(ioctl(sim.SlaveDescriptor(), TIOCGEXCL, &exclusive), 0);
    EXPECT_EQ(exclusive, 0);
    TestRS232 next;
    OpenSim(next);
}

TEST_F(RS232, ReopenMovesToAnotherPort)
{
    CInstrumentSim other;
    ASSERT_TRUE(other.Start());
    TestRS232 port;
    OpenSim(port);
    // After Reopen, 7 bytes reach the other simulator ("E_RUN" plus "\r\n"), and TestPort on the
    // first path shows that port was closed.
    ASSERT_TRUE(port.Reopen(other.SlavePath()));
    EXPECT_EQ(port.SendLine("E_RUN"), 7);
    ASSERT_TRUE(other.WaitForReceived(7, 20000));
    EXPECT_TRUE(CRS232::TestPort(sim.SlavePath(), "9600")) << "the first port was let go";
}

// lines and readyAfter are read with the same index, so readyAfter must be at least as long as
// lines.
struct LineCase
{
    const char *name;
    std::string arrived;
    std::vector<std::string> lines; // what successive ReadLine calls return
    std::vector<bool> readyAfter;   // the line-ready flag after each call
};

void PrintTo(const LineCase &c, std::ostream *os)
{
    *os << c.name;
}

class RS232Lines : public RS232, public ::testing::WithParamInterface<LineCase>
{
};

TEST_P(RS232Lines, AreAssembledFromWhatArrived)
{
    const LineCase &c = GetParam();
    TestRS232 port;
    OpenSim(port);
    Arrive(port, c.arrived);
    // ReadLine takes the waiting bytes from the driver itself; no Poll is needed first.
    for (size_t i = 0; i < c.lines.size(); ++i) {
        EXPECT_EQ(port.ReadLine(), c.lines[i]) << "call " << i;
        EXPECT_EQ(port.IsLineReady(), c.readyAfter[i]) << "call " << i;
    }
}

// CrAloneIsAnEmptyLine shows an empty return with IsLineReady true, so an empty string alone does
// not mean nothing is left; the zero-byte case gives its length, 9, because the literal would
// otherwise end at the zero.
INSTANTIATE_TEST_SUITE_P(
    Cases,
    RS232Lines,
    ::testing::Values(LineCase{"OneLine", "A_STAT,0,0\n", {"A_STAT,0,0", ""}, {false, false}},
                      LineCase{"CrLf", "A_STAT,0,0\r\n", {"A_STAT,0,0"}, {false}},
                      LineCase{"EmptyLineSkipped", "\nX\n", {"X"}, {false}},
                      LineCase{"DebugLineSkipped", "D_debug\nA_X\n", {"A_X"}, {false}},
                      LineCase{"DebugLineAloneIsNoReply", "D_debug\n", {""}, {false}},
                      LineCase{"DebugLineLast", "A_X\nD_debug\n", {"A_X", ""}, {true, false}},
                      LineCase{"CrAloneIsAnEmptyLine", "\r\nA_X\r\n", {"", "A_X"}, {true, false}},
                      // One inside a line is noise, for the line's reader to see.
                      LineCase{"CrInsideALineStays", "A_\rX\r\n", {"A_\rX"}, {false}},
                      LineCase{"TwoLines", "A_1\nA_2\n", {"A_1", "A_2", ""}, {true, false, false}},
                      LineCase{"PartialLineWaits", "A_PART", {""}, {false}},
                      LineCase{"ZeroByteSpoilsItsLine",
                               std::string("AB\0CD\nEF\n", 9),
                               {"EF", ""},
                               {false, false}}),
    linktest::ByName);

// lost is compared with the rise in DamagedLines during one pass, since that counter only grows
// across passes.
struct ChunkCase
{
    const char *name;
    std::string arrived;
    std::vector<std::string> lines; // what ReadLine hands out, in order
    int lost;                       // lines counted as lost on the way
};

void PrintTo(const ChunkCase &c, std::ostream *os)
{
    *os << c.name;
}

class RS232Chunks : public RS232, public ::testing::WithParamInterface<ChunkCase>
{
};

// A line reads the same however its bytes are split between reads: cut in
// two at every byte, the bytes give the lines they give in one read. A line
// with a zero byte anywhere is no line at all, and the lines around it stay;
// it is counted as lost, in its place among them.
TEST_P(RS232Chunks, ReadTheSameWhateverTheSplit)
{
    const ChunkCase &c = GetParam();
    TestRS232 port;
    OpenSim(port);
    // Split 0 sends everything at once; split k sends the first k bytes and polls before sending
    // the rest. Each pass reads every line out, so the next pass starts from an empty buffer.
    for (size_t split = 0; split < c.arrived.size(); ++split) {
        const int lostBefore = port.DamagedLines();
        if (split > 0) {
            Arrive(port, c.arrived.substr(0, split));
            port.Poll();
        }
        Arrive(port, c.arrived.substr(split));
        port.Poll();
        std::vector<std::string> lines;
        // Reading stops at the first empty string, which works only because no case expects an
        // empty line.
        for (std::string line = port.ReadLine(); !line.empty(); line = port.ReadLine())
            lines.push_back(line);
        EXPECT_EQ(lines, c.lines) << "split after byte " << split;
        EXPECT_EQ(port.DamagedLines() - lostBefore, c.lost) << "split after byte " << split;
        EXPECT_EQ(port.ReceiveBuffer(), "") << "split after byte " << split;
    }
}

using namespace std::string_literals;

INSTANTIATE_TEST_SUITE_P(
    Cases,
    RS232Chunks,
    ::testing::Values(
        ChunkCase{"ZeroInTheTag", "A_ACK\0_PROG_E\r\nA_NEXT\r\n"s, {"A_NEXT"}, 1},
        ChunkCase{"ZeroAfterTheTag", "A_X\r\nA_ACK_PROG_E\0\r\nA_NEXT\r\n"s, {"A_X", "A_NEXT"}, 1},
        ChunkCase{"ZeroFirst", "\0A_ACK_PROG_E\r\n"s, {}, 1},
        ChunkCase{"ValueCutShort",
                  "A_HARDWARE_E, 1\0"
                  "20\r\nA_MAX_BIAS_E, 0.4\r\n"s,
                  {"A_MAX_BIAS_E, 0.4"},
                  1},
        ChunkCase{"TwoZerosOneLine", "A_\0X\0Y\r\nA_NEXT\r\n"s, {"A_NEXT"}, 1},
        ChunkCase{"NoZero", "A_ACK_PROG_E\r\n"s, {"A_ACK_PROG_E"}, 0}),
    linktest::ByName);

TEST_F(RS232, ALineArrivingInPiecesIsReadWhole)
{
    TestRS232 port;
    OpenSim(port);
    Arrive(port, "A_PA");
    EXPECT_EQ(port.ReadLine(), "");
    Arrive(port, "RT\r\n");
    EXPECT_EQ(port.ReadLine(), "A_PART");
}

TEST_F(RS232, TheReceiveBufferNeverOverflows)
{
    TestRS232 port;
    OpenSim(port);
    // 1000 lines of 10 characters: more than the buffer holds.
    std::string lines;
    // Each line is "L" plus seven digits plus "\r\n", 10 bytes, so 1000 lines make 10000 bytes,
    // sent as five pieces of 2000.
    for (int i = 0; i < 1000; ++i) {
        char line[16];
        std::snprintf(line, sizeof line, "L%07d\r\n", i);
        lines += line;
    }
    for (size_t at = 0; at < lines.size(); at += 2000) {
        Arrive(port, lines.substr(at, 2000));
        port.Poll();
        EXPECT_LE(port.ReceiveBuffer().size(), CRS232::kReceiveLimit);
    }
    // The oldest lines went whole: the first line left is a whole one, and
    // those that went are counted as lost.
    const int lostBefore = port.DamagedLines();
    const std::string first = port.ReadLine();
    // The first ReadLine after the overflow raises DamagedLines by exactly one.
    EXPECT_EQ(port.DamagedLines(), lostBefore + 1);
    // 8 characters, "L" and seven digits: the first line left was not cut at its front.
    ASSERT_EQ(first.size(), 8u);
    EXPECT_EQ(first[0], 'L');
    std::string last = first;
    for (std::string line = port.ReadLine(); !line.empty(); line = port.ReadLine())
        last = line;
    EXPECT_EQ(last, "L0000999");
}

// A line longer than the receive buffer goes whole, as a spoilt one does:
// no piece of it passes for a line, and the lines around it stay.
TEST_F(RS232, ALineTooLongForTheBufferIsLostWhole)
{
    TestRS232 port;
    OpenSim(port);
    // The prefix plus kReceiveLimit + 100 characters makes the line longer than the buffer
    // whatever the limit is.
    const std::string tooLong = "A_PROG_E,0," + std::string(CRS232::kReceiveLimit + 100, 'X');
    const std::string bytes = "A_1\r\n" + tooLong + "\r\nA_2\r\n";
    for (size_t at = 0; at < bytes.size(); at += 2000) {
        Arrive(port, bytes.substr(at, 2000));
        port.Poll();
        EXPECT_LE(port.ReceiveBuffer().size(), CRS232::kReceiveLimit);
    }
    std::vector<std::string> lines;
    for (std::string line = port.ReadLine(); !line.empty(); line = port.ReadLine())
        lines.push_back(line);
    EXPECT_EQ(lines, (std::vector<std::string>{"A_1", "A_2"}));
    EXPECT_EQ(port.DamagedLines(), 1);
}

TEST_F(RS232, FlushDiscardsEverything)
{
    TestRS232 port;
    OpenSim(port);
    Arrive(port, "A_1\n");
    port.Poll();
    Arrive(port, "A_2\n");
    // A_1 is already in the port's buffer after Poll, while A_2 is still with the driver; Flush
    // has to empty both.
    port.Flush();
    EXPECT_EQ(port.ReceiveBuffer(), "");
    EXPECT_EQ(port.m_pPort->ops.RxWaiting(port.m_pPort), 0);
    EXPECT_EQ(port.ReadLine(), "");
    EXPECT_FALSE(port.IsLineReady());
}

struct SendCase
{
    const char *name;
    std::string terminator;
    std::string sent;
};

void PrintTo(const SendCase &c, std::ostream *os)
{
    *os << c.name;
}

class RS232Send : public RS232, public ::testing::WithParamInterface<SendCase>
{
};

TEST_P(RS232Send, EndsTheLineAsTheTerminatorSays)
{
    TestRS232 port;
    OpenSim(port, GetParam().terminator);
    const std::string &sent = GetParam().sent;
    // SendLine returns the count written including the ending: 7 for "\n" (E_RUN\r\n), 5 for none,
    // 6 for "\r".
    EXPECT_EQ(port.SendLine("E_RUN"), int(sent.size()));
    ASSERT_TRUE(sim.WaitForReceived(sent.size(), 20000));
    EXPECT_EQ(sim.Received(), sent);
}

INSTANTIATE_TEST_SUITE_P(Cases,
                         RS232Send,
                         ::testing::Values(SendCase{"LineFeed", "\n", "E_RUN\r\n"},
                                           SendCase{"None", "", "E_RUN"},
                                           SendCase{"CarriageReturn", "\r", "E_RUN\r"}),
                         linktest::ByName);

TEST_F(RS232, SendRawAddsNothing)
{
    TestRS232 port;
    OpenSim(port, "\n");
    // SendRaw returns 0 on success rather than a byte count, and adds no ending to what it is
    // given.
    EXPECT_EQ(port.SendRaw(":OTP:VER\n"), 0);
    ASSERT_TRUE(sim.WaitForReceived(9, 20000));
    EXPECT_EQ(sim.Received(), ":OTP:VER\n");
}

// Stands in for the driver's write: reports nothing written and an error status.
int failingWriteBlock(SerialPort *port, const char *, int)
{
    port->count = 0;
    port->status = SERIAL_ERROR;
    return SERIAL_ERROR;
}
int failingWriteChar(SerialPort *port, int)
{
    return failingWriteBlock(port, nullptr, 1);
}

TEST_F(RS232, AFailedByteIsReportedOnceAndFailsTheLine)
{
    ScriptedMessageService messages;
    TestRS232 port;
    OpenSim(port);
    // Only the single-byte write is replaced; SendLine fails on its first byte and returns 0, and
    // exactly one warning, 70100, is shown for the whole line.
    port.m_pPort->ops.WriteChar = failingWriteChar;
    EXPECT_EQ(port.SendLine("E_RUN"), 0);
    ASSERT_EQ(messages.Ids(), std::vector<int>{70100});
    EXPECT_EQ(messages.Messages()[0].icon, MsgIcon::Warning);
    EXPECT_EQ(messages.Messages()[0].extra, "-1");
    EXPECT_EQ(MessageText(70100, "-1"), "Error -1 writing a character to the serial port.");
}

int g_queued = 0;
int fixedTxQueued(SerialPort *)
{
    return g_queued;
}
int drainingTxQueued(SerialPort *)
{
    g_queued -= 500;
    return g_queued;
}

TEST_F(RS232, SendLineGivesUpOnATransmitQueueThatDoesNotMove)
{
    TestRS232 port;
    OpenSim(port);
    CManualClock clock;
    port.m_pPort->ops.TxQueued = fixedTxQueued;
    g_queued = 8190;
    // A queue stuck at 8190 never shrinks, so SendLine returns 0 after the manual clock has passed
    // at least 1000 ms.
    EXPECT_EQ(port.SendLine("E_RUN"), 0);
    EXPECT_GE(clock.NowMs(), 1000);

    // A queue that drains below half lets the line go.
    port.m_pPort->ops.TxQueued = drainingTxQueued;
    // Each query lowers it by 500: 8700, 8200 and so on down to 4200 and then 3700; the line is
    // sent once it is at most 4096.
    g_queued = 8700;
    EXPECT_EQ(port.SendLine("E_RUN"), 7);
    EXPECT_LE(g_queued, 4096);
    ASSERT_TRUE(sim.WaitForReceived(7, 20000));
    EXPECT_EQ(sim.Received(), "E_RUN\r\n");
}

TEST_F(RS232, ListsThePortsThatOpenAndItsOwn)
{
    CInstrumentSim third;
    CInstrumentSim tenth;
    ASSERT_TRUE(third.Start());
    ASSERT_TRUE(tenth.Start());
    // The process id in the name keeps parallel runs from sharing the directory.
    const fs::path dev = fs::temp_directory_path() / ("tessel-dev-" + std::to_string(getpid()));
    fs::remove_all(dev);
    fs::create_directories(dev / "serial" / "by-id");
    // ttyS0, ttyS2 and ttyUSB10 lead to live simulators; ttyS1 points nowhere, ttyACM0 is a
    // regular file, and console and the by-id link also lead to live simulators but are not
    // expected in the list.
    fs::create_symlink(sim.SlavePath(), dev / "ttyS0");
    fs::create_symlink(dev / "nothing", dev / "ttyS1");
    fs::create_symlink(third.SlavePath(), dev / "ttyS2");
    fs::create_symlink(tenth.SlavePath(), dev / "ttyUSB10");
    std::ofstream(dev / "ttyACM0") << "not a serial device";
    fs::create_symlink(third.SlavePath(), dev / "console");
    fs::create_symlink("../../ttyS2", dev / "serial" / "by-id" / "usb-Tarquen-if00");

    TestRS232 port(CRS232::Window::Without);
    // The open fails because ttyS4 does not exist, but the port keeps the name, and ListPorts
    // includes it as the port's own.
    EXPECT_FALSE(port.OpenPort((dev / "ttyS4").string(), "9600", "\n"));
    const std::vector<std::string> expected = {
        (dev / "ttyS0").string(),
        (dev / "ttyS2").string(),
        (dev / "ttyS4").string(),
        (dev / "ttyUSB10").string(),
    };
    // The comparison is exact, so the order counts too: ttyS4 comes before ttyUSB10.
    EXPECT_EQ(port.ListPorts(dev.string()), expected);
    fs::remove_all(dev);
}

TEST_F(RS232, TimersRunOnTheWindowFromTheFirstOpen)
{
    CManualClock clock;
    TestRS232 port;
    // SetTimer returns 0 while the port has no window, before the first open.
    EXPECT_EQ(port.SetTimer(1, 500), 0) << "no window before the port opened";
    TestRS232 windowless(CRS232::Window::Without);
    ASSERT_TRUE(windowless.OpenPort(sim.SlavePath(), "9600", "\n"));
    // A port made without a window gets no timers even while open.
    EXPECT_EQ(windowless.SetTimer(1, 500), 0);
    ASSERT_TRUE(windowless.Close());

    OpenSim(port);
    EXPECT_EQ(port.SetTimer(3198, 100), 3198);
    EXPECT_EQ(port.SetTimer(1, 500), 1);
    // Over 1000 ms the 500 ms timer fires twice and the 100 ms timer ten times.
    clock.Advance(1000);
    EXPECT_EQ(std::count(port.fired.begin(), port.fired.end(), 1), 2);
    EXPECT_EQ(std::count(port.fired.begin(), port.fired.end(), 3198), 10);
    // KillTimer reports true only for a timer that is still running.
    EXPECT_TRUE(port.KillTimer(3198));
    EXPECT_FALSE(port.KillTimer(3198));
    port.fired.clear();
    // A 15-second wait of the driver sees the tick timer 30 times.
    sim.SetSilent(true);
    EXPECT_EQ(SerialReadCharTimed(port.m_pPort, 15000), SERIAL_TIMEOUT);
    EXPECT_EQ(port.fired, std::vector<int>(30, 1));
}

TEST_F(RS232, ATimerKeepsFiringWhileTheDriverWaits)
{
    TestRS232 port;
    OpenSim(port);
    // The byte the read waits for comes only once the timer has fired five
    // times inside the wait: the read returns it only if the timer went on.
    // The deadline is far beyond what a loaded machine needs.
    constexpr size_t kFires = 5;
    // Sends the awaited byte exactly when the fifth firing is recorded.
    port.afterFired = [&] {
        if (port.fired.size() == kFires)
            sim.Send("x");
    };
    // No manual clock is used here, so the 20 ms timer runs in real time.
    ASSERT_EQ(port.SetTimer(3198, 20), 3198);
    EXPECT_EQ(SerialReadCharTimed(port.m_pPort, 30000), 'x');
    EXPECT_GE(port.fired.size(), kFires);
    port.KillTimer(3198);
}

} // namespace rs232test
using rs232test::RS232;
using rs232test::RS232Chunks;
using rs232test::RS232Lines;
using rs232test::RS232Send;
