/*
 * Installs the link's window services for the life of one object and puts back the ones it
 * replaced.
 */
#include "LinkWindows.h"

#include "MessageBoxDialog.h"

CLinkWindows::CLinkWindows(QWidget *mainWindow)
    : m_mainWindow(mainWindow)
    , m_dialogs(mainWindow)
    , m_closeFilter(mainWindow)
    , m_previousFactory(SetProgressWindowFactory(
          [] { return std::unique_ptr<IProgressWindow>(new CMessageBoxDialog); }))
    , m_pPreviousCursor(SetWaitCursor(&m_cursor))
    , m_pPreviousMainWindow(SetMainWindowAccess(&m_mainWindow))
    , m_pPreviousDialogs(SetLinkDialogs(&m_dialogs))
{}

CLinkWindows::~CLinkWindows()
{
    // Restored in reverse order of installation, in the body, before the members those services
    // point at are destroyed.
    SetLinkDialogs(m_pPreviousDialogs);
    SetMainWindowAccess(m_pPreviousMainWindow);
    SetWaitCursor(m_pPreviousCursor);
    SetProgressWindowFactory(std::move(m_previousFactory));
}
