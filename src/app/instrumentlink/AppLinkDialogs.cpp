/*
 * Shows the link's part-name and server-password dialogs over the parent, and hands a test run to
 * the installed results window.
 */
#include "AppLinkDialogs.h"

#include "GetServerPasswordDialog.h"
#include "PartNameDialog.h"

void CAppLinkDialogs::RunTestResults(TesselLink &link, const std::string &partName)
{
    // With no window installed, a run shows nothing.
    if (m_resultsWindow)
        m_resultsWindow(link, partName);
}

bool CAppLinkDialogs::AskPartName(std::string &partName)
{
    CPartNameDialog dialog(m_pParent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    partName = dialog.PartName();
    return true;
}

bool CAppLinkDialogs::AskServerPassword(std::string &password)
{
    CGetServerPasswordDialog dialog(m_pParent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    password = dialog.TakePassword();
    // Cancel leaves `password` untouched.
    return true;
}
