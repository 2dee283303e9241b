/*
 * Ties a progress window, and the wait cursor when asked for, to one link operation.
 */
#include "LinkProgress.h"

#include "LanguagePack.h"
#include "ProgressWindow.h"
#include "TesselLink.h"
#include "WaitCursor.h"

CLinkProgress::CLinkProgress(TesselLink &link, int statusTextId, bool waitCursor)
    : m_link(link)
    , m_bWaitCursor(waitCursor && WaitCursor())
{
    if (m_bWaitCursor)
        WaitCursor()->BeginWaitCursor();
    m_window = CreateProgressWindow();
    if (m_window) {
        m_window->SetStatusText(LoadString(statusTextId));
        m_link.AttachProgress(m_window.get());
    }
}

CLinkProgress::~CLinkProgress()
{
    End();
}

void CLinkProgress::End()
{
    // Resetting the window and clearing the flag make a second End, including the destructor's, do
    // nothing.
    if (m_window) {
        m_link.DetachProgress(m_window.get());
        m_window.reset();
    }
    if (m_bWaitCursor) {
        if (IWaitCursor *cursor = WaitCursor())
            cursor->EndWaitCursor();
        m_bWaitCursor = false;
    }
}
