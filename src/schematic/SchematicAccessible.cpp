/*
 * Presents the schematic pane to assistive technology as a list. A factory, installed once, gives
 * the pane a CSchematicAccessible whose children are the pane's own widget children followed by
 * one item per element. Items are created on first request, registered with QAccessible, cached by
 * element number minus one, and deleted with the list. Each ElementItem keeps a guarded pane
 * pointer and an element number and asks the pane afresh on every query. SelectionChanged sends a
 * focus or selection event naming the selected element.
 */
#include "SchematicAccessible.h"

#include "SchematicEditDialog.h"

#include <QPointer>
#include <QWindow>

#include <algorithm>

namespace {

// One element of the schematic as a screen reader reads it. It keeps the
// element's number: after a change of the schematic it reads what now
// stands there.
class ElementItem : public QAccessibleInterface
{
public:
    ElementItem(CSchematicEditDialog *pane, int element)
        : m_pPane(pane)
        , m_nElement(element)
    {}

    // The item goes invalid once the pane is destroyed or its element count drops below the stored
    // number.
    bool isValid() const override { return m_pPane && m_nElement <= m_pPane->ElementCount(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override
    {
        return m_pPane ? m_pPane->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface *parent() const override
    {
        return m_pPane ? QAccessible::queryAccessibleInterface(m_pPane) : nullptr;
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name && isValid() ? m_pPane->ElementText(m_nElement) : QString();
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override
    {
        if (!isValid())
            return {};
        // ElementRect is in pane coordinates; accessible rectangles are screen coordinates, hence
        // mapToGlobal.
        const QRect r = m_pPane->ElementRect(m_nElement);
        return QRect(m_pPane->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        s.focusable = true;
        s.selectable = true;
        // Selection follows the pane's m_nSelected. Focus also needs keyboard focus in the pane,
        // and an element counts as offscreen when it has no picture or its picture lies outside
        // the visible drawing area.
        const bool selected = m_pPane->m_nSelected == m_nElement;
        s.selected = selected;
        s.focused = selected && m_pPane->hasFocus();
        const QRect r = m_pPane->ElementRect(m_nElement);
        s.offscreen = r.isEmpty() || !m_pPane->DrawingRect().intersects(r);
        return s;
    }

private:
    QPointer<CSchematicEditDialog> m_pPane;
    int m_nElement;
};

// Answers only the pane's class name and returns null otherwise, so Qt goes on to its other
// factories.
QAccessibleInterface *schematicFactory(const QString &key, QObject *object)
{
    if (key == QLatin1String("CSchematicEditDialog")) {
        if (auto *pane = qobject_cast<CSchematicEditDialog *>(object))
            return new CSchematicAccessible(pane);
    }
    return nullptr;
}

} // namespace

CSchematicAccessible::CSchematicAccessible(CSchematicEditDialog *pane)
    : QAccessibleWidget(pane, QAccessible::List)
{}

CSchematicAccessible::~CSchematicAccessible()
{
    // Slot value 0 marks an element never requested; only registered ids are deleted.
    for (QAccessible::Id id : m_arItems) {
        if (id != 0)
            QAccessible::deleteAccessibleInterface(id);
    }
}

void CSchematicAccessible::Install()
{
    // A function-local static runs its initializer once, so repeated Install calls register the
    // factory a single time.
    static const bool installed = (QAccessible::installFactory(schematicFactory), true);
    Q_UNUSED(installed);
}

CSchematicEditDialog *CSchematicAccessible::pane() const
{
    return static_cast<CSchematicEditDialog *>(widget());
}

QAccessibleInterface *CSchematicAccessible::item(int element) const
{
    // Element numbers run from 1 to ElementCount; 0 (nothing selected) or a stale number gives
    // null.
    if (element < 1 || element > pane()->ElementCount())
        return nullptr;
    const size_t index = static_cast<size_t>(element - 1);
    // The cache grows with zero slots; for example, a first request for element 3 resizes it to
    // three slots and registers slot 2 alone.
    if (m_arItems.size() <= index)
        m_arItems.resize(index + 1, 0);
    if (m_arItems[index] == 0)
        m_arItems[index]
            = QAccessible::registerAccessibleInterface(new ElementItem(pane(), element));
    return QAccessible::accessibleInterface(m_arItems[index]);
}

int CSchematicAccessible::childCount() const
{
    return controls() + pane()->ElementCount();
}

QAccessibleInterface *CSchematicAccessible::child(int index) const
{
    // Widget children come first. For example, with 2 controls, index 2 is element 1 and index 3
    // is element 2.
    if (index < controls())
        return QAccessibleWidget::child(index);
    return item(index - controls() + 1);
}

int CSchematicAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    // A null child maps to id 0, which the id != 0 test keeps from matching an empty cache slot.
    const QAccessible::Id id
        = child ? QAccessible::uniqueId(const_cast<QAccessibleInterface *>(child)) : 0;
    const auto found = std::find(m_arItems.begin(), m_arItems.end(), id);
    if (id != 0 && found != m_arItems.end())
        return controls() + static_cast<int>(found - m_arItems.begin());
    return QAccessibleWidget::indexOfChild(child);
}

QAccessibleInterface *CSchematicAccessible::childAt(int x, int y) const
{
    // Elements are tested in order, so where pictures overlap the lowest-numbered one answers.
    const QPoint point = pane()->mapFromGlobal(QPoint(x, y));
    for (int element = 1; element <= pane()->ElementCount(); ++element) {
        if (pane()->ElementRect(element).contains(point))
            return item(element);
    }
    return QAccessibleWidget::childAt(x, y);
}

QAccessibleInterface *CSchematicAccessible::focusChild() const
{
    // While the pane has keys, focus is the selected element, or null when item rejects the
    // selection.
    if (pane()->hasFocus())
        return item(pane()->m_nSelected);
    return QAccessibleWidget::focusChild();
}

void CSchematicAccessible::SelectionChanged(CSchematicEditDialog *pane)
{
    // Null when the pane's interface is not this class, and then no event is sent.
    auto *self = dynamic_cast<CSchematicAccessible *>(QAccessible::queryAccessibleInterface(pane));
    if (!self)
        return;
    // With the keys in the pane the focus moves to the selected element
    // (to the pane where none is); elsewhere the selection alone changed.
    const bool focused = pane->hasFocus();
    QAccessibleEvent event(pane, focused ? QAccessible::Focus : QAccessible::Selection);
    // With no selected element, a focused pane still gets a focus event on itself; an unfocused
    // pane gets nothing.
    if (QAccessibleInterface *selected = self->item(pane->m_nSelected))
        event.setChild(self->indexOfChild(selected));
    else if (!focused)
        return;
    QAccessible::updateAccessibility(&event);
}
