#pragma once

#include <memory>

class IProgressSink;

// How the link shows its progress window and the wait cursor. The
// application installs a service that opens real windows; until then (and in
// tests that do not care) nothing is shown.
class IProgressService
{
public:
    virtual ~IProgressService() = default;

    // Opens a progress window showing string `textId` of the language pack;
    // closing it is destroying the returned object.
    virtual std::unique_ptr<IProgressSink> OpenProgress(int textId) = 0;
    // The wait cursor, counted: every Begin is matched by one End.
    virtual void BeginWaitCursor() = 0;
    virtual void EndWaitCursor() = 0;
};

// The service in use.
IProgressService &ProgressService();
// Installs `service` (not owned; null restores the silent default) and
// returns the previous one.
IProgressService *SetProgressService(IProgressService *service);
