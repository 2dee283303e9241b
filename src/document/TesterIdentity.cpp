#include "TesterIdentity.h"

#include "AppContext.h"
#include "TesselLink.h"

bool CTesterIdentity::Ask(TesselLink &link, std::string &model)
{
    std::string answer;
    if (!link.GetModel(answer)) {
        // An instrument that names no model is the oldest one.
        TheApp().m_strTesterType = "KM7100";
        return false;
    }
    TheApp().m_strTesterType = answer;
    model = answer;
    return true;
}
