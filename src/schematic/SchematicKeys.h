#pragma once

class ISchematicEditor;
class QKeyEvent;

// The keys of the schematic pane, which hands its key events here: the
// arrow keys select (Up and Down along a side, Left and Right across, Home
// and End the first and last element, Esc none) and with Ctrl move the
// selected winding as a drag does; while an element is being placed, Left
// and Right choose its side, Enter places it and Esc gives it up; the Menu
// key and Shift+F10 open the pane's menu; F2 where it renames nothing says
// why. Every key that would change something does nothing while the link is
// busy (the busy rule). The keys act through the pane's editing interface
// alone, so that a key changes nothing a click could not.
class CSchematicKeys
{
public:
    explicit CSchematicKeys(ISchematicEditor &pane)
        : m_pane(pane)
    {}
    CSchematicKeys(const CSchematicKeys &) = delete;
    CSchematicKeys &operator=(const CSchematicKeys &) = delete;

    // Whether the pane takes `key` before the menu commands that answer it
    // (while an element is being placed).
    bool TakesBeforeShortcuts(int key) const;
    // A key pressed in the pane; true when it was the pane's.
    bool KeyPress(const QKeyEvent &event);

private:
    // The keys of a placement and of the selection; true when used.
    bool placingKey(int key);
    bool selectionKey(int key);
    // The element an arrow key goes to from the selected one; 0 for none.
    int elementToward(int key) const;
    // Ctrl and an arrow key on the selected winding; true when the key is one.
    bool moveKey(int key);
    // The rank of winding `element` among the windings of `side`.
    int rankOnSide(int element, char side) const;
    // F2, which the menu's rename command did not take: true when the pane
    // said why nothing is renamed.
    bool renameRefused();

    ISchematicEditor &m_pane;
};
