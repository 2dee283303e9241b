/*
 * Puts the schematic editing dialog behind the view's schematic-pane interface. The constructor
 * builds the dialog over the view's document and fixture display. It connects the dialog's signals
 * to the view with the view as context, so those connections end with the view. Selection and drag
 * element are read and written directly on the dialog's fields. The other calls forward to the
 * dialog, and RefreshLayout first lays out the shared fixture display again.
 */
#include "SchematicPaneAdapter.h"

#include "FixtureDisplay.h"
#include "SchematicEditDialog.h"
#include "View.h"

CSchematicPaneAdapter::CSchematicPaneAdapter(View &view, QWidget *parent)
    : m_display(view.m_fixtureDisplay)
    , m_pPane(new CSchematicEditDialog(view.GetDocument(), view.m_fixtureDisplay, parent))
{
    QObject::connect(m_pPane, &CSchematicEditDialog::showProgramPane, &view, [&view] {
        view.OnShowProgramPane();
    });
    QObject::connect(
        m_pPane, &CSchematicEditDialog::editWinding, &view, [&view] { view.OnEditWinding(); });
    // A new selection can change which commands are enabled, so the view recomputes its command
    // states.
    QObject::connect(m_pPane, &CSchematicEditDialog::selectionChanged, &view, [&view] {
        view.NotifyStatesChanged();
    });
    QObject::connect(m_pPane, &CSchematicEditDialog::statusMessage, &view, &View::statusMessage);
}

CSchematicPaneAdapter::~CSchematicPaneAdapter() = default;

QWidget *CSchematicPaneAdapter::widget()
{
    return m_pPane;
}

int CSchematicPaneAdapter::Selected() const
{
    return m_pPane->m_nSelected;
}

void CSchematicPaneAdapter::SetSelected(int element)
{
    m_pPane->m_nSelected = element;
}

int CSchematicPaneAdapter::DragElement() const
{
    return m_pPane->m_nDragElement;
}

void CSchematicPaneAdapter::SetDragElement(int element)
{
    m_pPane->m_nDragElement = element;
}

void CSchematicPaneAdapter::ArmAddWinding(int value)
{
    m_pPane->ArmAddWinding(value);
}

void CSchematicPaneAdapter::ArmAddCore()
{
    m_pPane->ArmAddCore();
}

void CSchematicPaneAdapter::ArmAddScreen()
{
    m_pPane->ArmAddScreen();
}

void CSchematicPaneAdapter::RefreshLayout()
{
    // Layout runs before Refresh so the repaint draws the positions just computed from the
    // document.
    m_display.Layout();
    m_pPane->Refresh();
}

bool CSchematicPaneAdapter::WireTerminals(int element)
{
    return m_pPane->WireTerminals(element);
}

void CSchematicPaneAdapter::SetContextMenu(QMenu *menu)
{
    m_pPane->SetContextMenu(menu);
}

bool CSchematicPaneAdapter::EditWinding(int element, const CStringArray &)
{
    if (m_pPane->EditWinding(element))
        return true;
    // The pane shows the winding as it was.
    m_pPane->Refresh();
    return false;
}
