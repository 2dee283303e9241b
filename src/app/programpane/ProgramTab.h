#pragma once

#include <QTabWidget>

#include <string>

class CFormattedListBox;

// The tab control of the program pane: one listing box per test list, box i
// showing list i (0 Listing, 1 Audit, 2 Diagnostic). The Audit and
// Diagnostic tabs exist only for the KM7100; with the Listing tab alone the
// tab strip is hidden.
class CProgramTab : public QTabWidget
{
    Q_OBJECT

public:
    static constexpr int kListCount = 3;

    explicit CProgramTab(QWidget *parent = nullptr);

    // Creates the three boxes and their tabs; once.
    void CreateTabs();

    // 1 or 2 when that tab is active, 0 otherwise.
    int GetActiveList() const;
    // Tests shown in the active box.
    int GetTestCount() const;
    // The test under the active box's caret: -1 with no caret, the number of
    // tests when the caret is below every test.
    int GetSelectedTest() const;
    // The keyword kept for test `test` of the active box; empty for none.
    std::string GetKeyword(int test) const;
    void SetKeyword(int test, const std::string &keyword, int list);
    void AddTestText(const std::string &text, int list);
    void ClearList(int list);
    void ClearActive();
    // The test the active box selects at its next Reselect.
    void SetSelectedTest(int test);
    // Shows or hides the Audit and Diagnostic tabs, falls back to Listing
    // when the active box shows no tests, then reselects in the active box.
    void ShowExtraLists(bool show);
    // Asks the pane, after the present event, to edit the selected test.
    void OnListDblClk();
    // The active box's caret moved.
    void OnListSelChange();

    // Box `list` (0 to 2); null before CreateTabs or for another number.
    CFormattedListBox *Box(int list) const;
    CFormattedListBox *ActiveBox() const { return Box(GetActiveList()); }

signals:
    // The edit request of a double click or of Enter in a box; delivered
    // queued, after the event that caused it.
    void editRequested();

private:
    void updateTabStrip();

    CFormattedListBox *m_boxes[kListCount] = {};
};
