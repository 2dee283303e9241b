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
    void BeginWaitCursor() override
    {
        ++m_nWaitDepth;
        ++m_nWaitCursors;
    }
    void EndWaitCursor() override { --m_nWaitDepth; }

    int m_nUpdates = 0;
    std::vector<std::string> m_arTitles;
    int m_nWaitDepth = 0;   // 0 when every wait cursor has ended
    int m_nWaitCursors = 0; // how many were shown
};
