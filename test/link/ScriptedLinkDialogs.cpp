/*
 * Stands in for the link dialogs. Each question is counted and answered from a preset field, and
 * an empty field means Cancel. The results dialog runs the link and keeps what the run gave. It is
 * installed for as long as it lives.
 */
#include "ScriptedLinkDialogs.h"

#include "TesselLink.h"

ScriptedLinkDialogs::ScriptedLinkDialogs()
    : m_previous(SetLinkDialogs(this))
{}

ScriptedLinkDialogs::~ScriptedLinkDialogs()
{
    SetLinkDialogs(m_previous);
}

void ScriptedLinkDialogs::RunTestResults(TesselLink &link, const std::string &partName)
{
    resultsShownFor.push_back(partName);
    linkWasOpen = link.Port() != nullptr;
    totalTime = 0.0f;
    runResult = link.Run(results, totalTime);
}

bool ScriptedLinkDialogs::AskPartName(std::string &name)
{
    ++partNameAsked;
    if (!partName)
        return false;
    name = *partName;
    return true;
}

bool ScriptedLinkDialogs::AskServerPassword(std::string &entry)
{
    ++passwordAsked;
    if (!password)
        return false;
    entry = *password;
    return true;
}
