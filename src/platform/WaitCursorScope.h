#pragma once

#include "WaitCursor.h"

// Shows the wait cursor in use for the life of a scope.
class CWaitCursorScope
{
public:
    CWaitCursorScope()
        : m_cursor(WaitCursor())
    {
        m_cursor->BeginWaitCursor();
    }
    ~CWaitCursorScope() { m_cursor->EndWaitCursor(); }
    CWaitCursorScope(const CWaitCursorScope &) = delete;
    CWaitCursorScope &operator=(const CWaitCursorScope &) = delete;

private:
    IWaitCursor *m_cursor;
};
