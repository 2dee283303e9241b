#pragma once

#include <QRect>
#include <QSize>

class QPainter;

// The pictures of the schematic, drawn with vector strokes so that they stay
// sharp at any device-pixel ratio. Each picture is known by the id the layout
// tables name (windings in six styles, cores, screens, the fixture pin and
// the drop markers, at the three screen scales); the layout needs only their
// sizes.
class CSchematicSymbols
{
public:
    // Width and height of picture `id`; an empty size for an unknown id.
    static QSize Size(int id);
    // Width and height as a rectangle at 0, 0.
    static QRect Rect(int id) { return QRect(QPoint(0, 0), Size(id)); }
    static bool IsKnown(int id) { return !Size(id).isEmpty(); }
    // The colours of the screen, or the black and white a one-bit copy of
    // the picture (the printed page) has.
    enum class Tones { Colour, Paper };
    // Draws picture `id` stretched into `target`; nothing for an unknown id.
    static void Draw(QPainter &painter, int id, const QRect &target, Tones tones = Tones::Colour);
};
