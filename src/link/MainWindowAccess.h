#pragma once

#include "Service.h"

// The application's main window as far as the link needs it: the firmware
// conversations disable it for their whole life, so that no other command
// can start while they pump the event loop themselves.
class IMainWindowAccess
{
public:
    virtual ~IMainWindowAccess() = default;
    virtual void EnableMainWindow(bool enable) = 0;
};

template<>
IMainWindowAccess &DefaultService<IMainWindowAccess>();

// The main window in use (CService<IMainWindowAccess>); never null: without
// one installed (tests, tools), a window that ignores the calls.
IMainWindowAccess *MainWindowAccess();
// Installs `access` (not owned; null: none) and returns the previous one.
IMainWindowAccess *SetMainWindowAccess(IMainWindowAccess *access);
