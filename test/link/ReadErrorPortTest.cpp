// A port that stays readable while its reads fail (an adapter that reports
// EIO without a hang-up), put in through the driver's read slot.
#include "CaseNames.h"
#include "LinkFixture.h"
#include "SerialPort.h"
#include "TesselLink.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace readerrorporttest {

constexpr int kPortLost = 86200;

int (*g_realReadBlock)(SerialPort *, char *, int) = nullptr;
int g_failuresLeft = 0;
int g_reads = 0;

// Fails with EIO while failures are left (the bytes stay where they are, so
// the descriptor stays readable), then reads as the driver does.
int failingReadBlock(SerialPort *port, char *buffer, int length)
{
    ++g_reads;
    if (g_failuresLeft != 0) {
        if (g_failuresLeft > 0)
            --g_failuresLeft;
        port->count = 0;
        port->status = SERIAL_ERROR;
        SerialSetLastOsError(EIO);
        return SERIAL_ERROR;
    }
    return g_realReadBlock(port, buffer, length);
}

struct ReadErrorCase
{
    const char *name;
    int failures; // -1: every read
    bool answered;
};

void PrintTo(const ReadErrorCase &c, std::ostream *os)
{
    *os << c.name;
}

class ReadErrors : public LinkFixture, public ::testing::WithParamInterface<ReadErrorCase>
{
};

// A read that fails now and then is no lost port; reads that keep failing on
// a port that stays readable end the wait as a lost port at once, reported
// once and closed, where the wait used to spin until its time ran out.
TEST_P(ReadErrors, ThatRepeatAreALostPort)
{
    const ReadErrorCase &c = GetParam();
    TesselLink link;
    ASSERT_TRUE(link.Open());
    g_realReadBlock = link.Port()->ops.ReadBlock;
    link.Port()->ops.ReadBlock = failingReadBlock;
    g_failuresLeft = c.failures;
    g_reads = 0;
    const long long start = clock.NowMs();
    EXPECT_EQ(link.Transact("E_XY_A", "A_XY_E", 30), c.answered);
    if (c.answered) {
        EXPECT_FALSE(link.IsLost());
        EXPECT_TRUE(messages.Ids().empty());
        return;
    }
    EXPECT_TRUE(link.IsLost());
    EXPECT_EQ(messages.Ids(), std::vector<int>{kPortLost});
    EXPECT_EQ(messages.Messages()[0].extra, sim.SlavePath());
    EXPECT_EQ(SerialOpenPorts(), nullptr) << "the port is closed";
    EXPECT_LT(g_reads, 10) << "no reading on and on";
    EXPECT_LT(clock.NowMs() - start, 1000) << "ended well before the time-out";
    // The command's next transaction fails at once, without a second report.
    EXPECT_FALSE(link.Transact("E_XY_A", "A_XY_E", 30));
    EXPECT_EQ(messages.Ids().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Cases,
                         ReadErrors,
                         ::testing::Values(ReadErrorCase{"Once", 1, true},
                                           ReadErrorCase{"Twice", 2, true},
                                           ReadErrorCase{"Always", -1, false}),
                         linktest::ByName);

} // namespace readerrorporttest
using readerrorporttest::ReadErrors;
