#include "LinkCommands.h"

#include "AppContext.h"
#include "CommsDialog.h"
#include "DialogText.h"
#include "SetPasswordDlg.h"
#include "TesselLink.h"
#include "TesterIdentity.h"

void CLinkCommands::OnComPort(const std::string &deviceFolder)
{
    CCommsDialog dialog(&TheApp().m_strComPort, m_pParent, deviceFolder);
    dialog.exec();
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
        linkChanged();
        std::string model;
        CTesterIdentity::Ask(link, model);
        link.Close();
    }
    linkChanged();
}
