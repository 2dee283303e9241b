#pragma once

#include "Service.h"

#include <string>

class TesselLink;

// The dialogs of the document's instrument commands: the results window
// that runs the program stored in the instrument, the part-name entry for a
// fetch from the program server and the program server's password entry.
// The application shows real dialogs; until it installs them every dialog
// is cancelled at once.
class ILinkDialogs
{
public:
    virtual ~ILinkDialogs() = default;

    // Runs the results dialog modally on `link` (open; the caller closes it).
    virtual void RunTestResults(TesselLink &link, const std::string &partName) = 0;
    // The part name entered; false on Cancel.
    virtual bool AskPartName(std::string &partName) = 0;
    // The password entered, in capitals; false on Cancel.
    virtual bool AskServerPassword(std::string &password) = 0;
};

template<>
ILinkDialogs &DefaultService<ILinkDialogs>();

// The dialogs in use (CService<ILinkDialogs>).
ILinkDialogs &LinkDialogs();
// Installs `dialogs` (not owned; null restores the cancelling default) and
// returns the previous one.
ILinkDialogs *SetLinkDialogs(ILinkDialogs *dialogs);
