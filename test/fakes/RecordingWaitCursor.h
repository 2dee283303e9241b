#pragma once

#include "ScopedService.h"
#include "WaitCursor.h"

// A wait cursor that counts what was asked of it; installed for its lifetime.
class RecordingWaitCursor : public IWaitCursor
{
public:
    void BeginWaitCursor() override
    {
        ++m_nWaitDepth;
        ++m_nWaitCursors;
    }
    void EndWaitCursor() override { --m_nWaitDepth; }

    int m_nWaitDepth = 0;   // 0 when every wait cursor has ended
    int m_nWaitCursors = 0; // how many were shown

private:
    CScopedService<IWaitCursor> m_installed{*this};
};
