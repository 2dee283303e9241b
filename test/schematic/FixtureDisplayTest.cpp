// The schematic layout, its geometry and its drawing, checked as data.
#include "FixtureDisplay.h"
#include "QtTestMain.h"
#include "SchematicBuilder.h"
#include "SchematicSymbols.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

namespace fixturedisplaytest {

// "x,y,id" of every placement, blank-separated.
QString placements(const CFixtureDisplay &display)
{
    // Placements come out in model order, so the expected strings list elements in the order the
    // schematic names them.
    QStringList out;
    for (const CWindingBitmap &p : display.Placements())
        out << QStringLiteral("%1,%2,%3").arg(p.m_x).arg(p.m_y).arg(p.m_nBitmapId);
    return out.join(' ');
}

// "L:x0,y0,x1,y1,x2,y2" of every joint, left side first.
QString joints(const CFixtureDisplay &display)
{
    QStringList out;
    for (int side = 0; side < 2; ++side) {
        // Side 0 holds the left joints and side 1 the right, matching the L and R of the schematic
        // text.
        for (const CFixtureDisplay::Joint &j : display.m_joints[side]) {
            out << QStringLiteral("%1:%2,%3,%4,%5,%6,%7")
                       .arg(side == 0 ? 'L' : 'R')
                       .arg(j.x0)
                       .arg(j.y0)
                       .arg(j.x1)
                       .arg(j.y1)
                       .arg(j.x2)
                       .arg(j.y2);
        }
    }
    return out.join(' ');
}

// A fixture built from schematic text, with a display laid out over it. The fixture member is
// declared first, so it is built before, and destroyed after, the display that is handed its
// address.
struct Laid
{
    CFixture fixture;
    CFixtureDisplay display;
    explicit Laid(const std::string &schematic)
    {
        BuildSchematic(fixture, schematic);
        display.SetFixture(&fixture);
        display.Layout();
    }
};

} // namespace fixturedisplaytest

class FixtureDisplayTest : public QObject
{
    Q_OBJECT

private slots:
    // The large scale: windings 64 x 80, cores and screens 24 x 40.
    void layoutPlacesElementsAndJoints_data()
    {
        // Schematic text is semicolon-separated elements. Each is a side letter and a colon, then
        // a start and finish name for a winding or a single name for a core or screen. Placements
        // read "x,y,symbol".
        QTest::addColumn<QString>("schematic");
        QTest::addColumn<QString>("expectedPlacements");
        QTest::addColumn<QString>("expectedJoints");
        QTest::addColumn<int>("totalHeight");

        QTest::newRow("empty") << ""
                               << ""
                               << "" << 0;
        // A left winding stands at x -82 with symbol 103; a right one, as later rows show, stands
        // at x 18 with 104. Each winding row is 80 high.
        QTest::newRow("one winding") << "L:A,B"
                                     << "-82,0,103"
                                     << "" << 80;
        // The second winding starts on B, where the first finishes, so it takes symbol 259. A
        // joint runs down lane x -44 from y 59 to y 100, then in to x -35.
        QTest::newRow("shared start on the left") << "L:A,B;L:B,C"
                                                  << "-82,0,103 -82,80,259"
                                                  << "L:-44,59,-44,100,-35,100" << 160;
        QTest::newRow("shared start on the right") << "R:A,B;R:B,C"
                                                   << "18,0,104 18,80,258"
                                                   << "R:44,59,44,100,35,100" << 160;
        // Windings with no shared name get no joint; each side stacks its own rows, so four
        // windings take only two rows.
        QTest::newRow("both sides stack apart") << "L:A,B;R:C,D;L:E,F;R:G,H"
                                                << "-82,0,103 18,0,104 -82,80,103 18,80,104"
                                                << "" << 160;
        // The joint for B runs from y 59 to 180 in lane x -44. The later joint for A, from y 19 to
        // 260, overlaps that span and moves out to lane x -50.
        QTest::newRow("a joint over a taken row takes the next lane")
            << "L:A,B;L:C,D;L:B,E;L:A,F"
            << "-82,0,103 -82,80,103 -82,160,259 -82,240,259"
            << "L:-44,59,-44,180,-35,180 L:-50,19,-50,260,-35,260" << 320;
        // The second winding finishes on A, the first one's start, and takes symbol 257. The third
        // starts on C like the second; its joint from y 99 to 180 overlaps the A joint's 19 to
        // 139, so it moves to lane x -50.
        QTest::newRow("a shared finish also takes its own row")
            << "L:A,B;L:C,A;L:C,D"
            << "-82,0,103 -82,80,257 -82,160,259"
            << "L:-44,19,-44,139,-35,139 L:-50,99,-50,180,-35,180" << 240;
        // The two left screens sit at y 120 and 80 with symbols 206 and 207, and the right one at
        // y 120 with 205, for a height of 160.
        QTest::newRow("two screens left, one right")
            << "L:A,B;L:SCRN1;L:SCRN2;R:SCRN3"
            << "-82,0,103 -35,120,206 -43,80,207 12,120,205"
            << "" << 160;
        // With the screens first in the model, the winding still takes row 0; only the order of
        // the placement text changes.
        QTest::newRow("a screen first in the model still counts")
            << "L:SCRN1;L:SCRN2;L:A,B"
            << "-35,120,206 -43,80,207 -82,0,103"
            << "" << 160;
        // With no screen, the cores stand at y 80, the foot of the one winding row, and the height
        // stays 80.
        QTest::newRow("two cores at the foot of their lines") << "L:A,B;L:CORE1;R:CORE2"
                                                              << "-82,0,103 -27,80,169 3,80,170"
                                                              << "" << 80;
        // Below a screen at y 80, the core moves down to y 120 and the height grows to 120.
        QTest::newRow("core below a screen row") << "L:A,B;R:C,D;R:SCRN1;L:CORE1"
                                                 << "-82,0,103 18,0,104 12,80,205 -27,120,169"
                                                 << "" << 120;
    }

    void layoutPlacesElementsAndJoints()
    {
        QFETCH(QString, schematic);
        QFETCH(QString, expectedPlacements);
        QFETCH(QString, expectedJoints);
        QFETCH(int, totalHeight);
        fixturedisplaytest::Laid laid(schematic.toStdString());
        QCOMPARE(fixturedisplaytest::placements(laid.display), expectedPlacements);
        QCOMPARE(fixturedisplaytest::joints(laid.display), expectedJoints);
        QCOMPARE(laid.display.m_nTotalHeight, totalHeight);
    }

    void screenRowsAndLaneMasks()
    {
        fixturedisplaytest::Laid screens("L:A,B;L:SCRN1;L:SCRN2;R:SCRN3");
        QCOMPARE(screens.display.m_nOuterScreenRowY, 100);
        QCOMPARE(screens.display.m_nScreenRowY, 140);

        fixturedisplaytest::Laid empty("");
        QCOMPARE(empty.display.m_nScreenRowY, 0);
        QCOMPARE(empty.display.GetSize(), 0);

        fixturedisplaytest::Laid shared("L:A,B;L:B,C");
        QCOMPARE(shared.display.m_laneMask[0].at(0), 1u);
    }

    // The two-winding symbol and the lane inset differ for 640 x 480 and 800 x 600. 1024 x 768
    // shares symbol 103 with larger screens but has inset 25. A 640-wide screen that is not 480
    // high gets the 1280 x 1024 values.
    void screenScalesPickTheirColumn_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("twoL");
        QTest::addColumn<int>("laneInset");
        QTest::newRow("640 x 480") << 640 << 480 << 114 << 16;
        QTest::newRow("800 x 600") << 800 << 600 << 132 << 20;
        QTest::newRow("1024 x 768") << 1024 << 768 << 103 << 25;
        QTest::newRow("1280 x 1024") << 1280 << 1024 << 103 << 26;
        QTest::newRow("640 wide, not 480 high") << 640 << 400 << 103 << 26;
    }

    void screenScalesPickTheirColumn()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, twoL);
        QFETCH(int, laneInset);
        CFixtureDisplay display;
        display.ComputeLayout(width, height);
        QCOMPARE(display.m_nBmpTwoL, twoL);
        QCOMPARE(display.m_nLaneInset, laneInset);
        // Every symbol a scale names has a picture.
        for (int id : {display.m_nBmpTwoL,
                       display.m_nBmpTwoR,
                       display.m_nBmpTopL,
                       display.m_nBmpTopR,
                       display.m_nBmpBotL,
                       display.m_nBmpBotR,
                       display.m_nBmpCoreL,
                       display.m_nBmpCoreR,
                       display.m_nBmpScreenL,
                       display.m_nBmpScreenR,
                       display.m_nBmpOuterScreenL,
                       display.m_nBmpOuterScreenR,
                       display.m_nBmpPin,
                       display.m_nBmpMarkerL,
                       display.m_nBmpMarkerR,
                       display.m_nBmpMarkerErase})
            QVERIFY2(CSchematicSymbols::IsKnown(id), qPrintable(QString::number(id)));
    }

    // Every winding of a side lies inside the stack, below the one before.
    void largestFileSchematicIsLaidOut()
    {
        // 20 elements, the most a program file holds: windings chained on both
        // sides by shared names, plus two cores and two screens on each side.
        std::string text;
        // Each left winding starts on the previous one's finish (L0 to L1, L1 to L2, and so on),
        // so eight windings give seven joints; the right side repeats this.
        for (int k = 0; k < 8; ++k)
            text += "L:L" + std::to_string(k) + ",L" + std::to_string(k + 1) + ";";
        for (int k = 0; k < 8; ++k)
            text += "R:R" + std::to_string(k) + ",R" + std::to_string(k + 1) + ";";
        text += "L:CORE1;R:CORE2;L:SCRN1;R:SCRN2";
        fixturedisplaytest::Laid laid(text);
        QCOMPARE(laid.fixture.m_nHighestElement, 20);
        QCOMPARE(laid.display.GetSize(), 20);
        QCOMPARE(laid.display.m_joints[0].size(), size_t(7));
        QCOMPARE(laid.display.m_joints[1].size(), size_t(7));
        // Eight winding rows of 80 each, plus 40 below them for the cores and screens.
        QCOMPARE(laid.display.m_nTotalHeight, 8 * 80 + 40);
        // The first 16 placements are the windings in model order: left ones at negative x, right
        // ones at positive x, with each side starting again at y 0.
        for (int i = 0; i < 16; ++i) {
            const CWindingBitmap &p = *laid.display.GetAt(i);
            QCOMPARE(p.m_y, (i % 8) * 80);
            QVERIFY(i < 8 ? p.m_x < 0 : p.m_x > 0);
        }
        // The cores stand below everything, no element overlaps another.
        for (const CWindingBitmap &a : laid.display.Placements()) {
            QVERIFY(!a.m_rcBitmap.isEmpty());
            for (const CWindingBitmap &b : laid.display.Placements())
                QVERIFY(&a == &b || !a.Placed().intersects(b.Placed()));
        }
    }

    void moreWindingsThanTheOldTablesHeldAreLaidOut()
    {
        // 30 windings on one side, each sharing a terminal with the first:
        // more rows and joints than a fixed table of 20 held.
        std::string text = "L:A,B;";
        // Odd k start on A and even k on B, so every later winding shares a name with the first.
        // Each adds one joint, and the last sits at row 29, y 2320.
        for (int k = 1; k < 30; ++k)
            text += "L:" + std::string(k % 2 ? "A" : "B") + ",N" + std::to_string(k) + ";";
        fixturedisplaytest::Laid laid(text);
        QCOMPARE(laid.display.GetSize(), 30);
        QCOMPARE(laid.display.m_joints[0].size(), size_t(29));
        QCOMPARE(laid.display.GetAt(29)->m_y, 29 * 80);
        QVERIFY(laid.display.m_laneMask[0].size() >= 29);
    }

    void pinsFillTheOuterTenths()
    {
        CFixtureDisplay display;
        // Nine steps of the 72 pitch separate pin 1's top at y 688 from pin 19's at y 40. Each 80
        // x 55 rectangle is centred on its column, x 100 or 900, so pin 1 spans x 60 to 140.
        display.PlacePinsInRect(QRect(0, 0, 1000, 800));
        // a 100, b 40, c 900, d 760: pitch 72, pins 80 x 55.
        QCOMPARE(display.PinRect(1), QRect(60, 688, 80, 55));
        // Pins 1 and 2 are the bottom pair and 19 and 20 the top pair, with odd pins in the left
        // column and even pins in the right.
        QCOMPARE(display.PinRect(2), QRect(860, 688, 80, 55));
        QCOMPARE(display.PinRect(19), QRect(60, 40, 80, 55));
        QCOMPARE(display.PinRect(20), QRect(860, 40, 80, 55));
        QCOMPARE(display.PinCenter(1), QPoint(100, 715));
        QCOMPARE(display.PinAt(100, 700), 1);
        QCOMPARE(display.PinAt(500, 400), 0);
        QVERIFY(display.PinRect(0).isEmpty());
        QVERIFY(display.PinRect(21).isEmpty());
    }

    // The schematic draws and offers the fixture's pins as the model counts
    // them: each has its own place, a click there finds it, and no other
    // number has one.
    void everyPinOfTheFixtureHasItsPlace()
    {
        CFixtureDisplay display;
        display.PlacePinsInRect(QRect(0, 0, 1000, 800));
        QList<QRect> places;
        // Each pin from 1 to the model's count needs a non-empty rectangle that no earlier pin
        // holds, and a click at its centre must find that same pin.
        for (int pin = 1; pin <= CFixture::kPinCount; ++pin) {
            const QRect r = display.PinRect(pin);
            QVERIFY2(!r.isEmpty() && !places.contains(r), qPrintable(QString::number(pin)));
            QCOMPARE(display.PinAt(r.center().x(), r.center().y()), pin);
            places << r;
        }
        QVERIFY(display.PinRect(0).isEmpty());
        QVERIFY(display.PinRect(CFixture::kPinCount + 1).isEmpty());
    }

    void leadsRunFromPinToTheFirstBearerOfTheName()
    {
        fixturedisplaytest::Laid laid("L:A=1,B=3;L:B=3,C");
        laid.display.PlacePinsInRect(QRect(0, 0, 1000, 800));
        laid.display.SetOrigin(QPoint(500, 50));
        // Anchors sit 5 right of the left winding's edge at x 500 - 82. A is on the start row, 19
        // below the origin, and B on the finish row, 40 lower.
        const QPoint anchorA(500 - 82 + 5, 50 + 19);
        const QPoint anchorB(500 - 82 + 5, 50 + 19 + 40);
        QCOMPARE(laid.display.TerminalAnchor("A"), anchorA);
        QCOMPARE(laid.display.TerminalAnchor("B"), anchorB);
        const std::vector<QLine> leads = laid.display.Leads();
        // Three leads: one for A and one for each of the two connections named B.
        QCOMPARE(leads.size(), size_t(3));
        QCOMPARE(leads[0], QLine(laid.display.PinCenter(1), anchorA));
        // Both connections of B draw a lead, and both end beside the first winding.
        QCOMPARE(leads[1], QLine(laid.display.PinCenter(3), anchorB));
        QCOMPARE(leads[2], leads[1]);
    }

    void pinNumbersOutsideTheFixtureAreUnwired()
    {
        // Pins 21, -4 and 1000000 lie outside 1 to 20, so only D=20 draws a lead.
        fixturedisplaytest::Laid laid("L:A=21,B=-4;R:C=1000000,D=20");
        laid.display.PlacePinsInRect(QRect(0, 0, 1000, 800));
        const std::vector<QLine> leads = laid.display.Leads();
        QCOMPARE(leads.size(), size_t(1));
        QCOMPARE(leads[0].p1(), laid.display.PinCenter(20));
        QCOMPARE(laid.display.PinCenter(21), QPoint(0, 0));
        // Drawing the pins, elements and leads of this model must run through; there is nothing to
        // compare.
        QImage image(1000, 800, QImage::Format_ARGB32);
        QPainter painter(&image);
        laid.display.DrawPinsInRect(painter, image.rect());
        laid.display.Draw(painter, 500, 50);
        laid.display.DrawLeads(painter);
    }

    void pointsDesignateTerminals()
    {
        fixturedisplaytest::Laid laid("L:A,B;L:B,C;R:SCRN1");
        laid.display.SetOrigin(QPoint(500, 50));
        // At origin 500,50 the left winding spans x 418 to 482, so x 450 hits it; ElementAt counts
        // elements from 1.
        QCOMPARE(laid.display.ElementAt(450, 60), 1);
        QCOMPARE(laid.display.TerminalAt(450, 60), std::string("A"));  // start row
        QCOMPARE(laid.display.TerminalAt(450, 100), std::string("B")); // finish row
        // The second winding shares B; only its own C can be taken.
        QCOMPARE(laid.display.TerminalAt(450, 140), std::string("C"));
        // GetAt counts from 0, so index 2 is the third element, the screen.
        const CWindingBitmap &screen = *laid.display.GetAt(2);
        QCOMPARE(laid.display.TerminalAt(500 + screen.m_x + 2, 50 + screen.m_y + 2),
                 std::string("SCRN1"));
        QCOMPARE(laid.display.ElementAt(500, 10), 0);
        QCOMPARE(laid.display.TerminalAt(500, 10), std::string());
    }

    void dropSlotsAndSlotTops()
    {
        fixturedisplaytest::Laid laid("L:A,B;L:C,D;R:E,F;L:CORE1");
        std::vector<int> left, right;
        // The expected values are 40 + 7 past each left winding's top (0 and 80) and past the one
        // right winding's top; the core adds no value.
        laid.display.CollectDropSlots(7, left, right);
        QCOMPARE(left, (std::vector<int>{47, 127}));
        QCOMPARE(right, (std::vector<int>{47}));
        QCOMPARE(laid.display.SlotY(0, 'L'), 0);
        QCOMPARE(laid.display.SlotY(1, 'L'), 80);
        QCOMPARE(laid.display.SlotY(2, 'L'), 160);
        QCOMPARE(laid.display.SlotY(5, 'R'), 80);
        QCOMPARE(laid.display.GetPlacementRect(2), QRect(0, 0, 64, 80));
        QCOMPARE(laid.display.GetPlacementRect(9), QRect());
        QCOMPARE(laid.display.MarkerOffset(), 64 + 4 + 5 + 6 + 10);
    }

    void newNamesCarryPins_data()
    {
        QTest::addColumn<QString>("schematic");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("finish");
        QTest::addColumn<int>("startPin");
        QTest::addColumn<int>("finishPin");
        // A name of its own keeps its pin; a shared old name leaves the
        // connection unwired; a name in use brings its pin.
        QTest::newRow("unused names keep own pins") << "L:A=1,B=2"
                                                    << "X"
                                                    << "Y" << 1 << 2;
        // B is also the second winding's start, so renaming the finish to Y leaves B and its pin 2
        // there, and the finish unwired.
        QTest::newRow("shared old name loses its pin") << "L:A=1,B=2;L:B=2,C"
                                                       << "X"
                                                       << "Y" << 1 << 0;
        // The finish's new name D is held by the second winding with pin 5, so the finish takes
        // pin 5; the start keeps A and pin 1.
        QTest::newRow("name in use brings its pin") << "L:A=1,B;L:C,D=5"
                                                    << "A"
                                                    << "D" << 1 << 5;
        // The pins are decided on the names before the rename: two terminals
        // that trade names keep their wires, and a name taken over by the
        // other terminal takes its wire along.
        QTest::newRow("traded names keep their wires") << "L:A=1,B=2"
                                                       << "B"
                                                       << "A" << 2 << 1;
        // A leaves the start for the finish and takes pin 1 along, while the start's new name C
        // comes with no pin.
        QTest::newRow("name moved to the other terminal") << "L:A=1,B=2"
                                                          << "C"
                                                          << "A" << 0 << 1;
        // The start takes B, and with it pin 2; the finish gets the new name C and no pin.
        QTest::newRow("finish takes the start's place") << "L:A=1,B=2"
                                                        << "B"
                                                        << "C" << 2 << 0;
    }

    void newNamesCarryPins()
    {
        QFETCH(QString, schematic);
        QFETCH(QString, start);
        QFETCH(QString, finish);
        QFETCH(int, startPin);
        QFETCH(int, finishPin);
        fixturedisplaytest::Laid laid(schematic.toStdString());
        const int element = 1;
        laid.display.ApplyWindingNames(element, start.toStdString(), finish.toStdString());
        QCOMPARE(laid.fixture.GetElementName(element, 0), start.toStdString());
        QCOMPARE(laid.fixture.GetElementName(element, 1), finish.toStdString());
        // FindElementConnection with 0 and 1 gives the start and finish connections; pin 0 means
        // unwired.
        QCOMPARE(laid.fixture.FindElementConnection(element, 0)->m_nPin, startPin);
        QCOMPARE(laid.fixture.FindElementConnection(element, 1)->m_nPin, finishPin);
    }

    // Models no editing produces (gaps, lone terminals, unknown sides, stray
    // pins, elements out of order) are laid out, drawn and hit without harm.
    void oddModelsNeverBreakTheLayout()
    {
        const char *names[] = {"A", "B", "C", "CORE1", "CORE2", "SCRN1", "SCRN3", "D", ""};
        const char sides[] = {'L', 'R', 'X', 0};
        QImage image(600, 500, QImage::Format_ARGB32);
        quint32 seed = 12345;
        // A fixed seed and a linear congruential step make the 100 rounds the same on every run.
        // Dropping the low 8 bits before the modulo avoids the step's short low-bit cycles.
        auto next = [&seed](int n) {
            seed = seed * 1103515245u + 12345u;
            return static_cast<int>((seed >> 8) % static_cast<quint32>(n));
        };
        for (int round = 0; round < 100; ++round) {
            CFixture fixture;
            const int count = next(40);
            for (int i = 0; i < count; ++i)
                fixture.AddConnection(
                    next(30) - 2, names[next(9)], sides[next(4)], next(30) - 5, 1);
            CFixtureDisplay display;
            display.SetFixture(&fixture);
            display.Layout();
            QPainter painter(&image);
            display.DrawPinsInRect(painter, image.rect());
            display.Draw(painter, 300, 20);
            display.DrawLeads(painter);
            for (int e = 0; e < 32; ++e)
                display.DrawFocus(painter, e);
            for (int y = 0; y < 500; y += 13) {
                for (int x = 0; x < 600; x += 17) {
                    display.TerminalAt(x, y);
                    display.PinAt(x, y);
                }
            }
            std::vector<int> left, right;
            display.CollectDropSlots(0, left, right);
            for (int k = 0; k < 4; ++k)
                display.SlotY(k, 'L');
            // The height is the only value checked; the rest of each round must simply run
            // through.
            QVERIFY(display.m_nTotalHeight >= 0);
        }
    }

    void drawingReturnsTheHeightAndDrawsTheCoreLines()
    {
        QImage image(400, 300, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        fixturedisplaytest::Laid empty("");
        // Draw returns the drawn height: 0 for no elements, 80 for one winding row.
        QCOMPARE(empty.display.Draw(painter, 200, 10), 0);
        fixturedisplaytest::Laid one("L:A,B");
        QCOMPARE(one.display.Draw(painter, 200, 10), 80);
        // The painter is ended so its drawing is in the image before the pixels are read.
        painter.end();
        // Both core lines run from the top to the winding's foot.
        for (int x : {200 - 4, 200 + 4})
            QCOMPARE(QColor(image.pixel(x, 50)), QColor(Qt::black));
        // Between the lines at x 196 and 204, the middle pixel stays white.
        QCOMPARE(QColor(image.pixel(200, 50)), QColor(Qt::white));
    }
};

TESSEL_QTEST_MAIN(FixtureDisplayTest)
#include "FixtureDisplayTest.moc"
