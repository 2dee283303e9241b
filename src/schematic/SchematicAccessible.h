#pragma once

#include <QAccessibleWidget>

#include <vector>

class CSchematicEditDialog;

// The schematic pane as a screen reader reads it: a list whose items are the
// schematic's elements, each named as the pane's read-out names it (its
// terminals and their pins), after the pane's own controls. The selected
// element is the item selected, and focused while the pane has the keys;
// each change of selection is told as the focus moving to that item.
class CSchematicAccessible : public QAccessibleWidget
{
public:
    explicit CSchematicAccessible(CSchematicEditDialog *pane);
    ~CSchematicAccessible() override;

    // Makes Qt ask this class for every schematic pane; once per process.
    static void Install();
    // The pane's selection changed, or the pane took the keys.
    static void SelectionChanged(CSchematicEditDialog *pane);

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessibleInterface *focusChild() const override;

    CSchematicEditDialog *pane() const;
    // The item of element `element` (1-based); null for none.
    QAccessibleInterface *item(int element) const;

private:
    int controls() const { return QAccessibleWidget::childCount(); }

    // The items made so far, by element; the accessibility cache owns them
    // by their ids, and this interface gives them back when it goes.
    mutable std::vector<QAccessible::Id> m_arItems;
};
