#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>
#include <string>

// The application's serial-port (32820) and set-instrument-password (32839)
// commands, and the identification of the instrument.
class CLinkCommands
{
public:
    explicit CLinkCommands(QWidget *parent = nullptr)
        : m_pParent(parent)
    {}

    // The port dialog on the application's port; where ports are looked for.
    // A port taken with OK has its instrument identified, as at start-up,
    // with `linkChanged` as IdentifyInstrument runs it, and Report() says
    // what answered there. False when the dialog was cancelled.
    bool OnComPort(const std::function<void()> &linkChanged = {},
                   const std::string &deviceFolder = "/dev");
    // After OnComPort: which model answered on the port chosen, that none
    // did, or that the port did not open, for the status bar; empty when
    // nothing was asked (cancelled, or the link busy).
    const std::string &Report() const { return m_strReport; }
    // The password dialog; on OK the password goes to the instrument and is
    // wiped. False when nothing was sent.
    bool OnSetPassword();

    // Asks the instrument on the application's port for its model, which
    // becomes the tester type (the KM7100 when it does not answer; a port
    // that does not open has been reported and leaves the type as it was).
    // `linkChanged` runs when the link is taken and when it is let go.
    enum class Identified { PortNotOpened, NoAnswer, Answered };
    static Identified IdentifyInstrument(const std::function<void()> &linkChanged);
    // The status text of what IdentifyInstrument found on `port`.
    static std::string IdentityReport(Identified found, const std::string &port);

private:
    QPointer<QWidget> m_pParent;
    std::string m_strReport;
};
