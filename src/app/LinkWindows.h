#pragma once

#include "AppLinkDialogs.h"
#include "AppMainWindowAccess.h"
#include "AppWaitCursor.h"
#include "ProgressWindow.h"

class IDocumentDialogs;
class IMainWindowAccess;
class IWaitCursor;
class ILinkDialogs;

// Everything the link shows, installed for the life of this object: the
// progress window (CMessageBoxDialog), the wait cursor, the main window that
// a firmware download disables, and the link's dialogs. The application
// builds one next to its main window.
class CLinkWindows
{
public:
    explicit CLinkWindows(QWidget *mainWindow);
    ~CLinkWindows();
    CLinkWindows(const CLinkWindows &) = delete;
    CLinkWindows &operator=(const CLinkWindows &) = delete;

    CAppLinkDialogs &Dialogs() { return m_dialogs; }

private:
    CAppWaitCursor m_cursor;
    CAppMainWindowAccess m_mainWindow;
    CAppLinkDialogs m_dialogs;
    ProgressWindowFactory m_previousFactory;
    IWaitCursor *m_pPreviousCursor;
    IMainWindowAccess *m_pPreviousMainWindow;
    ILinkDialogs *m_pPreviousDialogs;
};
