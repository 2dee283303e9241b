#pragma once

#include "LinkDialogs.h"

#include <QPointer>
#include <QWidget>

#include <functional>

// The link's dialogs as windows: the part-name entry and the program
// server's password entry. The results window is installed into its own
// seam; until it is, a run shows nothing.
class CAppLinkDialogs : public ILinkDialogs
{
public:
    using ResultsWindow = std::function<void(TesselLink &link, const std::string &partName)>;

    explicit CAppLinkDialogs(QWidget *parent = nullptr)
        : m_pParent(parent)
    {}

    void SetResultsWindow(ResultsWindow window) { m_resultsWindow = std::move(window); }

    void RunTestResults(TesselLink &link, const std::string &partName) override;
    bool AskPartName(std::string &partName) override;
    bool AskServerPassword(std::string &password) override;

private:
    QPointer<QWidget> m_pParent;
    ResultsWindow m_resultsWindow;
};
