/*
 * Supplies the dialogs used by the link's commands: the installed ones, or a default that runs no
 * results dialog and returns false for the part name and the password.
 */
#include "LinkDialogs.h"

namespace {

class CancellingDialogs : public ILinkDialogs
{
public:
    void RunTestResults(TesselLink &, const std::string &) override {}
    bool AskPartName(std::string &) override { return false; }
    bool AskServerPassword(std::string &) override { return false; }
};

} // namespace

template<>
ILinkDialogs &DefaultService<ILinkDialogs>()
{
    static CancellingDialogs cancelling;
    return cancelling;
}

ILinkDialogs &LinkDialogs()
{
    return CService<ILinkDialogs>::Get();
}

ILinkDialogs *SetLinkDialogs(ILinkDialogs *dialogs)
{
    return CService<ILinkDialogs>::Install(dialogs);
}
