#pragma once

#include "TemplateDialog.h"

#include <string>

// Chooses the instrument's serial port (template 151): the ports of this
// machine that open, the application's current port, or a device path typed
// in. OK stores the choice as the application's port at once (and in the
// settings file) and, unless a command holds the link, test-opens it; a port
// that does not open keeps the dialog open with the reason.
class CCommsDialog : public CTemplateDialog
{
    Q_OBJECT

public:
    static constexpr int kTemplateId = 151;
    static constexpr int kPortList = 101;
    static constexpr int kTest = 102;

    // `target` (not owned) holds the port to preselect and receives the
    // tested choice. `deviceFolder` is where ports are looked for.
    explicit CCommsDialog(std::string *target,
                          QWidget *parent = nullptr,
                          const std::string &deviceFolder = "/dev");

protected:
    void OnOK() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::string chosenPort() const;
    void onTest();

    std::string *m_pTarget;
};
