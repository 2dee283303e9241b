/*
 * Keeps the installed service in one file-local pointer that ProgressService and
 * SetProgressService share; while it is null, every caller gets the same silent service, whose
 * windows never step and whose cursor calls do nothing.
 */
#include "ProgressService.h"

#include "ProgressSink.h"

namespace {

class SilentProgress : public IProgressSink
{
public:
    void StepBy(int, bool) override {}
};

class SilentProgressService : public IProgressService
{
public:
    std::unique_ptr<IProgressSink> OpenProgress(int) override
    {
        return std::make_unique<SilentProgress>();
    }
    void BeginWaitCursor() override {}
    void EndWaitCursor() override {}
};

SilentProgressService g_silent;
IProgressService *g_service = nullptr;

} // namespace

IProgressService &ProgressService()
{
    return g_service ? *g_service : g_silent;
}

IProgressService *SetProgressService(IProgressService *service)
{
    IProgressService *previous = g_service;
    // Only the pointer is kept, so the service must stay alive until another one, or null, is
    // installed.
    g_service = service;
    return previous;
}
