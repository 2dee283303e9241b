#pragma once

#include "AppCompensationQuestion.h"
#include "AppConversationWindows.h"
#include "AppLinkDialogs.h"
#include "AppMainWindowAccess.h"
#include "AppWaitCursor.h"
#include "ProgressWindow.h"
#include "ScopedService.h"
#include "WindowCloseFilter.h"

class IDocumentDialogs;
class IMainWindowAccess;
class IWaitCursor;
class ILinkDialogs;

// Everything the link shows, installed for the life of this object: the
// progress window (CMessageBoxDialog), the wait cursor, the main window that
// a firmware download disables, the link's dialogs, the compensation
// question of a trial measurement, which windows take input while a
// conversation runs its events, and the window manager's close of the main
// window that a modal window of the conversation blocks. The application
// builds one next to its main window.
class CLinkWindows
{
public:
    explicit CLinkWindows(QWidget *mainWindow);
    ~CLinkWindows();
    CLinkWindows(const CLinkWindows &) = delete;
    CLinkWindows &operator=(const CLinkWindows &) = delete;

    CAppLinkDialogs &Dialogs() { return m_dialogs; }
    // Which windows take input while a conversation runs, and which input
    // asks to end the program.
    CAppConversationWindows &Conversation() { return m_conversation; }

private:
    CAppWaitCursor m_cursor;
    CAppMainWindowAccess m_mainWindow;
    CAppLinkDialogs m_dialogs;
    CAppCompensationQuestion m_compensation;
    CScopedService<ICompensationQuestion> m_compensationInstalled{m_compensation};
    CAppConversationWindows m_conversation;
    CScopedService<IConversationWindows> m_conversationInstalled{m_conversation};
    CWindowCloseFilter m_closeFilter;
    ProgressWindowFactory m_previousFactory;
    IWaitCursor *m_pPreviousCursor;
    IMainWindowAccess *m_pPreviousMainWindow;
    ILinkDialogs *m_pPreviousDialogs;
};
