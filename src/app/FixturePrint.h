#pragma once

#include "FixtureDisplay.h"
#include "SchematicPrintArea.h"

class QPainter;

// The schematic and the 20 fixture pins as page 1 of a printed program
// shows them: the screen layout's rules and pictures at the largest screen
// scale, each layout unit printed as 2/360 inch, so that the printed
// measures are those of the printer's own table (a terminal row every
// 80/360 inch, windings 12/360 inch either side of the centre line).
//
// Against the screen, pins keep the size of their picture and rise from the
// bottom of their row, and leads are solid.
class CFixturePrint : public CFixtureDisplay
{
public:
    // Units of 1/360 inch per layout unit.
    static constexpr int kInchUnitsPerLayoutUnit = 2;

    CFixturePrint();

    // Lays the model out and prints it into `area` (page units): the
    // elements from the origin, the pins in the pin area, and the leads.
    // Nothing but the pins without a model.
    void Print(QPainter &painter, const SchematicPrintArea &area);

    // The pins as printed: the odd ones on x = a, the even ones on x = c,
    // each the pin picture's size, rows (d - b) / 10 apart rising from d.
    // Layout units.
    void PlacePrintedPins(int a, int b, int c, int d);

    // Page units (0.1 mm) per layout unit at page scale `scale`.
    static double PageUnitsPerLayoutUnit(float scale);
};
