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

    int m_nUpdates = 0;
    std::vector<std::string> m_arTitles;
};
