#include "View.h"

#include "AppContext.h"
#include "Document.h"
#include "MessageService.h"
#include "PaneFactory.h"
#include "ProgramPane.h"
#include "SchematicPane.h"
#include "StringIds.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStackedWidget>
#include <QVBoxLayout>

View::View(Document &doc, QWidget *parent)
    : View(doc, nullptr, nullptr, parent)
{}

View::View(Document &doc,
           std::unique_ptr<IProgramPane> programPane,
           std::unique_ptr<ISchematicPane> schematicPane,
           QWidget *parent)
    : QWidget(parent)
    , m_doc(doc)
    , m_pStack(new QStackedWidget(this))
{
    setObjectName(QStringLiteral("View"));
    // The symbols and measures suit the screen the program starts on.
    m_fixtureDisplay.SetFixture(&doc.m_Fixture);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        m_fixtureDisplay.ComputeLayout(screen->size().width(), screen->size().height());
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pStack);
    m_pProgramPane = programPane ? std::move(programPane) : CreateProgramPane(*this, m_pStack);
    m_pSchematicPane
        = schematicPane ? std::move(schematicPane) : CreateSchematicPane(*this, m_pStack);
    m_pStack->addWidget(m_pSchematicPane->widget());
    m_pStack->addWidget(m_pProgramPane->widget());
}

View::~View()
{
    // The panes' last signals reach nobody: the commands' rules ask the
    // panes that are going.
    blockSignals(true);
    // The panes go before the stack that shows their windows, and the pane
    // windows before the drawing object they use.
    m_pProgramPane.reset();
    m_pSchematicPane.reset();
    delete m_pStack;
}

void View::OnInitialUpdate()
{
    showPane(m_nPane);
    OnUpdate();
}

void View::OnUpdate()
{
    m_rcPane = rect();
    m_pSchematicPane->RefreshLayout();
    m_pProgramPane->Invalidate();
    m_pSchematicPane->widget()->update();
    m_pProgramPane->widget()->update();
}

void View::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_rcPane = rect();
}

void View::showPane(int pane)
{
    m_rcPane = rect();
    m_nPane = pane;
    QWidget *shown = pane == kProgramPane ? m_pProgramPane->widget() : m_pSchematicPane->widget();
    // The keys go to the pane's own place, wherever they were, in the pane
    // already in front too: the program pane passes them to its listing, on
    // its selected step (out of the list of test types, where Enter would
    // add a step and Del do nothing), the schematic pane keeps them in its
    // drawing. The stack alone would hand them to whatever control of it
    // follows the old one.
    QWidget *focus = window()->focusWidget();
    const bool focusInPane = focus && (focus == shown || shown->isAncestorOf(focus));
    // The pane going gives the keys up before it hides: hidden with them,
    // it would pass them on to the next control of the window, and the list
    // of test types would choose its first line as it took them.
    if (!focusInPane && focus && m_pStack->isAncestorOf(focus))
        focus->clearFocus();
    m_pStack->setCurrentWidget(shown);
    shown->setFocus(Qt::OtherFocusReason);
    NotifyStatesChanged();
}

// ---------------------------------------------------------------------------
// Keys

bool View::TakesKeyFrom(const QWidget *w, int key) const
{
    if (m_pProgramPane->IsListingBox(w))
        return true;
    return (key == Qt::Key_Return || key == Qt::Key_Enter) && m_pProgramPane->IsTestChooser(w);
}

bool View::OnKeyDown(int key)
{
    // With the schematic pane in front the keys are the pane's own business.
    if (m_nPane != kProgramPane)
        return false;
    // Taken, and refused, while the link is busy.
    if (!LinkIsFree())
        return true;
    if (key == Qt::Key_Delete) {
        OnDeleteTest();
        return true;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        OnEnterKey();
        return true;
    }
    return false;
}

void View::OnEnterKey()
{
    // A list without tests has none to edit: Enter adds one there, as Ins does.
    if (m_pProgramPane->IsTestChooser(focusWidget()) || m_pProgramPane->TestCount() == 0)
        m_pProgramPane->AppendChosenTest();
    else
        m_pProgramPane->EditSelectedTest();
}

// ---------------------------------------------------------------------------
// Panes

void View::OnShowProgramPane()
{
    showPane(kProgramPane);
}

void View::OnShowSchematicPane()
{
    showPane(kSchematicPane);
}

bool View::schematicPaneVisible() const
{
    return m_nPane == kSchematicPane;
}

CommandState View::CanShowProgramPane() const
{
    return {true, m_nPane == kProgramPane};
}

CommandState View::CanShowSchematicPane() const
{
    return {true, m_nPane == kSchematicPane};
}

// ---------------------------------------------------------------------------
// Tests

CommandState View::CanEditTests() const
{
    return {m_nPane == kProgramPane && m_pProgramPane->SelectedTestIndex() != -1, false};
}

CommandState View::CanNewTest() const
{
    // An empty list has no test to insert before: the new one is its first.
    return {m_nPane == kProgramPane
                && (m_pProgramPane->SelectedTestIndex() != -1 || m_pProgramPane->TestCount() == 0),
            false};
}

void View::OnNewTest()
{
    if (m_pProgramPane->TestCount() == 0) {
        m_pProgramPane->NewTest(0);
        return;
    }
    const int index = m_pProgramPane->SelectedTestIndex();
    if (index != -1)
        m_pProgramPane->NewTest(index);
}

void View::OnEditTest()
{
    if (m_pProgramPane->TestCount() == 0)
        return;
    const int index = m_pProgramPane->SelectedTestIndex();
    const int list = m_pProgramPane->ActiveList();
    if (index == -1)
        return;
    // A selection the document's list does not hold is no test to edit.
    if (index < 0 || index >= m_doc.m_TestContainer.GetCount(list))
        return;
    const std::string keyword = m_pProgramPane->KeywordAt(index);
    if (keyword.empty())
        return;
    if (m_pProgramPane->EditTest(index, list, keyword)) {
        m_pProgramPane->FillListing();
        m_doc.SetModifiedFlag(true);
        m_doc.UpdateAllViews();
    }
}

void View::OnDeleteTest()
{
    if (m_pProgramPane->DeleteSelectedTest()) {
        m_doc.SetModifiedFlag(true);
        m_doc.UpdateAllViews();
    }
}

// ---------------------------------------------------------------------------
// Schematic

CommandState View::CanEditWinding() const
{
    const int selected = m_pSchematicPane->Selected();
    return {schematicPaneVisible() && selected != 0
                && m_doc.m_Fixture.CountElementConnections(selected) > 1,
            false};
}

CommandState View::CanAddWinding() const
{
    return {schematicPaneVisible(), false};
}

CommandState View::CanAddCore() const
{
    const CFixture &fixture = m_doc.m_Fixture;
    return {fixture.GetSize() >= 2 && schematicPaneVisible() && fixture.CountCores() < 2, false};
}

CommandState View::CanAddScreen() const
{
    const CFixture &fixture = m_doc.m_Fixture;
    return {fixture.GetSize() >= 2 && schematicPaneVisible() && fixture.CountScreens() < 4, false};
}

CommandState View::CanWireTerminals() const
{
    const int selected = m_pSchematicPane->Selected();
    return {schematicPaneVisible() && selected != 0
                && m_doc.m_Fixture.CountElementConnections(selected) > 0,
            false};
}

CommandState View::canDeleteSingle(char letter) const
{
    // No pane condition: a core or screen still selected in the hidden
    // schematic pane may be deleted from the program pane too.
    const int selected = m_pSchematicPane->Selected();
    if (selected == 0)
        return {false, false};
    const CFixture &fixture = m_doc.m_Fixture;
    const std::string name = fixture.GetElementName(selected, 0);
    return {fixture.CountElementConnections(selected) <= 1 && !name.empty()
                && name.front() == letter,
            false};
}

CommandState View::CanDeleteCore() const
{
    return canDeleteSingle('C');
}

CommandState View::CanDeleteScreen() const
{
    return canDeleteSingle('S');
}

void View::OnAddWinding()
{
    m_pSchematicPane->ArmAddWinding(2);
}

void View::OnAddCore()
{
    CFixture &fixture = m_doc.m_Fixture;
    const CConnection *core = fixture.FindCore();
    if (!core) {
        m_pSchematicPane->ArmAddCore();
        return;
    }
    const std::string name = core->m_strName == "CORE1" ? "CORE2" : "CORE1";
    const char side = core->m_cSide == 'L' ? 'R' : 'L';
    fixture.AddCore(name, side);
    elementAdded();
}

void View::OnAddScreen()
{
    CFixture &fixture = m_doc.m_Fixture;
    int left = 0;
    int other = 0;
    // Every screen counts, the one in the first position too.
    int position = 0;
    while (const CConnection *screen = fixture.NextScreen(position))
        ++(screen->m_cSide == 'L' ? left : other);
    if (left < 2 && other < 2) {
        m_pSchematicPane->ArmAddScreen();
        return;
    }
    fixture.AddScreen(fixture.GetFreeScreenName(), left < 2 ? 'L' : 'R');
    elementAdded();
}

void View::elementAdded()
{
    m_pSchematicPane->RefreshLayout();
    m_doc.SetModifiedFlag(true);
    m_pSchematicPane->widget()->update();
}

CStringArray View::selectedNames() const
{
    const int selected = m_pSchematicPane->Selected();
    CStringArray names;
    for (int k = 0; const CConnection *c = m_doc.m_Fixture.FindElementConnection(selected, k); ++k)
        names.push_back(c->m_strName);
    return names;
}

bool View::removeSelectedElement()
{
    if (ShowMessage(IDS_SCHEMATIC_DELETE_ELEMENT, MsgIcon::Warning, MsgButtons::YesNo) != IDYES)
        return false;
    m_doc.RemoveTestsUsingTerminals(selectedNames());
    m_doc.m_Fixture.RemoveElement(m_pSchematicPane->Selected());
    m_pSchematicPane->RefreshLayout();
    m_doc.SetModifiedFlag(true);
    m_pSchematicPane->SetSelected(0);
    return true;
}

void View::OnDeleteCore()
{
    if (!removeSelectedElement())
        return;
    m_pSchematicPane->SetDragElement(1);
    m_doc.UpdateAllViews();
}

void View::OnDeleteScreen()
{
    OnDeleteCore();
}

void View::OnDeleteWinding()
{
    if (removeSelectedElement())
        m_doc.UpdateAllViews();
}

void View::OnWireTerminals()
{
    if (!LinkIsFree())
        return;
    // The pane marks the document modified and updates the views itself,
    // as after a wire laid with the mouse.
    if (const int selected = m_pSchematicPane->Selected(); selected != 0)
        m_pSchematicPane->WireTerminals(selected);
}

void View::OnEditWinding()
{
    // Also asked for by a double click in the schematic pane, past the menu.
    if (!LinkIsFree())
        return;
    const int selected = m_pSchematicPane->Selected();
    if (selected == 0 || m_doc.m_Fixture.CountElementConnections(selected) == 1)
        return;
    if (ShowMessage(IDS_SCHEMATIC_RENAME_WINDING, MsgIcon::Warning, MsgButtons::YesNo) != IDYES)
        return;
    const CStringArray oldNames = selectedNames();
    if (!m_pSchematicPane->EditWinding(selected, oldNames))
        return;
    m_doc.RemoveTestsUsingTerminals(oldNames);
    m_doc.SetModifiedFlag(true);
    m_doc.UpdateAllViews();
}
