#pragma once

#include <QtGlobal>

struct SerialPort;

// How far the bytes handed to a port have got on their way out: a line
// handed to the driver is not yet on the wire. The driver says how many bytes
// it still holds (TIOCOUTQ); some cannot tell (a pseudo-terminal always says
// none, a USB adapter does not count its own buffer), so the line's pace
// bounds the count too: at `baud` bits a second, ten bits a byte, a byte
// cannot be out before the bytes handed before it. What is out never goes
// back, whatever the driver says from one look to the next.
//
// Only the driver's count can prove a byte still held: the line's pace is
// what the port was set to, which a pseudo-terminal does not keep.
class CTransmitMeter
{
public:
    // `baud`: the line's speed (0: no pace).
    explicit CTransmitMeter(int baud);

    // `bytes` were handed to the driver just now.
    void Handed(int bytes);
    qint64 HandedBytes() const { return m_nHanded; }
    // Bytes handed and not yet out: the count of the driver of `port` (the
    // port open now; none: the pace alone counts), and never fewer than the
    // line could not have carried yet.
    qint64 Queued(SerialPort *port);
    // Bytes out on the line: never fewer than a look before.
    qint64 Out(SerialPort *port);
    bool AllOut(SerialPort *port) { return Out(port) == m_nHanded; }
    // What is known of the bytes: those out on the line (Out) once the
    // driver has shown that it counts what it holds; before, or for a
    // driver that never does (a pseudo-terminal), only those handed to it.
    qint64 Known(SerialPort *port);
    // Whether the last bytes handed are surely not out yet by the driver's
    // own count: at its last look it held more than the line can have
    // carried since. A port lost now never sends them.
    bool DriverStillHolds() const;

private:
    double m_byteMs;
    qint64 m_nHanded = 0;
    qint64 m_nOut = 0;
    // The driver's last count of the bytes it held, and when it gave it.
    qint64 m_nDriverHeld = 0;
    qint64 m_driverLookMs = 0;
    bool m_bDriverCounts = false;
    // When the line is through with every byte handed, at its pace.
    double m_lineFreeMs = 0.0;
};
