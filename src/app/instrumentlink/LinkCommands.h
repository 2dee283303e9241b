#pragma once

#include <QPointer>
#include <QWidget>

#include <string>

// The application's serial-port (32820) and set-instrument-password (32839)
// commands.
class CLinkCommands
{
public:
    explicit CLinkCommands(QWidget *parent = nullptr)
        : m_pParent(parent)
    {}

    // The port dialog on the application's port; where ports are looked for.
    void OnComPort(const std::string &deviceFolder = "/dev");
    // The password dialog; on OK the password goes to the instrument and is
    // wiped. False when nothing was sent.
    bool OnSetPassword();

private:
    QPointer<QWidget> m_pParent;
};
