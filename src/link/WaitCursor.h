#pragma once

// The wait cursor the link shows while an operation runs. The application
// installs its own; without one (tests, tools) nothing is shown.
class IWaitCursor
{
public:
    virtual ~IWaitCursor() = default;
    // Calls come in pairs.
    virtual void BeginWaitCursor() = 0;
    virtual void EndWaitCursor() = 0;
};

// The wait cursor in use; null while there is none.
IWaitCursor *WaitCursor();
// Installs `cursor` (not owned; null: none) and returns the previous one.
IWaitCursor *SetWaitCursor(IWaitCursor *cursor);
