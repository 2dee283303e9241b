#include "AppContext.h"

namespace {
CAppContext g_builtIn;
CAppContext *g_app = nullptr;
} // namespace

void CAppContext::ResetToDefaults()
{
    m_strTesterType = "KM7100";
    m_strComPort = "COM1";
    m_strIniPath.clear();
    m_bMeasureCompensation = true;
    m_bLinkBusy = false;
}

CAppContext &TheApp()
{
    return g_app ? *g_app : g_builtIn;
}

void SetTheApp(CAppContext *app)
{
    g_app = app;
}
