#pragma once

#include "SerialPort.h"

#include <chrono>
#include <filesystem>
#include <thread>

namespace linktest {

// Waits in real time until the port has `bytes` bytes waiting: data written
// to a pseudo-terminal reaches the other side a moment later.
inline bool WaitForWaiting(SerialPort *port, int bytes, int milliseconds = 20000)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (port->ops.RxWaiting(port) < bytes) {
        if (std::chrono::steady_clock::now() > until)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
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

} // namespace linktest
