/*
 * A pane that draws the document's fixture through a CFixtureDisplay, scrolls it in whole steps,
 * and edits it by placing new elements, dragging windings between stacks and laying wires from
 * terminals to pins, with the mouse and with keys. Each edit goes into the fixture and then
 * through changed(), which lays the display out again, marks the document modified, updates all
 * views, recomputes the scroll range and repaints. Hit tests and element rectangles read the
 * display's origin, so handlers call PlaceDrawing first to set that origin from the scroll
 * position. Three modes share the mouse: placing (the m_bPlace flags), dragging (m_bDragArmed,
 * m_bDragMoved) and linking (m_bLinking). Every selection change passes through selectionFollows,
 * which tells listeners and the accessible interface.
 */
#include "SchematicEditDialog.h"

#include "AppContext.h"
#include "CTYTestObject.h"
#include "DialogText.h"
#include "Document.h"
#include "FixtureDisplay.h"
#include "HelpContext.h"
#include "LanguagePack.h"
#include "MessageService.h"
#include "PinWiringDialog.h"
#include "SafeFormat.h"
#include "SchematicAccessible.h"
#include "SchematicSymbols.h"
#include "StringIds.h"
#include "TemplateDialog.h"
#include "TerminalEntryDialog.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>

#include <algorithm>
#include <utility>

CSchematicEditDialog::CSchematicEditDialog(Document &doc, CFixtureDisplay &display, QWidget *parent)
    : QWidget(parent)
    , m_doc(doc)
    , m_display(display)
    , m_pHint(new QLabel(this))
    , m_pShowProgram(new QPushButton(CTemplateDialog::text(IDS_SCHEMATIC_SHOW_PROGRAM), this))
    , m_pScrollBar(new QScrollBar(Qt::Vertical, this))
{
    // Before anyone asks for the pane's interface: a screen reader reads
    // its elements.
    CSchematicAccessible::Install();
    CHelpContext::Set(this, kTemplateId);
    setObjectName(QStringLiteral("schematicPane"));
    setAccessibleName(CTemplateDialog::text(IDS_SCHEMATIC_PANE_NAME));
    setMouseTracking(true);
    // Reached by Tab too, so that a screen reader can read the schematic.
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // From here on, the display lays out, draws and hit-tests this document's fixture.
    m_display.SetFixture(&m_doc.m_Fixture);

    m_pHint->setObjectName(CTemplateDialog::objectNameFor(kHintId));
    m_pHint->setContentsMargins(6, 0, 6, 0);
    showRestingHint();
    m_pShowProgram->setObjectName(CTemplateDialog::objectNameFor(kShowProgramButtonId));
    m_pShowProgram->setAutoDefault(false);
    connect(m_pShowProgram, &QPushButton::clicked, this, &CSchematicEditDialog::showProgramPane);

    m_pScrollBar->setObjectName(QStringLiteral("scrollBar"));
    // The range starts at 0..0 and the bar stays hidden until updateScrollRange finds the
    // schematic taller than the room it has.
    m_pScrollBar->setRange(0, 0);
    m_pScrollBar->setSingleStep(1);
    m_pScrollBar->setPageStep(3);
    m_pScrollBar->hide();
    // The bar's value is the scroll position in steps. updateScrollRange and ScrollBy block this
    // signal while they set the value, so this handler reacts only to the user moving the bar, and
    // it repaints only on an actual change.
    connect(m_pScrollBar, &QScrollBar::valueChanged, this, [this](int value) {
        if (value != m_nScrollPos) {
            m_nScrollPos = value;
            update();
        }
    });
    // The strip height is needed before the first resize, because originTop and the scroll range
    // depend on it; resizeEvent takes it again.
    m_nButtonHeight = m_pShowProgram->sizeHint().height();
}

CSchematicEditDialog::~CSchematicEditDialog() = default;

CFixture &CSchematicEditDialog::fixture() const
{
    return m_doc.m_Fixture;
}

QRect CSchematicEditDialog::DrawingRect() const
{
    // The height is the whole widget's, strip included; only the width loses the bar, and only
    // while the bar shows.
    QRect area = rect();
    if (!m_pScrollBar->isHidden())
        area.setWidth(area.width() - m_pScrollBar->width());
    return area;
}

int CSchematicEditDialog::originTop() const
{
    // The schematic hangs one twentieth of the height below the strip's top.
    return (m_nButtonHeight + DrawingRect().height()) / 20;
}

void CSchematicEditDialog::PlaceDrawing()
{
    const QRect area = DrawingRect();
    // The display returns the pixel height of one scroll step, which is kept. The origin is then
    // the horizontal centre, raised by position × step; for example, position 2 with a 40-pixel
    // step and an originTop of 24 gives y = 24 − 80 = −56.
    m_nScrollStep = m_display.PlacePinsInRect(area);
    m_display.SetOrigin(QPoint(area.width() / 2, originTop() - m_nScrollPos * m_nScrollStep));
}

void CSchematicEditDialog::Refresh()
{
    // A program opened, made new or emptied: the hint follows it.
    if (!IsPlacing())
        showRestingHint();
    // Painted with the rest of the window when the events next run: a
    // refresh within a longer piece of work (a program read and its panes
    // refilled) paints once, and does not hold the window meanwhile.
    update();
}

void CSchematicEditDialog::changed()
{
    // Layout comes first so that m_nTotalHeight is current when updateScrollRange reads it.
    m_display.Layout();
    m_doc.SetModifiedFlag(true);
    m_doc.UpdateAllViews();
    updateScrollRange();
    Refresh();
}

std::vector<int> CSchematicEditDialog::pins() const
{
    // One pin per connection, in fixture order. WireTerminals and finishLink compare two such
    // snapshots to tell whether anything really changed.
    std::vector<int> out;
    for (int i = 0; i < fixture().GetSize(); ++i)
        out.push_back(fixture().GetAt(i)->m_nPin);
    return out;
}

// ---- Scrolling ----------------------------------------------------------------

void CSchematicEditDialog::updateScrollRange()
{
    // Example: height 400 and strip 24 give originTop 21, available 376 and needed 600 + 3 × 13 =
    // 639. With a 40-pixel step, the maximum is (21 − 376 + 639) / 40 + 2 = 7 + 2 = 9.
    const int height = DrawingRect().height();
    const CWindingBitmap *first = m_display.GetAt(0);
    const int step = first ? first->m_rcBitmap.height() : 0;
    // Remembered so that paintEvent can tell when the display was laid out again somewhere else.
    m_nRangeHeight = m_display.m_nTotalHeight;
    const int drawn = std::max(m_display.m_nTotalHeight, 0);
    const int needed = drawn + 3 * (height / 30);
    const int available = height - m_nButtonHeight;
    // An empty schematic has no scroll step and needs no scrolling.
    m_nScrollMax
        = needed > available && step > 0 ? (originTop() - available + needed) / step + 2 : 0;
    // If the maximum is unchanged, the position is kept; if it shrinks, the view returns to the
    // top.
    int target = m_nScrollPos;
    if (m_nScrollMax > m_nPreviousScrollMax)
        target = m_nScrollMax; // a schematic that grows scrolls to its end
    else if (m_nScrollMax < m_nPreviousScrollMax)
        target = 0;
    m_nPreviousScrollMax = m_nScrollMax;
    m_nScrollPos = std::clamp(target, m_nScrollMin, m_nScrollMax);
    // Blocked so that setting the range and value does not come back through the bar's
    // valueChanged handler.
    const QSignalBlocker block(m_pScrollBar);
    m_pScrollBar->setRange(m_nScrollMin, m_nScrollMax);
    m_pScrollBar->setValue(m_nScrollPos);
    // Visibility is touched only when it disagrees with the need, that is, hidden while scrolling
    // is needed or shown while it is not. Showing or hiding the bar changes DrawingRect's width.
    if (m_pScrollBar->isHidden() == (m_nScrollMax > 0))
        m_pScrollBar->setVisible(m_nScrollMax > 0);
}

void CSchematicEditDialog::ScrollBy(int steps)
{
    // At either end the clamp leaves the position unchanged, and the method returns without
    // repainting.
    const int position = std::clamp(m_nScrollPos + steps, m_nScrollMin, m_nScrollMax);
    if (position == m_nScrollPos)
        return;
    m_nScrollPos = position;
    const QSignalBlocker block(m_pScrollBar);
    m_pScrollBar->setValue(position);
    update();
}

void CSchematicEditDialog::autoScroll(const QPoint &point)
{
    const int bottom = DrawingRect().height();
    // The bands are three thirtieths of the height. With a height of 400, the pointer below y 360
    // scrolls down three steps and above y 40 scrolls up three. The top band is measured from the
    // widget's top, so it includes the strip.
    if (point.y() > bottom - (3 * bottom) / 30)
        ScrollBy(3);
    else if (point.y() < (3 * bottom) / 30)
        ScrollBy(-3);
}

void CSchematicEditDialog::wheelEvent(QWheelEvent *event)
{
    // Each 120 units of angle delta is one step, and turning the wheel away scrolls toward the
    // top. A delta of −240 gives 2 steps down, and a delta smaller than 120 gives no step, but the
    // event is still accepted.
    const int steps = -event->angleDelta().y() / 120;
    if (steps != 0)
        ScrollBy(steps);
    event->accept();
}

void CSchematicEditDialog::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const QSize button = m_pShowProgram->sizeHint();
    m_nButtonHeight = button.height();
    // The button sits at the top right at its natural size, the hint fills the rest of the strip,
    // and the bar runs down the right edge below the strip. The hint is then refitted, and the
    // range recomputed for the new height.
    m_pShowProgram->setGeometry(width() - button.width(), 0, button.width(), m_nButtonHeight);
    m_pHint->setGeometry(0, 0, width() - button.width(), m_nButtonHeight);
    fitHint();
    const int bar = m_pScrollBar->sizeHint().width();
    m_pScrollBar->setGeometry(width() - bar, m_nButtonHeight, bar, height() - m_nButtonHeight);
    updateScrollRange();
}

void CSchematicEditDialog::fitHint()
{
    const QMargins margins = m_pHint->contentsMargins();
    // Two pixels are kept in reserve beyond the margins. The full text becomes the tooltip only
    // when the shown text had to be cut.
    const int room = m_pHint->width() - margins.left() - margins.right() - 2;
    const QString shown = m_pHint->fontMetrics().elidedText(m_strHint, Qt::ElideRight, room);
    m_pHint->setText(shown);
    m_pHint->setToolTip(shown == m_strHint ? QString() : m_strHint);
}

std::string CSchematicEditDialog::DescribeElement(const CFixture &fixture, int element)
{
    // A core or a screen has one terminal, named so; anything else reads as a winding.
    enum class Kind { None, Winding, Core, Screen };
    // Example: one connection whose first name is "CORE1" is a core, one named "S1" is a screen,
    // and one named "X" is a winding. So are any two or more connections; an element without
    // connections is nothing.
    const auto kindOf = [&fixture](int n) {
        const int count = fixture.CountElementConnections(n);
        const std::string first = fixture.GetElementName(n, 0);
        if (count == 0)
            return Kind::None;
        if (count == 1 && !first.empty() && first[0] == 'C')
            return Kind::Core;
        if (count == 1 && !first.empty() && first[0] == 'S')
            return Kind::Screen;
        return Kind::Winding;
    };
    const auto terminal = [](const CConnection &c) {
        // A terminal reads with its pin only when the pin is above zero; otherwise it takes the
        // free-terminal wording.
        return c.m_nPin > 0 ? SafeFormat(LoadString(IDS_READ_TERMINAL_PIN),
                                         {Arg(c.m_strName), Arg(c.m_nPin)})
                            : SafeFormat(LoadString(IDS_READ_TERMINAL_FREE), {Arg(c.m_strName)});
    };
    const Kind kind = kindOf(element);
    if (kind == Kind::None)
        return {};
    std::string terminals;
    // The connections are listed in index order, comma-separated, until FindElementConnection
    // returns null.
    for (int k = 0; const CConnection *c = fixture.FindElementConnection(element, k); ++k)
        terminals += (terminals.empty() ? "" : ", ") + terminal(*c);
    if (kind == Kind::Core)
        return SafeFormat(LoadString(IDS_READ_CORE), {Arg(terminals)});
    if (kind == Kind::Screen)
        return SafeFormat(LoadString(IDS_READ_SCREEN), {Arg(terminals)});
    // Windings are counted among the windings alone.
    int winding = 0;
    // Example: elements 1 winding, 2 core and 3 winding make element 3 winding number 2.
    for (int n = 1; n <= element; ++n)
        winding += kindOf(n) == Kind::Winding ? 1 : 0;
    return SafeFormat(LoadString(IDS_READ_WINDING), {Arg(winding), Arg(terminals)});
}

std::string CSchematicEditDialog::Describe(const CFixture &fixture)
{
    std::string text;
    // Element numbers without connections describe as empty and are skipped. A fixture with no
    // element that describes at all reads as the empty text.
    for (int n = 1; n <= fixture.m_nHighestElement; ++n) {
        const std::string line = DescribeElement(fixture, n);
        if (!line.empty())
            text += (text.empty() ? "" : "\n") + line;
    }
    return text.empty() ? LoadString(IDS_READ_EMPTY) : text;
}

int CSchematicEditDialog::ElementCount() const
{
    // This counts element numbers up to the highest, including any whose text is empty.
    return fixture().m_nHighestElement;
}

QString CSchematicEditDialog::ElementText(int element) const
{
    return dialogtext::fromAnsi(DescribeElement(fixture(), element));
}

QRect CSchematicEditDialog::ElementRect(int element) const
{
    const CWindingBitmap *p = m_display.PlacementOf(element);
    // No placement or a bitmap id of 0 gives a null rect, which scrollToShow and OpenContextMenu
    // treat as nothing to show. The rect is in widget coordinates only after PlaceDrawing has set
    // the origin.
    if (!p || p->m_nBitmapId == 0)
        return {};
    return p->Placed().translated(m_display.m_ptOrigin);
}

// ---- Painting -----------------------------------------------------------------

void CSchematicEditDialog::paintEvent(QPaintEvent *)
{
    if (m_display.m_nTotalHeight != m_nRangeHeight)
        updateScrollRange(); // the view laid the schematic out again
    // Placing comes before drawing so that the drawing follows the current scroll position.
    PlaceDrawing();
    const QString description = dialogtext::fromAnsi(Describe(fixture()));
    // The description is rebuilt on every paint but set only when it differs, so an unchanged
    // schematic does not report a new description.
    if (accessibleDescription() != description)
        setAccessibleDescription(description);
    const QRect area = DrawingRect();
    QPainter painter(this);
    // The widget is marked as painting all of its pixels, so the whole of it, strip included, is
    // filled here.
    painter.fillRect(rect(), QColor::fromRgb(kBackground));
    // A scrolled schematic passes under the strip, never over its hint.
    painter.setClipRect(QRect(0, m_nButtonHeight, area.width(), area.height() - m_nButtonHeight));
    m_display.DrawPinsInRect(painter, area);
    const QPoint origin = m_display.m_ptOrigin;
    m_display.Draw(painter, origin.x(), origin.y());
    m_display.DrawFocus(painter, m_nSelected);
    m_display.DrawLeads(painter);

    const QPen dashed(QColor(0, 0, 160), 1, Qt::DashLine);
    // The element being placed is drawn at GhostRect at 60% opacity, inside a dashed frame, with
    // the bitmap for its current side.
    if (IsPlacing()) {
        const int ghost = m_chSide == 'L' ? m_nGhostBmpL : m_nGhostBmpR;
        const QRect box = GhostRect();
        painter.setOpacity(0.6);
        CSchematicSymbols::Draw(painter, ghost, box);
        painter.setOpacity(1);
        painter.setPen(dashed);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(box.adjusted(-1, -1, 0, 0));
    }
    // The outline shows only once a press has become a drag. m_ptMouse is the pointer minus the
    // grab offset that dragTo worked out.
    if (m_bDragArmed && m_bDragMoved) {
        painter.setPen(dashed);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(m_display.GetPlacementRect(m_nDragElement)
                             .translated(m_ptMouse)
                             .adjusted(-1, -1, 0, 0));
    }
    // m_nMarkerY is an unscrolled y with originTop already added by updateDropMarker, so the
    // scroll is taken off here; the marker stands beside the centre line, on the left or right
    // side.
    if (m_chMarkerSide != 0) {
        const int marker
            = m_chMarkerSide == 'L' ? m_display.m_nBmpMarkerL : m_display.m_nBmpMarkerR;
        const QSize size = CSchematicSymbols::Size(marker);
        const int offset = m_display.MarkerOffset();
        const int x = m_chMarkerSide == 'L' ? area.width() / 2 - size.width() - offset
                                            : area.width() / 2 + offset;
        const int y = m_nMarkerY - size.height() / 2 - m_nScrollPos * m_nScrollStep;
        CSchematicSymbols::Draw(painter, marker, QRect(QPoint(x, y), size));
    }
    // The rubber wire runs from the terminal or pin that startLink took to the pointer's last
    // position.
    if (m_bLinking) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Qt::black, 1));
        painter.drawLine(m_ptStart, m_ptLast);
    }
    if (hasFocus()) {
        // The keys are here: a dotted frame around the drawing, whatever the
        // style makes of a focus it did not see come by the keyboard.
        painter.setClipping(false);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(QColor(0, 0, 160), 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(
            QRect(1, m_nButtonHeight + 1, area.width() - 3, area.height() - m_nButtonHeight - 3));
    }
}

// ---- Placing new elements -----------------------------------------------------

void CSchematicEditDialog::armPlacement(bool &flag, int ghostLeft, int ghostRight)
{
    // All three flags are cleared first, so only the one passed by reference ends up set.
    m_bPlaceWinding = m_bPlaceCore = m_bPlaceScreen = false;
    flag = true;
    m_nGhostBmpL = ghostLeft;
    m_nGhostBmpR = ghostRight;
    // The side follows the pointer from where it is now, not only once it
    // moves; a pointer away from the drawing (the command came by the keys)
    // leaves the element at the foot of the left side, where the keys move it.
    PlaceDrawing();
    m_ptMouse = mapFromGlobal(QCursor::pos());
    // The drawing area below the strip; a pointer outside it counts as keyboard placement.
    const QRect area = DrawingRect().adjusted(0, m_nButtonHeight, 0, 0);
    m_bGhostByKeys = !area.contains(m_ptMouse);
    m_chSide = !m_bGhostByKeys && m_ptMouse.x() > area.width() / 2 ? 'R' : 'L';
    // Only the top-left of this rect is used, by GhostRect in pointer mode; the size always comes
    // from the current side's bitmap.
    m_rcGhost = CFixtureDisplay::GetBitmapRect(ghostLeft).translated(m_ptMouse);
    setCursor(Qt::CrossCursor);
    setHint(IDS_SCHEMATIC_PLACING_HINT);
    // The pane takes the keys so that they can move the ghost at once.
    setFocus(Qt::OtherFocusReason);
    if (m_bGhostByKeys)
        scrollToShow(GhostRect());
    update();
}

void CSchematicEditDialog::ArmAddWinding(int)
{
    armPlacement(m_bPlaceWinding, m_display.m_nBmpTwoL, m_display.m_nBmpTwoR);
}

void CSchematicEditDialog::ArmAddCore()
{
    armPlacement(m_bPlaceCore, m_display.m_nBmpCoreL, m_display.m_nBmpCoreR);
}

void CSchematicEditDialog::ArmAddScreen()
{
    armPlacement(m_bPlaceScreen, m_display.m_nBmpCoreL, m_display.m_nBmpCoreR);
}

QRect CSchematicEditDialog::GhostRect() const
{
    const int ghost = m_chSide == 'L' ? m_nGhostBmpL : m_nGhostBmpR;
    const QSize size = CSchematicSymbols::Size(ghost);
    // In pointer mode the ghost's top-left is the pointer's.
    if (!m_bGhostByKeys)
        return QRect(m_rcGhost.topLeft(), size);
    // A new winding joins the foot of its side's stack; cores and screens
    // stand below the windings, beside the core lines.
    const bool left = m_chSide == 'L';
    QPoint at;
    // m_nNextY holds the left stack at index 0 and the right at 1. A left winding stands its own
    // width plus three side units left of the centre, and a right one three units to the right of
    // it.
    if (m_bPlaceWinding)
        at = QPoint(left ? -3 * m_display.m_nSideUnit - size.width() : 3 * m_display.m_nSideUnit,
                    m_display.m_nNextY[left ? 0 : 1]);
    else
        at = QPoint(left ? 1 - 3 * m_display.m_nCoreGap - size.width() : 3 * m_display.m_nCoreGap,
                    m_display.m_nTotalHeight);
    return QRect(m_display.m_ptOrigin + at, size);
}

void CSchematicEditDialog::endPlacement()
{
    m_bPlaceWinding = m_bPlaceCore = m_bPlaceScreen = false;
    m_bGhostByKeys = false;
    unsetCursor();
    Refresh();
}

void CSchematicEditDialog::placeElement(char side)
{
    m_chSide = side;
    // The flags are copied because endPlacement clears them.
    const bool winding = m_bPlaceWinding;
    const bool core = m_bPlaceCore;
    endPlacement();
    CFixture &f = fixture();
    // A cancelled terminal dialog, a third core or a fifth screen ends the placement without
    // changing anything.
    if (winding) {
        if (!AddWinding(side))
            return;
        UpdateCTYTests();
    } else if (core) {
        if (f.CountCores() >= 2)
            return;
        // The first core takes "CORE1"; once that name is in use, the next takes "CORE2".
        f.AddCore(f.CountName("CORE1") == 0 ? "CORE1" : "CORE2", side);
    } else {
        if (f.CountScreens() >= 4)
            return;
        f.AddScreen(f.GetFreeScreenName(), side);
    }
    changed();
    // The new element is the selected one: its pins come next.
    Select(f.m_nHighestElement);
}

bool CSchematicEditDialog::AddWinding(char side)
{
    // The dialog is modal; only an accepted one appends a winding, named with the start and finish
    // the user entered.
    CTerminalEntryDialog dialog(side, &fixture(), this);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    m_display.AppendWinding(side, dialog.m_strStart, dialog.m_strFinish);
    return true;
}

bool CSchematicEditDialog::EditWinding(int element)
{
    CFixture &f = fixture();
    // Only elements with two or more connections, the windings, are edited. The document is not
    // marked changed here, which is left to the caller.
    if (f.CountElementConnections(element) < 2)
        return false;
    CTerminalEntryDialog dialog(f.GetElementSide(element), &f, this);
    dialog.LoadElement(element);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    m_display.ApplyWindingNames(element, dialog.m_strStart, dialog.m_strFinish);
    m_display.Layout();
    return true;
}

bool CSchematicEditDialog::WireTerminals(int element)
{
    CFixture &f = fixture();
    if (f.CountElementConnections(element) == 0)
        return false;
    CPinWiringDialog dialog(f, element, this);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    const std::vector<int> before = pins();
    // A name's pin is every connection's of that name, as a wire laid with
    // the mouse sets it.
    for (const auto &[name, pin] : dialog.m_arChosen)
        f.SetPinByName(name, pin);
    // A dialog accepted without any real pin change leaves the document unmarked and returns
    // false.
    if (pins() == before)
        return false;
    changed();
    return true;
}

void CSchematicEditDialog::UpdateCTYTests()
{
    const CFixture &f = fixture();
    CTestContainer &tests = m_doc.m_TestContainer;
    // Every CTY test in every list gets its start and finish names rebuilt from the windings, in
    // element order, using each winding's first and second terminal names. Entries with the
    // keyword but of another class are skipped.
    for (int list = 0; list < CTestContainer::kListCount; ++list) {
        for (int position = 0; position < tests.GetCount(list); ++position) {
            if (tests.GetTestKeyword(position, list) != "CTY")
                continue;
            auto *cty = dynamic_cast<CCTYTestObject *>(tests.GetTest(position, list));
            if (!cty)
                continue;
            cty->m_arStartNames.clear();
            cty->m_arFinishNames.clear();
            for (int element = 1; element <= f.m_nHighestElement; ++element) {
                if (f.CountElementConnections(element) < 2)
                    continue; // cores and screens
                cty->m_arStartNames.push_back(f.GetElementName(element, 0));
                cty->m_arFinishNames.push_back(f.GetElementName(element, 1));
            }
        }
    }
}

// ---- Mouse --------------------------------------------------------------------

void CSchematicEditDialog::selectionFollows(int before)
{
    // Setting the same selection again tells nobody.
    if (m_nSelected == before)
        return;
    // What the pane said of the element it had selected is said no more.
    if (std::exchange(m_bSaid, false))
        emit statusMessage(QString());
    emit selectionChanged();
    CSchematicAccessible::SelectionChanged(this);
}

void CSchematicEditDialog::Select(int element)
{
    const int before = m_nSelected;
    m_nSelected = element;
    // Element 0 selects nothing and scrolls nothing. Otherwise PlaceDrawing runs first so that
    // ElementRect reflects the current scroll.
    if (element != 0) {
        PlaceDrawing();
        scrollToShow(ElementRect(element));
    }
    update();
    selectionFollows(before);
}

void CSchematicEditDialog::mousePressEvent(QMouseEvent *event)
{
    // Nothing happens while LinkIsFree is false.
    if (!LinkIsFree())
        return;
    PlaceDrawing();
    const QPoint point = event->position().toPoint();
    m_ptMouse = point;
    if (m_bLinking)
        return; // one gesture at a time
    // While placing, a left press puts the element on the half of the drawing under the pointer.
    if (event->button() == Qt::LeftButton && IsPlacing()) {
        placeElement(point.x() > DrawingRect().width() / 2 ? 'R' : 'L');
        return;
    }
    const int before = m_nSelected;
    if (event->button() == Qt::LeftButton) {
        // A left press on an element starts a drag, which may also toggle the selection; a left
        // press anywhere else clears it. A right press starts a wire, but not during a drag.
        if (m_display.HitTestElement(point.x(), point.y())) {
            startDrag(point);
        } else {
            m_nSelected = 0;
            update();
        }
    } else if (event->button() == Qt::RightButton && !m_bDragArmed) {
        startLink(point);
    }
    selectionFollows(before);
}

void CSchematicEditDialog::mouseMoveEvent(QMouseEvent *event)
{
    PlaceDrawing();
    const QPoint point = event->position().toPoint();
    if (IsPlacing()) {
        // A move that is none (a window closed or opened over a pointer
        // at rest) leaves the element where the keys put it.
        if (m_bGhostByKeys && point == m_ptMouse)
            return;
        // Any real move returns the ghost to the pointer and clears the selection. The side
        // changes only while the pointer is inside the drawing, so a pointer that strays out keeps
        // the last side.
        m_bGhostByKeys = false;
        const int before = m_nSelected;
        m_nSelected = 0;
        selectionFollows(before);
        if (DrawingRect().contains(point))
            m_chSide = point.x() > DrawingRect().width() / 2 ? 'R' : 'L';
        m_rcGhost.moveTopLeft(point);
        m_ptMouse = point;
        autoScroll(point);
        update();
        return;
    }
    if (m_bLinking) {
        m_ptLast = point;
        autoScroll(point);
        update();
        return;
    }
    // A drag follows the pointer only while the left button is held.
    if ((event->buttons() & Qt::LeftButton) && m_bDragArmed) {
        dragTo(point);
        autoScroll(point);
        return;
    }
    // With mouse tracking on, the pointer is remembered even with no button down.
    m_ptMouse = point;
}

void CSchematicEditDialog::mouseReleaseEvent(QMouseEvent *event)
{
    PlaceDrawing();
    const QPoint point = event->position().toPoint();
    const int before = m_nSelected;
    if (event->button() == Qt::LeftButton && m_bDragArmed) {
        m_bDragArmed = false;
        // The drop slots belong to one drag and are discarded at its end.
        m_leftSlots.clear();
        m_rightSlots.clear();
        if (m_bDragMoved) {
            m_bDragMoved = false;
            // A drag that a conversation overtook lands nowhere.
            if (LinkIsFree())
                drop();
        }
        // The marker is cleared whether or not the drag dropped anything.
        m_chMarkerSide = 0;
        update();
    } else if (event->button() == Qt::RightButton && m_bLinking) {
        finishLink(point);
    }
    selectionFollows(before);
}

void CSchematicEditDialog::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || IsPlacing() || !LinkIsFree())
        return;
    PlaceDrawing();
    const QPoint point = event->position().toPoint();
    // Double-clicking empty space selects nothing, and no edit is asked for.
    const int element = m_display.ElementAt(point.x(), point.y());
    const int before = m_nSelected;
    m_nSelected = element;
    selectionFollows(before);
    Refresh();
    if (element != 0)
        emit editWinding();
}

// ---- Keys ---------------------------------------------------------------------

bool CSchematicEditDialog::event(QEvent *event)
{
    // Accepting ShortcutOverride makes Qt deliver the key to keyPressEvent instead of to a
    // shortcut, for the keys that m_keys claims first.
    if (event->type() == QEvent::ShortcutOverride
        && m_keys.TakesBeforeShortcuts(static_cast<QKeyEvent *>(event)->key())) {
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

void CSchematicEditDialog::keyPressEvent(QKeyEvent *event)
{
    // Keys that m_keys does not handle go on to QWidget.
    if (m_keys.KeyPress(*event)) {
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void CSchematicEditDialog::MovePlacement(char side)
{
    // The element stands where the keys put it, at the foot of its side,
    // no longer under the pointer.
    m_chSide = side;
    m_bGhostByKeys = true;
    scrollToShow(GhostRect());
    update();
}

void CSchematicEditDialog::MoveWinding(int element, char side, int target)
{
    const int before = m_nSelected;
    // relocate may give the winding a new number and select it, so the scroll follows m_nSelected
    // rather than element.
    relocate(element, side, target);
    PlaceDrawing();
    scrollToShow(ElementRect(m_nSelected));
    selectionFollows(before);
}

void CSchematicEditDialog::scrollToShow(const QRect &placed)
{
    // There is nothing to show for a null rect, or before PlaceDrawing has given a step.
    if (placed.isEmpty() || m_nScrollStep <= 0)
        return;
    const int top = m_nButtonHeight;
    const int bottom = DrawingRect().height();
    int steps = 0;
    // Example: a 40-pixel step, a bottom of 400 and a rect bottom of 470 give two steps down,
    // because 470 − 80 = 390. The upward loop runs second, so for a rect taller than the view its
    // top wins, within the scroll range.
    while (m_nScrollPos + steps < m_nScrollMax && placed.bottom() - steps * m_nScrollStep > bottom)
        ++steps;
    while (m_nScrollPos + steps > m_nScrollMin && placed.top() - steps * m_nScrollStep < top)
        --steps;
    ScrollBy(steps);
    PlaceDrawing();
}

void CSchematicEditDialog::contextMenuEvent(QContextMenuEvent *event)
{
    // The right button lays wires: the pane's menu comes by the keys.
    event->accept();
    // Only a menu asked for by the keyboard opens; a right click is left to startLink.
    if (event->reason() != QContextMenuEvent::Mouse)
        OpenContextMenu();
}

void CSchematicEditDialog::OpenContextMenu()
{
    // One menu for a key that the platform also reports as a menu request.
    if (!m_pContextMenu || m_pContextMenu->isVisible() || !LinkIsFree())
        return;
    PlaceDrawing();
    const QRect selected = ElementRect(m_nSelected);
    // The menu opens at the selected element's bottom-left corner, or at the drawing's centre when
    // nothing is selected or placed.
    const QPoint at = selected.isEmpty() ? DrawingRect().center() : selected.bottomLeft();
    m_pContextMenu->popup(mapToGlobal(at));
}

void CSchematicEditDialog::SetContextMenu(QMenu *menu)
{
    m_pContextMenu = menu;
    if (!menu)
        return;
    // The menu's keys (F2, Delete, Enter) answer while the keys are in the
    // drawing, not on the pane's button nor anywhere else in the window.
    for (QAction *action : menu->actions()) {
        // Actions without a shortcut are not added to the pane.
        if (action->shortcut().isEmpty())
            continue;
        action->setShortcutContext(Qt::WidgetShortcut);
        addAction(action);
    }
}

void CSchematicEditDialog::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    // Repainted for the dotted focus frame; the accessible interface then reports the selected
    // item as focused.
    update();
    CSchematicAccessible::SelectionChanged(this);
}

void CSchematicEditDialog::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    update();
}

void CSchematicEditDialog::setHint(int textId)
{
    // The whole text is kept so that fitHint can elide it again at each resize.
    m_strHint = CTemplateDialog::text(textId);
    fitHint();
}

void CSchematicEditDialog::showRestingHint()
{
    if (!fixture().IsEmpty()) {
        setHint(IDS_SCHEMATIC_HINT);
        return;
    }
    // The commands as the menu names them, without their keys' markers.
    const auto menuText = [](int id) {
        // Example: "&Schematic" becomes "Schematic", and "Add &Winding..." becomes "Add Winding".
        std::string text = LoadString(id);
        std::erase(text, '&');
        if (text.ends_with("..."))
            text.resize(text.size() - 3);
        return text;
    };
    m_strHint = dialogtext::fromAnsi(
        SafeFormat(LoadString(IDS_SCHEMATIC_EMPTY_HINT),
                   {Arg(menuText(IDS_MENU_SCHEMATIC)), Arg(menuText(IDS_MENU_ADD_WINDING))}));
    fitHint();
}

void CSchematicEditDialog::Say(int textId)
{
    // The flag lets the next selection change clear this message.
    m_bSaid = true;
    emit statusMessage(CTemplateDialog::text(textId));
}

// ---- Dragging windings --------------------------------------------------------

void CSchematicEditDialog::startDrag(const QPoint &point)
{
    m_ptStart = point;
    m_bDragArmed = true;
    m_bDragMoved = false;
    m_chMarkerSide = 0;
    m_leftSlots.clear();
    m_rightSlots.clear();
    // The slot marks are collected once per drag, relative to originTop, and are used by
    // updateDropMarker.
    m_display.CollectDropSlots(originTop(), m_leftSlots, m_rightSlots);
    m_nDragElement = m_display.ElementAt(point.x(), point.y());
    // Pressing the selected element again clears the selection.
    m_nSelected = m_nSelected == m_nDragElement ? 0 : m_nDragElement;
    update();
}

void CSchematicEditDialog::dragTo(const QPoint &point)
{
    // Cores and screens keep their places.
    if (fixture().CountElementConnections(m_nDragElement) == 1)
        return;
    // A click that trembles is no drag.
    if (!m_bDragMoved && (point - m_ptStart).manhattanLength() < QApplication::startDragDistance())
        return;
    if (DrawingRect().contains(point)) {
        // The outline keeps the point where the element was taken.
        const CWindingBitmap *p = m_display.PlacementOf(m_nDragElement);
        // Example: a press at (130, 90) on an element whose top-left is at the origin plus (100,
        // 80) gives a grab of (30, 10). The pointer at (200, 150) then puts m_ptMouse at (170,
        // 140).
        const QPoint grab
            = p ? m_ptStart - (m_display.m_ptOrigin + QPoint(p->m_x, p->m_y)) : QPoint();
        m_ptMouse = point - grab;
        updateDropMarker(point);
    }
    // A drag counts as moved even when the pointer leaves the drawing; the marker stays where it
    // was last shown.
    m_bDragMoved = true;
    update();
}

void CSchematicEditDialog::updateDropMarker(const QPoint &point)
{
    const char side = point.x() < DrawingRect().width() / 2 ? 'L' : 'R';
    const std::vector<int> &marks = side == 'L' ? m_leftSlots : m_rightSlots;
    const int scrolled = m_nScrollPos * m_nScrollStep;
    int k = 0;
    // k is the number of marks at or above the pointer's unscrolled y. For example, marks {100,
    // 200, 300} and a pointer at y 150 with no scroll give slot 1.
    while (k < static_cast<int>(marks.size())
           && point.y() + scrolled >= marks[static_cast<size_t>(k)])
        ++k;
    // The same slot on the same side changes nothing.
    if (k == m_nMarkerSlot && side == m_chMarkerSide)
        return;
    m_nMarkerSlot = k;
    m_nMarkerY = m_display.SlotY(k, side) + originTop();
    m_chMarkerSide = side;
}

void CSchematicEditDialog::drop()
{
    const char side = m_chMarkerSide;
    const int slot = m_nMarkerSlot;
    const int element = m_nDragElement;
    // The marker state is reset before any early return, so a later drag starts without it.
    m_nMarkerY = m_nMarkerSlot = 0;
    m_chMarkerSide = 0;
    // A drag that never showed a marker has no place to drop.
    if (side == 0 || fixture().CountElementConnections(element) < 2)
        return;
    // The slot is turned into the winding it falls before on that side, and relocate moves the
    // dragged winding there.
    relocate(element, side, fixture().GetNthWindingOnSide(slot, side));
}

void CSchematicEditDialog::relocate(int element, char side, int target)
{
    const char oldSide = fixture().GetElementSide(element);
    int landed = element;
    // A refused move has already shown its warning in moveWinding; here the pane only repaints.
    if (!moveWinding(element, side, target, landed)) {
        Refresh();
        return;
    }
    // The winding may land under a new number, and the selection and drag follow it.
    m_nSelected = m_nDragElement = landed;
    // Same number, same side: the layout is redone but the document is not marked modified.
    if (landed == element && side == oldSide) {
        m_display.Layout();
        Refresh();
        return; // dropped where it stood
    }
    changed();
}

bool CSchematicEditDialog::moveWinding(int element, char side, int target, int &landed)
{
    // Each refusal shows its own warning; any result not listed also returns false.
    switch (fixture().MoveWinding(element, side, target, landed)) {
    case CFixture::WindingMove::Moved:
        return true;
    case CFixture::WindingMove::SharedTerminalSide:
        ShowMessage(IDS_TERMINAL_OTHER_SIDE, MsgIcon::Warning);
        return false;
    case CFixture::WindingMove::LeavesNoneOwn:
        ShowMessage(IDS_TERMINAL_LEAVES_NONE_OWN, MsgIcon::Warning);
        return false;
    }
    return false;
}

// ---- Wiring terminals to pins -------------------------------------------------

void CSchematicEditDialog::startLink(const QPoint &point)
{
    const bool onElement = m_display.HitTestElement(point.x(), point.y());
    const bool onPin = m_display.HitTestPin(point.x(), point.y());
    // A press on neither an element nor a pin starts no wire.
    if (!onElement && !onPin)
        return;
    CFixture &f = fixture();
    // The snapshot is taken before any wire is picked up, so finishLink compares against the pins
    // as they were before the gesture.
    const std::vector<int> before = pins();
    m_strLinkName.clear();
    m_nLinkPin = 0;
    if (onElement) {
        const std::string name = m_display.TerminalAt(point.x(), point.y());
        // A press on an element but away from its terminals starts nothing.
        if (name.empty())
            return;
        const int pin = f.GetPinOfName(name);
        // A terminal already wired to a pin releases it, and the wire then runs from that pin. An
        // unwired terminal starts a new wire from itself.
        if (f.IsPinnedName(name) && CFixture::IsPin(pin)) {
            // Pick the wire up from its terminal: it now runs from the pin.
            m_nLinkPin = pin;
            f.ClearPinByName(name);
            m_bFromTerminal = false;
            m_bFromPin = true;
            m_ptStart = m_display.PinCenter(pin);
        } else {
            m_strLinkName = name;
            m_bFromTerminal = true;
            m_bFromPin = false;
            m_ptStart = m_display.TerminalAnchor(name);
        }
    } else {
        const int pin = m_display.PinAt(point.x(), point.y());
        // A used pin gives its wire up, and the wire then runs from that terminal; a free pin
        // starts a wire from itself.
        if (f.IsPinUsed(pin)) {
            // Pick the wire up from its pin: it now runs from the terminal.
            m_strLinkName = f.GetNameOfPin(pin);
            f.ClearPin(pin);
            m_bFromTerminal = true;
            m_bFromPin = false;
            m_ptStart = m_display.TerminalAnchor(m_strLinkName);
        } else {
            m_nLinkPin = pin;
            m_bFromPin = true;
            m_bFromTerminal = false;
            m_ptStart = m_display.PinCenter(pin);
        }
    }
    m_pinsBeforeLink = before;
    m_ptLast = point;
    m_bLinking = true;
    Refresh();
}

void CSchematicEditDialog::finishLink(const QPoint &point)
{
    m_bLinking = false;
    CFixture &f = fixture();
    // A wire from a pin ends on a terminal, and one from a terminal ends on a pin. A drop anywhere
    // else leaves a picked-up wire cleared.
    if (m_bFromPin && m_display.HitTestElement(point.x(), point.y())) {
        const std::string name = m_display.TerminalAt(point.x(), point.y());
        if (!name.empty() && CFixture::IsPin(m_nLinkPin))
            f.SetPinByName(name, m_nLinkPin);
    } else if (m_bFromTerminal && m_display.HitTestPin(point.x(), point.y())) {
        f.SetPinByName(m_strLinkName, m_display.PinAt(point.x(), point.y()));
    }
    // Every pin that changed, a wire picked up and dropped among them, is a change.
    if (pins() != m_pinsBeforeLink)
        changed();
    else
        Refresh();
}
