/*
 * Runs the port and password commands over a TesselLink and identifies the instrument. OnComPort
 * shows the port dialog and, when the link is free, identifies the model on the new port and keeps
 * the status text. OnSetPassword takes the password from its dialog, sends it over a freshly
 * opened link and wipes its copy on every path after the dialog.
 */
#include "LinkCommands.h"

#include "AppContext.h"
#include "CommsDialog.h"
#include "DialogText.h"
#include "FileIO.h"
#include "MessageService.h"
#include "SetPasswordDlg.h"
#include "StringIds.h"
#include "TesselLink.h"
#include "TesterIdentity.h"

bool CLinkCommands::OnComPort(const std::function<void()> &linkChanged,
                              const std::string &deviceFolder)
{
    {
        // The braces close the dialog before identification, which opens the port itself.
        CCommsDialog dialog(&TheApp().m_strComPort, m_pParent, deviceFolder);
        if (dialog.exec() != QDialog::Accepted)
            return false;
    }
    // Another port may lead to another model, whose rules the program
    // applies from now on, not from the next start.
    if (LinkIsFree())
        m_strReport = IdentityReport(IdentifyInstrument(linkChanged), TheApp().m_strComPort);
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
    // The dialog is already gone; only `password` holds the text here.
    TesselLink link;
    if (!link.Open()) {
        // Wiped on this failure path too, so no copy outlives the call.
        dialogtext::wipe(password);
        return false;
    }
    // Held for the exchange and released at the end of the function.
    const CLinkBusyScope busy;
    link.SetPassword(password);
    dialogtext::wipe(password);
    link.Close();
    return true;
}

CLinkCommands::Identified CLinkCommands::IdentifyInstrument(
    const std::function<void()> &linkChanged)
{
    TesselLink link;
    if (!link.Open())
        return Identified::PortNotOpened; // message 115 was shown; the type stays
    bool answered = false;
    {
        // The inner braces end the busy scope before the second `linkChanged` call.
        const CLinkBusyScope busy;
        // Called inside the busy scope and again after it, so observers see the link taken and
        // then let go.
        if (linkChanged)
            linkChanged();
        std::string model;
        answered = CTesterIdentity::Ask(link, model);
        link.Close();
    }
    if (linkChanged)
        linkChanged();
    return answered ? Identified::Answered : Identified::NoAnswer;
}

std::string CLinkCommands::IdentityReport(Identified found, const std::string &port)
{
    // Each outcome picks its message; any other value falls to the port-did-not-open text.
    const int id = found == Identified::Answered   ? IDS_PORT_MODEL_ANSWERS
                   : found == Identified::NoAnswer ? IDS_PORT_NO_MODEL_ANSWERS
                                                   : IDS_PORT_DID_NOT_OPEN;
    return MessageText(id, MessageArgs({fileio::PathText(port), TheApp().m_strTesterType}));
}
