#pragma once

#include <QRect>

// One placed schematic element: where its picture stands, relative to the
// schematic's origin (x 0 on the centre line, y 0 at the top), and which
// picture it is.
class CWindingBitmap
{
public:
    CWindingBitmap() = default;
    CWindingBitmap(int element, int x, int y, int bitmapId, const QRect &rcBitmap)
        : m_nElement(element)
        , m_x(x)
        , m_y(y)
        , m_nBitmapId(bitmapId)
        , m_rcBitmap(rcBitmap)
    {}

    // The picture's rectangle relative to the origin.
    QRect Placed() const { return m_rcBitmap.translated(m_x, m_y); }

    int m_nElement = 0; // 1-based element number
    int m_x = 0;        // top-left corner of the picture
    int m_y = 0;
    int m_nBitmapId = 0; // 0 while the element is a placeholder
    QRect m_rcBitmap;    // 0, 0, width, height
};
