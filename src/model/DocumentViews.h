#pragma once

#include "WaitCursor.h"

#include <string>

// What the document asks of the windows that show it. The application's main
// window implements it; a document without views uses a silent one. The wait
// cursor, shown during a file write, is the one of the whole program.
class IDocumentViews : public IWaitCursor
{
public:
    virtual ~IDocumentViews() = default;

    // Every view redraws from the document.
    virtual void UpdateAllViews() = 0;
    // The main window's title.
    virtual void SetWindowTitle(const std::string &title) = 0;
};
