// The printed program: page mapping, the data block, printing to PDF, the
// schematic's place, the print preview and the start-up print switch.
#include "KM4100TestProgramView.h"

#include "AppContext.h"
#include "Document.h"
#include "FixturePrint.h"
#include "LanguagePack.h"
#include "PrintCaseSetup.h"
#include "PrintCommands.h"
#include "PrintTestSupport.h"
#include "QtTestMain.h"
#include "ScriptedMessageService.h"
#include "StringIds.h"
#include "TempFolder.h"
#include "TestEnvironment.h"

#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QtTest>

#include <memory>

using printtest::DarkPixels;
using printtest::PdfPageCount;
using printtest::RenderPage;

namespace programprinttest {

// Device pixels of a page area given in millimetres, on a RenderPage picture.
QRect areaMm(double left, double top, double right, double bottom, double dpi = 100)
{
    // Pixels per millimetre; at the default 100 dpi this is about 3.937, so 31 mm becomes
    // int(122.05) = 122. The int() casts truncate toward zero.
    const double k = dpi / 25.4;
    // QRect built from two corner points includes the bottom-right pixel, so a box from 31 to 194
    // mm at 100 dpi spans pixels 122 to 763.
    return QRect(QPoint(int(left * k), int(top * k)), QPoint(int(right * k), int(bottom * k)));
}

} // namespace programprinttest

// The private base supplies StartCase, StartTest, EndTest and the m_folder and m_messages members
// that the tests below use for output files and for checking which messages were shown.
class ProgramPrintTest : public QObject, private PrintCaseSetup
{
    Q_OBJECT

    std::unique_ptr<Document> loadSample()
    {
        // OnNewDocument is called on the fresh document before the sample file is opened into it.
        auto document = std::make_unique<Document>();
        document->OnNewDocument();
        // A sample that fails to open yields nullptr, which each caller catches with
        // QVERIFY(document) before using it.
        if (!document->OnOpenDocument(testenv::DataPath("TX7100.kmp")))
            return nullptr;
        return document;
    }

private slots:
    // initTestCase runs once before every other slot; if it fails, Qt Test runs none of the tests
    // in this class.
    void initTestCase() { QVERIFY(StartCase()); }
    // init and cleanup run around every test function, and for data-driven tests around each data
    // row.
    void init() { StartTest(); }
    void cleanup() { EndTest(); }

    void thePageShrinksAndShiftsWithThePrintableArea_data()
    {
        QTest::addColumn<double>("offsetX");
        QTest::addColumn<double>("offsetY");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::addColumn<QPoint>("offset");
        QTest::addColumn<float>("scaleX");
        QTest::addColumn<float>("scaleY");
        // The expected offset is in tenths of a millimetre: a 5 mm margin gives 50. Whole A4 keeps
        // scale 1 on both axes.
        QTest::newRow("whole A4") << 0.0 << 0.0 << 210.0 << 297.0 << QPoint(0, 0) << 1.0f << 1.0f;
        QTest::newRow("180 mm wide with a 5 mm margin")
            << 5.0 << 5.0 << 180.0 << 287.0 << QPoint(50, 50) << float(180 / 191.0) << 1.0f;
        // Here 40 mm and 20 mm are expected as 300 and 140, not 400 and 200, and both scales drop
        // below 1.
        QTest::newRow("margins beyond the limits")
            << 40.0 << 20.0 << 130.0 << 200.0 << QPoint(300, 140) << float(130 / 166.0)
            << float(200 / 251.0);
    }

    void thePageShrinksAndShiftsWithThePrintableArea()
    {
        QFETCH(double, offsetX);
        QFETCH(double, offsetY);
        QFETCH(double, width);
        QFETCH(double, height);
        QFETCH(QPoint, offset);
        QFETCH(float, scaleX);
        QFETCH(float, scaleY);
        CKM4100TestProgramView view;
        CKM4100TestProgramView::PageDevice device;
        device.offsetXMm = offsetX;
        device.offsetYMm = offsetY;
        device.widthMm = width;
        device.heightMm = height;
        // The small picture only gives the painter an active device. The page geometry under test
        // comes from the PageDevice fields set above.
        QImage image(10, 10, QImage::Format_RGB32);
        QPainter painter(&image);
        view.OnPrepareDC(painter, device);
        QCOMPARE(view.PrintOffset(), offset);
        QCOMPARE(view.ScaleX(), scaleX);
        QCOMPARE(view.ScaleY(), scaleY);
        // The expected value takes each argument in tenths of a millimetre (36 becomes 360),
        // subtracts the offset and scales the result. For the 5 mm row, x is int(310 × 180/191) =
        // 292 and y is (370 − 50) × 1 = 320.
        QCOMPARE(view.ToLogical(36, 37),
                 QPoint(int((360 - offset.x()) * scaleX), int((370 - offset.y()) * scaleY)));
    }

    void theDataBlockReadsTheHeaderOptions_data()
    {
        QTest::addColumn<QString>("options");
        QTest::addColumn<QString>("header2");
        QTest::addColumn<int>("row");
        // When valueId is 0, the expected value is the text column, which may be empty.
        QTest::addColumn<int>("valueId"); // 0: the text below
        QTest::addColumn<QString>("text");
        // Row 0 reads the character at index 4 of the option string: '0' and '1' each have their
        // own text, and any other digit gets the "other" text.
        QTest::newRow("position 4 '0'") << "00000000000010"
                                        << "0,0,0,0" << 0 << IDS_PRINT_FAIL_MODE_0 << "";
        QTest::newRow("position 4 '1'") << "00001000000010"
                                        << "0,0,0,0" << 0 << IDS_PRINT_FAIL_MODE_1 << "";
        QTest::newRow("position 4 '2'") << "00002000000010"
                                        << "0,0,0,0" << 0 << IDS_PRINT_FAIL_MODE_OTHER << "";
        // Row 1 reads index 0: '1' gives the "on" text and '2' gives an empty value.
        QTest::newRow("position 0 '1'") << "10000000000010"
                                        << "0,0,0,0" << 1 << IDS_PRINT_ON << "";
        QTest::newRow("position 0 '2' has no value") << "20000000000010"
                                                     << "0,0,0,0" << 1 << 0 << "";
        QTest::newRow("position 6 on the fifth row") << "00000010000010"
                                                     << "0,0,0,0" << 4 << IDS_PRINT_ON << "";
        // A string too short for the positions read still yields all 13 rows, with row 5 empty.
        QTest::newRow("a short option string") << "000"
                                               << "0,0,0,0" << 5 << 0 << "";
        // With index 8 set to '1', rows 8 and 9 take the second and fourth comma-separated fields
        // of the second header line, "7" and "2.5".
        QTest::newRow("second header line, first pair") << "00000000100010"
                                                        << "1,7,1,2.5" << 8 << 0 << "7";
        QTest::newRow("second header line, second pair") << "00000000100010"
                                                         << "1,7,1,2.5" << 9 << 0 << "2.5";
        // With index 8 at '0' and the flags in the second header line at 0, row 9 shows the "off"
        // text instead of a number.
        QTest::newRow("second header line off") << "00000000000010"
                                                << "0,7,0,2.5" << 9 << IDS_PRINT_OFF << "";
    }

    void theDataBlockReadsTheHeaderOptions()
    {
        QFETCH(QString, options);
        QFETCH(QString, header2);
        QFETCH(int, row);
        QFETCH(int, valueId);
        QFETCH(QString, text);
        Document document;
        document.m_strHeaderOptions = options.toStdString();
        document.m_strHeader2 = header2.toStdString();
        const auto rows = CKM4100TestProgramView::ProgramDataRows(document);
        // The row count is fixed at 13 whatever the option string holds.
        QCOMPARE(int(rows.size()), 13);
        // LoadString resolves an id in the language pack in use, so the test compares against
        // whichever language is loaded.
        const std::string expected = valueId ? LoadString(valueId) : text.toStdString();
        QCOMPARE(rows[size_t(row)].second, expected);
        // Row 10 is the audit label paired with the document's audit text, here left at its
        // default.
        QCOMPARE(rows[10].first, IDS_PRINT_AUDIT_LABEL);
        QCOMPARE(rows[10].second, document.m_strAudit);
        // Row 12 is expected to read "off" for every data row above, the short string included.
        QCOMPARE(rows[12].second, LoadString(IDS_PRINT_OFF));
    }

    void thePageTextCountsThePages()
    {
        QCOMPARE(CKM4100TestProgramView::PageText(2, 5), std::string("Page 2 of 5"));
    }

    void aSampleProgramPrintsToPdfWithNoBlankPage()
    {
        auto document = loadSample();
        QVERIFY(document);
        CKM4100TestProgramView view;
        view.SetPrintHeader("PRODUCTION FILE");
        // The page count returned here is the one that both the PDF and the per-page loop below
        // must match.
        const int pages = view.OnPreparePrinting(*document);
        QVERIFY(pages >= 2);

        const std::string pdf = m_folder.File("program.pdf");
        auto printer = printtest::PdfPrinter(pdf);
        QVERIFY(view.PrintDocument(*printer));
        // Equal counts mean the PDF holds no extra blank page.
        QCOMPARE(PdfPageCount(QString::fromStdString(pdf)), pages);

        for (int page = 1; page <= pages; ++page) {
            const QImage image = RenderPage(view, page);
            // The header and frame, and below the header something of the page's own.
            QVERIFY2(DarkPixels(image, programprinttest::areaMm(31, 15, 194, 36)) > 200,
                     qPrintable(QString::number(page)));
            QVERIFY2(DarkPixels(image, programprinttest::areaMm(31, 38, 194, 264)) > 100,
                     qPrintable(QString::number(page)));
            // The small box at the bottom right is inked on every page except the last, so a mark
            // there is expected exactly while more pages follow.
            const bool continued
                = DarkPixels(image, programprinttest::areaMm(186, 260, 194, 264)) > 0;
            QCOMPARE(continued, page < pages);
        }
    }

    void aChosenRangePrintsThosePagesOnly()
    {
        Document document;
        // Four groups of 30 steps are expected to lay out on 5 pages.
        printtest::AddSteps(document.m_TestContainer, 0, {30, 30, 30, 30});
        CKM4100TestProgramView view;
        QCOMPARE(view.OnPreparePrinting(document), 5);
        const std::string pdf = m_folder.File("range.pdf");
        auto printer = printtest::PdfPrinter(pdf);
        // The page range is 1-based and inclusive, so pages 2 to 3 give a 2-page PDF.
        printer->setPrintRange(QPrinter::PageRange);
        printer->setFromTo(2, 3);
        QVERIFY(view.PrintDocument(*printer));
        QCOMPARE(PdfPageCount(QString::fromStdString(pdf)), 2);
    }

    // The 20 pins fill ten rows from 134 mm up, odd ones at 43 mm, even at
    // 182 mm, each a tenth of the distance between them wide.
    void anEmptySchematicPrintsThePinsOnly()
    {
        Document document;
        CKM4100TestProgramView view;
        view.OnPreparePrinting(document);
        // The page is rendered at 200 dpi, so each millimetre box below is passed 200 to match.
        const QImage page = RenderPage(view, 1, 200);
        // With no fixture, the whole space between the two pin columns stays blank.
        QCOMPARE(DarkPixels(page, programprinttest::areaMm(50.5, 44, 174.5, 135, 200)), 0);
        for (int row = 0; row < 10; ++row) {
            // Rows run upward from 134 mm in steps of 9.3 mm, so row 9's bottom is at 50.3 mm.
            // Each check is a 4 mm by 3 mm box around the pin's column.
            const double bottom = 134 - row * 9.3;
            QVERIFY2(DarkPixels(page, programprinttest::areaMm(41, bottom - 3, 45, bottom, 200))
                         > 20,
                     qPrintable(QString::number(row)));
            QVERIFY(DarkPixels(page, programprinttest::areaMm(180, bottom - 3, 184, bottom, 200))
                    > 20);
        }
        // Nothing is drawn just below the lowest pin row.
        QCOMPARE(DarkPixels(page, programprinttest::areaMm(41, 134.5, 45, 140, 200)), 0);
    }

    void aWiredSchematicPrintsItsWindingsAndLeads()
    {
        auto document = loadSample();
        QVERIFY(document);
        // The wiring checks below rely on the sample having a fixture.
        QVERIFY(!document->m_Fixture.IsEmpty());
        CKM4100TestProgramView view;
        view.OnPreparePrinting(*document);
        const QImage page = RenderPage(view, 1, 200);
        // Windings either side of the centre line, leads across to the pins.
        QVERIFY(DarkPixels(page, programprinttest::areaMm(95, 43, 131, 80, 200)) > 500);
        QVERIFY(DarkPixels(page, programprinttest::areaMm(50, 44, 90, 134, 200)) > 50);
        QVERIFY(DarkPixels(page, programprinttest::areaMm(136, 44, 175, 134, 200)) > 50);
        // The lower part of page 1, from 140 to 260 mm, stays blank after the schematic.
        QCOMPARE(DarkPixels(page, programprinttest::areaMm(31, 140, 194, 260, 200)), 0);
    }

    void aSchematicPainterDrawsInTheBlock()
    {
        Document document;
        CKM4100TestProgramView view;
        view.OnPreparePrinting(document);
        SchematicPrintArea seen;
        // The painter callback records the area it is handed, then fills the pin area in black so
        // its reach shows in the picture.
        view.SetSchematicPainter([&seen](QPainter &painter, const SchematicPrintArea &area) {
            seen = area;
            painter.setBrush(Qt::black);
            painter.drawRect(area.pinArea);
        });
        const QImage page = RenderPage(view, 1);
        // The title stays readable above the picture.
        QVERIFY(DarkPixels(page, programprinttest::areaMm(36, 38, 60, 42)) > 20);
        // The area handed to the painter is in logical units, so the expected points go through
        // ToLogical too. The pin area's corners sit at the 43 mm and 182 mm pin columns.
        QCOMPARE(seen.origin, view.ToLogical(113, 42.644443));
        QCOMPARE(seen.pinArea, QRect(view.ToLogical(43, 40.880554), view.ToLogical(182, 134)));
        // The bound is 90 % of the pixel count of a 120 × 70 mm box at 100 dpi: 8400 / 25.4² × 10⁴
        // ≈ 130,200, so more than about 117,180 dark pixels.
        QVERIFY(DarkPixels(page, programprinttest::areaMm(50, 50, 170, 120))
                > 0.9 * (120 * 70 / 25.4 / 25.4 * 1e4));
        view.SetSchematicPainter(nullptr);
        // This checks the same picture, drawn with the painter set: the filled block does not
        // spill below 140 mm.
        QCOMPARE(DarkPixels(page, programprinttest::areaMm(31, 140, 194, 260)), 0);
        page.save(printtest::ScreenshotPath(QStringLiteral("print-page1-schematic-seam.png")));
    }

    // 36/360 inch, 18 layout units, print as 2.54 mm at page scale 1.
    void aLayoutUnitIsTwo360thsOfAnInch()
    {
        // QCOMPARE on doubles is a fuzzy comparison, so the factor need not give 25.4 exactly.
        // Halving the page scale halves the factor.
        QCOMPARE(18 * CFixturePrint::PageUnitsPerLayoutUnit(1.0f), 25.4);
        QCOMPARE(18 * CFixturePrint::PageUnitsPerLayoutUnit(0.5f), 12.7);
    }

    void thePreviewShowsThePagesOfThePrintout()
    {
        auto document = loadSample();
        QVERIFY(document);
        CKM4100TestProgramView view;
        view.SetPrintHeader("PRODUCTION FILE");
        CPrintCommands commands(view);
        // The preview uses the commands' own printer, so the page size is set there before the
        // preview is created.
        commands.Printer().setPageSize(QPageSize(QPageSize::A4));
        auto preview = commands.CreatePreview(*document, nullptr);
        auto *widget = ShowPreview(*preview, {900, 1000});
        QVERIFY(widget);
        // The preview widget lays out its pages after it is shown, so the count is polled for up
        // to 30 s until it matches the view's.
        QTRY_COMPARE_WITH_TIMEOUT(widget->pageCount(), view.PageCount(), 30000);
        preview->grab().save(printtest::ScreenshotPath(QStringLiteral("print-preview-page1.png")));
        RenderPage(view, 1, 150).save(printtest::ScreenshotPath(QStringLiteral("print-page1.png")));
        RenderPage(view, 2, 150).save(printtest::ScreenshotPath(QStringLiteral("print-page2.png")));
        preview->close();
    }

    void aPrinterThatCannotStartIsReported()
    {
        Document document;
        CKM4100TestProgramView view;
        CPrintCommands commands(view);
        commands.Printer().setOutputFormat(QPrinter::PdfFormat);
        // The output folder does not exist, so the printer cannot begin the job.
        commands.Printer().setOutputFileName(m_folder.File("no/such/folder/x.pdf").c_str());
        QVERIFY(!commands.OnFilePrintDirect(document));
        // Exactly one message is expected, the start-failure one. The list is then cleared.
        QCOMPARE(m_messages->Ids(), std::vector<int>{IDS_PRINT_START_FAILED});
        m_messages->Clear();
    }

    void aJobThatCannotStartSaysOnlyTheProgramsMessage_data()
    {
        QTest::addColumn<QString>("file");
        // Without any printer, a printer is a PDF printer that has no file.
        QTest::newRow("no printer") << "";
        QTest::newRow("a PDF into a missing folder") << "no/such/folder/x.pdf";
    }

    // The print switch on a printer that cannot take the job: the program's
    // message, and nothing of the painter's beside it.
    void aJobThatCannotStartSaysOnlyTheProgramsMessage()
    {
        QFETCH(QString, file);
        // In the empty-file row no output file name is set, so the PDF printer has nowhere to
        // write.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        if (!file.isEmpty())
            printer.setOutputFileName(QString::fromStdString(m_folder.File(file.toStdString())));
        // From here on, any Qt warning at all fails the test. This is how a painter warning shown
        // beside the program's message would be caught.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
        QVERIFY(!CPrintCommands::PrintFile(testenv::DataPath("TX7100.kmp"), "", printer));
        QCOMPARE(m_messages->Ids(), std::vector<int>{IDS_PRINT_START_FAILED});
        m_messages->Clear();
    }

    void thePrintSwitchNamesTheFile_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("file");
        // The first argument is taken as the program name and skipped. A file counts only when it
        // directly follows one of /p, -p or --print.
        QTest::newRow("/p") << QStringList{"tessel", "/p", "a.kmp"} << "a.kmp";
        QTest::newRow("-p") << QStringList{"tessel", "-p", "b.kmp"} << "b.kmp";
        QTest::newRow("--print") << QStringList{"tessel", "--print", "c.kmp"} << "c.kmp";
        QTest::newRow("a file alone") << QStringList{"tessel", "a.kmp"} << "";
        QTest::newRow("switch without file") << QStringList{"tessel", "/p"} << "";
        QTest::newRow("program name only") << QStringList{"/p"} << "";
    }

    void thePrintSwitchNamesTheFile()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, file);
        QCOMPARE(CPrintCommands::PrintSwitchFile(arguments), file.toStdString());
    }

    void thePrintSwitchPrintsTheFileOnTheChosenPrinter()
    {
        const std::string path = CPrintCommands::PrintSwitchFile(
            {"tessel", "/p", QString::fromStdString(testenv::DataPath("TX7100.kmp"))});
        const std::string pdf = m_folder.File("switch.pdf");
        auto printer = printtest::PdfPrinter(pdf);
        // The file is printed with a header, while the view below sets none and is still expected
        // to give the same page count.
        QVERIFY(CPrintCommands::PrintFile(path, "HEADER", *printer));

        auto document = loadSample();
        CKM4100TestProgramView view;
        QCOMPARE(PdfPageCount(QString::fromStdString(pdf)), view.OnPreparePrinting(*document));
    }

    void thePrintSwitchOnAMissingFilePrintsNothing()
    {
        const std::string pdf = m_folder.File("missing.pdf");
        auto printer = printtest::PdfPrinter(pdf);
        // For a file that cannot be opened, PrintFile returns false, no PDF is created, and at
        // least one message is shown.
        QVERIFY(!CPrintCommands::PrintFile(m_folder.File("none.kmp"), "", *printer));
        QVERIFY(!QFile::exists(QString::fromStdString(pdf)));
        QVERIFY(!m_messages->Ids().empty());
        m_messages->Clear();
    }
};

TESSEL_QTEST_MAIN(ProgramPrintTest)
#include "ProgramPrintTest.moc"
