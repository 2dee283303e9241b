#pragma once

#include "InstrumentSim.h"
#include "LinkActivity.h"
#include "SerialPort.h"

#include <QCoreApplication>
#include <QTimer>

#include <filesystem>
#include <functional>
#include <string>

namespace linktest {

// Waits until what the test had `sim` send is waiting at the port, `bytes`
// bytes in all: the simulator writes on its own thread, and the terminal
// hands what it holds to the reader once asked.
inline bool WaitForWaiting(CInstrumentSim &sim, SerialPort *port, int bytes)
{
    if (!sim.WaitUntilSent(20000))
        return false;
    sim.BytesTowardsPort(); // the look makes the terminal hand on what it holds
    return port->ops.RxWaiting(port) >= bytes;
}

// Descriptors this process holds open.
inline int OpenDescriptors()
{
    int n = 0;
    for ([[maybe_unused]] const auto &entry : std::filesystem::directory_iterator("/proc/self/fd"))
        ++n;
    return n;
}

// Closes a port when the test ends, whatever the outcome.
struct PortCloser
{
    SerialPort *&port;
    ~PortCloser()
    {
        SerialReleasePort(port);
        port = nullptr;
    }
};

// Runs the application's loop until it quits; false when it did not quit
// within the safety net (20 s), which only a quit that never comes reaches.
inline bool RunUntilQuit()
{
    QTimer safetyNet;
    safetyNet.setSingleShot(true);
    QObject::connect(&safetyNet, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    safetyNet.start(20000);
    return QCoreApplication::exec() == 0;
}

// Runs `act` when a wait of the link begins (`begins`) or ends, with the
// command and the tag of the wait. Installs itself for its lifetime.
class AtWaits : public ILinkActivity
{
public:
    using Act
        = std::function<void(bool begins, const std::string &command, const std::string &expected)>;
    explicit AtWaits(Act act)
        : m_act(std::move(act))
        , m_previous(SetLinkActivity(this))
    {}
    ~AtWaits() override { SetLinkActivity(m_previous); }
    AtWaits(const AtWaits &) = delete;
    AtWaits &operator=(const AtWaits &) = delete;
    void WaitBegins(const std::string &command, const std::string &expected) override
    {
        m_command = command;
        m_expected = expected;
        m_act(true, command, expected);
    }
    void WaitEnds() override { m_act(false, m_command, m_expected); }

private:
    Act m_act;
    ILinkActivity *m_previous;
    std::string m_command;
    std::string m_expected;
};

} // namespace linktest
