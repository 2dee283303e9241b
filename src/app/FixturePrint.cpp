/*
 * Prints the fixture schematic by drawing the screen layout through a painter scaled from layout
 * units to page units. Print converts the page area into layout coordinates, lays the model out
 * and draws it from the origin. It then places the pins in the pin area and draws pins and leads,
 * with the painter's state saved and restored around all of it.
 */
#include "FixturePrint.h"

#include "Fixture.h"
#include "SchematicSymbols.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

CFixturePrint::CFixturePrint()
{
    // The largest screen scale: its pictures and measures are half the printer's.
    ComputeLayout(0, 0);
}

double CFixturePrint::PageUnitsPerLayoutUnit(float scale)
{
    // At scale 1, one layout unit is 2 × 254 / 360 ≈ 1.41 page units: the tenths of a millimetre
    // in 2/360 inch.
    return kInchUnitsPerLayoutUnit * 254.0 / 360.0 * scale;
}

void CFixturePrint::PlacePrintedPins(int a, int b, int c, int d)
{
    const QSize pin = CSchematicSymbols::Size(m_nBmpPin);
    // The pitch is truncated. For a pin area from b = 0 to d = 505 it is 50, so rows have their
    // bottoms at 505, 455, 405 and so on.
    const int pitch = static_cast<int>((d - b) / 10.0);
    int y = d;
    for (int pair = 0; pair < kPinCount / 2; ++pair) {
        for (int column = 0; column < 2; ++column) {
            // Column 0 fills indexes 0, 2, 4…, and column 1 fills the odd ones. Each rectangle is
            // centred on x with its bottom edge on y.
            const int x = column == 0 ? a : c;
            m_pPinRect[static_cast<size_t>(2 * pair + column)]
                = QRect(x - pin.width() / 2, y - pin.height(), pin.width(), pin.height());
        }
        y -= pitch;
    }
}

void CFixturePrint::Print(QPainter &painter, const SchematicPrintArea &area)
{
    const double sx = PageUnitsPerLayoutUnit(area.scaleX);
    const double sy = PageUnitsPerLayoutUnit(area.scaleY);
    // Converts page coordinates back to rounded layout units: with sx ≈ 1.41, a page x of 141
    // becomes 100.
    const auto toLayoutX = [sx](int x) { return static_cast<int>(std::lround(x / sx)); };
    const auto toLayoutY = [sy](int y) { return static_cast<int>(std::lround(y / sy)); };

    painter.save();
    painter.scale(sx, sy);
    // The page's font, at the same size on the page.
    QFont font = painter.font();
    if (font.pixelSize() > 0)
        font.setPixelSize(std::max(1, static_cast<int>(std::lround(font.pixelSize() / sy))));
    painter.setFont(font);

    Layout();
    Draw(painter, toLayoutX(area.origin.x()), toLayoutY(area.origin.y()));
    PlacePrintedPins(toLayoutX(area.pinArea.left()),
                     toLayoutY(area.pinArea.top()),
                     toLayoutX(area.pinArea.right()),
                     toLayoutY(area.pinArea.bottom()));
    DrawPins(painter);
    painter.setPen(QPen(Qt::black, 1));
    for (const QLine &lead : Leads())
        painter.drawLine(lead);
    painter.restore();
}
