#pragma once

// The symbol ids and drawing measures of one schematic scale, in pixels of
// the surface drawn on. Three screen scales exist; a printed page builds its
// own set from the same fields.
struct SchematicMeasures
{
    // Symbol ids (see CSchematicSymbols) of the six winding styles.
    int m_nBmpTwoL = 103, m_nBmpTwoR = 104;
    int m_nBmpTopL = 257, m_nBmpTopR = 256;
    int m_nBmpBotL = 259, m_nBmpBotR = 258;
    int m_nBmpCoreL = 169, m_nBmpCoreR = 170;
    // The first screen of a side is the inner one, a further screen the outer one.
    int m_nBmpScreenL = 206, m_nBmpScreenR = 205;
    int m_nBmpOuterScreenL = 207, m_nBmpOuterScreenR = 208;
    int m_nBmpPin = 105;
    // Drop markers of the schematic pane (left, right, and the marker-clearing one).
    int m_nBmpMarkerL = 160, m_nBmpMarkerR = 161, m_nBmpMarkerErase = 162;

    int m_nNameStep = 40;    // between the terminal rows of one element
    int m_nAnchorInset = 5;  // a lead's anchor from the element's outer edge
    int m_nFirstNameY = 19;  // baseline of the first terminal row below the top
    int m_nSideUnit = 6;     // windings stand 3 units either side of the centre line
    int m_nNameGap = 5;      // between an element's outer edge and its names
    int m_nCoreGap = 4;      // core lines at +-1, screen lines at +-3 and +-5 of this
    int m_nLaneStep = 6;     // between neighbouring joint lanes
    int m_nJointInset = 17;  // a joint ends this far inside the inner edge
    int m_nTopTermY = 20;    // start terminal row below a winding's top
    int m_nBottomTermY = 59; // finish terminal row below a winding's top
    int m_nLaneInset = 26;   // lane 0 from the winding's inner edge

    // The scale for a screen of `width` x `height` pixels: 640 x 480 and
    // 800 x 600 have their own, every other size the large one.
    static SchematicMeasures ForScreen(int width, int height);
};
