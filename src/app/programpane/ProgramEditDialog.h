#pragma once

#include <QWidget>

#include <functional>
#include <string>

class CFixtureDisplay;
class CProgramTab;
class CTestObject;
class Document;
class QLabel;
class QListWidget;
class QPainter;
class QPushButton;
class QScrollBar;

// The program pane: a read-only, scrollable preview of the schematic at the
// top, the tab control with the Listing, Audit and Diagnostic lists below it
// and, along the right edge, the test chooser with the test types that can
// be added. It creates, inserts, edits and deletes test steps under the BIN
// and TRIM placement rules and refills its listings from the document.
//
// The pane keeps no copy of the test lists: every refill reads the document.
// It refills when the document changes (OnDocumentChanged), when it is shown
// or resized, and after its own edits; painting and scrolling never do.
//
// Every edit (new, edit, delete) keeps the busy rule: while the link is busy
// it does nothing, whichever key, click or command asked for it.
class CProgramEditDialog : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kTemplateId = 105;
    // Control ids of the pane's template.
    static constexpr int kChooserId = 1002;
    static constexpr int kPreviewScrollId = 1408;
    static constexpr int kPreviewHeadingId = 1409;
    static constexpr int kShowSchematicId = 1410;
    static constexpr int kTestsHeadingId = 1411;
    static constexpr int kPreviewToggleId = 1412;
    static constexpr int kChooserHeadingId = 1413;
    static constexpr int kChooserToggleId = 1414;
    // The longest keyword a chooser line may start with.
    static constexpr size_t kMaxKeywordLength = 10;

    // What the pane needs of its surroundings. An empty function does nothing:
    // no switch, an empty preview, no parameter dialog.
    struct Services
    {
        // Button 1410: the view shows its schematic pane instead.
        std::function<void()> showSchematicPane;
        // The height in pixels the schematic takes when drawn, and drawing it
        // with its top centre at `origin` (the view's schematic drawing object).
        std::function<int()> previewHeight;
        std::function<void(QPainter &painter, QPoint origin)> drawPreview;
        // Runs the parameter dialog of `keyword` on `step` of `doc`; true on OK.
        std::function<bool(Document &doc, const std::string &keyword, CTestObject &step)> editStep;
        // The view's schematic drawing object (not owned), laid out by the
        // view; it draws the preview unless the two functions above are given.
        CFixtureDisplay *fixtureDisplay = nullptr;
        // The program or a selection changed: what the commands may do follows.
        std::function<void()> statesChanged;
    };

    // The document is not owned and must outlive the pane.
    CProgramEditDialog(Document &doc, QWidget *parent, Services services);
    CProgramEditDialog(Document &doc, QWidget *parent);
    ~CProgramEditDialog() override;

    // The active list (0 Listing, 1 Audit, 2 Diagnostic), its selected-test
    // index (-1 for none), the tests it shows and the keyword kept for a test.
    int GetActiveList() const;
    int GetSelectedTest() const;
    int GetTestCount() const;
    std::string GetKeyword(int test) const;

    // Creates a test of the type chosen in the chooser and, when its dialog
    // ends with OK, inserts it at `position` of the active list.
    void NewTest(int position);
    // The parameter dialog of `keyword` on `step`; true, and the document
    // marked modified, when it ended with OK and the step's line changed
    // (an OK that changed nothing leaves the program unmodified).
    bool EditTest(const std::string &keyword, CTestObject &step);
    // The view's edit command: test `index` of `list` with the keyword the
    // listing keeps for it, as EditTest. Nothing for an index outside the list.
    bool EditTestAt(int index, int list, const std::string &keyword);
    // Deletes the selected test after the questions; true when one went (the
    // caller then marks the document modified and updates the views).
    bool DeleteSelectedTest();
    // Refreshes the test-name list of every trailing BIN.
    void RebuildBinTestNames();
    // Refills the three listing boxes from the document.
    void FillListing();
    // The document changed: the chooser, the preview and the listings follow it.
    void OnDocumentChanged();

    // Enter: in the chooser, and in a list without tests, it appends a test
    // of the chosen type; elsewhere it edits the selected test.
    void OnEnterKey();
    // Double click in the chooser, or Enter in it: a test at the list's end.
    void OnChooserDblClk();
    // Enter outside the chooser: the edit request of a double click.
    void RequestEditByKey();
    // The edit request of the listing boxes.
    void OnEditRequest();

    // True when a TRIM step may follow a step of `keyword`.
    static bool CanTakeTrim(const std::string &keyword);
    // The keyword at the start of a chooser line: up to a comma, tab or
    // blank, at most kMaxKeywordLength characters; empty otherwise.
    static std::string ExtractKeyword(const std::string &line);

    CProgramTab *Tabs() const { return m_tabs; }
    QListWidget *Chooser() const { return m_chooser; }
    QScrollBar *PreviewScrollBar() const { return m_scroll; }
    int ScrollPos() const { return m_nScrollPos; }
    int ScrollMax() const { return m_nScrollMax; }
    int ListTop() const { return m_nListTop; }
    int ChooserWidth() const { return m_nChooserWidth; }
    bool IsChooserWide() const { return m_bChooserWide; }
    bool IsPreviewHidden() const { return m_bPreviewHidden; }
    // Refills since construction (for the tests that prove what does not refill).
    int RefillCount() const { return m_nRefills; }

    void OnToggleChooser();
    void OnTogglePreview();
    // Moves the preview to `position`, held within the scroll range.
    void OnVScroll(int position);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void notifyStates();
    // The focus to the active listing box, after a parameter window.
    void focusListing();
    // The main window active again and the keys in `target` (the listing
    // where `target` is gone or elsewhere).
    void giveFocusBack(QWidget *target);
    // NewTest's work: true when the step went into the list.
    bool addTest(int position);
    void layoutChooser();
    void layoutLower();
    void updatePreviewScroll();
    void fillChooser();
    // The preview strip, between the strip above it and the strip above the tabs.
    QRect previewRect() const;
    bool listEndsWithBin(int list) const;
    // Runs the parameter dialog of `keyword` on `step` (a known keyword);
    // true on OK. The program is not touched.
    bool runDialog(const std::string &keyword, CTestObject &step);
    int averageCharWidth() const;

    Document &m_doc;
    Services m_services;

    CProgramTab *m_tabs = nullptr;
    QListWidget *m_chooser = nullptr;
    QScrollBar *m_scroll = nullptr;
    QLabel *m_previewHeading = nullptr;
    QPushButton *m_showSchematic = nullptr;
    QLabel *m_testsHeading = nullptr;
    QPushButton *m_previewToggle = nullptr;
    QLabel *m_chooserHeading = nullptr;
    QPushButton *m_chooserToggle = nullptr;

    int m_nButtonHeight = 0;
    int m_nButtonWidth = 0;
    int m_nScrollWidth = 0;
    int m_nChooserWidth = 0;
    int m_nListTop = 0;
    int m_nScrollMin = -1;
    int m_nScrollMax = -1; // -1 while no scrolling is needed
    int m_nScrollPos = -1;
    int m_nPreviousScrollMax = 0;
    bool m_bChooserWide = true;
    bool m_bPreviewHidden = false;
    int m_nRefills = 0;
    // The test-type lines the chooser shows, to refill it only when they change.
    std::vector<std::string> m_chooserLines;
};
