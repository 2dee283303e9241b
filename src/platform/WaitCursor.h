#pragma once

#include "Service.h"

// The wait cursor shown while an operation runs: the one interface of the
// link's operations and the document's. The application installs its own;
// without one (tests, tools) nothing is shown.
class IWaitCursor
{
public:
    virtual ~IWaitCursor() = default;
    // Calls come in pairs.
    virtual void BeginWaitCursor() = 0;
    virtual void EndWaitCursor() = 0;
};

template<>
IWaitCursor &DefaultService<IWaitCursor>();

// The wait cursor in use (CService<IWaitCursor>); never null: without one
// installed, a cursor that shows nothing.
IWaitCursor *WaitCursor();
// Installs `cursor` (not owned; null: none) and returns the previous one.
IWaitCursor *SetWaitCursor(IWaitCursor *cursor);
