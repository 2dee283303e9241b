#pragma once

#include "StringArrays.h"

class QMenu;
class QWidget;

// What the view asks of the schematic pane (windings, cores and screens wired
// to the fixture pins) and of its drawing object. The view holds the pane
// through this interface only; the pane factory (PaneFactory.h) decides which
// pane it gets.
class ISchematicPane
{
public:
    virtual ~ISchematicPane() = default;

    // The pane's window, a child of the view's pane stack.
    virtual QWidget *widget() = 0;

    // The selected element (0: none) and the element a drag moves.
    virtual int Selected() const = 0;
    virtual void SetSelected(int element) = 0;
    virtual int DragElement() const = 0;
    virtual void SetDragElement(int element) = 0;

    // Arms the pane to place a new element where the user next clicks:
    // a winding (`value` as the pane's placing state), a core, a screen.
    virtual void ArmAddWinding(int value) = 0;
    virtual void ArmAddCore() = 0;
    virtual void ArmAddScreen() = 0;

    // Re-places every element from the document's schematic and repaints.
    virtual void RefreshLayout() = 0;
    // Asks the user for the new terminal names of winding `element`, whose
    // names are `oldNames`; true when the winding was renamed.
    virtual bool EditWinding(int element, const CStringArray &oldNames) = 0;
    // Asks the user for the fixture pins of element `element`'s terminals;
    // true when a pin changed (the pane has marked the document modified).
    virtual bool WireTerminals(int element) = 0;
    // The menu the pane opens for the keyboard (the main window's schematic
    // menu), whose commands' keys then answer in the pane.
    virtual void SetContextMenu(QMenu *menu) = 0;
};
