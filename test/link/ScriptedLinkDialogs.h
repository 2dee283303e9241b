#pragma once

#include "LinkDialogs.h"
#include "StringArrays.h"

#include <optional>
#include <string>
#include <vector>

// The document's link dialogs, answered from a script. The results dialog
// runs the program once, as the real one does when it opens. Installs
// itself for its lifetime.
class ScriptedLinkDialogs : public ILinkDialogs
{
public:
    ScriptedLinkDialogs();
    ~ScriptedLinkDialogs() override;

    void RunTestResults(TesselLink &link, const std::string &partName) override;
    bool AskPartName(std::string &partName) override;
    bool AskServerPassword(std::string &password) override;

    // The answers: none is Cancel.
    std::optional<std::string> partName;
    std::optional<std::string> password;

    // What the dialogs saw.
    std::vector<std::string> resultsShownFor; // part names of the results dialogs run
    bool runResult = false;
    CStringArray results;
    float totalTime = 0.0f;
    bool linkWasOpen = false;
    int partNameAsked = 0;
    int passwordAsked = 0;

private:
    ILinkDialogs *m_previous;
};
