#include "TesterIdentity.h"

#include "AppContext.h"
#include "TesselLink.h"
#include "TesterModels.h"

bool CTesterIdentity::Ask(TesselLink &link, std::string &model)
{
    std::string answer;
    if (!link.GetModel(answer)) {
        // An instrument that names no model is the oldest one; an identity
        // spoilt on its way, or a port lost, names none, and the type stays.
        if (!link.WasLost() && !link.ReplyDamaged())
            TheApp().m_strTesterType = CTesterModels::kKM7100;
        return false;
    }
    TheApp().m_strTesterType = answer;
    model = answer;
    return true;
}
