#include "LinkDialogs.h"

namespace {

class CancellingDialogs : public ILinkDialogs
{
public:
    void RunTestResults(TesselLink &, const std::string &) override {}
    bool AskPartName(std::string &) override { return false; }
    bool AskServerPassword(std::string &) override { return false; }
};

CancellingDialogs g_default;
ILinkDialogs *g_dialogs = nullptr;

} // namespace

ILinkDialogs &LinkDialogs()
{
    return g_dialogs ? *g_dialogs : g_default;
}

ILinkDialogs *SetLinkDialogs(ILinkDialogs *dialogs)
{
    ILinkDialogs *previous = g_dialogs;
    g_dialogs = dialogs;
    return previous;
}
