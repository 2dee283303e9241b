#include "LinkCommands.h"

#include "AppContext.h"
#include "CommsDialog.h"
#include "DialogText.h"
#include "SetPasswordDlg.h"
#include "TesselLink.h"
#include "TesterIdentity.h"

bool CLinkCommands::OnComPort(const std::function<void()> &linkChanged,
                              const std::string &deviceFolder)
{
    {
        CCommsDialog dialog(&TheApp().m_strComPort, m_pParent, deviceFolder);
        if (dialog.exec() != QDialog::Accepted)
            return false;
    }
    // Another port may lead to another model, whose rules the program
    // applies from now on, not from the next start.
    if (LinkIsFree())
        IdentifyInstrument(linkChanged);
    return true;
}

bool CLinkCommands::OnSetPassword()
{
    std::string password;
    {
        CSetPasswordDlg dialog(m_pParent);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        password = dialog.TakePassword();
    }
    TesselLink link;
    if (!link.Open()) {
        dialogtext::wipe(password);
        return false;
    }
    const CLinkBusyScope busy;
    link.SetPassword(password);
    dialogtext::wipe(password);
    link.Close();
    return true;
}

void CLinkCommands::IdentifyInstrument(const std::function<void()> &linkChanged)
{
    TesselLink link;
    if (!link.Open())
        return; // the link has shown message 115; the type stays as it was
    {
        const CLinkBusyScope busy;
        if (linkChanged)
            linkChanged();
        std::string model;
        CTesterIdentity::Ask(link, model);
        link.Close();
    }
    if (linkChanged)
        linkChanged();
}
