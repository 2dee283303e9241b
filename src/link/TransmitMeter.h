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

private:
    double m_byteMs;
    qint64 m_nHanded = 0;
    qint64 m_nOut = 0;
    // When the line is through with every byte handed, at its pace.
    double m_lineFreeMs = 0.0;
};
