#pragma once

#include "TemplateDialog.h"

#include <string>

// Asks for the program server's password before a program is sent to it
// (template 324). The entry is never shown; OK hands it back in capitals.
// The dialog wipes its copies when it goes.
class CGetServerPasswordDialog : public CTemplateDialog
{
    Q_OBJECT

public:
    static constexpr int kTemplateId = 324;
    static constexpr int kEntry = 1520;

    explicit CGetServerPasswordDialog(QWidget *parent = nullptr);
    ~CGetServerPasswordDialog() override;

    // Moves the password out (the dialog keeps no copy).
    std::string TakePassword();

protected:
    void OnOK() override;

private:
    std::string m_strPassword;
};
