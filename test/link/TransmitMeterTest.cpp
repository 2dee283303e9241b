#include "TransmitMeter.h"

#include "ManualClock.h"
#include "SerialPort.h"

#include <gtest/gtest.h>

#include <deque>

namespace transmitmetertest {

// A port whose driver answers the queued counts a test gives it, in turn;
// a negative count is a driver that cannot tell.
class CountingPort
{
public:
    CountingPort()
    {
        m_port.ops.TxQueued = &CountingPort::TxQueued;
        m_port.ops.ClearStatus = [](SerialPort *port) {
            port->status = 0;
            return 0;
        };
        s_counts.clear();
    }
    ~CountingPort() { s_counts.clear(); }
    void Answer(std::initializer_list<int> counts) { s_counts.assign(counts); }
    SerialPort *Port() { return &m_port; }
    int Status() const { return m_port.status; }

private:
    static int TxQueued(SerialPort *port)
    {
        if (s_counts.empty())
            return 0;
        const int count = s_counts.front();
        if (s_counts.size() > 1)
            s_counts.pop_front();
        if (count < 0)
            port->status = SERIAL_ERROR;
        return count;
    }
    static inline std::deque<int> s_counts;
    SerialPort m_port;
};

// 10000 baud: a byte a millisecond.
constexpr int kBaud = 10000;

TEST(TransmitMeter, TheLineCarriesNoMoreThanItsSpeedAllows)
{
    CManualClock clock;
    CountingPort port;
    CTransmitMeter meter(kBaud);
    meter.Handed(1000);
    EXPECT_EQ(meter.Out(port.Port()), 0) << "none out the moment they are handed";
    clock.Advance(500);
    EXPECT_EQ(meter.Out(port.Port()), 500);
    meter.Handed(100); // behind the 500 still to go
    clock.Advance(550);
    EXPECT_EQ(meter.Queued(port.Port()), 50);
    clock.Advance(50);
    EXPECT_TRUE(meter.AllOut(port.Port()));
    // Bytes handed to a line that stood idle start afresh.
    clock.Advance(5000);
    meter.Handed(100);
    EXPECT_EQ(meter.Queued(port.Port()), 100);
    clock.Advance(100);
    EXPECT_TRUE(meter.AllOut(port.Port()));
}

TEST(TransmitMeter, WhatTheDriverStillHoldsIsNotOutAndWhatIsOutStaysOut)
{
    CManualClock clock;
    CountingPort port;
    CTransmitMeter meter(kBaud);
    meter.Handed(100);
    clock.Advance(1000); // the line could have carried them all
    port.Answer({60, 30, 80, 0});
    EXPECT_EQ(meter.Out(port.Port()), 40);
    EXPECT_EQ(meter.Out(port.Port()), 70);
    EXPECT_EQ(meter.Out(port.Port()), 70) << "a count that grows again takes nothing back";
    EXPECT_TRUE(meter.AllOut(port.Port()));
}

TEST(TransmitMeter, ADriverThatCannotTellLeavesItToTheLinesSpeed)
{
    CManualClock clock;
    CountingPort port;
    CTransmitMeter meter(kBaud);
    meter.Handed(100);
    port.Answer({-1});
    EXPECT_EQ(meter.Queued(port.Port()), 100);
    EXPECT_EQ(port.Status(), 0) << "the failed look leaves no failure behind";
    clock.Advance(100);
    EXPECT_EQ(meter.Queued(port.Port()), 0);
    // No port (it went away): the speed alone counts too.
    meter.Handed(100);
    EXPECT_EQ(meter.Queued(nullptr), 100);
    // No speed and no count: out as soon as handed.
    CTransmitMeter unpaced(0);
    unpaced.Handed(500);
    EXPECT_TRUE(unpaced.AllOut(nullptr));
}

// What the window may show of a send: the bytes out on the line once the
// driver has counted some it held, else only those handed to it; and what
// proves bytes never got out when the port goes: the driver's own count,
// less what the line could have carried since, never the pace alone.
TEST(TransmitMeter, OnlyTheDriversCountProvesBytesHeld)
{
    CManualClock clock;
    CountingPort port;
    CTransmitMeter meter(kBaud);
    meter.Handed(100);
    port.Answer({0});
    EXPECT_EQ(meter.Known(port.Port()), 100) << "a driver that says none: handed, not estimated";
    EXPECT_FALSE(meter.DriverStillHolds()) << "the pace alone proves nothing";

    meter.Handed(100);
    port.Answer({80, -1});
    EXPECT_EQ(meter.Known(port.Port()), 0) << "the driver counts: out on the line, at its pace";
    EXPECT_TRUE(meter.DriverStillHolds());
    EXPECT_EQ(meter.Queued(port.Port()), 200) << "a failed look leaves the pace";
    clock.Advance(79);
    EXPECT_TRUE(meter.DriverStillHolds()) << "the last count stands through failed looks";
    clock.Advance(1);
    EXPECT_FALSE(meter.DriverStillHolds()) << "the line could have carried the 80 since";
}

} // namespace transmitmetertest
