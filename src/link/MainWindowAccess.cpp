/*
 * Returns the installed main-window access or, when none is installed, a default whose
 * EnableMainWindow does nothing, so callers never get null.
 */
#include "MainWindowAccess.h"

namespace {
class NoMainWindow : public IMainWindowAccess
{
public:
    void EnableMainWindow(bool) override {}
};
} // namespace

template<>
IMainWindowAccess &DefaultService<IMainWindowAccess>()
{
    static NoMainWindow none;
    return none;
}

IMainWindowAccess *MainWindowAccess()
{
    return &CService<IMainWindowAccess>::Get();
}

IMainWindowAccess *SetMainWindowAccess(IMainWindowAccess *access)
{
    return CService<IMainWindowAccess>::Install(access);
}
