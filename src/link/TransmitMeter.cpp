#include "TransmitMeter.h"

#include "SerialClock.h"
#include "SerialPort.h"

#include <algorithm>
#include <cmath>

namespace {
// Bits a byte takes on the line: start, eight data bits, stop.
constexpr double kBitsPerByte = 10.0;
} // namespace

CTransmitMeter::CTransmitMeter(int baud)
    : m_byteMs(baud > 0 ? kBitsPerByte * 1000.0 / baud : 0.0)
{}

void CTransmitMeter::Handed(int bytes)
{
    if (bytes <= 0)
        return;
    m_nHanded += bytes;
    const double now = double(SerialClock().NowMs());
    m_lineFreeMs = std::max(m_lineFreeMs, now) + bytes * m_byteMs;
}

qint64 CTransmitMeter::Queued(SerialPort *port)
{
    // A driver that cannot answer leaves the count to the pace.
    qint64 queued = 0;
    if (port) {
        bool told = false;
        queued = SerialTxQueued(port, &told);
        if (told) {
            m_nDriverHeld = std::min(queued, m_nHanded);
            m_driverLookMs = SerialClock().NowMs();
            m_bDriverCounts = m_bDriverCounts || m_nDriverHeld > 0;
        }
    }
    if (m_byteMs > 0.0) {
        const double left = m_lineFreeMs - double(SerialClock().NowMs());
        if (left > 0.0)
            queued = std::max(queued, qint64(std::ceil(left / m_byteMs)));
    }
    return std::min(queued, m_nHanded);
}

qint64 CTransmitMeter::Out(SerialPort *port)
{
    m_nOut = std::max(m_nOut, m_nHanded - Queued(port));
    return m_nOut;
}

qint64 CTransmitMeter::Known(SerialPort *port)
{
    const qint64 out = Out(port);
    return m_bDriverCounts ? out : m_nHanded;
}

bool CTransmitMeter::DriverStillHolds() const
{
    if (m_nDriverHeld <= 0)
        return false;
    // Without a pace, no time since the look can be ruled too short.
    if (m_byteMs <= 0.0)
        return false;
    const double since = double(SerialClock().NowMs() - m_driverLookMs);
    return since < double(m_nDriverHeld) * m_byteMs;
}
