// The print preview at the zooms a user picks: the schematic page as the
// preview shows it, against the paper, element by element. A preview is
// recorded once at the printer's resolution and shown smaller or larger
// later; nothing of the schematic may thin out to dots or vanish on the way.
#include "KM4100TestProgramView.h"

#include "../schematic/SchematicBuilder.h"
#include "Document.h"
#include "FixturePrint.h"
#include "PrintCaseSetup.h"
#include "PrintCommands.h"
#include "PrintTestSupport.h"
#include "QtTestMain.h"
#include "TestEnvironment.h"

#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QtTest>

#include <algorithm>
#include <cmath>

using printtest::TestView;

namespace printpreviewtest {

// The resolution printers report in high-resolution mode.
constexpr int kPrinterDpi = 1200;
// The paper's own picture, to compare with.
constexpr double kPaperDpi = 600;
// Square blocks of the preview compared one by one, in pixels.
constexpr int kBlock = 3;

// How far each pixel of an area is from white, summed.
long inkIn(const QImage &image, QRect area)
{
    area &= image.rect();
    long ink = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = area.left(); x <= area.right(); ++x)
            ink += 255 - qGray(line[x]);
    }
    return ink;
}

// Compares the ink of `shown` with that of `paper` (the same page at the
// same size) inside `area`: block by block, every block where the paper
// has ink must have some in the preview, give or take a pixel of shift.
// What failed, empty when the area is whole.
QString compareInk(const QImage &shown, const QImage &paper, const QRect &area)
{
    int inked = 0;
    int missing = 0;
    for (int y = area.top(); y + kBlock <= area.bottom() + 1; y += kBlock) {
        for (int x = area.left(); x + kBlock <= area.right() + 1; x += kBlock) {
            const QRect block(x, y, kBlock, kBlock);
            // At least half a pixel's worth of full ink on the paper.
            const long expected = inkIn(paper, block);
            if (expected < 128)
                continue;
            ++inked;
            if (inkIn(shown, block.adjusted(-1, -1, 1, 1)) < expected / 3)
                ++missing;
        }
    }
    if (inked == 0)
        return QStringLiteral("no ink on the paper");
    // A curve's edge may fall either side of a block; a broken stroke
    // leaves whole runs of blocks empty.
    if (missing * 10 > inked)
        return QStringLiteral("%1 of %2 inked blocks empty").arg(missing).arg(inked);
    const long paperInk = inkIn(paper, area);
    const long shownInk = inkIn(shown, area);
    if (shownInk * 10 < paperInk * 6)
        return QStringLiteral("%1 of the paper's ink %2").arg(shownInk).arg(paperInk);
    return QString();
}

} // namespace printpreviewtest

class PrintPreviewTest : public QObject, private PrintCaseSetup
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(StartCase()); }
    void init() { StartTest(); }
    void cleanup() { EndTest(); }

    void theSchematicIsWholeAtEveryZoom_data()
    {
        QTest::addColumn<QString>("schematic");
        QTest::addColumn<QString>("picture");
        QTest::newRow("seven windings, two rows of screens and a core")
            << "L:P1=1,P2=3;L:P3,P4;L:P5,P6;L:P7,P8;R:S1=2,S2;R:S3=4,S4;R:S5,S6;"
               "L:SCRN1=5;L:SCRN2;R:SCRN3;R:SCRN4=6;L:CORE1=7"
            << "print-preview-51.png";
        std::string twenty;
        for (int k = 0; k < 19; ++k)
            twenty += "L:A" + std::to_string(k) + "=" + std::to_string(k + 1) + ",B"
                      + std::to_string(k) + ";";
        twenty += "L:CORE1=20";
        QTest::newRow("twenty elements")
            << QString::fromStdString(twenty) << "print-preview-51-twenty-elements.png";
    }

    // The preview's page 1 at 50, 75, 100 and 200 % (and at 51 %, where the
    // preview opens on a common screen): every element's ink and every pin's
    // where the paper has it.
    void theSchematicIsWholeAtEveryZoom()
    {
        QFETCH(QString, schematic);
        QFETCH(QString, picture);
        Document document;
        document.OnNewDocument();
        BuildSchematic(document.m_Fixture, schematic.toStdString());
        TestView view;
        view.SetPrintTime(QDateTime(QDate(2026, 3, 14), QTime(9, 30)));
        CPrintCommands commands(view);
        QPrinter &printer = commands.Printer();
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setResolution(printpreviewtest::kPrinterDpi);
        auto preview = commands.CreatePreview(document, nullptr);
        auto *widget = ShowPreview(*preview, {760, 1000});
        QVERIFY(widget);
        QTRY_COMPARE_WITH_TIMEOUT(widget->pageCount(), view.PageCount(), 30000);
        auto *graphics = widget->findChild<QGraphicsView *>();
        QVERIFY(graphics && graphics->scene());
        const QSize paperPixels = printer.pageLayout().fullRectPixels(printer.resolution()).size();
        const std::vector<QGraphicsItem *> pages = PreviewPages(*graphics, paperPixels);
        QCOMPARE(int(pages.size()), view.PageCount());
        const QRectF page1 = pages[0]->mapRectToScene(QRectF(QPointF(0, 0), QSizeF(paperPixels)));

        // The paper, and where each element and pin stands on it (mm).
        CKM4100TestProgramView::PageDevice device
            = CKM4100TestProgramView::PageDevice::FromPrinter(printer);
        device.dpiX = device.dpiY = printpreviewtest::kPaperDpi;
        const QSizeF paperMm = printer.pageLayout().fullRect(QPageLayout::Millimeter).size();
        const QImage paper = printtest::RenderOnPaper(
            view, 1, device, (paperMm * printpreviewtest::kPaperDpi / 25.4).toSize());
        const QPointF corner(device.offsetXMm, device.offsetYMm);
        std::vector<std::pair<QString, QRectF>> parts;
        const CFixturePrint &layout = view.FixturePrinter();
        QCOMPARE(layout.GetSize(), document.m_Fixture.m_nHighestElement);
        for (const CWindingBitmap &placement : layout.Placements()) {
            const QRectF r = layout.PrintedRect(placement);
            parts.emplace_back(QStringLiteral("element %1").arg(placement.m_nElement),
                               QRectF(corner + r.topLeft() / 10, r.size() / 10));
        }
        const double unit = CFixturePrint::PageUnitsPerLayoutUnit(view.ScaleX()) / 10;
        for (int pin = 1; pin <= CFixture::kPinCount; ++pin) {
            const QRectF r(layout.PinRect(pin));
            parts.emplace_back(QStringLiteral("pin %1").arg(pin),
                               QRectF(corner + r.topLeft() * unit, r.size() * unit));
        }

        for (const double zoom : {0.5, 0.51, 0.75, 1.0, 2.0}) {
            widget->setZoomMode(QPrintPreviewWidget::CustomZoom);
            widget->setZoomFactor(zoom);
            const double scale = graphics->transform().m11();
            QVERIFY(
                std::abs(scale
                         - zoom * graphics->logicalDpiY() / double(printpreviewtest::kPrinterDpi))
                < 1e-6);
            // The page as the preview paints it at this zoom.
            QImage shown((page1.size() * scale).toSize(), QImage::Format_RGB32);
            shown.fill(Qt::white);
            {
                QPainter painter(&shown);
                graphics->scene()->render(&painter, QRectF(shown.rect()), page1);
            }
            const QImage expected
                = paper.scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            const double pixelsPerMm = shown.width() / paperMm.width();
            for (const auto &[name, mm] : parts) {
                const QRect area
                    = QRectF(mm.topLeft() * pixelsPerMm, mm.size() * pixelsPerMm).toAlignedRect();
                const QString error = printpreviewtest::compareInk(shown, expected, area);
                QVERIFY2(
                    error.isEmpty(),
                    qPrintable(QStringLiteral("%1 %: %2: %3").arg(zoom * 100).arg(name, error)));
            }
            if (zoom == 0.51) {
                graphics->centerOn(page1.center());
                preview->grab().save(printtest::ScreenshotPath(picture));
            }
        }
        preview->close();
    }
};

TESSEL_QTEST_MAIN(PrintPreviewTest)
#include "PrintPreviewTest.moc"
