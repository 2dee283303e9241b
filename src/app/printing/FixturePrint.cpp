#include "FixturePrint.h"

#include "Fixture.h"
#include "SchematicSymbols.h"

#include <QFontMetrics>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace fixtureprint {
// Pixels per layout unit a picture has at least (about 700 dpi).
constexpr int kFinestPixels = 4;
} // namespace fixtureprint

CFixturePrint::CFixturePrint()
{
    // The largest screen scale: its pictures and measures are half the printer's.
    ComputeLayout(0, 0);
}

double CFixturePrint::PageUnitsPerLayoutUnit(float scale)
{
    return kInchUnitsPerLayoutUnit * 254.0 / 360.0 * scale;
}

void CFixturePrint::PlacePrintedPins(int a, int b, int c, int d)
{
    const int pitch = static_cast<int>((d - b) / 10.0);
    const int cx = (c - a) / 10;
    const int cy = (d - b) / 13;
    int y = d;
    for (int pair = 0; pair < CFixture::kPinCount / 2; ++pair) {
        for (int column = 0; column < 2; ++column) {
            const int x = column == 0 ? a : c;
            m_pPinRect[static_cast<size_t>(2 * pair + column)] = QRect(x - cx / 2, y - cy, cx, cy);
        }
        y -= pitch;
    }
}

QRectF CFixturePrint::PrintedRect(const CWindingBitmap &placement) const
{
    const QRectF r = placement.Placed();
    return QRectF(m_ptPageOrigin.x() + r.left() * m_fFit * m_fUnitX,
                  m_ptPageOrigin.y() + r.top() * m_fFit * m_fUnitY,
                  r.width() * m_fFit * m_fUnitX,
                  r.height() * m_fFit * m_fUnitY);
}

void CFixturePrint::DrawSymbol(QPainter &painter, int id, const QRect &target) const
{
    if (target.isEmpty())
        return;
    // A recording (the print preview) is played back later at whatever zoom
    // the user picks: a picture made now at the printer's resolution would be
    // scaled down pixel by pixel and its thin strokes lost between them. The
    // recording takes the strokes themselves, in the paper's black and white,
    // and they are drawn whole at every zoom.
    if (painter.paintEngine() && painter.paintEngine()->type() == QPaintEngine::Picture) {
        CSchematicSymbols::Draw(painter, id, target, CSchematicSymbols::Tones::Paper);
        return;
    }
    // A one-bit copy at the device's own resolution, as a printer takes a
    // bitmap: sharp at any resolution, and no larger than it needs to be.
    // On a coarse device (a picture of the page for the screen) the picture
    // is made finer, so that its thin strokes survive the one-bit copy.
    const QRectF onDevice = painter.worldTransform().mapRect(QRectF(target));
    const auto pixels = [](double device, int layout) {
        return std::max(
            {1, static_cast<int>(std::ceil(device)), fixtureprint::kFinestPixels * layout});
    };
    const int width = pixels(onDevice.width(), target.width());
    const int height = pixels(onDevice.height(), target.height());
    if (qint64(width) * height > m_nPictureLimit) {
        m_bPictureFailed = true;
        return;
    }
    QImage grey(width, height, QImage::Format_Grayscale8);
    if (grey.isNull()) {
        m_bPictureFailed = true;
        return;
    }
    grey.fill(Qt::white);
    {
        QPainter picture(&grey);
        // The picture is drawn in layout units, so its strokes keep their
        // layout width whatever the resolution.
        picture.scale(width / double(target.width()), height / double(target.height()));
        CSchematicSymbols::Draw(picture, id, QRect(QPoint(0, 0), target.size()));
    }
    const QImage mono = grey.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);
    if (mono.isNull()) {
        m_bPictureFailed = true;
        return;
    }
    painter.drawImage(QRectF(target), mono);
}

QRect CFixturePrint::measure(const QFont &font)
{
    // Everything Draw puts down from the origin (0, 0): pictures, names,
    // joints and the core and screen lines.
    SetOrigin(QPoint(0, 0));
    const QFontMetrics metrics(font);
    QRect bounds;
    if (m_nTotalHeight > 0)
        bounds = QRect(QPoint(-5 * m_nCoreGap, 0), QPoint(5 * m_nCoreGap, m_nTotalHeight));
    for (const CWindingBitmap &placement : Placements()) {
        bounds |= placement.Placed();
        for (const TerminalName &name : TerminalNames(placement, metrics)) {
            bounds |= QRect(name.baseline.x(),
                            name.baseline.y() - metrics.ascent(),
                            metrics.horizontalAdvance(name.text),
                            metrics.height());
        }
    }
    for (const auto &side : m_joints) {
        for (const Joint &j : side) {
            for (const QPoint corner : {QPoint(j.x0, j.y0), QPoint(j.x1, j.y1), QPoint(j.x2, j.y2)})
                bounds |= QRect(corner - QPoint(3, 3), QSize(7, 7));
        }
    }
    return bounds;
}

bool CFixturePrint::Print(QPainter &painter, const SchematicPrintArea &area)
{
    m_fUnitX = PageUnitsPerLayoutUnit(area.scaleX);
    m_fUnitY = PageUnitsPerLayoutUnit(area.scaleY);
    const double sx = m_fUnitX;
    const double sy = m_fUnitY;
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
    const QPoint origin(toLayoutX(area.origin.x()), toLayoutY(area.origin.y()));
    m_ptPageOrigin = QPointF(origin.x() * sx, origin.y() * sy);

    // Shrunk about the origin until the drawing stays inside the frame.
    m_fFit = 1.0;
    const QRect bounds = measure(font);
    if (!area.frame.isEmpty() && !bounds.isEmpty()) {
        const QRect frame(QPoint(toLayoutX(area.frame.left()), toLayoutY(area.frame.top())),
                          QPoint(toLayoutX(area.frame.right()), toLayoutY(area.frame.bottom())));
        const auto fit = [this](double room, double need) {
            if (need > 0 && room < need)
                m_fFit = std::min(m_fFit, std::max(room, 1.0) / need);
        };
        fit(frame.bottom() - origin.y(), bounds.bottom());
        fit(origin.x() - frame.left(), -bounds.left());
        fit(frame.right() - origin.x(), bounds.right());
    }

    m_bPictureFailed = false;
    painter.save();
    painter.translate(origin);
    painter.scale(m_fFit, m_fFit);
    Draw(painter, 0, 0);
    painter.restore();

    PlacePrintedPins(toLayoutX(area.pinArea.left()),
                     toLayoutY(area.pinArea.top()),
                     toLayoutX(area.pinArea.right()),
                     toLayoutY(area.pinArea.bottom()));
    DrawPins(painter);
    // Each lead from its pin to the terminal's anchor where the shrunk
    // schematic put it.
    painter.setPen(QPen(Qt::black, 1));
    for (const QLine &lead : Leads()) {
        painter.drawLine(QLineF(lead.p1(), QPointF(origin) + QPointF(lead.p2()) * m_fFit));
    }
    painter.restore();
    return !m_bPictureFailed;
}
