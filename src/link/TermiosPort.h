#pragma once

#include "SerialPort.h"

#include <string>
#include <termios.h>

// The serial driver over POSIX termios, ioctl and poll. A port is named by
// its device path (/dev/ttyUSB0, /dev/ttyS0, a pseudo-terminal); the device is
// opened exclusively (an flock on it plus TIOCEXCL), set to raw 8-bit with no
// flow control, and read without blocking: a read takes what has arrived.

// The driver's data of one open port (owned by the record).
struct TermiosPortData
{
    std::string device;        // path the port was opened by
    int receiveQueueSize = 0;  // bytes; the room RxFree reports against
    int transmitQueueSize = 0; // bytes; WriteBlock queues no more than this
    termios settings{};        // the line settings in force
    int lineErrors = 0;        // accumulated SERIAL_LINE_* bits
    int fd = -1;               // the device, open non-blocking
    bool locked = false;       // the flock is held
    bool exclusive = false;    // TIOCEXCL is set
    bool haveCounters = false; // the device keeps error counters
    int frameErrors = 0;       // the device's error counters when last asked
    int overruns = 0;
    int parityErrors = 0;
    int breaks = 0;
};

// Opens `device` at the given settings. Never null: the caller tests the
// record's status (0 means open) and releases a record with a non-zero
// status with SerialReleasePort.
SerialPort *SerialOpenTermiosPort(
    const std::string &device, long baud, char parity, int dataBits, int stopBits);

// The device path of a port name: an old "COMn" name is /dev/ttyS<n-1>, a
// bare name ("ttyUSB0") is looked up in /dev, a path stands as it is. Empty
// when the name cannot be a port ("", "COM0", "COMX").
std::string SerialDevicePath(const std::string &name);

// Closes the device of `data`: clears TIOCEXCL (a pseudo-terminal keeps the
// flag after close and would refuse the next open by an ordinary user),
// releases the lock, closes the descriptor. Nothing when it is not open.
void TermiosPortCloseDevice(TermiosPortData &data);

// The port's descriptor, -1 when it has none.
int TermiosPortDescriptor(SerialPort *port);

// The descriptor an idle pause may wait on for input: -1 when the port has
// none or when input is already waiting (the wait is then for something else).
int TermiosPortIdleDescriptor(SerialPort *port);
