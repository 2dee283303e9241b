#pragma once

#include <string>

class QWidget;

// What the view asks of the program pane (the three test lists with their
// test chooser). The view holds the pane through this interface only; the
// pane factory (PaneFactory.h) decides which pane it gets.
//
// List numbers: 0 Listing, 1 Audit, 2 Diagnostic.
class IProgramPane
{
public:
    virtual ~IProgramPane() = default;

    // The pane's window, a child of the view's pane stack.
    virtual QWidget *widget() = 0;

    // The list of the active tab and the selected test in it (-1: none).
    virtual int ActiveList() const = 0;
    virtual int SelectedTestIndex() const = 0;
    // The number of tests the active list's listing box shows.
    virtual int TestCount() const = 0;
    // The keyword the listing box keeps for `index`; empty when it keeps none.
    virtual std::string KeywordAt(int index) const = 0;

    // Inserts a new test before position `index` of the active list.
    virtual void NewTest(int index) = 0;
    // Runs the parameter dialog of test `index` of list `list`; true when
    // its OK changed the test.
    virtual bool EditTest(int index, int list, const std::string &keyword) = 0;
    // Refills the listing boxes from the document.
    virtual void FillListing() = 0;
    // Deletes the selected test after the pane's questions; true when one went.
    virtual bool DeleteSelectedTest() = 0;

    // Enter in the test chooser appends a test of the chosen type, as a
    // double click there does.
    virtual void AppendChosenTest() = 0;
    // Enter elsewhere in the lists edits the selected test.
    virtual void EditSelectedTest() = 0;

    // Keys the view takes from the pane's controls (Delete, Enter): true for
    // the listing boxes, and for the test chooser.
    virtual bool IsListingBox(const QWidget *w) const = 0;
    virtual bool IsTestChooser(const QWidget *w) const = 0;

    // The document changed: the pane refills when it is next shown.
    virtual void Invalidate() = 0;
};
