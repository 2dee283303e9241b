#include "SchematicKeys.h"

#include "AppContext.h"
#include "Fixture.h"
#include "SchematicEditor.h"
#include "StringIds.h"

#include <QKeyEvent>

#include <cstdlib>
#include <utility>

bool CSchematicKeys::TakesBeforeShortcuts(int key) const
{
    // While an element is being placed, Enter places it and the arrows and
    // Esc move or drop it, before any menu command that answers these keys.
    if (!m_pane.IsPlacing())
        return false;
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        return true;
    default:
        return false;
    }
}

bool CSchematicKeys::KeyPress(const QKeyEvent &event)
{
    // The menu keys: not every platform makes a menu request of them.
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    const int key = event.key();
    if ((key == Qt::Key_Menu && modifiers == Qt::NoModifier)
        || (key == Qt::Key_F10 && modifiers == Qt::ShiftModifier)) {
        m_pane.OpenContextMenu();
        return true;
    }
    // Ctrl and an arrow move the selected winding, as a drag does.
    if (modifiers == Qt::ControlModifier && !m_pane.IsPlacing()) {
        m_pane.PlaceDrawing();
        if (moveKey(key))
            return true;
    }
    if (modifiers != Qt::NoModifier)
        return false;
    m_pane.PlaceDrawing();
    // Taken, and refused, while the link is busy (the busy rule).
    if (m_pane.IsPlacing())
        return placingKey(key);
    return selectionKey(key) || (key == Qt::Key_F2 && renameRefused());
}

bool CSchematicKeys::placingKey(int key)
{
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (!LinkIsFree())
            return true;
        // The side is the one choice a placement has: Left and Right make
        // it; Up and Down bring the element to its place on the side.
        m_pane.MovePlacement(key == Qt::Key_Left    ? 'L'
                             : key == Qt::Key_Right ? 'R'
                                                    : m_pane.PlacingSide());
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (LinkIsFree())
            m_pane.FinishPlacement();
        return true;
    case Qt::Key_Escape:
        m_pane.CancelPlacement();
        return true;
    default:
        return false;
    }
}

bool CSchematicKeys::selectionKey(int key)
{
    int element = -1;
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
        element = elementToward(key);
        break;
    case Qt::Key_Home:
        element = m_pane.ElementCount() > 0 ? 1 : 0;
        break;
    case Qt::Key_End:
        element = m_pane.ElementCount();
        break;
    case Qt::Key_Escape:
        if (m_pane.Selected() == 0)
            return false;
        element = 0;
        break;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        m_pane.ScrollBy(key == Qt::Key_PageUp ? -3 : 3);
        return true;
    default:
        return false;
    }
    if (LinkIsFree())
        m_pane.Select(element);
    return true;
}

int CSchematicKeys::elementToward(int key) const
{
    const CFixture &f = m_pane.Schematic();
    const int selected = m_pane.Selected();
    const auto sideOf = [&f](int n) { return f.GetElementSide(n) == 'R' ? 'R' : 'L'; };
    const auto middle = [this](int n) { return m_pane.ElementRect(n).center().y(); };
    // From no selection, or from an element without a picture, to the first.
    if (selected == 0 || m_pane.ElementRect(selected).isEmpty())
        return m_pane.ElementCount() > 0 ? 1 : 0;
    // Up and Down along the selected element's side, top to bottom (elements
    // in one row in element order); Left and Right to the element of the
    // other side nearest in height.
    const char side = sideOf(selected);
    const int y = middle(selected);
    int best = selected;
    std::pair<int, int> bestKey;
    for (int n = 1; n <= m_pane.ElementCount(); ++n) {
        if (n == selected || m_pane.ElementRect(n).isEmpty())
            continue;
        const int dy = middle(n) - y;
        // Along a side the elements stand in rows, and within a row in
        // element order: (height, number) orders them all.
        const std::pair<int, int> down(dy, n - selected);
        std::pair<int, int> order;
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            const bool below = down > std::pair<int, int>(0, 0);
            if (sideOf(n) != side || below != (key == Qt::Key_Down))
                continue;
            order = below ? down : std::pair<int, int>(-down.first, -down.second);
        } else {
            const char toward = key == Qt::Key_Left ? 'L' : 'R';
            if (side == toward || sideOf(n) != toward)
                continue;
            order = {std::abs(dy), n};
        }
        if (best == selected || order < bestKey) {
            best = n;
            bestKey = order;
        }
    }
    return best;
}

int CSchematicKeys::rankOnSide(int element, char side) const
{
    int rank = 0;
    while (m_pane.Schematic().GetNthWindingOnSide(rank, side) < element)
        ++rank;
    return rank;
}

bool CSchematicKeys::moveKey(int key)
{
    if (key != Qt::Key_Up && key != Qt::Key_Down && key != Qt::Key_Left && key != Qt::Key_Right)
        return false;
    const CFixture &f = m_pane.Schematic();
    const int element = m_pane.Selected();
    // Cores and screens keep their places, as under the mouse.
    if (element == 0 || f.CountElementConnections(element) < 2 || !LinkIsFree())
        return true;
    const char side = f.GetElementSide(element) == 'R' ? 'R' : 'L';
    const int rank = rankOnSide(element, side);
    const int beyond = f.m_nHighestElement + 1;
    char to = side;
    int target = 0; // none: the winding stays where it is
    if (key == Qt::Key_Left || key == Qt::Key_Right) {
        // To the foot of the other side, as a drop below its last winding.
        to = key == Qt::Key_Left ? 'L' : 'R';
        target = to != side ? beyond : 0;
    } else if (key == Qt::Key_Up) {
        target = rank > 0 ? f.GetNthWindingOnSide(rank - 1, side) : 0;
    } else if (f.GetNthWindingOnSide(rank + 1, side) != beyond) {
        // Down past the next winding: a drop above the one after that.
        target = f.GetNthWindingOnSide(rank + 2, side);
    }
    if (target != 0)
        m_pane.MoveWinding(element, to, target);
    return true;
}

bool CSchematicKeys::renameRefused()
{
    // F2 reaches the pane when the rename command is greyed: said why, unless
    // the link holds the command off (quietly, as every path then).
    if (!LinkIsFree())
        return false;
    const int selected = m_pane.Selected();
    int why = 0;
    if (selected == 0)
        why = IDS_SCHEMATIC_NOTHING_TO_RENAME;
    else if (m_pane.Schematic().CountElementConnections(selected) < 2)
        why = IDS_SCHEMATIC_NAME_FIXED;
    if (why == 0)
        return false;
    m_pane.Say(why);
    return true;
}
