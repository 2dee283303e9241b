#pragma once

#include <QRect>

class CFixture;

// What the schematic's keys (CSchematicKeys) ask of the pane they serve:
// the selection, the placing of a new element, the move of a winding and a
// word for the status bar. The schematic pane implements it; the keys know
// the pane by it alone, so that every change they make goes through the
// pane's own operations, under the pane's rules, and the pane's fields stay
// its own.
class ISchematicEditor
{
public:
    virtual ~ISchematicEditor() = default;

    // The schematic the pane shows.
    virtual const CFixture &Schematic() const = 0;

    // The selected element (0: none); Select shows `element` (0: none) and
    // tells a screen reader.
    virtual int Selected() const = 0;
    virtual void Select(int element) = 0;
    // The elements, numbered 1 to ElementCount(), and where element
    // `element` stands in pane coordinates (empty: it has no picture).
    virtual int ElementCount() const = 0;
    virtual QRect ElementRect(int element) const = 0;

    // A new element being placed, on side PlacingSide() ('L' or 'R'): it
    // moves to the foot of `side`, shown there; it is placed on the side it
    // stands on; or it is given up.
    virtual bool IsPlacing() const = 0;
    virtual char PlacingSide() const = 0;
    virtual void MovePlacement(char side) = 0;
    virtual void FinishPlacement() = 0;
    virtual void CancelPlacement() = 0;

    // Moves winding `element` to `side` before its winding `target` (past
    // the last where none is), as a drop there does: the rules of a drop,
    // its refusals told; the winding stays selected and in view.
    virtual void MoveWinding(int element, char side, int target) = 0;

    // Places the drawing for the pane's size and scroll position, so that
    // ElementRect answers where the elements stand now.
    virtual void PlaceDrawing() = 0;
    // Scrolls by `steps` (negative: up).
    virtual void ScrollBy(int steps) = 0;
    // The pane's menu, beside the selected element.
    virtual void OpenContextMenu() = 0;
    // Text `textId` in the status bar, until the selection changes.
    virtual void Say(int textId) = 0;
};
