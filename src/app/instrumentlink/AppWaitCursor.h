#pragma once

#include "WaitCursor.h"

// The link's wait cursor as the application's override cursor. Pairs may
// nest; the cursor goes back when the outermost pair ends.
class CAppWaitCursor : public IWaitCursor
{
public:
    ~CAppWaitCursor() override;
    void BeginWaitCursor() override;
    void EndWaitCursor() override;
    int Depth() const { return m_nDepth; }

private:
    int m_nDepth = 0;
};
