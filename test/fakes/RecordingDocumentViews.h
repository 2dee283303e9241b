/*
 * Records each view request instead of drawing: update calls are counted, and every window title
 * and status text is appended in call order.
 */
#pragma once

#include "DocumentViews.h"

#include <string>
#include <vector>

// Views that remember what the document asked of them.
class RecordingDocumentViews : public IDocumentViews
{
public:
    void UpdateAllViews() override { ++m_nUpdates; }
    void SetWindowTitle(const std::string &title) override { m_arTitles.push_back(title); }
    void ShowStatus(const std::string &text) override { m_arStatus.push_back(text); }

    int m_nUpdates = 0;
    std::vector<std::string> m_arTitles;
    std::vector<std::string> m_arStatus;
};
