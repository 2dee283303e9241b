#pragma once

#include <string>

class TesselLink;

// The tester type the application keeps (CAppContext::m_strTesterType) as
// the connected instrument names it. Windows ask for it here and write it
// nowhere else.
class CTesterIdentity
{
public:
    // Asks the instrument on the open `link` for its model and keeps it as
    // the tester type. Without an answer the type becomes "KM7100" and the
    // result is false; `model` then stays as it was. An identity spoilt on
    // its way, or a port lost (told once), gives false as well and leaves
    // the type as it was.
    static bool Ask(TesselLink &link, std::string &model);
};
