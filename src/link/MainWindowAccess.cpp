#include "MainWindowAccess.h"

namespace {
IMainWindowAccess *g_access = nullptr;
}

IMainWindowAccess *MainWindowAccess()
{
    return g_access;
}

IMainWindowAccess *SetMainWindowAccess(IMainWindowAccess *access)
{
    IMainWindowAccess *previous = g_access;
    g_access = access;
    return previous;
}
