#pragma once

#include <string>

// What the document asks of the windows that show it. The application's main
// window implements it; a document without views uses a silent one.
class IDocumentViews
{
public:
    virtual ~IDocumentViews() = default;

    // Every view redraws from the document.
    virtual void UpdateAllViews() = 0;
    // The main window's title.
    virtual void SetWindowTitle(const std::string &title) = 0;
    // The program has been saved into the file `path`, which joins the
    // recent files as an opened one does.
    virtual void FileSaved(const std::string &path) { static_cast<void>(path); }
    // What a command did that nothing else shows (a program fetched), in the
    // main window's status bar.
    virtual void ShowStatus(const std::string &text) { static_cast<void>(text); }
};
