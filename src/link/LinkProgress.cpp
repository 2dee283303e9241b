#include "LinkProgress.h"

#include "ProgressService.h"
#include "ProgressSink.h"
#include "TesselLink.h"

CLinkProgress::CLinkProgress(TesselLink &link, int textId, bool waitCursor)
    : m_link(link)
    , m_bWaitCursor(waitCursor)
{
    if (m_bWaitCursor)
        ProgressService().BeginWaitCursor();
    m_window = ProgressService().OpenProgress(textId);
    if (m_window)
        m_link.AttachProgress(m_window.get());
}

CLinkProgress::~CLinkProgress()
{
    End();
}

void CLinkProgress::End()
{
    if (m_window) {
        m_link.DetachProgress(m_window.get());
        m_window.reset();
    }
    if (m_bWaitCursor) {
        ProgressService().EndWaitCursor();
        m_bWaitCursor = false;
    }
}
