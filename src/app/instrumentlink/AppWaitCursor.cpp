#include "AppWaitCursor.h"

#include <QCursor>
#include <QGuiApplication>

CAppWaitCursor::~CAppWaitCursor()
{
    while (m_nDepth > 0)
        EndWaitCursor();
}

void CAppWaitCursor::BeginWaitCursor()
{
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    ++m_nDepth;
}

void CAppWaitCursor::EndWaitCursor()
{
    // An unpaired end must not take away a cursor somebody else set.
    if (m_nDepth == 0)
        return;
    --m_nDepth;
    QGuiApplication::restoreOverrideCursor();
}
