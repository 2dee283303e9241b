/*
 * Supplies the built-in CAppContext that CService<CAppContext> falls back to, routes TheApp and
 * SetTheApp through that service, and keeps the single link-released handler that LinkReleased
 * calls; a null handler means none.
 */
#include "AppContext.h"

#include "TesterModels.h"

namespace {
LinkReleasedHandler g_linkReleased = nullptr;
} // namespace

template<>
CAppContext &DefaultService<CAppContext>()
{
    static CAppContext builtIn;
    return builtIn;
}

void CAppContext::ResetToDefaults()
{
    m_strTesterType = CTesterModels::kDefault;
    m_strComPort = "COM1";
    m_strIniPath.clear();
    m_bMeasureCompensation = true;
    m_bLinkBusy = false;
}

CAppContext &TheApp()
{
    return CService<CAppContext>::Get();
}

void SetTheApp(CAppContext *app)
{
    CService<CAppContext>::Install(app);
}

void LinkReleased()
{
    if (g_linkReleased)
        g_linkReleased();
}

void SetLinkReleasedHandler(LinkReleasedHandler handler)
{
    g_linkReleased = handler;
}
