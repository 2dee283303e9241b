// The schematic pane driven with the mouse, headless.
#include "SchematicEditDialog.h"

#include "AppContext.h"
#include "AppTestSupport.h"
#include "CTYTestObject.h"
#include "Document.h"
#include "FixtureDisplay.h"
#include "QtTestMain.h"
#include "RecordingDocumentViews.h"
#include "SchematicBuilder.h"
#include "SchematicPane.h"
#include "ScreenshotSupport.h"
#include "ScriptedMessageService.h"
#include "StringIds.h"
#include "TempFolder.h"
#include "TerminalEntryDialog.h"
#include "TestEnvironment.h"
#include "View.h"

#include <QAccessible>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>

namespace schematiceditdialogtest {

// A typical transformer: a primary on the left, two secondaries on the
// right, a core and a screen, wired to the fixture.
constexpr const char *kTransformer = "L:P1=1,P2=2;R:S1=3,S2=4;R:S3,S4=5;L:CORE1;R:SCRN1=6";

// Each test builds one of these: a document whose fixture is read from the schematic text, a view
// that holds the schematic pane, and the pane shown and laid out, so that coordinates taken from
// the display match what a click would hit. Members are destroyed in reverse order of declaration:
// the view goes before the document it was built from, and the document before the views object it
// was handed.
struct Pane
{
    // Holds the ini file and the program file that savedSchematic writes, both kept apart from
    // other runs.
    TempFolder folder;
    // Answers the pane's questions from a plan that a test sets with Plan({IDYES}) or
    // Plan({IDNO}), and records every message id it was asked, for Ids() to compare.
    ScriptedMessageService messages;
    // Counts the document's view updates in m_nUpdates, so a test can tell an accepted edit (one
    // update) from a refused one (none).
    RecordingDocumentViews views;
    std::unique_ptr<Document> doc;
    std::unique_ptr<View> view;
    // Not owned: it is the view's schematic pane widget and lives only as long as view.
    CSchematicEditDialog *pane = nullptr;

    explicit Pane(const std::string &schematic, QSize size = QSize(1000, 820))
    {
        // The language and the application state are reset first, so every Pane starts from the
        // same texts and settings whichever test ran before it.
        testenv::LoadEnglish();
        testenv::ResetApp();
        // Settings that this test writes go to the ini file in its own temporary folder.
        TheApp().m_strIniPath = folder.File("Tessel.ini");
        doc = std::make_unique<Document>();
        doc->SetViews(&views);
        doc->m_strPartName = "TX1042";
        doc->m_strFixture = "ADAPTER 12";
        // BuildSchematic empties the fixture first and numbers the elements from 1 in the order of
        // the text, which is the numbering that on(), the selections and the expected texts use.
        BuildSchematic(doc->m_Fixture, schematic);
        // The pane as the view holds it, so that the view's schematic
        // commands act on it.
        view = std::make_unique<View>(*doc);
        view->m_fixtureDisplay.ComputeLayout(1280, 1024);
        view->OnInitialUpdate();
        // A static_cast does no check: this relies on the view's schematic pane widget being a
        // CSchematicEditDialog.
        pane = static_cast<CSchematicEditDialog *>(view->SchematicPane().widget());
        view->resize(size);
        view->show();
        // Waiting until the window is exposed gives the pane its real size, which the drawing's
        // placement and every point below depend on.
        QVERIFY(QTest::qWaitForWindowExposed(view.get(), 30000));
        // Placement is done after the show, so it uses the size the pane really got rather than
        // the size before the window was shown.
        pane->PlaceDrawing();
    }
    // Leaves the application reset again for whatever runs next, as the constructor found it.
    ~Pane() { testenv::ResetApp(); }

    CFixture &fixture() { return doc->m_Fixture; }
    CFixtureDisplay &display() { return view->m_fixtureDisplay; }
    // The schematic in BuildSchematic's own form, so tests compare it with the same literal texts
    // they built from.
    std::string schematic() { return DescribeSchematic(doc->m_Fixture); }

    // A point on element e: its middle, or the row of terminal k of a winding.
    QPoint on(int element, int row = -1)
    {
        // Placing again on each call makes the points follow any change that the previous action
        // made to the layout.
        pane->PlaceDrawing();
        const CWindingBitmap *p = display().PlacementOf(element);
        // Placed() is in drawing coordinates; shifting it by m_ptOrigin gives pane coordinates for
        // the mouse.
        const QRect r = p->Placed().translated(display().m_ptOrigin);
        if (row < 0)
            return r.center();
        // Terminal rows lie one m_nNameStep apart from the top: row 0 is 5 pixels below the top
        // edge, and row 1 is a further name step down.
        return QPoint(r.center().x(), r.top() + display().m_nNameStep * row + 5);
    }
    QPoint pin(int number)
    {
        pane->PlaceDrawing();
        // PinCenter is used as it is, without the origin added, so it is already in pane
        // coordinates.
        return display().PinCenter(number);
    }
    // A point in slot k of a side: just below the top of its k-th winding.
    QPoint slot(int k, char side)
    {
        pane->PlaceDrawing();
        // Slots are aimed 150 pixels either side of the drawing's middle, and 5 pixels below the
        // top of slot k on that side.
        const int middle = pane->DrawingRect().width() / 2;
        return QPoint(side == 'L' ? middle - 150 : middle + 150,
                      display().m_ptOrigin.y() + display().SlotY(k, side) + 5);
    }

    void leftDrag(QPoint from, QPoint to)
    {
        // The press comes first, then a step of 8 pixels off the press point before the jump to
        // the target, so the pane sees the pointer move away from the element before it reaches
        // the drop point.
        QTest::mousePress(pane, Qt::LeftButton, {}, from);
        QTest::mouseMove(pane, from + QPoint(8, 8));
        QTest::mouseMove(pane, to);
        QTest::mouseRelease(pane, Qt::LeftButton, {}, to);
    }
    void rightDrag(QPoint from, QPoint to)
    {
        // A right drag is the wiring gesture (terminal to pin, or pin to terminal); it goes
        // straight to the target without the small first step.
        QTest::mousePress(pane, Qt::RightButton, {}, from);
        QTest::mouseMove(pane, to);
        QTest::mouseRelease(pane, Qt::RightButton, {}, to);
    }
    void click(QPoint at) { QTest::mouseClick(pane, Qt::LeftButton, {}, at); }

    // The schematic section of the file the document writes.
    QString savedSchematic()
    {
        // The document saves its whole program file into the test folder; only the schematic
        // section is returned.
        const std::string path = folder.File("saved.kmp");
        // A failed save yields an empty string, so every contains() check made on the result then
        // fails.
        if (!doc->SaveProgramFile(path))
            return QString();
        const QString text = QString::fromStdString(folder.Read("saved.kmp"));
        const int from = text.indexOf("[Schematic]");
        // This takes the text from "[Schematic]" up to "[Header]"; if "[Header]" is not found, the
        // length is negative and QString::mid returns everything from the schematic section to the
        // end.
        return text.mid(from, text.indexOf("[Header]") - from);
    }
};

// Runs `fill` on the winding dialog once it is open (it runs modally).
void whenDialogOpens(std::function<void(CTerminalEntryDialog &)> fill)
{
    // The winding dialog runs modally, so the callback has to be registered before the click or
    // command that opens it; fill is copied into the lambda, so a temporary lambda can be passed
    // in.
    apptest::WhenModal([fill](QDialog &dialog) {
        auto *entry = qobject_cast<CTerminalEntryDialog *>(&dialog);
        // On failure QVERIFY returns only from this lambda; fill is then not called on the wrong
        // kind of dialog.
        QVERIFY(entry);
        fill(*entry);
    });
}

// Each edit is cleared before typing, so names the dialog shows already (a renamed winding opens
// with its own) are replaced rather than extended.
void typeNames(CTerminalEntryDialog &dialog, const QString &start, const QString &finish)
{
    for (auto [id, text] : {std::pair{CTerminalEntryDialog::kStartEditId, start},
                            std::pair{CTerminalEntryDialog::kFinishEditId, finish}}) {
        auto *edit = dialog.control<QLineEdit>(id);
        edit->clear();
        QTest::keyClicks(edit, text);
    }
}

} // namespace schematiceditdialogtest

class SchematicEditDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(testenv::LoadEnglish()); }

    // A click on an element selects it, a second click on the same element deselects it, and a
    // click on empty space clears any selection.
    void clickSelectsAndClickAgainDeselects()
    {
        schematiceditdialogtest::Pane p(schematiceditdialogtest::kTransformer);
        p.click(p.on(2));
        QCOMPARE(p.pane->m_nSelected, 2);
        QVERIFY(p.view->CanEditWinding().enabled);
        SaveScreenshot(*p.pane, "schematic-pane-transformer.png");
        // The selection frame is painted state: there with the selection, gone without.
        const QRect box = p.display().PlacementOf(2)->Placed().translated(p.display().m_ptOrigin);
        // The frame is found by scanning the pixel row just above the element's box for the colour
        // (0, 0, 160); a grab is needed because the frame exists only as painted pixels.
        auto framed = [&] {
            const QImage image = p.pane->grab().toImage();
            for (int x = box.left(); x < box.right(); ++x) {
                if (image.pixelColor(x, box.top() - 1) == QColor(0, 0, 160))
                    return true;
            }
            return false;
        };
        QVERIFY(framed());
        p.click(p.on(2));
        QCOMPARE(p.pane->m_nSelected, 0);
        QVERIFY(!framed());
        p.click(p.on(1));
        // Twenty pixels above the pane's bottom edge, in the middle, holds no element, so the
        // click there deselects element 1.
        p.click(QPoint(p.pane->width() / 2, p.pane->height() - 20));
        QCOMPARE(p.pane->m_nSelected, 0);
        // A click without a move changes nothing.
        QCOMPARE(p.schematic(), std::string(schematiceditdialogtest::kTransformer));
        QVERIFY(!p.doc->IsModified());
    }

    // Columns: the element dragged, the slot and side it is dropped on, the message expected (0
    // for none) and the schematic that should result.
    void draggingWindings_data()
    {
        QTest::addColumn<QString>("schematic");
        QTest::addColumn<int>("element");
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("side");
        QTest::addColumn<int>("message");
        QTest::addColumn<QString>("after");

        // S3-S4 (element 3) dropped on the left comes last in the element order, so CORE1 and
        // SCRN1 move up one number each.
        QTest::newRow("to the other side")
            << schematiceditdialogtest::kTransformer << 3 << 1 << "L" << 0
            << "L:P1=1,P2=2;R:S1=3,S2=4;L:CORE1;R:SCRN1=6;L:S3,S4=5";
        // The winding dropped on slot 0 becomes element 1 and the others each move down one
        // number.
        QTest::newRow("up above the first winding")
            << "L:A,B;L:C,D;L:B,E" << 3 << 0 << "L" << 0 << "L:B,E;L:A,B;L:C,D";
        // Slot 3 lies past the last of three windings, so element 1 becomes element 3.
        QTest::newRow("down past the last winding")
            << "L:A,B;L:C,D;L:E,F" << 1 << 3 << "L" << 0 << "L:C,D;L:E,F;L:A,B";
        // B is shared with element 1 on the left, so moving B-C to the right is refused with a
        // message and nothing changes.
        QTest::newRow("a shared terminal stays on its side")
            << "L:A,B;L:B,C" << 2 << 0 << "R" << IDS_TERMINAL_OTHER_SIDE << "L:A,B;L:B,C";
        // C-D dropped into slot 1 would leave a winding with no terminal of its own, so this move
        // is refused as well.
        QTest::newRow("no winding left without its own terminal")
            << "L:A,B;L:B,C;L:C,D" << 3 << 1 << "L" << IDS_TERMINAL_LEAVES_NONE_OWN
            << "L:A,B;L:B,C;L:C,D";
        // Moving a side's only winding is allowed even though that side is left empty.
        QTest::newRow("the only winding of a side to the other")
            << "L:A,B;R:C,D" << 2 << 1 << "L" << 0 << "L:A,B;L:C,D";
    }

    void draggingWindings()
    {
        QFETCH(QString, schematic);
        QFETCH(int, element);
        QFETCH(int, slot);
        QFETCH(QString, side);
        QFETCH(int, message);
        QFETCH(QString, after);
        schematiceditdialogtest::Pane p(schematic.toStdString());
        // The side column holds "L" or "R"; its first character is passed as the char that slot()
        // expects.
        p.leftDrag(p.on(element), p.slot(slot, side.at(0).toLatin1()));
        QCOMPARE(QString::fromStdString(p.schematic()), after);
        // A message is asked only when a move is refused, and then exactly once.
        QCOMPARE(p.messages.Ids(), message ? std::vector<int>{message} : std::vector<int>{});
        QCOMPARE(p.doc->IsModified(), message == 0);
        // An accepted move updates the views exactly once; a refused one updates them not at all.
        QCOMPARE(p.views.m_nUpdates, message == 0 ? 1 : 0);
        if (message == 0) {
            // The moved winding stays selected and the layout follows the model.
            QCOMPARE(p.fixture().GetElementName(p.pane->m_nSelected, 0),
                     p.fixture().GetElementName(p.pane->m_nDragElement, 0));
            // The layout holds one placement per element, the same count as the highest element
            // number after the reorder.
            QCOMPARE(p.display().GetSize(), p.fixture().m_nHighestElement);
        }
    }

    void aDragFromEmptySpaceMovesNothing()
    {
        schematiceditdialogtest::Pane p("L:A,B;L:C,D");
        // Element 2 is selected first, so the test also shows that a drag begun away from any
        // element does not move the selected one.
        p.click(p.on(2)); // the last element taken
        p.leftDrag(QPoint(p.pane->width() / 2, p.pane->height() - 200), p.slot(0, 'L'));
        QCOMPARE(p.schematic(), std::string("L:A,B;L:C,D"));
        QVERIFY(!p.doc->IsModified());
    }

    void renderedAtTwiceTheDevicePixels()
    {
        schematiceditdialogtest::Pane p(schematiceditdialogtest::kTransformer);
        // The image has twice the pane's pixels and a device pixel ratio of 2, so render paints in
        // the same logical coordinates at double resolution.
        QImage image(p.pane->size() * 2, QImage::Format_ARGB32);
        image.setDevicePixelRatio(2);
        p.pane->render(&image);
        image.save(QCoreApplication::applicationDirPath()
                   + "/../screenshots/schematic-pane-transformer-hidpi.png");
        // The core lines stand where they do at one device pixel per pixel.
        const QPoint line = p.display().m_ptOrigin + QPoint(-p.display().m_nCoreGap, 30);
        // Logical point times 2 gives the device pixel; an HSV value below 60 out of 255 counts as
        // the dark line of the core.
        QCOMPARE(image.pixelColor(line * 2).value() < 60, true);
    }

    void draggedWindingIsSavedInItsNewPlace()
    {
        schematiceditdialogtest::Pane p(schematiceditdialogtest::kTransformer);
        // S3-S4 moves to the left and comes last (element 5), so CORE1 becomes element 3; each
        // saved line gives the element number before the terminal name and the pin after it.
        p.leftDrag(p.on(3), p.slot(1, 'L'));
        const QString saved = p.savedSchematic();
        QVERIFY2(saved.contains("1, L, 5, S3, 0\r\n1, L, 5, S4, 5\r\n"), qPrintable(saved));
        QVERIFY(saved.contains("1, L, 3, CORE1, 0"));
    }

    void coresAndScreensStayWhereTheyAre()
    {
        schematiceditdialogtest::Pane p(schematiceditdialogtest::kTransformer);
        // Element 4 is CORE1 and element 5 is SCRN1; neither moves when dragged, and no message is
        // asked.
        p.leftDrag(p.on(4), p.slot(0, 'R'));
        p.leftDrag(p.on(5), p.slot(0, 'L'));
        QCOMPARE(p.schematic(), std::string(schematiceditdialogtest::kTransformer));
        QVERIFY(!p.doc->IsModified());
    }

    void dragOutlineAndMarkerArePaintedWhileDragging()
    {
        schematiceditdialogtest::Pane p("L:A,B;L:C,D;R:E,F");
        const QPoint from = p.on(1);
        const QPoint to = p.slot(1, 'R');
        QTest::mousePress(p.pane, Qt::LeftButton, {}, from);
        // The pointer is left over the target without a release, so the grab shows the pane as it
        // is painted mid-drag.
        QTest::mouseMove(p.pane, from + QPoint(8, 8));
        QTest::mouseMove(p.pane, to);
        SaveScreenshot(*p.pane, "schematic-pane-drag.png");
        const QImage during = p.pane->grab().toImage();
        QTest::mouseRelease(p.pane, Qt::LeftButton, {}, to);
        const QImage after = p.pane->grab().toImage();
        // The marker stands beside the right stack, below its only winding.
        const int x = p.pane->DrawingRect().width() / 2 + p.display().MarkerOffset() + 4;
        const int y = p.display().m_ptOrigin.y() + 80;
        QVERIFY(during.pixelColor(x, y) != QColor::fromRgb(CSchematicEditDialog::kBackground));
        // After the release the same pixel is background again, so the marker is painted only
        // while a drag is under way.
        QCOMPARE(after.pixelColor(x, y), QColor::fromRgb(CSchematicEditDialog::kBackground));
    }

    void wiringTerminalsToPins()
    {
        schematiceditdialogtest::Pane p(schematiceditdialogtest::kTransformer);
        // A free terminal to a free pin.
        p.rightDrag(p.on(3, 0), p.pin(7));
        QCOMPARE(p.fixture().GetPinOfName("S3"), 7);
        QVERIFY(p.doc->IsModified());
        QCOMPARE(p.views.m_nUpdates, 1);
        // A wired pin picked up and laid on another terminal.
        p.doc->SetModifiedFlag(false);
        // Dragging from pin 1, which P1 holds, to pin 9 rewires P1 to pin 9.
        p.rightDrag(p.pin(1), p.pin(9));
        QCOMPARE(p.fixture().GetPinOfName("P1"), 9);
        QVERIFY(p.doc->IsModified());
        // A wired terminal picked up and dropped on empty space.
        p.doc->SetModifiedFlag(false);
        // S2 is row 1 of element 2; dropping it where there is neither pin nor terminal unwires it
        // (pin 0).
        p.rightDrag(p.on(2, 1), QPoint(p.pane->width() / 2, p.pane->height() - 30));
        QCOMPARE(p.fixture().GetPinOfName("S2"), 0);
        QVERIFY(p.doc->IsModified());
        // A terminal released on another terminal links nothing.
        p.doc->SetModifiedFlag(false);
        // Terminal-to-terminal makes no wire: S2 stays at 0, the document stays unmodified, and P1
        // keeps pin 9 in the saved file.
        p.rightDrag(p.on(2, 1), p.on(1, 0));
        QCOMPARE(p.fixture().GetPinOfName("S2"), 0);
        QVERIFY(!p.doc->IsModified());
        QVERIFY(p.savedSchematic().contains("1, L, 1, P1, 9"));
    }

    void everyPinChangeMarksTheDocumentModified()
    {
        // A free pin laid on a terminal that is wired elsewhere changes its pin.
        schematiceditdialogtest::Pane p("L:A=1,B");
        // Pin 8 is free; laid on row 0 of element 1 it moves A from pin 1 to pin 8.
        p.rightDrag(p.pin(8), p.on(1, 0));
        QCOMPARE(p.fixture().GetPinOfName("A"), 8);
        QVERIFY(p.doc->IsModified());
    }

    void rubberBandIsPaintedWhileWiring()
    {
        schematiceditdialogtest::Pane p(schematiceditdialogtest::kTransformer);
        const QPoint from = p.on(3, 0);
        QTest::mousePress(p.pane, Qt::RightButton, {}, from);
        // The pointer stops on pin 11 with the button still down, so the band is caught in the
        // grab before the release.
        const QPoint to = p.pin(11);
        QTest::mouseMove(p.pane, to);
        const QImage during = p.pane->grab().toImage();
        SaveScreenshot(*p.pane, "schematic-pane-wiring.png");
        QTest::mouseRelease(p.pane, Qt::RightButton, {}, to);
        const QPoint start = p.display().TerminalAnchor("S3");
        // The band is taken as a straight line from S3's anchor to the pointer, so its midpoint
        // should be dark.
        const QPoint middle = (start + to) / 2;
        int darkest = 255;
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy)
                darkest = std::min(darkest, during.pixelColor(middle + QPoint(dx, dy)).value());
        }
        QVERIFY(darkest < 100);
        QCOMPARE(p.fixture().GetPinOfName("S3"), 11);
    }

    void pinNumbersOutsideTheFixtureAreTreatedAsUnwired()
    {
        schematiceditdialogtest::Pane p("L:A,B;R:C,D");
        // The pin is written straight into the first connection, a pin number outside the
        // fixture's range, which BuildSchematic would not have been given.
        p.fixture().GetAt(0)->m_nPin = 21;
        // The repaint makes the pane draw the out-of-range pin before the drag is tried.
        p.pane->repaint();
        // Picking the terminal up starts a wire from it, not from pin 21.
        p.rightDrag(p.on(1, 0), p.pin(4));
        QCOMPARE(p.fixture().GetPinOfName("A"), 4);
        QVERIFY(p.doc->IsModified());
    }

    // The pane's description for a screen reader names every element, also
    // beyond the count of the fixture's pins.
    void theDescriptionNamesEveryElement()
    {
        CFixture fixture;
        std::string text;
        // k runs from 0 to kPinCount inclusive, so there are kPinCount + 1 windings; with the core
        // that makes kPinCount + 2 elements.
        for (int k = 0; k <= CFixture::kPinCount; ++k)
            text += "L:A" + std::to_string(k) + ",B" + std::to_string(k) + ";";
        BuildSchematic(fixture, text + "R:CORE1");
        const std::string description = CSchematicEditDialog::Describe(fixture);
        // kPinCount + 1 newlines are expected for those kPinCount + 2 elements; if kPinCount were
        // 20, that would be 21 newlines for 22 elements.
        QCOMPARE(std::count(description.begin(), description.end(), '\n'),
                 std::ptrdiff_t(CFixture::kPinCount + 1));
        // The last winding's finish name is numbered past the pin count, so finding it shows the
        // description was not cut off at the number of pins.
        const std::string last = "B" + std::to_string(CFixture::kPinCount);
        QVERIFY2(description.find(last) != std::string::npos, description.c_str());
    }

    void addingAndDeletingCoresAndScreens()
    {
        schematiceditdialogtest::Pane p("L:A,B;R:C,D");
        const QPoint left(p.pane->width() / 2 - 200, p.pane->height() - 100);
        const QPoint right(p.pane->width() / 2 + 200, p.pane->height() - 100);
        // The first core is placed by a click, the second added on the other side at once.
        p.view->OnAddCore();
        QVERIFY(p.pane->IsPlacing());
        QTest::mouseMove(p.pane, left);
        p.click(left);
        QCOMPARE(p.schematic(), std::string("L:A,B;R:C,D;L:CORE1"));
        // The second core is added on the other side straight away, without arming, and no third
        // core can be added.
        p.view->OnAddCore();
        QCOMPARE(p.schematic(), std::string("L:A,B;R:C,D;L:CORE1;R:CORE2"));
        QVERIFY(!p.view->CanAddCore().enabled);
        // Screens are placed until a side holds two, then added on the other side.
        for (int k = 0; k < 2; ++k) {
            // Two screens are placed on the left by clicks; the third command adds SCRN3 on the
            // right without arming.
            p.view->OnAddScreen();
            QVERIFY(p.pane->IsPlacing());
            p.click(left);
        }
        p.view->OnAddScreen();
        QVERIFY(!p.pane->IsPlacing());
        QCOMPARE(p.schematic(), std::string("L:A,B;R:C,D;L:CORE1;R:CORE2;L:SCRN1;L:SCRN2;R:SCRN3"));
        SaveScreenshot(*p.pane, "schematic-pane-cores-screens.png");

        // Deleting asks first; No keeps the element.
        p.click(p.on(5));
        QVERIFY(p.view->CanDeleteScreen().enabled);
        // The planned IDNO answers the confirmation, so all three screens stay.
        p.messages.Plan({IDNO});
        p.view->OnDeleteScreen();
        QCOMPARE(p.fixture().CountScreens(), 3);
        p.messages.Plan({IDYES});
        p.view->OnDeleteScreen();
        // The element numbers close up after the delete, and the selection is cleared.
        QCOMPARE(p.schematic(), std::string("L:A,B;R:C,D;L:CORE1;R:CORE2;L:SCRN2;R:SCRN3"));
        QCOMPARE(p.pane->m_nSelected, 0);
        // The freed name is the next one placed.
        p.view->OnAddScreen();
        p.click(right);
        // Six elements remain, so the new screen becomes element 7 and takes the freed name SCRN1.
        QCOMPARE(p.fixture().GetElementName(7, 0), std::string("SCRN1"));
        QCOMPARE(p.fixture().GetElementSide(7), 'R');

        // Element 3 is CORE1; once it is deleted, CORE2 becomes element 3 in the saved file.
        p.click(p.on(3));
        QVERIFY(p.view->CanDeleteCore().enabled);
        p.messages.Plan({IDYES});
        p.view->OnDeleteCore();
        QCOMPARE(p.fixture().CountCores(), 1);
        QCOMPARE(p.fixture().FindCore()->m_strName, std::string("CORE2"));
        QVERIFY(p.doc->IsModified());
        QVERIFY(p.savedSchematic().contains("1, R, 3, CORE2, 0"));
    }

    void deletingAWindingDeletesTheTestsOnItsTerminals()
    {
        schematiceditdialogtest::Pane p("L:A=1,B=2;R:C=3,D=4");
        // The ACRT test line names terminals A B and C D, so it depends on both windings.
        const std::string line
            = "ACRT, XN, 1.5000k, 50.000, 2.0000, A B , C D , 0.0000, 5.0000m, **********";
        QVERIFY(p.doc->m_TestContainer.AddTestFromLine("ACRT", line, 0));
        p.click(p.on(2));
        p.messages.Plan({IDYES});
        p.view->OnDeleteWinding();
        // A single confirmation is asked; the test that uses C and D is removed without a question
        // of its own.
        QCOMPARE(p.messages.Ids(), std::vector<int>{IDS_SCHEMATIC_DELETE_ELEMENT});
        QCOMPARE(p.schematic(), std::string("L:A=1,B=2"));
        QCOMPARE(p.doc->m_TestContainer.GetCount(0), 0);
    }

    void placingAWindingAsksForItsNamesAndRefillsCTYTests()
    {
        schematiceditdialogtest::Pane p("L:A=1,B");
        QVERIFY(
            p.doc->m_TestContainer.AddTestFromLine("CTY", "CTY, X, 00.00, 1.0000M, **********", 0));
        // Arms the placing of a winding; the click below picks the left side and opens the name
        // dialog.
        p.pane->ArmAddWinding(2);
        schematiceditdialogtest::whenDialogOpens([](CTerminalEntryDialog &dialog) {
            // Names are taken in upper case: "s1" becomes S1, and typing an existing name such as
            // A joins that terminal, pin 1 included.
            schematiceditdialogtest::typeNames(dialog, "s1", "A");
            QTest::mouseClick(dialog.control<QPushButton>(1), Qt::LeftButton);
        });
        p.click(QPoint(p.pane->width() / 2 - 150, 300));
        QCOMPARE(p.schematic(), std::string("L:A=1,B;L:S1,A=1"));
        const auto *test = dynamic_cast<CCTYTestObject *>(p.doc->m_TestContainer.GetTest(0, 0));
        // The CTY test is refilled with one start and one finish name per winding, in element
        // order.
        QCOMPARE(test->m_arStartNames, (CStringArray{"A", "S1"}));
        QCOMPARE(test->m_arFinishNames, (CStringArray{"B", "A"}));
        QVERIFY(p.doc->IsModified());
        QVERIFY(p.savedSchematic().contains("1, L, 2, S1, 0\r\n1, L, 2, A, 1\r\n"));

        // Cancelled, nothing changes.
        p.doc->SetModifiedFlag(false);
        p.pane->ArmAddWinding(2);
        schematiceditdialogtest::whenDialogOpens([](CTerminalEntryDialog &dialog) {
            // Button 2 cancels, so no element is added and the flag stays cleared.
            QTest::mouseClick(dialog.control<QPushButton>(2), Qt::LeftButton);
        });
        p.click(QPoint(p.pane->width() / 2 + 150, 300));
        QCOMPARE(p.fixture().m_nHighestElement, 2);
        QVERIFY(!p.doc->IsModified());
    }

    void renamingRefusesReservedNames()
    {
        schematiceditdialogtest::Pane p("L:A,B;R:C,D");
        const std::string line
            = "ACRT, XN, 1.5000k, 50.000, 2.0000, A B , C D , 0.0000, 5.0000m, **********";
        QVERIFY(p.doc->m_TestContainer.AddTestFromLine("ACRT", line, 0));
        // IDYES answers the question that comes before renaming a winding whose terminals the ACRT
        // test uses.
        p.messages.Plan({IDYES});
        schematiceditdialogtest::whenDialogOpens([](CTerminalEntryDialog &dialog) {
            // The dialog opens holding the winding's current start name.
            QCOMPARE(dialog.control<QLineEdit>(CTerminalEntryDialog::kStartEditId)->text(),
                     QStringLiteral("C"));
            // SCRN1 is refused with IDS_TERMINAL_RESERVED, and the dialog stays open for another
            // try.
            schematiceditdialogtest::typeNames(dialog, "SCRN1", "D");
            QTest::mouseClick(dialog.control<QPushButton>(1), Qt::LeftButton);
            QVERIFY(dialog.isVisible()); // refused, still open
            schematiceditdialogtest::typeNames(dialog, "C2", "D");
            QTest::mouseClick(dialog.control<QPushButton>(1), Qt::LeftButton);
        });
        // A double click on a winding opens its renaming.
        QTest::mouseDClick(p.pane, Qt::LeftButton, {}, p.on(2));
        QCOMPARE(p.messages.Ids(),
                 (std::vector<int>{IDS_SCHEMATIC_RENAME_WINDING, IDS_TERMINAL_RESERVED}));
        QCOMPARE(p.schematic(), std::string("L:A,B;R:C2,D"));
        // Renaming C to C2 removes the ACRT test that named C.
        QCOMPARE(p.doc->m_TestContainer.GetCount(0), 0);
        QVERIFY(p.doc->IsModified());
        QVERIFY(p.savedSchematic().contains("1, R, 2, C2, 0"));
    }

    void cancelledRenamingChangesNothing()
    {
        schematiceditdialogtest::Pane p("L:A=1,B;R:C,D");
        const std::string line
            = "ACRT, XN, 1.5000k, 50.000, 2.0000, A B , C D , 0.0000, 5.0000m, **********";
        QVERIFY(p.doc->m_TestContainer.AddTestFromLine("ACRT", line, 0));
        p.click(p.on(1));
        // No to the question, then Cancel in the dialog.
        p.messages.Plan({IDNO});
        p.view->OnEditWinding();
        p.messages.Plan({IDYES});
        schematiceditdialogtest::whenDialogOpens([](CTerminalEntryDialog &dialog) {
            schematiceditdialogtest::typeNames(dialog, "X", "Y");
            QTest::mouseClick(dialog.control<QPushButton>(2), Qt::LeftButton);
        });
        p.view->OnEditWinding();
        QCOMPARE(p.schematic(), std::string("L:A=1,B;R:C,D"));
        // The test stays, nothing is modified and no view update happens, after either the refusal
        // or the cancel.
        QCOMPARE(p.doc->m_TestContainer.GetCount(0), 1);
        QVERIFY(!p.doc->IsModified());
        QCOMPARE(p.views.m_nUpdates, 0);
    }

    void escapeCancelsPlacing()
    {
        schematiceditdialogtest::Pane p("L:A,B");
        p.pane->ArmAddCore();
        // Escape disarms the placing, so the later click adds no core.
        QTest::keyClick(p.pane, Qt::Key_Escape);
        QVERIFY(!p.pane->IsPlacing());
        p.click(QPoint(100, 300));
        QCOMPARE(p.fixture().CountCores(), 0);
    }

    void largestSchematicScrolls()
    {
        std::string text;
        // Eight left windings are chained by shared names (L0-L1, L1-L2, ...), and the first six
        // start on the odd pins 1 to 11.
        for (int k = 0; k < 8; ++k)
            text += "L:L" + std::to_string(k) + (k < 6 ? "=" + std::to_string(2 * k + 1) : "")
                    + ",L" + std::to_string(k + 1) + ";";
        // Eight right windings are chained the same way, and the first four finish on the even
        // pins 2 to 8.
        for (int k = 0; k < 8; ++k)
            text += "R:R" + std::to_string(k) + ",R" + std::to_string(k + 1)
                    + (k < 4 ? "=" + std::to_string(2 * k + 2) : "") + ";";
        // Two cores and two screens bring the count to 20 elements.
        text += "L:CORE1;R:CORE2;L:SCRN1;R:SCRN2=20";
        // A pane 700 pixels high cannot show all 20 elements, so it has to scroll.
        schematiceditdialogtest::Pane p(text, QSize(1000, 700));
        QCOMPARE(p.display().GetSize(), 20);
        p.pane->repaint();
        QVERIFY(p.pane->ScrollMax() > 0);
        SaveScreenshot(*p.pane, "schematic-pane-largest.png");
        // The wheel scrolls within the range.
        QWheelEvent wheel(QPointF(500, 400),
                          p.pane->mapToGlobal(QPointF(500, 400)),
                          QPoint(),
                          QPoint(0, 1200),
                          Qt::NoButton,
                          Qt::NoModifier,
                          Qt::NoScrollPhase,
                          false);
        QApplication::sendEvent(p.pane, &wheel);
        QCOMPARE(p.pane->ScrollPos(), 0);
    }

    // The arrow keys walk the elements: Up and Down along a side, top to
    // bottom, Left and Right to the other side's element nearest in height;
    // Home and End the first and the last, Esc none.
    void arrowKeysSelect_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("to");

        // kTransformer: left P1-P2 (1) above CORE1 (4); right S1-S2 (2),
        // S3-S4 (3) and SCRN1 (5) below them, CORE1 lowest of all.
        QTest::newRow("the first arrow takes the first element") << 0 << int(Qt::Key_Up) << 1;
        QTest::newRow("down the left side") << 1 << int(Qt::Key_Down) << 4;
        QTest::newRow("no further down") << 4 << int(Qt::Key_Down) << 4;
        QTest::newRow("up the left side") << 4 << int(Qt::Key_Up) << 1;
        QTest::newRow("no further up") << 1 << int(Qt::Key_Up) << 1;
        QTest::newRow("across to the right") << 1 << int(Qt::Key_Right) << 2;
        QTest::newRow("right on the right side") << 2 << int(Qt::Key_Right) << 2;
        QTest::newRow("down the right side") << 2 << int(Qt::Key_Down) << 3;
        QTest::newRow("to the screen") << 3 << int(Qt::Key_Down) << 5;
        QTest::newRow("across to the nearest") << 5 << int(Qt::Key_Left) << 4;
        QTest::newRow("across from the second winding") << 3 << int(Qt::Key_Left) << 1;
        QTest::newRow("home") << 3 << int(Qt::Key_Home) << 1;
        QTest::newRow("end") << 1 << int(Qt::Key_End) << 5;
        QTest::newRow("escape") << 3 << int(Qt::Key_Escape) << 0;
    }
    void arrowKeysSelect()
    {
        QFETCH(int, from);
        QFETCH(int, key);
        QFETCH(int, to);
        schematiceditdialogtest::Pane p(schematiceditdialogtest::kTransformer);
        // The selection is set directly, with no signal, so the spy counts only what the key does.
        p.pane->m_nSelected = from;
        QSignalSpy changed(p.pane, &CSchematicEditDialog::selectionChanged);
        QTest::keyClick(p.pane, Qt::Key(key));
        QCOMPARE(p.pane->m_nSelected, to);
        // selectionChanged is emitted once when the key changes the selection and not at all when
        // it stays.
        QCOMPARE(changed.count(), from == to ? 0 : 1);
        // Selecting changes nothing of the program.
        QCOMPARE(p.schematic(), std::string(schematiceditdialogtest::kTransformer));
        QVERIFY(!p.doc->IsModified());
    }

    // Ctrl and the arrow keys move the selected winding as a drag does, under
    // the same rules: up and down its side, across to the foot of the other.
    void keysMoveWindings_data()
    {
        QTest::addColumn<QString>("schematic");
        QTest::addColumn<int>("element");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("message");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("selected");

        const QString three = "L:A,B;L:C,D;L:E,F";
        // E-F (element 3) moves above C-D, becomes element 2 and stays selected.
        QTest::newRow("up") << three << 3 << int(Qt::Key_Up) << 0 << "L:A,B;L:E,F;L:C,D" << 2;
        QTest::newRow("down") << three << 1 << int(Qt::Key_Down) << 0 << "L:C,D;L:A,B;L:E,F" << 2;
        // A-B goes below E-F, the last winding on its side, and in the element order it follows
        // R:C,D and L:E,F, becoming element 3.
        QTest::newRow("down to the foot of its side")
            << "L:A,B;R:C,D;L:E,F" << 1 << int(Qt::Key_Down) << 0 << "R:C,D;L:E,F;L:A,B" << 3;
        QTest::newRow("no further down") << three << 3 << int(Qt::Key_Down) << 0 << three << 3;
        QTest::newRow("no further up") << three << 1 << int(Qt::Key_Up) << 0 << three << 1;
        QTest::newRow("to the other side")
            << schematiceditdialogtest::kTransformer << 3 << int(Qt::Key_Left) << 0
            << "L:P1=1,P2=2;R:S1=3,S2=4;L:CORE1;R:SCRN1=6;L:S3,S4=5" << 5;
        QTest::newRow("a shared terminal stays on its side")
            << "L:A,B;L:B,C" << 2 << int(Qt::Key_Right) << IDS_TERMINAL_OTHER_SIDE << "L:A,B;L:B,C"
            << 2;
        QTest::newRow("no winding left without its own terminal")
            << "L:A,B;L:B,C;L:C,D" << 3 << int(Qt::Key_Up) << IDS_TERMINAL_LEAVES_NONE_OWN
            << "L:A,B;L:B,C;L:C,D" << 3;
        // Ctrl and an arrow leave a core where it is, with no message.
        QTest::newRow("a core stays")
            << schematiceditdialogtest::kTransformer << 4 << int(Qt::Key_Up) << 0
            << schematiceditdialogtest::kTransformer << 4;
    }
    void keysMoveWindings()
    {
        QFETCH(QString, schematic);
        QFETCH(int, element);
        QFETCH(int, key);
        QFETCH(int, message);
        QFETCH(QString, after);
        QFETCH(int, selected);
        schematiceditdialogtest::Pane p(schematic.toStdString());
        p.pane->m_nSelected = element;
        QTest::keyClick(p.pane, Qt::Key(key), Qt::ControlModifier);
        QCOMPARE(QString::fromStdString(p.schematic()), after);
        QCOMPARE(p.messages.Ids(), message ? std::vector<int>{message} : std::vector<int>{});
        // The document is modified exactly when the text changed.
        QCOMPARE(p.doc->IsModified(), after != schematic);
        QCOMPARE(p.pane->m_nSelected, selected);
        QCOMPARE(p.display().GetSize(), p.fixture().m_nHighestElement);
    }

    // A screen reader, told that the focus moved, reads the element the
    // keys selected, with its terminals and pins, and finds every element
    // among the pane's items.
    void aScreenReaderReadsTheSelectedElement()
    {
        schematiceditdialogtest::Pane p(schematiceditdialogtest::kTransformer);
        // The window is activated and the pane waits for focus, because the accessible focus child
        // is reported only for a focused pane.
        p.view->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(p.view.get(), 30000));
        p.pane->setFocus();
        QTRY_VERIFY_WITH_TIMEOUT(p.pane->hasFocus(), 30000);
        QAccessibleInterface *pane = QAccessible::queryAccessibleInterface(p.pane);
        QVERIFY(pane);
        QCOMPARE(pane->focusChild(), nullptr); // nothing selected: the pane itself
        QStringList heard;
        // Down from no selection gives element 1, Right goes across to element 2, and End goes to
        // the last element, 5.
        for (Qt::Key key : {Qt::Key_Down, Qt::Key_Right, Qt::Key_End}) {
            QTest::keyClick(p.pane, key);
            QAccessibleInterface *focused = pane->focusChild();
            QVERIFY(focused);
            QVERIFY(focused->state().focused && focused->state().selected);
            // The focus child can be found again by its index, which shows it is one of the pane's
            // children.
            QCOMPARE(pane->child(pane->indexOfChild(focused)), focused);
            heard << focused->text(QAccessible::Name);
        }
        QCOMPARE(heard,
                 (QStringList{"Winding 1: P1 on pin 1, P2 on pin 2",
                              "Winding 2: S1 on pin 3, S2 on pin 4",
                              "Screen: SCRN1 on pin 6"}));
        QStringList items;
        for (int i = 0; i < pane->childCount(); ++i) {
            QAccessibleInterface *child = pane->child(i);
            // Only list items are collected; children with other roles are not elements.
            if (child->role() == QAccessible::ListItem)
                items << child->text(QAccessible::Name);
        }
        QCOMPARE(items.size(), 5);
        // Items follow the element order, so index 3 is element 4, CORE1, which has no pin.
        QCOMPARE(items[3], QStringLiteral("Core: CORE1 not wired"));
        SaveScreenshot(*p.pane, "schematic-selected-by-keys.png");
    }

    // After an add command the arrow keys choose the side and Enter places
    // the element there, selected; Esc gives it up.
    void placingByKeys_data()
    {
        QTest::addColumn<QString>("element");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QString>("after");

        const QList<int> right{Qt::Key_Right, Qt::Key_Return};
        // Right and then Left brings the element back to the left; Down leaves the side unchanged,
        // and the keypad Enter places it as Return does.
        const QList<int> back{Qt::Key_Right, Qt::Key_Left, Qt::Key_Down, Qt::Key_Enter};
        QTest::newRow("a winding on the right") << "winding" << right << "L:A=1,B;R:N1,N2";
        QTest::newRow("a winding back on the left") << "winding" << back << "L:A=1,B;L:N1,N2";
        QTest::newRow("a core on the right") << "core" << right << "L:A=1,B;R:CORE1";
        QTest::newRow("a screen on the left") << "screen" << back << "L:A=1,B;L:SCRN1";
        QTest::newRow("given up") << "screen" << QList<int>{Qt::Key_Right, Qt::Key_Escape}
                                  << "L:A=1,B";
    }
    void placingByKeys()
    {
        QFETCH(QString, element);
        QFETCH(QList<int>, keys);
        QFETCH(QString, after);
        schematiceditdialogtest::Pane p("L:A=1,B");
        // The pointer away from the pane, as when the command came by the keys.
        QTest::mouseMove(p.view.get(), QPoint(-50, -50));
        if (element == "winding")
            p.pane->ArmAddWinding(2);
        else if (element == "core")
            p.pane->ArmAddCore();
        else
            p.pane->ArmAddScreen();
        QVERIFY(p.pane->IsPlacing());
        // The names by keys too, where the window puts the focus.
        schematiceditdialogtest::whenDialogOpens([](CTerminalEntryDialog &dialog) {
            // The name dialog is driven by keys only: the first name, Tab, the second name,
            // Return.
            QTest::keyClicks(dialog.focusWidget(), "n1");
            QTest::keyClick(dialog.focusWidget(), Qt::Key_Tab);
            QTest::keyClicks(dialog.focusWidget(), "n2");
            QTest::keyClick(dialog.focusWidget(), Qt::Key_Return);
            QVERIFY(!dialog.isVisible());
        });
        for (int k = 0; k < keys.size(); ++k) {
            // Taken after the first key, while the winding is still being placed on the right.
            if (k == 1 && element == "winding")
                SaveScreenshot(*p.pane, "schematic-placing-winding.png");
            QTest::keyClick(p.pane, Qt::Key(keys[k]));
            if (keys[k] == Qt::Key_Right || keys[k] == Qt::Key_Left) {
                // The element stands at the foot of the side the key chose.
                const char side = keys[k] == Qt::Key_Right ? 'R' : 'L';
                QCOMPARE(p.pane->PlacingSide(), side);
                const QRect ghost = p.pane->GhostRect();
                // m_ptOrigin.x() is taken as the dividing line: the ghost has to lie wholly to the
                // right of it or wholly to the left.
                const int middle = p.display().m_ptOrigin.x();
                QVERIFY(side == 'R' ? ghost.left() > middle : ghost.right() < middle);
            }
        }
        apptest::ForgetModal();
        QVERIFY(!p.pane->IsPlacing());
        QCOMPARE(QString::fromStdString(p.schematic()), after);
        const bool added = after != "L:A=1,B";
        QCOMPARE(p.doc->IsModified(), added);
        // A placed element becomes element 2 and is selected; giving up leaves no selection.
        QCOMPARE(p.pane->m_nSelected, added ? 2 : 0);
    }

    // While the link is busy the keys change nothing: no selection, no
    // placement, no winding moved, no menu.
    void keysChangeNothingWhileTheLinkIsBusy()
    {
        schematiceditdialogtest::Pane p(schematiceditdialogtest::kTransformer);
        // A context menu is set, so the test can show that the menu keys do not open it while the
        // link is busy.
        QMenu menu;
        menu.addAction(QStringLiteral("Add Winding"));
        p.pane->SetContextMenu(&menu);
        p.pane->ArmAddCore();
        const char side = p.pane->PlacingSide();
        {
            // The scope keeps the link busy only until its closing brace; the keys inside it are
            // ignored.
            const CLinkBusyScope busy;
            QTest::keyClick(p.pane, side == 'L' ? Qt::Key_Right : Qt::Key_Left);
            QTest::keyClick(p.pane, Qt::Key_Return);
        }
        QVERIFY(p.pane->IsPlacing());
        QCOMPARE(p.pane->PlacingSide(), side);
        // Escape is sent outside the busy scope, so it does end the placing.
        QTest::keyClick(p.pane, Qt::Key_Escape);
        {
            const CLinkBusyScope busy;
            QTest::keyClick(p.pane, Qt::Key_Down);
        }
        QCOMPARE(p.pane->m_nSelected, 0);
        // The selection is set outside the scope, so Ctrl and the arrows below have a winding they
        // could move.
        p.pane->Select(1);
        {
            const CLinkBusyScope busy;
            for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Right, Qt::Key_Up, Qt::Key_Left})
                QTest::keyClick(p.pane, key, Qt::ControlModifier);
            // The Menu key and Shift+F10 are the two keys that would open the context menu.
            QTest::keyClick(p.pane, Qt::Key_Menu);
            QTest::keyClick(p.pane, Qt::Key_F10, Qt::ShiftModifier);
            QVERIFY(!menu.isVisible());
            QTest::keyClick(p.pane, Qt::Key_Down);
        }
        QCOMPARE(p.pane->m_nSelected, 1);
        QCOMPARE(p.schematic(), std::string(schematiceditdialogtest::kTransformer));
        QVERIFY(!p.doc->IsModified());
    }

    void programButtonAsksForTheProgramPane()
    {
        schematiceditdialogtest::Pane p("L:A,B");
        QSignalSpy spy(p.pane, &CSchematicEditDialog::showProgramPane);
        // The button is found by its object name.
        auto *button = p.pane->findChild<QPushButton *>("c1410");
        QVERIFY(button);
        button->click();
        QCOMPARE(spy.count(), 1);
    }
};

// The class with Q_OBJECT is declared in this source file, so the moc output included after it is
// what registers its slots as test functions.
TESSEL_QTEST_MAIN(SchematicEditDialogTest)
#include "SchematicEditDialogTest.moc"
