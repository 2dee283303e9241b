/*
 * Picks the drawing measures for a screen size: the large scale from the struct's defaults,
 * replaced whole for 640 x 480 and 800 x 600, or changed in one field for 1024 x 768.
 */
#include "SchematicMeasures.h"

SchematicMeasures SchematicMeasures::ForScreen(int width, int height)
{
    SchematicMeasures m; // the large scale
    if (width == 640 && height == 480) {
        // The braced list assigns every field in declaration order, the symbol ids first and then
        // the drawing measures.
        m = {114, 117, 255, 254, 261, 260, 175, 176, 201, 202, 209, 210, 113, 163,
             164, 165, 24,  3,   11,  4,   3,   2,   4,   9,   12,  35,  16};
    } else if (width == 800 && height == 600) {
        m = {132, 133, 253, 252, 263, 262, 174, 173, 203, 204, 212, 211, 200, 166,
             167, 168, 30,  4,   14,  4,   3,   2,   5,   13,  15,  44,  20};
    } else if (width == 1024 && height == 768) {
        // 1024 x 768 keeps the large scale, except that lane 0 sits 25 pixels from the winding's
        // inner edge instead of 26.
        m.m_nLaneInset = 25;
    }
    return m;
}
