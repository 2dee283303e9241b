#pragma once

#include "SchematicPane.h"

class CFixtureDisplay;
class CSchematicEditDialog;
class Document;
class View;

// The schematic pane as the view sees it: the editing pane of the schematic
// and the view's drawing object behind the view's interface.
class CSchematicPaneAdapter : public ISchematicPane
{
public:
    // The pane is made a child of `parent`; Qt deletes it with its parent.
    CSchematicPaneAdapter(View &view, QWidget *parent);
    ~CSchematicPaneAdapter() override;

    QWidget *widget() override;

    int Selected() const override;
    void SetSelected(int element) override;
    int DragElement() const override;
    void SetDragElement(int element) override;

    void ArmAddWinding(int value) override;
    void ArmAddCore() override;
    void ArmAddScreen() override;

    void RefreshLayout() override;
    bool EditWinding(int element, const CStringArray &oldNames) override;
    bool WireTerminals(int element) override;
    void SetContextMenu(QMenu *menu) override;

private:
    CFixtureDisplay &m_display;
    CSchematicEditDialog *m_pPane;
};
