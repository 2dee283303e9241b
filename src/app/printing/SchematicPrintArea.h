#pragma once

#include <QPoint>
#include <QRect>

// Where the schematic goes on page 1 of a printed program, handed to the
// code that prints it. Positions are the page's logical units: tenths of a
// millimetre times the page scale, measured rightward and downward from the
// corner of the printable area.
class SchematicPrintArea
{
public:
    QPoint origin;       // top of the schematic's centre line
    QRect pinArea;       // the 20 fixture pins: odd ones on the left edge, even on the right
    QRect frame;         // what the schematic may take of the page; it shrinks to stay inside
    float scaleX = 1.0f; // the page scale
    float scaleY = 1.0f;
};
