#pragma once

#include "FixtureDisplay.h"
#include "SchematicPrintArea.h"

#include <QRectF>
#include <QtGlobal>

class QFont;
class QPainter;

// The schematic and the fixture pins as page 1 of a printed program
// shows them: the screen layout's rules and pictures at the largest screen
// scale, each layout unit printed as 2/360 inch, so that the printed
// measures are those of the printer's own table (a terminal row every
// 80/360 inch, windings 12/360 inch either side of the centre line).
//
// Every picture (element or pin) is first made as a one-bit picture at the
// device's resolution and then stretched onto the page; texts and lines go
// onto the page itself, so they stay text and lines in a PDF. A recording
// that is shown later at any scale (the print preview) gets each picture's
// strokes in the same black and white instead. Pins keep the
// screen's proportions with their numbers inside, rising from the bottom of
// their row; leads are solid. A schematic taller or wider than the area's
// frame is shrunk, about its origin, until it fits: it is never cut.
class CFixturePrint : public CFixtureDisplay
{
public:
    // Units of 1/360 inch per layout unit.
    static constexpr int kInchUnitsPerLayoutUnit = 2;

    CFixturePrint();

    // Lays the model out and prints it into `area` (page units): the
    // elements from the origin, the pins in the pin area, and the leads.
    // Nothing but the pins without a model. False when a picture could not
    // be made: that picture is left out, everything else is printed.
    bool Print(QPainter &painter, const SchematicPrintArea &area);

    // The pins as printed: the odd ones on x = a, the even ones on x = c,
    // each as large as on the screen ((c - a) / 10 by (d - b) / 13), rows
    // (d - b) / 10 apart rising from d. Layout units.
    void PlacePrintedPins(int a, int b, int c, int d);

    // Page units (0.1 mm) per layout unit at page scale `scale`.
    static double PageUnitsPerLayoutUnit(float scale);

    // How much the last Print shrank the schematic to keep it inside its
    // frame: 1 when it fitted.
    double FitScale() const { return m_fFit; }
    // Where the last Print put `placement`'s picture, in page units.
    QRectF PrintedRect(const CWindingBitmap &placement) const;

    // The most pixels one picture may take; a larger one cannot be made.
    void SetPictureLimit(qint64 pixels) { m_nPictureLimit = pixels; }

    void DrawSymbol(QPainter &painter, int id, const QRect &target) const override;

private:
    // The bounds of the schematic drawn at the origin, layout units.
    QRect measure(const QFont &font);

    double m_fFit = 1.0;
    QPointF m_ptPageOrigin; // the origin in page units
    double m_fUnitX = 1.0;  // page units per layout unit
    double m_fUnitY = 1.0;
    qint64 m_nPictureLimit = qint64(1) << 26;
    mutable bool m_bPictureFailed = false;
};
