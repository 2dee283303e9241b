#pragma once

#include "CommandTable.h"
#include "FixtureDisplay.h"
#include "KM4100TestProgramView.h"
#include "StringArrays.h"

#include <QRect>
#include <QWidget>

#include <memory>

class Document;
class IProgramPane;
class ISchematicPane;
class QStackedWidget;

// The main window's client area: the program pane or the schematic pane, one
// at a time, and the commands on the schematic and on the test lists. The
// view owns both panes and reaches them only through their interfaces, and
// prints the program as its printing base lays it out.
class View : public QWidget, public CKM4100TestProgramView
{
    Q_OBJECT

public:
    // The visible pane.
    static constexpr int kSchematicPane = 'h';
    static constexpr int kProgramPane = 'i';

    // Panes from the pane factory.
    View(Document &doc, QWidget *parent = nullptr);
    // Panes given by the caller (tests); null ones come from the factory.
    View(Document &doc,
         std::unique_ptr<IProgramPane> programPane,
         std::unique_ptr<ISchematicPane> schematicPane,
         QWidget *parent = nullptr);
    ~View() override;

    Document &GetDocument() const { return m_doc; }
    IProgramPane &ProgramPane() const { return *m_pProgramPane; }
    ISchematicPane &SchematicPane() const { return *m_pSchematicPane; }

    // What the panes read: where the visible pane lies and which it is.
    QRect m_rcPane;
    int m_nPane = kSchematicPane;
    // Layout and drawing of the schematic, shared by both panes.
    CFixtureDisplay m_fixtureDisplay;

    // First update: the visible pane shown and laid out.
    void OnInitialUpdate();
    // The document changed: the schematic re-placed, both panes to refill.
    void OnUpdate();

    // Delete and Enter re-addressed from the program pane. True when the view used the key.
    bool OnKeyDown(int key);
    virtual void OnEnterKey();
    // Whether a key pressed in `w` belongs to the view.
    bool TakesKeyFrom(const QWidget *w, int key) const;

    // Commands.
    void OnShowProgramPane();
    void OnShowSchematicPane();
    void OnNewTest();
    void OnEditTest();
    void OnDeleteTest();
    void OnAddWinding();
    void OnEditWinding();
    void OnDeleteWinding();
    void OnAddCore();
    void OnDeleteCore();
    void OnAddScreen();
    void OnDeleteScreen();
    void OnWireTerminals();

    // The panes tell of every change of selection or program that may
    // change what the commands can do.
    void NotifyStatesChanged() { emit statesChanged(); }

    // Update rules.
    CommandState CanShowProgramPane() const;
    CommandState CanShowSchematicPane() const;
    CommandState CanEditTests() const;   // edit and delete test
    CommandState CanNewTest() const;     // as edit, and in an empty list too
    CommandState CanEditWinding() const; // edit and delete winding
    CommandState CanAddWinding() const;
    CommandState CanAddCore() const;
    CommandState CanAddScreen() const;
    CommandState CanDeleteCore() const;
    CommandState CanDeleteScreen() const;
    CommandState CanWireTerminals() const;

signals:
    // The document, a selection, the visible pane or the link changed: the
    // commands' states are to be brought up to date.
    void statesChanged();
    // A pane's word for the status bar (empty: it has none to say any more).
    void statusMessage(const QString &text);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void showPane(int pane);
    bool schematicPaneVisible() const;
    // The selected element has at most one connection and its name begins with `letter`.
    CommandState canDeleteSingle(char letter) const;
    // The terminal names of the selected element.
    CStringArray selectedNames() const;
    // Asks message 33 and removes the selected element with the tests using it.
    bool removeSelectedElement();
    // After an element was added at once: layout, modified mark, repaint.
    void elementAdded();

    Document &m_doc;
    std::unique_ptr<IProgramPane> m_pProgramPane;
    std::unique_ptr<ISchematicPane> m_pSchematicPane;
    QStackedWidget *m_pStack;
};
