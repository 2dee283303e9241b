#pragma once

#include "Fixture.h"
#include "SchematicMeasures.h"
#include "WindingBitmap.h"

#include <QLine>
#include <QPoint>
#include <QRect>
#include <QString>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class CConnection;
class QFontMetrics;
class QPainter;
class QWidget;

// The schematic laid out for drawing: one placement per element of the
// document's schematic model, the joint lines between windings that share a
// terminal, the screen and core rows, and the fixture's pins
// (CFixture::kPinCount).
//
// The layout is plain data computed from the model (Layout) and from the size
// of the surface (PlacePinsInRect); the drawing only paints it, and the hit
// tests read it, so both can be checked without a screen. All positions are
// in the surface's logical pixels; placements and joints are relative to the
// origin (x 0 on the centre line, y 0 at the top of the schematic), pins and
// the answers of the hit tests are in surface coordinates.
class CFixtureDisplay : public SchematicMeasures
{
public:
    // Lanes a joint may take beside one side's windings (the bits of a row mask).
    static constexpr int kLaneCount = 32;

    // A joint runs (x0, y0) -> (x1, y1) -> (x2, y2), with a dot at its start:
    // down a free lane from an earlier winding's terminal row, then across
    // into the later winding that shares the terminal.
    struct Joint
    {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        bool operator==(const Joint &) const = default;
    };

    CFixtureDisplay() = default;
    virtual ~CFixtureDisplay() = default;
    CFixtureDisplay(const CFixtureDisplay &) = delete;
    CFixtureDisplay &operator=(const CFixtureDisplay &) = delete;

    // Picks the symbols and measures for a screen of that size in pixels.
    // Takes effect at the next Layout.
    void ComputeLayout(int screenWidth, int screenHeight);
    void SetFixture(CFixture *fixture) { m_pFixture = fixture; }

    // Recomputes every placement, joint, lane and row from the model.
    void Layout();
    void PlaceWinding(int element,
                      const std::string &startName,
                      const std::string &finishName,
                      char side);
    void PlaceCore(const CConnection &core);
    void PlaceScreen(const CConnection &screen);
    int AddPlacement(int element, int x, int y, int bitmapId, const QRect &rcBitmap);
    static QRect GetBitmapRect(int bitmapId);
    int GetStyleBitmap(const std::string &style) const;
    void RemoveAllPlacements() { m_arPlacements.clear(); }

    int GetSize() const { return static_cast<int>(m_arPlacements.size()); }
    // Placement `index` (element index + 1 in a sound model); null outside.
    const CWindingBitmap *GetAt(int index) const;
    const std::vector<CWindingBitmap> &Placements() const { return m_arPlacements; }
    // The placement of element n; null when it has none.
    const CWindingBitmap *PlacementOf(int element) const;

    // Pins: places the fixture's pins in the outer tenths of `rect` and
    // returns the height of the first placement's picture (the pane's scroll
    // step), 0 when there is none. PlacePins puts the odd pins on x = a and the
    // even pins on x = c, in rows from d up to b, pin 1 at the bottom left.
    int PlacePinsInRect(const QRect &rect);
    void PlacePins(int a, int b, int c, int d);
    // Rectangle of pin 1..CFixture::kPinCount; empty for any other number.
    QRect PinRect(int pin) const;
    QPoint PinCenter(int pin) const;

    // Drawing, in this order: Draw stores the origin and draws the elements,
    // joints, screen lines and core lines; it returns the drawn height.
    int Draw(QPainter &painter, int x, int y);
    void DrawElements(QPainter &painter) const;
    void DrawElementBitmap(QPainter &painter, const CWindingBitmap &placement) const;
    // Picture `id` stretched into `target`: every element and pin goes
    // through here, so a printer can make its own copy of the picture.
    virtual void DrawSymbol(QPainter &painter, int id, const QRect &target) const;
    void DrawTerminalNames(QPainter &painter, const CWindingBitmap &placement) const;
    // The names DrawTerminalNames writes beside a placement, at their
    // baseline's start, in surface coordinates after the origin.
    struct TerminalName
    {
        QPoint baseline;
        QString text;
    };
    std::vector<TerminalName> TerminalNames(const CWindingBitmap &placement,
                                            const QFontMetrics &metrics) const;
    void DrawJoints(QPainter &painter) const;
    void DrawScreenLines(QPainter &painter) const;
    int DrawCoreLines(QPainter &painter) const;
    // Places and draws the pins (see PlacePinsInRect).
    int DrawPinsInRect(QPainter &painter, const QRect &rect);
    void DrawPins(QPainter &painter) const;
    // A dotted lead from every wired pin to its terminal.
    void DrawLeads(QPainter &painter) const;
    // The selection frame around element n's picture; nothing for 0.
    void DrawFocus(QPainter &painter, int element) const;

    // Geometry, in surface coordinates after the origin of the last Draw (or SetOrigin).
    void SetOrigin(const QPoint &origin) { m_ptOrigin = origin; }
    // Where a lead meets the terminal: on the row of its name, just inside
    // the outer edge of the element that first bears the name.
    QPoint TerminalAnchor(const std::string &name) const;
    // The leads DrawLeads draws: one per connection wired to a pin.
    std::vector<QLine> Leads() const;
    int ElementAt(int x, int y) const;
    bool HitTestElement(int x, int y) const { return ElementAt(x, y) != 0; }
    bool HitTestPin(int x, int y) const { return PinAt(x, y) != 0; }
    int PinAt(int x, int y) const;
    // The terminal a point on an element designates: the only one of a core
    // or screen, the own terminal of a winding that shares the other, else
    // the one of the row under the point; empty below the last row.
    std::string TerminalAt(int x, int y) const;
    // Picture rectangle (at 0, 0) of element n; empty when it has none.
    QRect GetPlacementRect(int element) const;
    // The middle y of every winding, plus `offset`, by side.
    void CollectDropSlots(int offset, std::vector<int> &left, std::vector<int> &right) const;
    // Top of the k-th winding of the side; past the last, its bottom (0 with none).
    int SlotY(int k, char side) const;
    // Distance from the centre line at which the drop markers stand.
    int MarkerOffset() const;

    // The model side of the winding entry (the schematic pane runs its
    // dialog): append a winding, or rename one carrying over the pins of
    // names that exist. No checks; the dialog made them.
    void AppendWinding(char side, const std::string &start, const std::string &finish);
    void ApplyWindingNames(int element, const std::string &start, const std::string &finish);

    int m_nTotalHeight = 0;         // bottom of the winding stacks plus the screen rows
    int m_nScreenRowY = 0;          // middle of the inner-screen row; 0 without screens
    int m_nOuterScreenRowY = 0;     // middle of the outer-screen row
    int m_nNextY[2] = {0, 0};       // next free y of the left and right winding stack
    QPoint m_ptOrigin;              // drawing origin in surface coordinates
    CFixture *m_pFixture = nullptr; // the document's model, not owned
    std::array<QRect, CFixture::kPinCount> m_pPinRect{}; // pin k+1, surface coordinates
    std::vector<Joint> m_joints[2];                      // left and right side
    // Per side and winding row (the windings of a side counted in element
    // order): bit n set when lane n is taken in that row. Grows with the rows.
    std::vector<std::uint32_t> m_laneMask[2];

private:
    int placementIndexOf(int element) const;
    bool isWinding(int element) const;

    std::vector<CWindingBitmap> m_arPlacements;
};
