#include "SimLine.h"

#include "InstrumentSim.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <string>
#include <sys/ioctl.h>
#include <termios.h>
#include <thread>
#include <unistd.h>

namespace simlinetest {

// The catching up of a simulator with its port, on a bare descriptor of the
// simulator's line in place of the application's port.
class SimHandshake : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(sim.Start());
        port = ::open(sim.SlavePath().c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        ASSERT_GE(port, 0);
    }
    void TearDown() override
    {
        if (port >= 0)
            ::close(port);
    }

    void Write(const std::string &bytes)
    {
        ASSERT_EQ(::write(port, bytes.data(), bytes.size()), ssize_t(bytes.size()));
    }
    int Waiting() const
    {
        int waiting = 0;
        ::ioctl(port, FIONREAD, &waiting);
        return waiting;
    }
    std::string ReadAll()
    {
        std::string bytes;
        char buffer[256];
        for (ssize_t n; (n = ::read(port, buffer, sizeof buffer)) > 0;)
            bytes.append(buffer, size_t(n));
        return bytes;
    }

    CInstrumentSim sim;
    int port = -1;
};

// However late the terminal would hand the bytes on by itself, the answer is
// at the port the moment the simulator has caught up: a test may read it
// without waiting.
TEST_F(SimHandshake, TheAnswerIsAtThePortOnceCaughtUp)
{
    sim.On("PING", "PONG\r\n");
    for (int i = 0; i < 300; ++i) {
        Write("PING\r\n");
        ASSERT_EQ(sim.CatchUp(true), "") << "round " << i;
        ASSERT_EQ(Waiting(), 6) << "round " << i;
        ASSERT_EQ(ReadAll(), "PONG\r\n");
    }
    EXPECT_EQ(sim.ReceivedLines().size(), 300u);
}

// Bytes the port throws away with its transmit queue are on their way
// nowhere: catching up does not wait for them (a catch-up that did would
// run into its safety net and report the bytes).
TEST_F(SimHandshake, BytesThePortThrewAwayAreNotWaitedFor)
{
    constexpr int kSafetyMs = 20000;
    for (int i = 0; i < 20; ++i) {
        Write(std::string(2000, 'x'));
        ASSERT_EQ(::tcflush(port, TCOFLUSH), 0);
        const auto start = std::chrono::steady_clock::now();
        ASSERT_EQ(sim.CatchUp(true, kSafetyMs), "") << "round " << i;
        EXPECT_LT(std::chrono::steady_clock::now() - start,
                  std::chrono::milliseconds(kSafetyMs / 2));
    }
    EXPECT_LE(sim.BytesHandled(), 40000u);
}

// A simulator still at work past the safety net is reported with what it
// held, not taken as caught up; it catches up once the work is done.
TEST_F(SimHandshake, AStuckSimulatorIsReported)
{
    std::atomic<bool> release{false};
    sim.On("SLOW", [&](const std::string &) {
        release.wait(false);
        return std::string("DONE\r\n");
    });
    Write("SLOW\r\n");
    const std::string stuck = sim.CatchUp(true, 100);
    EXPECT_NE(stuck.find("did not catch up"), std::string::npos) << stuck;
    release = true;
    release.notify_all();
    EXPECT_EQ(sim.CatchUp(true), "");
    EXPECT_EQ(ReadAll(), "DONE\r\n");
}

// An answer that falls due later by the simulator's clock: waited for when
// asked to, otherwise left to the clock.
TEST_F(SimHandshake, AnAnswerDueLaterIsLeftToTheClockOrWaitedFor)
{
    std::atomic<long long> now{0};
    sim.SetClock([&] { return now.load(); });
    sim.SendAt(1000, "LATE\r\n");
    EXPECT_EQ(sim.CatchUp(false), "");
    EXPECT_EQ(Waiting(), 0);
    const std::string stuck = sim.CatchUp(true, 100);
    EXPECT_NE(stuck.find("answers still due"), std::string::npos) << stuck;
    now = 1000;
    EXPECT_EQ(sim.CatchUp(false), "");
    EXPECT_EQ(ReadAll(), "LATE\r\n");
}

} // namespace simlinetest
using simlinetest::SimHandshake;
