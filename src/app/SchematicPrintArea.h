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
    QPoint origin; // top of the schematic's centre line
    QRect pinArea; // the 20 fixture pins: odd ones on the left edge, even on the right
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    int dpiX = 600; // pixels per inch of the surface being drawn on
    int dpiY = 600;

    // A schematic layout value (units of 1/360 inch) in page units: through
    // the surface's pixels as the printed layout counts it, each step
    // truncated, then scaled.
    int ToPrinterX(int units) const { return convert(units, dpiX, scaleX); }
    int ToPrinterY(int units) const { return convert(units, dpiY, scaleY); }

private:
    static int convert(int units, int dpi, float scale)
    {
        if (dpi <= 0)
            return 0;
        const int pixels = units * dpi / 360;
        const int tenths = pixels * 254 / dpi;
        return static_cast<int>(tenths * scale);
    }
};
