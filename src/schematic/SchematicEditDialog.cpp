#include "SchematicEditDialog.h"

#include "AppContext.h"
#include "CTYTestObject.h"
#include "DialogText.h"
#include "Document.h"
#include "FixtureDisplay.h"
#include "HelpContext.h"
#include "LanguagePack.h"
#include "MessageService.h"
#include "SafeFormat.h"
#include "SchematicSymbols.h"
#include "StringIds.h"
#include "TemplateDialog.h"
#include "TerminalEntryDialog.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>

#include <algorithm>

CSchematicEditDialog::CSchematicEditDialog(Document &doc, CFixtureDisplay &display, QWidget *parent)
    : QWidget(parent)
    , m_doc(doc)
    , m_display(display)
    , m_pHint(new QLabel(this))
    , m_strHint(CTemplateDialog::text(IDS_SCHEMATIC_HINT))
    , m_pShowProgram(new QPushButton(CTemplateDialog::text(IDS_SCHEMATIC_SHOW_PROGRAM), this))
    , m_pScrollBar(new QScrollBar(Qt::Vertical, this))
{
    CHelpContext::Set(this, kTemplateId);
    setObjectName(QStringLiteral("schematicPane"));
    setAccessibleName(CTemplateDialog::text(IDS_SCHEMATIC_PANE_NAME));
    setMouseTracking(true);
    // Reached by Tab too, so that a screen reader can read the schematic.
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_display.SetFixture(&m_doc.m_Fixture);

    m_pHint->setObjectName(CTemplateDialog::objectNameFor(kHintId));
    m_pHint->setContentsMargins(6, 0, 6, 0);
    m_pHint->setText(m_strHint);
    m_pShowProgram->setObjectName(CTemplateDialog::objectNameFor(kShowProgramButtonId));
    m_pShowProgram->setAutoDefault(false);
    connect(m_pShowProgram, &QPushButton::clicked, this, &CSchematicEditDialog::showProgramPane);

    m_pScrollBar->setObjectName(QStringLiteral("scrollBar"));
    m_pScrollBar->setRange(0, 0);
    m_pScrollBar->setSingleStep(1);
    m_pScrollBar->setPageStep(3);
    m_pScrollBar->hide();
    connect(m_pScrollBar, &QScrollBar::valueChanged, this, [this](int value) {
        if (value != m_nScrollPos) {
            m_nScrollPos = value;
            update();
        }
    });
    m_nButtonHeight = m_pShowProgram->sizeHint().height();
}

CSchematicEditDialog::~CSchematicEditDialog() = default;

CFixture &CSchematicEditDialog::fixture() const
{
    return m_doc.m_Fixture;
}

QRect CSchematicEditDialog::DrawingRect() const
{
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
    m_nScrollStep = m_display.PlacePinsInRect(area);
    m_display.SetOrigin(QPoint(area.width() / 2, originTop() - m_nScrollPos * m_nScrollStep));
}

void CSchematicEditDialog::Refresh()
{
    if (isVisible())
        repaint();
    else
        update();
}

void CSchematicEditDialog::changed()
{
    m_display.Layout();
    m_doc.SetModifiedFlag(true);
    m_doc.UpdateAllViews();
    updateScrollRange();
    Refresh();
}

std::vector<int> CSchematicEditDialog::pins() const
{
    std::vector<int> out;
    for (int i = 0; i < fixture().GetSize(); ++i)
        out.push_back(fixture().GetAt(i)->m_nPin);
    return out;
}

// ---- Scrolling ----------------------------------------------------------------

void CSchematicEditDialog::updateScrollRange()
{
    const int height = DrawingRect().height();
    const CWindingBitmap *first = m_display.GetAt(0);
    const int step = first ? first->m_rcBitmap.height() : 0;
    m_nRangeHeight = m_display.m_nTotalHeight;
    const int drawn = std::max(m_display.m_nTotalHeight, 0);
    const int needed = drawn + 3 * (height / 30);
    const int available = height - m_nButtonHeight;
    // An empty schematic has no scroll step and needs no scrolling.
    m_nScrollMax
        = needed > available && step > 0 ? (originTop() - available + needed) / step + 2 : 0;
    int target = m_nScrollPos;
    if (m_nScrollMax > m_nPreviousScrollMax)
        target = m_nScrollMax; // a schematic that grows scrolls to its end
    else if (m_nScrollMax < m_nPreviousScrollMax)
        target = 0;
    m_nPreviousScrollMax = m_nScrollMax;
    m_nScrollPos = std::clamp(target, m_nScrollMin, m_nScrollMax);
    const QSignalBlocker block(m_pScrollBar);
    m_pScrollBar->setRange(m_nScrollMin, m_nScrollMax);
    m_pScrollBar->setValue(m_nScrollPos);
    if (m_pScrollBar->isHidden() == (m_nScrollMax > 0))
        m_pScrollBar->setVisible(m_nScrollMax > 0);
}

void CSchematicEditDialog::scrollBy(int steps)
{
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
    if (point.y() > bottom - (3 * bottom) / 30)
        scrollBy(3);
    else if (point.y() < (3 * bottom) / 30)
        scrollBy(-3);
}

void CSchematicEditDialog::wheelEvent(QWheelEvent *event)
{
    const int steps = -event->angleDelta().y() / 120;
    if (steps != 0)
        scrollBy(steps);
    event->accept();
}

void CSchematicEditDialog::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const QSize button = m_pShowProgram->sizeHint();
    m_nButtonHeight = button.height();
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
    const int room = m_pHint->width() - margins.left() - margins.right() - 2;
    const QString shown = m_pHint->fontMetrics().elidedText(m_strHint, Qt::ElideRight, room);
    m_pHint->setText(shown);
    m_pHint->setToolTip(shown == m_strHint ? QString() : m_strHint);
}

std::string CSchematicEditDialog::Describe(const CFixture &fixture)
{
    const auto terminal = [](const CConnection &c) {
        return c.m_nPin > 0 ? SafeFormat(LoadString(IDS_READ_TERMINAL_PIN),
                                         {Arg(c.m_strName), Arg(c.m_nPin)})
                            : SafeFormat(LoadString(IDS_READ_TERMINAL_FREE), {Arg(c.m_strName)});
    };
    std::string text;
    int winding = 0;
    for (int n = 1; n <= fixture.m_nHighestElement; ++n) {
        const int count = fixture.CountElementConnections(n);
        if (count == 0)
            continue;
        std::string terminals;
        for (int k = 0; k < count; ++k) {
            if (const CConnection *c = fixture.FindElementConnection(n, k))
                terminals += (terminals.empty() ? "" : ", ") + terminal(*c);
        }
        const std::string first = fixture.GetElementName(n, 0);
        std::string line;
        if (count == 1 && !first.empty() && first[0] == 'C')
            line = SafeFormat(LoadString(IDS_READ_CORE), {Arg(terminals)});
        else if (count == 1 && !first.empty() && first[0] == 'S')
            line = SafeFormat(LoadString(IDS_READ_SCREEN), {Arg(terminals)});
        else
            line = SafeFormat(LoadString(IDS_READ_WINDING), {Arg(++winding), Arg(terminals)});
        text += (text.empty() ? "" : "\n") + line;
    }
    return text.empty() ? LoadString(IDS_READ_EMPTY) : text;
}

// ---- Painting -----------------------------------------------------------------

void CSchematicEditDialog::paintEvent(QPaintEvent *)
{
    if (m_display.m_nTotalHeight != m_nRangeHeight)
        updateScrollRange(); // the view laid the schematic out again
    PlaceDrawing();
    const QString description = dialogtext::fromAnsi(Describe(fixture()));
    if (accessibleDescription() != description)
        setAccessibleDescription(description);
    const QRect area = DrawingRect();
    QPainter painter(this);
    painter.fillRect(rect(), QColor::fromRgb(kBackground));
    // A scrolled schematic passes under the strip, never over its hint.
    painter.setClipRect(QRect(0, m_nButtonHeight, area.width(), area.height() - m_nButtonHeight));
    m_display.DrawPinsInRect(painter, area);
    const QPoint origin = m_display.m_ptOrigin;
    m_display.Draw(painter, origin.x(), origin.y());
    m_display.DrawFocus(painter, m_nSelected);
    m_display.DrawLeads(painter);

    const QPen dashed(QColor(0, 0, 160), 1, Qt::DashLine);
    if (IsPlacing()) {
        const int ghost = m_chSide == 'L' ? m_nGhostBmpL : m_nGhostBmpR;
        const QRect box(m_rcGhost.topLeft(), CSchematicSymbols::Size(ghost));
        painter.setOpacity(0.6);
        CSchematicSymbols::Draw(painter, ghost, box);
        painter.setOpacity(1);
        painter.setPen(dashed);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(box.adjusted(-1, -1, 0, 0));
    }
    if (m_bDragArmed && m_bDragMoved) {
        painter.setPen(dashed);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(m_display.GetPlacementRect(m_nDragElement)
                             .translated(m_ptMouse)
                             .adjusted(-1, -1, 0, 0));
    }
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
    if (m_bLinking) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Qt::black, 1));
        painter.drawLine(m_ptStart, m_ptLast);
    }
}

// ---- Placing new elements -----------------------------------------------------

void CSchematicEditDialog::armPlacement(bool &flag, int ghostLeft, int ghostRight)
{
    m_bPlaceWinding = m_bPlaceCore = m_bPlaceScreen = false;
    flag = true;
    m_nGhostBmpL = ghostLeft;
    m_nGhostBmpR = ghostRight;
    // The side follows the pointer from where it is now, not only once it moves.
    m_ptMouse = mapFromGlobal(QCursor::pos());
    m_chSide = m_ptMouse.x() > DrawingRect().width() / 2 ? 'R' : 'L';
    m_rcGhost = CFixtureDisplay::GetBitmapRect(ghostLeft).translated(m_ptMouse);
    setCursor(Qt::CrossCursor);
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

void CSchematicEditDialog::placeElement(const QPoint &point)
{
    const char side = point.x() > DrawingRect().width() / 2 ? 'R' : 'L';
    m_chSide = side;
    const bool winding = m_bPlaceWinding;
    const bool core = m_bPlaceCore;
    m_bPlaceWinding = m_bPlaceCore = m_bPlaceScreen = false;
    unsetCursor();
    Refresh();
    CFixture &f = fixture();
    if (winding) {
        if (!AddWinding(side))
            return;
        UpdateCTYTests();
    } else if (core) {
        if (f.CountCores() >= 2)
            return;
        f.AddCore(f.CountName("CORE1") == 0 ? "CORE1" : "CORE2", side);
    } else {
        if (f.CountScreens() >= 4)
            return;
        f.AddScreen(f.GetFreeScreenName(), side);
    }
    changed();
}

bool CSchematicEditDialog::AddWinding(char side)
{
    CTerminalEntryDialog dialog(side, &fixture(), this);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    m_display.AppendWinding(side, dialog.m_strStart, dialog.m_strFinish);
    return true;
}

bool CSchematicEditDialog::EditWinding(int element)
{
    CFixture &f = fixture();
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

void CSchematicEditDialog::UpdateCTYTests()
{
    const CFixture &f = fixture();
    CTestContainer &tests = m_doc.m_TestContainer;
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
    if (m_nSelected != before)
        emit selectionChanged();
}

void CSchematicEditDialog::mousePressEvent(QMouseEvent *event)
{
    if (!LinkIsFree())
        return;
    PlaceDrawing();
    const QPoint point = event->position().toPoint();
    m_ptMouse = point;
    if (m_bLinking)
        return; // one gesture at a time
    const int before = m_nSelected;
    if (event->button() == Qt::LeftButton) {
        if (IsPlacing()) {
            placeElement(point);
        } else if (m_display.HitTestElement(point.x(), point.y())) {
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
    if ((event->buttons() & Qt::LeftButton) && m_bDragArmed) {
        dragTo(point);
        autoScroll(point);
        return;
    }
    m_ptMouse = point;
}

void CSchematicEditDialog::mouseReleaseEvent(QMouseEvent *event)
{
    PlaceDrawing();
    const QPoint point = event->position().toPoint();
    const int before = m_nSelected;
    if (event->button() == Qt::LeftButton && m_bDragArmed) {
        m_bDragArmed = false;
        m_leftSlots.clear();
        m_rightSlots.clear();
        if (m_bDragMoved) {
            m_bDragMoved = false;
            // A drag that a conversation overtook lands nowhere.
            if (LinkIsFree())
                drop();
        }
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
    const int element = m_display.ElementAt(point.x(), point.y());
    const int before = m_nSelected;
    m_nSelected = element;
    selectionFollows(before);
    Refresh();
    if (element != 0)
        emit editWinding();
}

void CSchematicEditDialog::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && IsPlacing()) {
        m_bPlaceWinding = m_bPlaceCore = m_bPlaceScreen = false;
        unsetCursor();
        update();
        return;
    }
    QWidget::keyPressEvent(event);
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
        const QPoint grab
            = p ? m_ptStart - (m_display.m_ptOrigin + QPoint(p->m_x, p->m_y)) : QPoint();
        m_ptMouse = point - grab;
        updateDropMarker(point);
    }
    m_bDragMoved = true;
    update();
}

void CSchematicEditDialog::updateDropMarker(const QPoint &point)
{
    const char side = point.x() < DrawingRect().width() / 2 ? 'L' : 'R';
    const std::vector<int> &marks = side == 'L' ? m_leftSlots : m_rightSlots;
    const int scrolled = m_nScrollPos * m_nScrollStep;
    int k = 0;
    while (k < static_cast<int>(marks.size())
           && point.y() + scrolled >= marks[static_cast<size_t>(k)])
        ++k;
    if (k == m_nMarkerSlot && side == m_chMarkerSide)
        return;
    m_nMarkerSlot = k;
    m_nMarkerY = m_display.SlotY(k, side) + originTop();
    m_chMarkerSide = side;
}

int CSchematicEditDialog::windingOnSide(int k, char side) const
{
    // Slots count the windings of a side only, so the target is the winding
    // the marker stands above, whatever screens stand between.
    const CFixture &f = fixture();
    int seen = 0;
    for (int i = 0; i < f.GetSize(); ++i) {
        const CConnection &c = *f.GetAt(i);
        if (i > 0 && f.GetAt(i - 1)->m_nElement == c.m_nElement)
            continue;
        if (c.m_cSide != side || f.CountElementConnections(c.m_nElement) < 2)
            continue;
        if (seen++ == k)
            return c.m_nElement;
    }
    return f.m_nHighestElement + 1;
}

void CSchematicEditDialog::drop()
{
    const char side = m_chMarkerSide;
    const int element = m_nDragElement;
    // A drag that never showed a marker has no place to drop.
    if (side == 0 || fixture().CountElementConnections(element) < 2)
        return;
    const char oldSide = fixture().GetElementSide(element);
    int landed = element;
    if (!moveWinding(element, side, windingOnSide(m_nMarkerSlot, side), landed)) {
        Refresh();
        return;
    }
    m_nSelected = m_nDragElement = landed;
    m_nMarkerY = m_nMarkerSlot = 0;
    m_chMarkerSide = 0;
    if (landed == element && side == oldSide) {
        m_display.Layout();
        Refresh();
        return; // dropped where it stood
    }
    changed();
}

bool CSchematicEditDialog::moveWinding(int element, char side, int target, int &landed)
{
    CFixture &f = fixture();
    const std::string start = f.GetElementName(element, 0);
    const std::string finish = f.GetElementName(element, 1);
    // A winding that shares a terminal cannot change sides.
    if (f.GetElementSide(element) != side && (f.CountName(start) > 1 || f.CountName(finish) > 1)) {
        ShowMessage(IDS_TERMINAL_OTHER_SIDE, MsgIcon::Warning);
        return false;
    }
    auto renumber = [&](auto map) {
        for (int i = 0; i < f.GetSize(); ++i)
            map(*f.GetAt(i));
    };
    if (target < element) {
        // Moving up puts the winding before those in between: each of them
        // that shares one of its names must still own its other terminal.
        for (const std::string &name : {start, finish}) {
            int previous = target - 1;
            for (int e = f.NextElementUsingName(name, previous); e != previous && e < element;
                 previous = e, e = f.NextElementUsingName(name, e)) {
                if (!f.IsNameFromElementOn(f.GetOtherEnd(name, e), e)) {
                    ShowMessage(IDS_TERMINAL_LEAVES_NONE_OWN, MsgIcon::Warning);
                    return false;
                }
            }
        }
        renumber([&](CConnection &c) {
            if (c.m_nElement == element) {
                c.m_nElement = target;
                c.m_cSide = side;
            } else if (c.m_nElement >= target && c.m_nElement < element) {
                ++c.m_nElement;
            }
        });
        landed = target;
    } else if (target > element) {
        // Moving down puts the windings in between first: the winding must
        // still own one of its terminals.
        auto before = [&](const std::string &name) {
            const int next = f.NextElementUsingName(name, element);
            return next < target && next != element;
        };
        auto shared = [&](const std::string &name) {
            return f.ElementOfNameAfter(name, element) < element;
        };
        if ((shared(start) && before(finish)) || (shared(finish) && before(start))
            || (!shared(finish) && before(start) && before(finish))) {
            ShowMessage(IDS_TERMINAL_LEAVES_NONE_OWN, MsgIcon::Warning);
            return false;
        }
        renumber([&](CConnection &c) {
            if (c.m_nElement == element) {
                c.m_nElement = target - 1;
                c.m_cSide = side;
            } else if (c.m_nElement > element && c.m_nElement <= target - 1) {
                --c.m_nElement;
            }
        });
        landed = target - 1;
    } else {
        renumber([&](CConnection &c) {
            if (c.m_nElement == element)
                c.m_cSide = side;
        });
        landed = element;
    }
    f.SortByElement();
    return true;
}

// ---- Wiring terminals to pins -------------------------------------------------

void CSchematicEditDialog::startLink(const QPoint &point)
{
    const bool onElement = m_display.HitTestElement(point.x(), point.y());
    const bool onPin = m_display.HitTestPin(point.x(), point.y());
    if (!onElement && !onPin)
        return;
    CFixture &f = fixture();
    const std::vector<int> before = pins();
    m_strLinkName.clear();
    m_nLinkPin = 0;
    if (onElement) {
        const std::string name = m_display.TerminalAt(point.x(), point.y());
        if (name.empty())
            return;
        const int pin = f.GetPinOfName(name);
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
