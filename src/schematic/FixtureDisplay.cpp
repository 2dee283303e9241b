/*
 * Lays out and paints a fixture's schematic: windings stacked on either side of two core lines,
 * cores and screens below them, the fixture's pins and dotted leads from pins to terminals, and
 * answers hit tests on the result. Layout reads the CFixture and builds one placement per element
 * in fixture order, plus joints linking a winding to an earlier one that shares a terminal, using
 * the measures set by ComputeLayout. Draw records the origin that anchors, hit tests, leads and
 * focus add to placements, so it runs after Layout and before those; pin rectangles come from
 * PlacePins or DrawPinsInRect and are not shifted by that origin. AppendWinding and
 * ApplyWindingNames edit the fixture itself, and placements stay as they were until Layout runs
 * again.
 */
#include "FixtureDisplay.h"

#include "DialogText.h"
#include "Fixture.h"
#include "SchematicSymbols.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <bit>

namespace {

// Only these two names make a connection a core; with the four screen names below, every other
// name is taken as a winding terminal.
bool isCoreName(const std::string &name)
{
    return name == "CORE1" || name == "CORE2";
}

bool isScreenName(const std::string &name)
{
    return name == "SCRN1" || name == "SCRN2" || name == "SCRN3" || name == "SCRN4";
}

} // namespace

void CFixtureDisplay::ComputeLayout(int screenWidth, int screenHeight)
{
    // Replaces only the inherited measures with those for the screen size; placements, joints and
    // pins keep their old values until Layout and PlacePins run again.
    static_cast<SchematicMeasures &>(*this)
        = SchematicMeasures::ForScreen(screenWidth, screenHeight);
}

const CWindingBitmap *CFixtureDisplay::GetAt(int index) const
{
    // Any index outside the placements, including the -1 from placementIndexOf, gives null.
    if (index < 0 || index >= GetSize())
        return nullptr;
    return &m_arPlacements[static_cast<size_t>(index)];
}

int CFixtureDisplay::placementIndexOf(int element) const
{
    // In a sound model element n stands at index n - 1; look further only
    // for a model that is not.
    if (const CWindingBitmap *p = GetAt(element - 1); p && p->m_nElement == element)
        return element - 1;
    // Linear search in which the first placement bearing the element wins; -1 when none does.
    for (int i = 0; i < GetSize(); ++i) {
        if (m_arPlacements[static_cast<size_t>(i)].m_nElement == element)
            return i;
    }
    return -1;
}

const CWindingBitmap *CFixtureDisplay::PlacementOf(int element) const
{
    return GetAt(placementIndexOf(element));
}

bool CFixtureDisplay::isWinding(int element) const
{
    // An element with more than one connection counts as a winding and a single-terminal element
    // does not; false with no fixture, which lets callers test this before touching m_pFixture.
    return m_pFixture && m_pFixture->CountElementConnections(element) > 1;
}

QRect CFixtureDisplay::GetBitmapRect(int bitmapId)
{
    return CSchematicSymbols::Rect(bitmapId);
}

int CFixtureDisplay::GetStyleBitmap(const std::string &style) const
{
    if (style == "bot_l")
        return m_nBmpBotL;
    if (style == "bot_r")
        return m_nBmpBotR;
    if (style == "top_l")
        return m_nBmpTopL;
    if (style == "top_r")
        return m_nBmpTopR;
    if (style == "two_l")
        return m_nBmpTwoL;
    // Any style other than the five named above falls through to the right two-terminal symbol.
    return m_nBmpTwoR;
}

int CFixtureDisplay::AddPlacement(int element, int x, int y, int bitmapId, const QRect &rcBitmap)
{
    m_arPlacements.emplace_back(element, x, y, bitmapId, rcBitmap);
    // Returns the new placement's index, which is its position in fixture order.
    return GetSize() - 1;
}

void CFixtureDisplay::Layout()
{
    // All layout state is reset first so Layout can run again after the fixture changes; with no
    // fixture the display stays empty.
    m_nTotalHeight = 0;
    m_nScreenRowY = 0;
    m_nOuterScreenRowY = 0;
    m_nNextY[0] = m_nNextY[1] = 0;
    RemoveAllPlacements();
    for (int side = 0; side < 2; ++side) {
        m_joints[side].clear();
        m_laneMask[side].clear();
    }
    if (!m_pFixture)
        return;

    // Cores and screens stand below the windings, so they are placed once the
    // stacks are known; until then they hold their element's place.
    std::vector<int> later;
    // Screens per side, index 0 left and 1 right; a screen on neither side is not counted and
    // opens no screen row.
    int screens[2] = {0, 0};
    for (int i = 0; i < m_pFixture->GetSize(); ++i) {
        const CConnection &c = *m_pFixture->GetAt(i);
        if (isCoreName(c.m_strName) || isScreenName(c.m_strName)) {
            later.push_back(i);
            if (isScreenName(c.m_strName) && (c.m_cSide == 'L' || c.m_cSide == 'R'))
                ++screens[c.m_cSide == 'R' ? 1 : 0];
            // A placeholder with bitmap 0 and an empty rect keeps the element's place in order;
            // TerminalNames and DrawFocus skip bitmap 0.
            AddPlacement(c.m_nElement, 0, 0, 0, QRect());
            continue;
        }
        std::string finish;
        // A winding's finish is the next connection when it bears the same element; it is consumed
        // here so the loop does not place it again, and a winding with one connection gets an
        // empty finish.
        if (const CConnection *next = m_pFixture->GetAt(i + 1);
            next && next->m_nElement == c.m_nElement) {
            finish = next->m_strName;
            ++i;
        }
        PlaceWinding(c.m_nElement, c.m_strName, finish, m_pFixture->GetElementSide(c.m_nElement));
    }

    // Example with a screen symbol 20 high and stacks ending at 100: one screen per side gives a
    // screen row at 110 and a total of 120; two on either side give an outer row at 110, an inner
    // at 130 and a total of 140.
    if (screens[0] + screens[1] > 0) {
        const int h = GetBitmapRect(m_nBmpScreenL).height();
        m_nScreenRowY = m_nTotalHeight + h / 2;
        m_nTotalHeight += h;
        if (std::max(screens[0], screens[1]) > 1) {
            // The outer screens take the upper row, the inner ones the lower.
            m_nOuterScreenRowY = m_nScreenRowY;
            m_nScreenRowY += h;
            m_nTotalHeight += h;
        }
    }

    // Cores and screens are placed only now, so cores stand at the final m_nTotalHeight, below the
    // screen rows.
    for (int i : later) {
        const CConnection &c = *m_pFixture->GetAt(i);
        // Only the first letter tells CORE1 and CORE2 from the SCRN names.
        if (c.m_strName[0] == 'C')
            PlaceCore(c);
        else
            PlaceScreen(c);
    }
}

void CFixtureDisplay::PlaceWinding(int element,
                                   const std::string &startName,
                                   const std::string &finishName,
                                   char side)
{
    // The style tells which terminal is shared with an earlier winding ('top' the finish, 'bot'
    // the start, 'two' none) and on which edge the joint's lane lies ('l' or 'r').
    const std::string style = m_pFixture->GetWindingStyle(element, startName, finishName, side);
    const int bitmap = GetStyleBitmap(style);
    const QRect rc = GetBitmapRect(bitmap);
    const int w = rc.width();
    const int h = rc.height();

    // Left windings end 3 side units left of the centre and right ones start 3 units right of it;
    // any other side stays at x 0 and joins the left stack.
    int x = 0;
    if (side == 'L')
        x = -3 * m_nSideUnit - w;
    else if (side == 'R')
        x = 3 * m_nSideUnit;
    // Each side stacks downward on its own; the total height follows the taller stack.
    const int stack = side == 'R' ? 1 : 0;
    const int y = m_nNextY[stack];
    m_nNextY[stack] = y + h;
    m_nTotalHeight = std::max(m_nTotalHeight, m_nNextY[stack]);
    AddPlacement(element, x, y, bitmap, rc);

    if (style.rfind("two_", 0) == 0)
        return;
    // style[4] is the letter after "bot_" or "top_": 'l' picks lane side 0, anything else side 1.
    const int j = style[4] == 'l' ? 0 : 1;
    const bool top = style.rfind("top", 0) == 0;
    const std::string &shared = top ? finishName : startName;

    Joint joint;
    // The joint ends on this winding's shared terminal row: the bottom row when the finish is
    // shared, the top row when the start is.
    joint.y1 = joint.y2 = y + (top ? m_nBottomTermY : m_nTopTermY);
    // x2 is the end inside this winding, inset from its right edge on lane side 0 and from its
    // left edge on side 1.
    joint.x2 = j == 0 ? x + w - m_nJointInset : x + m_nJointInset;

    int e = 0;
    bool opens = false;
    // e is the element the shared name belongs to; opens, when set, makes the joint start on that
    // winding's top terminal row, otherwise on its bottom one.
    m_pFixture->GetElementOfName(shared, e, opens);
    const CWindingBitmap *earlier = PlacementOf(e);
    // A joint only runs back to a placed, lower-numbered element; a name first borne by this
    // winding or a later one draws none.
    if (!earlier || e >= element)
        return;
    // The earlier winding's start row is taken one pixel higher than the
    // same row of the later one.
    joint.y0 = earlier->m_y + (opens ? m_nTopTermY - 1 : m_nBottomTermY);

    // Rows are the ranks of this side's windings in element order; cores and
    // screens still stand at x 0 and never count.
    auto onSide = [x](const CWindingBitmap &p) { return x < 0 ? p.m_x < 0 : x > 0 && p.m_x > 0; };
    const auto placed = m_arPlacements.begin();
    const int earlierIndex = placementIndexOf(e);
    const int ownIndex = GetSize() - 1;
    // lo and hi are the side ranks of the earlier winding and of this one. Example: left windings
    // for elements 1, 3 and 4 with a joint from 4 back to 1 give lo 0 and hi 2, so rows 0 and 1
    // are checked. A winding at x 0 counts on no side, giving lo -1 and no joint.
    const int lo = static_cast<int>(std::count_if(placed, placed + earlierIndex + 1, onSide)) - 1;
    const int hi = static_cast<int>(std::count_if(placed, placed + ownIndex + 1, onSide)) - 1;
    if (lo < 0 || hi < lo)
        return;

    // One bit per lane for each row on this lane side, so at most 32 lanes, each a vertical track
    // at its own distance from the edge.
    std::vector<std::uint32_t> &mask = m_laneMask[j];
    if (mask.size() <= static_cast<size_t>(hi))
        mask.resize(static_cast<size_t>(hi) + 1, 0);
    // Finds the lowest lane free in every row from lo to hi - 1: on a clash the bit moves past
    // that row's run of taken lanes and the scan restarts at lo. Example: rows holding 0b011 and
    // 0b100 try lane 0, then 2, then 3, which is free in both. Shifting past the top bit leaves
    // bit 0.
    std::uint32_t bit = 1;
    for (int row = lo; row < hi && bit != 0;) {
        if (mask[static_cast<size_t>(row)] & bit) {
            while (bit != 0 && (mask[static_cast<size_t>(row)] & bit))
                bit <<= 1;
            row = lo;
        } else {
            ++row;
        }
    }
    if (bit == 0)
        return; // every lane taken: the winding stands without its joint
    for (int row = lo; row < hi; ++row)
        mask[static_cast<size_t>(row)] |= bit;
    // A joint down to the finish terminal runs through this winding's own row.
    if (top)
        mask[static_cast<size_t>(hi)] |= bit;

    // The lane number is the bit's position; lane 0 lies m_nLaneInset in from the edge and each
    // further lane one m_nLaneStep further inward.
    const int lane = std::countr_zero(bit);
    const int xLane = j == 0 ? x + w - lane * m_nLaneStep - m_nLaneInset
                             : x + lane * m_nLaneStep + m_nLaneInset;
    // The joint runs from the earlier terminal row (x0, y0) down the lane to (x1, y1), then across
    // to this winding's terminal at (x2, y2).
    joint.x0 = joint.x1 = xLane;
    m_joints[j].push_back(joint);
}

void CFixtureDisplay::PlaceCore(const CConnection &core)
{
    const bool left = core.m_cSide == 'L';
    const int bitmap = left ? m_nBmpCoreL : m_nBmpCoreR;
    const QRect rc = GetBitmapRect(bitmap);
    // A core's inner edge lies one pixel inside the core line at m_nCoreGap on its side; any side
    // but 'L' counts as right. It stands at m_nTotalHeight and adds nothing to it.
    const int x = left ? 1 - m_nCoreGap - rc.width() : m_nCoreGap - 1;
    // Replaces the placeholder Layout left for the element; an element without one is not drawn as
    // a core.
    const int index = placementIndexOf(core.m_nElement);
    if (index >= 0)
        m_arPlacements[static_cast<size_t>(index)]
            = CWindingBitmap(core.m_nElement, x, m_nTotalHeight, bitmap, rc);
}

void CFixtureDisplay::PlaceScreen(const CConnection &screen)
{
    // A screen is outer when another screen on its side has a lower element number, so a side's
    // first screen takes the inner row and every later one the outer row.
    bool outer = false;
    int position = 0;
    while (const CConnection *other = m_pFixture->NextScreen(position)) {
        if (other->m_cSide == screen.m_cSide && other->m_nElement < screen.m_nElement)
            outer = true;
    }
    const bool left = screen.m_cSide == 'L';
    int bitmap = 0;
    int row = 0;
    int gaps = 0;
    if (outer) {
        bitmap = left ? m_nBmpOuterScreenL : m_nBmpOuterScreenR;
        row = m_nOuterScreenRowY;
        gaps = 5;
    } else {
        bitmap = left ? m_nBmpScreenL : m_nBmpScreenR;
        row = m_nScreenRowY;
        gaps = 3;
    }
    const QRect rc = GetBitmapRect(bitmap);
    // x puts a left screen's right end and a right screen's left end on the dotted line
    // DrawScreenLines draws gaps core gaps from the centre; y centres the symbol on its row.
    const int x = left ? 1 - gaps * m_nCoreGap - rc.width() : gaps * m_nCoreGap;
    const int index = placementIndexOf(screen.m_nElement);
    if (index >= 0)
        m_arPlacements[static_cast<size_t>(index)]
            = CWindingBitmap(screen.m_nElement, x, row - rc.height() / 2, bitmap, rc);
}

// ---- Pins ---------------------------------------------------------------------

int CFixtureDisplay::PlacePinsInRect(const QRect &rect)
{
    // Only the rect's size is used: pins stand between 10% and 90% of the width and 5% and 95% of
    // the height, measured from (0, 0).
    const float w = static_cast<float>(rect.width());
    const float h = static_cast<float>(rect.height());
    PlacePins(static_cast<int>(0.1f * w),
              static_cast<int>(0.05f * h),
              static_cast<int>(0.9f * w),
              static_cast<int>(0.95f * h));
    // Returns the height of the first placement's symbol, or 0 with no placements.
    const CWindingBitmap *first = GetAt(0);
    return first ? first->m_rcBitmap.height() : 0;
}

void CFixtureDisplay::PlacePins(int a, int b, int c, int d)
{
    // a and c are the x of the left and right pin columns, b and d the top and bottom. Pairs go
    // from the bottom up one pitch apart, odd pins left and even right. Example: a 200 by 400 rect
    // gives a 20, b 20, c 180, d 380, pitch 36, pins 16 by 27, and pin 1 at x 12 to 27, y 344 to
    // 370.
    const int pitch = static_cast<int>((d - b) / 10.0);
    const int cx = (c - a) / 10;
    const int cy = (d - b) / 13;
    int y = d - pitch;
    for (int pair = 0; pair < CFixture::kPinCount / 2; ++pair) {
        for (int column = 0; column < 2; ++column) {
            const int x = column == 0 ? a : c;
            m_pPinRect[static_cast<size_t>(2 * pair + column)]
                = QRect(QPoint(x - cx / 2, y), QPoint(x + cx / 2 - 1, y + cy - 1));
        }
        y -= pitch;
    }
}

QRect CFixtureDisplay::PinRect(int pin) const
{
    // Pins are numbered from 1; a number outside the fixture gives an empty rect, whose centre is
    // (0, 0).
    return CFixture::IsPin(pin) ? m_pPinRect[static_cast<size_t>(pin - 1)] : QRect();
}

QPoint CFixtureDisplay::PinCenter(int pin) const
{
    const QRect r = PinRect(pin);
    return QPoint(r.left() + r.width() / 2, r.top() + r.height() / 2);
}

int CFixtureDisplay::PinAt(int x, int y) const
{
    // Tests the pins in their own coordinates, not shifted by m_ptOrigin; 0 when no pin holds the
    // point.
    for (int k = 0; k < CFixture::kPinCount; ++k) {
        if (m_pPinRect[static_cast<size_t>(k)].contains(x, y))
            return k + 1;
    }
    return 0;
}

// ---- Geometry -----------------------------------------------------------------

QPoint CFixtureDisplay::TerminalAnchor(const std::string &name) const
{
    if (!m_pFixture)
        return m_ptOrigin;
    // Consecutive connections of one element form a group: counted - 1 serves as the placement
    // index and k, the terminal's place in its group, picks its name row. A name not found gives
    // the origin.
    int counted = 0;
    int k = 0;
    for (int i = 0; i < m_pFixture->GetSize(); ++i) {
        const CConnection &c = *m_pFixture->GetAt(i);
        if (i == 0 || m_pFixture->GetAt(i - 1)->m_nElement != c.m_nElement) {
            ++counted;
            k = 0;
        } else {
            ++k;
        }
        if (c.m_strName != name)
            continue;
        const CWindingBitmap *p = GetAt(counted - 1);
        if (!p)
            return m_ptOrigin;
        const int y = p->m_y + m_nFirstNameY + k * m_nNameStep;
        // The anchor sits m_nAnchorInset inside the placement's left edge for a left terminal and
        // inside its right edge otherwise.
        const int x = c.m_cSide == 'L' ? p->m_x + m_nAnchorInset
                                       : p->m_x + p->m_rcBitmap.width() - m_nAnchorInset;
        return m_ptOrigin + QPoint(x, y);
    }
    return m_ptOrigin;
}

std::vector<QLine> CFixtureDisplay::Leads() const
{
    // One lead per wired connection from pin centre to terminal anchor; pins are in painter
    // coordinates while anchors add m_ptOrigin, so Draw must have set it.
    std::vector<QLine> leads;
    if (!m_pFixture)
        return leads;
    for (int i = 0; i < m_pFixture->GetSize(); ++i) {
        const CConnection &c = *m_pFixture->GetAt(i);
        // A pin number outside the fixture is no wire: it never indexes the pins.
        if (CFixture::IsPin(c.m_nPin))
            leads.emplace_back(PinCenter(c.m_nPin), TerminalAnchor(c.m_strName));
    }
    return leads;
}

int CFixtureDisplay::ElementAt(int x, int y) const
{
    // The first placement whose placed rect, shifted by the origin, holds the point gives its
    // element; 0 when none does.
    for (const CWindingBitmap &p : m_arPlacements) {
        if (p.Placed().translated(m_ptOrigin).contains(x, y))
            return p.m_nElement;
    }
    return 0;
}

std::string CFixtureDisplay::TerminalAt(int x, int y) const
{
    if (!m_pFixture)
        return std::string();
    const CWindingBitmap *hit = nullptr;
    for (const CWindingBitmap &p : m_arPlacements) {
        if (p.Placed().translated(m_ptOrigin).contains(x, y)) {
            hit = &p;
            break;
        }
    }
    if (!hit)
        return std::string();
    const int element = hit->m_nElement;
    // A single-terminal element answers its one name wherever it is hit.
    if (m_pFixture->CountElementConnections(element) == 1)
        return m_pFixture->GetElementName(element, 0);
    const std::string start = m_pFixture->GetElementName(element, 0);
    const std::string finish = m_pFixture->GetElementName(element, 1);
    // A winding that shares one terminal offers only its own.
    if (!m_pFixture->IsNameFromElementOn(finish, element))
        return start;
    if (!m_pFixture->IsNameFromElementOn(start, element))
        return finish;
    // Rows are m_nNameStep high from the placement's top. Example: with a step of 12, a point 15
    // pixels down gives row 1 and the finish, 30 pixels gives row 2 and no name.
    const int row = m_nNameStep > 0 ? (y - m_ptOrigin.y() - hit->m_y) / m_nNameStep : 0;
    if (row == 0)
        return start;
    if (row == 1)
        return finish;
    return std::string();
}

QRect CFixtureDisplay::GetPlacementRect(int element) const
{
    // Searching from the end lets the last placement of the element win; the rect is the symbol's
    // own, not where it stands.
    for (auto it = m_arPlacements.rbegin(); it != m_arPlacements.rend(); ++it) {
        if (it->m_nElement == element)
            return it->m_rcBitmap;
    }
    return QRect();
}

void CFixtureDisplay::CollectDropSlots(int offset,
                                       std::vector<int> &left,
                                       std::vector<int> &right) const
{
    // Appends to both lists without clearing them: each winding's vertical middle plus offset, in
    // placement order; a winding on neither side is skipped.
    for (const CWindingBitmap &p : m_arPlacements) {
        if (!isWinding(p.m_nElement))
            continue;
        const int middle = p.m_y + p.m_rcBitmap.height() / 2 + offset;
        const char side = m_pFixture->GetElementSide(p.m_nElement);
        if (side == 'L')
            left.push_back(middle);
        else if (side == 'R')
            right.push_back(middle);
    }
}

int CFixtureDisplay::SlotY(int k, char side) const
{
    // Gives the top of the k-th winding on the side, the bottom of the last one when k runs past
    // them, and 0 with none. Example: windings at y 0 and 40, each 40 high: k 0 gives 0, k 1 gives
    // 40, k 2 or more gives 80.
    int seen = 0;
    const CWindingBitmap *last = nullptr;
    for (const CWindingBitmap &p : m_arPlacements) {
        if (!isWinding(p.m_nElement) || m_pFixture->GetElementSide(p.m_nElement) != side)
            continue;
        if (seen++ == k)
            return p.m_y;
        last = &p;
    }
    if (k == 0 || !last)
        return 0;
    return last->m_y + last->m_rcBitmap.height();
}

int CFixtureDisplay::MarkerOffset() const
{
    return GetBitmapRect(m_nBmpTwoL).width() + m_nCoreGap + m_nNameGap + m_nSideUnit + 10;
}

// ---- Winding names ------------------------------------------------------------

void CFixtureDisplay::AppendWinding(char side, const std::string &start, const std::string &finish)
{
    if (!m_pFixture)
        return;
    // The new element takes the number one above the fixture's highest; the placements do not show
    // it until Layout runs.
    const int element = ++m_pFixture->m_nHighestElement;
    m_pFixture->AddWindingTerminal(element, start, side);
    m_pFixture->AddWindingTerminal(element, finish, side);
}

void CFixtureDisplay::ApplyWindingNames(int element,
                                        const std::string &start,
                                        const std::string &finish)
{
    if (!m_pFixture)
        return;
    CConnection *connections[2] = {m_pFixture->FindElementConnection(element, 0),
                                   m_pFixture->FindElementConnection(element, 1)};
    // Nothing changes unless the element has both a first and a second connection.
    if (!connections[0] || !connections[1])
        return;
    const std::string names[2] = {start, finish};
    // Both pins are decided on the names as they stand before the rename, so
    // that two terminals that trade names (A, B renamed B, A) keep their wires.
    int pins[2];
    for (int k = 0; k < 2; ++k) {
        const CConnection &c = *connections[k];
        // A name already in use anywhere, counted before the rename, brings that name's pin.
        // Example: A on pin 3 and B on pin 5 renamed B, A take pins 5 and 3.
        if (m_pFixture->CountName(names[k]) > 0) {
            pins[k] = m_pFixture->GetPinOfName(names[k]);
            continue;
        }
        // The old name stays in use elsewhere, or on the other terminal: the
        // wire stays with the name and the renamed terminal is unwired.
        int usesAfter = m_pFixture->CountName(c.m_strName);
        // usesAfter counts the old name's bearers once both terminals are renamed. Example: old
        // name A also on another element, start renamed X: 2 now, minus 1 for this terminal, gives
        // 1 and the terminal is unwired; with A here alone it gives 0 and the pin stays.
        for (int j = 0; j < 2; ++j)
            usesAfter += (names[j] == c.m_strName) - (connections[j]->m_strName == c.m_strName);
        pins[k] = usesAfter > 0 ? 0 : c.m_nPin;
    }
    // Pins and names are written only after both pins are decided, since each decision reads the
    // names as they stood.
    for (int k = 0; k < 2; ++k) {
        connections[k]->m_nPin = pins[k];
        connections[k]->m_strName = names[k];
    }
}

// ---- Drawing ------------------------------------------------------------------

int CFixtureDisplay::Draw(QPainter &painter, int x, int y)
{
    // The origin is stored for the anchors, hit tests and focus that follow; joints are drawn over
    // the symbols, and the return is the core-line height.
    m_ptOrigin = QPoint(x, y);
    DrawElements(painter);
    DrawJoints(painter);
    DrawScreenLines(painter);
    return DrawCoreLines(painter);
}

void CFixtureDisplay::DrawElements(QPainter &painter) const
{
    for (const CWindingBitmap &p : m_arPlacements) {
        DrawElementBitmap(painter, p);
        DrawTerminalNames(painter, p);
    }
}

void CFixtureDisplay::DrawElementBitmap(QPainter &painter, const CWindingBitmap &placement) const
{
    DrawSymbol(painter, placement.m_nBitmapId, placement.Placed().translated(m_ptOrigin));
}

void CFixtureDisplay::DrawSymbol(QPainter &painter, int id, const QRect &target) const
{
    CSchematicSymbols::Draw(painter, id, target);
}

std::vector<CFixtureDisplay::TerminalName> CFixtureDisplay::TerminalNames(
    const CWindingBitmap &placement, const QFontMetrics &metrics) const
{
    std::vector<TerminalName> names;
    // No names for a placeholder or without a fixture.
    if (!m_pFixture || placement.m_nBitmapId == 0)
        return names;
    const int element = placement.m_nElement;
    const int count = m_pFixture->CountElementConnections(element);
    for (int k = 0; k < count; ++k) {
        const CConnection *c = m_pFixture->FindElementConnection(element, k);
        // A shared name is written once, beside the element that first bears it.
        if (!c || !m_pFixture->IsNameFromElementOn(c->m_strName, c->m_nElement))
            continue;
        const QString text = dialogtext::fromAnsi(c->m_strName);
        // Each baseline steps down m_nNameStep per terminal from m_nFirstNameY; left names end
        // m_nNameGap before the symbol, measured with the painter's font, right ones start
        // m_nNameGap after it.
        const int y = m_ptOrigin.y() + placement.m_y + m_nFirstNameY + k * m_nNameStep;
        int x = 0;
        if (c->m_cSide == 'L')
            x = m_ptOrigin.x() + placement.m_x - m_nNameGap - metrics.horizontalAdvance(text);
        else
            x = m_ptOrigin.x() + placement.m_x + placement.m_rcBitmap.width() + m_nNameGap;
        names.push_back({QPoint(x, y), text});
    }
    return names;
}

void CFixtureDisplay::DrawTerminalNames(QPainter &painter, const CWindingBitmap &placement) const
{
    // Saving and restoring the painter keeps the pen change from reaching later drawing.
    painter.save();
    painter.setPen(Qt::black);
    for (const TerminalName &name : TerminalNames(placement, QFontMetrics(painter.font())))
        painter.drawText(name.baseline, name.text);
    painter.restore();
}

void CFixtureDisplay::DrawJoints(QPainter &painter) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::black);
    for (const auto &side : m_joints) {
        for (const Joint &j : side) {
            const QPoint points[] = {m_ptOrigin + QPoint(j.x0, j.y0),
                                     m_ptOrigin + QPoint(j.x1, j.y1),
                                     m_ptOrigin + QPoint(j.x2, j.y2)};
            painter.drawPolyline(points, 3);
            // A dot 5 pixels across marks the joint's end at the earlier winding.
            painter.drawEllipse(QRectF(points[0].x() - 2.5, points[0].y() - 2.5, 5, 5));
        }
    }
    painter.restore();
}

void CFixtureDisplay::DrawScreenLines(QPainter &painter) const
{
    // Nothing is drawn when Layout set no screen row.
    if (m_nScreenRowY <= 0 || !m_pFixture)
        return;
    int count[2] = {0, 0};
    int position = 0;
    // Screens are counted per side, any side but 'L' as right; the inner line at 3 core gaps
    // reaches the inner row, and with two or more screens a line at 5 core gaps reaches the outer
    // row.
    while (const CConnection *screen = m_pFixture->NextScreen(position))
        ++count[screen->m_cSide == 'L' ? 0 : 1];
    painter.save();
    painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
    const auto line = [&](int a, int rowY) {
        painter.drawLine(m_ptOrigin + QPoint(a, 0), m_ptOrigin + QPoint(a, rowY));
    };
    if (count[0] > 0)
        line(-3 * m_nCoreGap, m_nScreenRowY);
    if (count[1] > 0)
        line(3 * m_nCoreGap, m_nScreenRowY);
    if (count[0] > 1)
        line(-5 * m_nCoreGap, m_nOuterScreenRowY);
    if (count[1] > 1)
        line(5 * m_nCoreGap, m_nOuterScreenRowY);
    painter.restore();
}

int CFixtureDisplay::DrawCoreLines(QPainter &painter) const
{
    // Nothing is drawn and 0 returned when the layout has no height.
    if (m_nTotalHeight < 1)
        return 0;
    painter.save();
    painter.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::FlatCap));
    // Two solid core lines, at minus and plus m_nCoreGap, run from the origin's row down to the
    // total height.
    for (int sign : {-1, 1}) {
        painter.drawLine(m_ptOrigin + QPoint(sign * m_nCoreGap, 0),
                         m_ptOrigin + QPoint(sign * m_nCoreGap, m_nTotalHeight));
    }
    painter.restore();
    return m_nTotalHeight;
}

int CFixtureDisplay::DrawPinsInRect(QPainter &painter, const QRect &rect)
{
    // The pins are placed afresh from the rect on each call, then drawn.
    const int step = PlacePinsInRect(rect);
    DrawPins(painter);
    return step;
}

void CFixtureDisplay::DrawPins(QPainter &painter) const
{
    painter.save();
    painter.setPen(Qt::black);
    const QFontMetrics metrics(painter.font());
    const int t = metrics.height() / 2;
    for (int k = 0; k < CFixture::kPinCount; ++k) {
        const QRect &r = m_pPinRect[static_cast<size_t>(k)];
        // Pins not yet placed hold empty rects and are skipped.
        if (r.isEmpty())
            continue;
        DrawSymbol(painter, m_nBmpPin, r);
        const QString number = QString::number(k + 1);
        const int x = r.left() + r.width() / 2 - metrics.horizontalAdvance(number) / 2;
        // A baseline half the font height below the centre, less the descent, centres the font's
        // full height on the rect.
        painter.drawText(QPoint(x, r.top() + r.height() / 2 + t - metrics.descent()), number);
    }
    painter.restore();
}

void CFixtureDisplay::DrawLeads(QPainter &painter) const
{
    painter.save();
    painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
    for (const QLine &lead : Leads())
        painter.drawLine(lead);
    painter.restore();
}

void CFixtureDisplay::DrawFocus(QPainter &painter, int element) const
{
    // Element 0 stands for no focus; an unknown element or a placeholder draws nothing.
    if (element == 0)
        return;
    const CWindingBitmap *p = PlacementOf(element);
    if (!p || p->m_nBitmapId == 0)
        return;
    painter.save();
    painter.setPen(QPen(QColor(0, 0, 160), 1, Qt::DashLine));
    painter.setBrush(Qt::NoBrush);
    // The dashed frame reaches one pixel above and left of the symbol.
    painter.drawRect(p->Placed().translated(m_ptOrigin).adjusted(-1, -1, 0, 0));
    painter.restore();
}
