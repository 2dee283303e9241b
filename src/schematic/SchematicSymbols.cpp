#include "SchematicSymbols.h"

#include "SchematicMeasures.h"

#include <QPainter>
#include <QPainterPath>

namespace {

enum class Kind { Winding, Core, Screen, Pin, Marker, MarkerErase };
enum Style { Two, Top, Bot };

struct Symbol
{
    int id;
    Kind kind;
    bool right; // drawn for the right side of the centre line (markers: pointing left)
    int scale;  // 0: 640 x 480, 1: 800 x 600, 2: every other screen
    Style style = Two;
};

constexpr Symbol kSymbols[] = {
    // 640 x 480
    {114, Kind::Winding, false, 0, Two},
    {117, Kind::Winding, true, 0, Two},
    {255, Kind::Winding, false, 0, Top},
    {254, Kind::Winding, true, 0, Top},
    {261, Kind::Winding, false, 0, Bot},
    {260, Kind::Winding, true, 0, Bot},
    {175, Kind::Core, false, 0},
    {176, Kind::Core, true, 0},
    {201, Kind::Screen, false, 0},
    {202, Kind::Screen, true, 0},
    {209, Kind::Screen, false, 0},
    {210, Kind::Screen, true, 0},
    {113, Kind::Pin, false, 0},
    {163, Kind::Marker, false, 0},
    {164, Kind::Marker, true, 0},
    {165, Kind::MarkerErase, false, 0},
    // 800 x 600
    {132, Kind::Winding, false, 1, Two},
    {133, Kind::Winding, true, 1, Two},
    {253, Kind::Winding, false, 1, Top},
    {252, Kind::Winding, true, 1, Top},
    {263, Kind::Winding, false, 1, Bot},
    {262, Kind::Winding, true, 1, Bot},
    {174, Kind::Core, false, 1},
    {173, Kind::Core, true, 1},
    {203, Kind::Screen, false, 1},
    {204, Kind::Screen, true, 1},
    {212, Kind::Screen, false, 1},
    {211, Kind::Screen, true, 1},
    {200, Kind::Pin, false, 1},
    {166, Kind::Marker, false, 1},
    {167, Kind::Marker, true, 1},
    {168, Kind::MarkerErase, false, 1},
    // every other screen
    {103, Kind::Winding, false, 2, Two},
    {104, Kind::Winding, true, 2, Two},
    {257, Kind::Winding, false, 2, Top},
    {256, Kind::Winding, true, 2, Top},
    {259, Kind::Winding, false, 2, Bot},
    {258, Kind::Winding, true, 2, Bot},
    {169, Kind::Core, false, 2},
    {170, Kind::Core, true, 2},
    {206, Kind::Screen, false, 2},
    {205, Kind::Screen, true, 2},
    {207, Kind::Screen, false, 2},
    {208, Kind::Screen, true, 2},
    {105, Kind::Pin, false, 2},
    {160, Kind::Marker, false, 2},
    {161, Kind::Marker, true, 2},
    {162, Kind::MarkerErase, false, 2},
};

// Sizes by kind (rows as Kind) and scale (columns).
constexpr QSize kSizes[][3] = {
    {{40, 48}, {48, 60}, {64, 80}}, // winding
    {{15, 24}, {18, 30}, {24, 40}}, // core
    {{15, 24}, {18, 30}, {24, 40}}, // screen
    {{16, 16}, {20, 20}, {24, 24}}, // pin
    {{10, 8}, {12, 10}, {16, 12}},  // marker
    {{10, 8}, {12, 10}, {16, 12}},  // marker erase
};

const Symbol *find(int id)
{
    for (const Symbol &s : kSymbols) {
        if (s.id == id)
            return &s;
    }
    return nullptr;
}

const SchematicMeasures &measuresOf(int scale)
{
    static const SchematicMeasures scales[] = {SchematicMeasures::ForScreen(640, 480),
                                               SchematicMeasures::ForScreen(800, 600),
                                               SchematicMeasures::ForScreen(1280, 1024)};
    return scales[scale];
}

// The colours of the pictures.
struct Palette
{
    QColor ink{0, 0, 0};
    QColor copper{150, 70, 20};
    QColor paper{255, 255, 255};
    QColor pinOutline{70, 70, 70};
    QColor pinFace{214, 190, 120};
    QColor pinHole{238, 226, 190};
    QColor markerOutline{0, 0, 160};
    QColor markerFace{40, 90, 220};
};

// A colour as a one-bit copy of the picture has it: black where it is
// darker than mid-grey, else white.
QColor toPaper(const QColor &colour)
{
    return qGray(colour.rgb()) < 128 ? QColor(Qt::black) : QColor(Qt::white);
}

const Palette &paletteFor(CSchematicSymbols::Tones tones)
{
    static const Palette colour;
    static const Palette paper = {
        .ink = toPaper(colour.ink),
        .copper = toPaper(colour.copper),
        .paper = toPaper(colour.paper),
        .pinOutline = toPaper(colour.pinOutline),
        .pinFace = toPaper(colour.pinFace),
        .pinHole = toPaper(colour.pinHole),
        .markerOutline = toPaper(colour.markerOutline),
        .markerFace = toPaper(colour.markerFace),
    };
    return tones == CSchematicSymbols::Tones::Paper ? paper : colour;
}

// A terminal's open circle at the outer edge, where its lead begins.
void drawTerminal(QPainter &p, const Palette &c, QPointF at, qreal radius)
{
    p.save();
    p.setBrush(c.paper);
    p.drawEllipse(at, radius, radius);
    p.restore();
}

// Drawn for the left side (inner edge on the right) in a box of the
// symbol's own size; the right side is its mirror image.
void drawWinding(QPainter &p, const Palette &c, const Symbol &s, const QSize &size)
{
    const SchematicMeasures &m = measuresOf(s.scale);
    const qreal w = size.width();
    const qreal coilX = w - m.m_nJointInset; // where the coil's two ends stand
    const qreal top = m.m_nTopTermY;
    const qreal bottom = m.m_nBottomTermY;
    const qreal bulge = m.m_nJointInset - 4; // the turns bulge toward the core
    const qreal r = m.m_nAnchorInset * 0.6;

    QPainterPath coil(QPointF(coilX, top));
    const int turns = 4;
    const qreal pitch = (bottom - top) / turns;
    for (int k = 0; k < turns; ++k) {
        const qreal y0 = top + k * pitch;
        coil.cubicTo(QPointF(coilX + bulge * 1.3, y0),
                     QPointF(coilX + bulge * 1.3, y0 + pitch),
                     QPointF(coilX, y0 + pitch));
    }
    p.setPen(QPen(c.copper, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(coil);

    // A shared terminal arrives by a joint line instead of its own lead.
    p.setPen(QPen(c.ink, 1));
    const qreal outer = m.m_nAnchorInset;
    if (s.style != Bot) {
        p.drawLine(QPointF(outer + r, top), QPointF(coilX, top));
        drawTerminal(p, c, QPointF(outer, top), r);
    }
    if (s.style != Top) {
        p.drawLine(QPointF(outer + r, bottom), QPointF(coilX, bottom));
        drawTerminal(p, c, QPointF(outer, bottom), r);
    }
}

void drawCoreOrScreen(QPainter &p, const Palette &c, const Symbol &s, const QSize &size)
{
    const SchematicMeasures &m = measuresOf(s.scale);
    const qreal w = size.width();
    const qreal h = size.height();
    const qreal r = m.m_nAnchorInset * 0.6;
    const qreal outer = m.m_nAnchorInset;
    const qreal inner = w - 0.5;
    // A core hangs from the foot of its core line; a screen meets its dotted
    // line in the middle of its row.
    const qreal leadY = s.kind == Kind::Core ? m.m_nFirstNameY - 4 : h / 2;
    p.setPen(QPen(c.ink, s.kind == Kind::Core ? 2 : 1));
    if (s.kind == Kind::Core)
        p.drawLine(QPointF(inner, 0), QPointF(inner, leadY));
    p.drawLine(QPointF(outer + r, leadY), QPointF(inner, leadY));
    drawTerminal(p, c, QPointF(outer, leadY), r);
}

void drawPin(QPainter &p, const Palette &c, const QSize &size)
{
    const QRectF box(0.5, 0.5, size.width() - 1.0, size.height() - 1.0);
    p.setPen(QPen(c.pinOutline, 1));
    p.setBrush(c.pinFace);
    const qreal radius = std::min(box.width(), box.height()) / 5;
    p.drawRoundedRect(box, radius, radius);
    p.setBrush(c.pinHole);
    const qreal d = std::min(box.width(), box.height()) * 0.7;
    p.drawEllipse(box.center(), d / 2, d / 2);
}

void drawMarker(QPainter &p, const Palette &c, const Symbol &s, const QSize &size)
{
    // The left marker points to the right, toward the schematic.
    const qreal w = size.width();
    const qreal h = size.height();
    QPolygonF arrow;
    arrow << QPointF(0, 0) << QPointF(w, h / 2) << QPointF(0, h);
    if (s.right)
        arrow = QTransform(-1, 0, 0, 1, w, 0).map(arrow);
    p.setPen(QPen(c.markerOutline, 1));
    p.setBrush(c.markerFace);
    p.drawPolygon(arrow);
}

} // namespace

QSize CSchematicSymbols::Size(int id)
{
    const Symbol *s = find(id);
    return s ? kSizes[static_cast<int>(s->kind)][s->scale] : QSize();
}

void CSchematicSymbols::Draw(QPainter &painter, int id, const QRect &target, Tones tones)
{
    const Palette &colours = paletteFor(tones);
    const Symbol *s = find(id);
    if (!s || target.isEmpty() || s->kind == Kind::MarkerErase)
        return;
    // A pin is drawn at the size of its box, so that its outline keeps its
    // width however far the box stretches; the other symbols scale.
    const QSize own = s->kind == Kind::Pin ? target.size() : Size(id);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(target.topLeft());
    painter.scale(qreal(target.width()) / own.width(), qreal(target.height()) / own.height());
    if (s->right && s->kind != Kind::Marker) {
        painter.translate(own.width(), 0);
        painter.scale(-1, 1);
    }
    switch (s->kind) {
    case Kind::Winding:
        drawWinding(painter, colours, *s, own);
        break;
    case Kind::Core:
    case Kind::Screen:
        drawCoreOrScreen(painter, colours, *s, own);
        break;
    case Kind::Pin:
        drawPin(painter, colours, own);
        break;
    case Kind::Marker:
        drawMarker(painter, colours, *s, own);
        break;
    case Kind::MarkerErase:
        break;
    }
    painter.restore();
}
