// The printout as it comes out of a printer: programs printed to PDF at the
// resolutions printers use, read back with poppler's pdftotext, and looked
// at as pictures. Every text of every step must be on its page, at the same
// place on the paper whatever the resolution.
#include "KM4100TestProgramView.h"

#include "../schematic/SchematicBuilder.h"
#include "AppContext.h"
#include "Document.h"
#include "FixturePrint.h"
#include "LanguagePack.h"
#include "PrintCaseSetup.h"
#include "PrintCommands.h"
#include "PrintTestSupport.h"
#include "ProgramVersion.h"
#include "QtTestMain.h"
#include "ScriptedMessageService.h"
#include "StringIds.h"
#include "TempFolder.h"
#include "TestEnvironment.h"

#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <set>

using printtest::PdfWord;
using printtest::TestView;

namespace printedpdftest {

using Words = std::vector<std::vector<PdfWord>>;

// Where the listing's texts stand on the paper, in millimetres.
constexpr double kLineStart = 36;
const double kTabStops[] = {44.0, 116.2, 188.4};
constexpr double kTolerance = 0.5;

// One text of the printout and where it was found.
struct Found
{
    QString where; // page, line and word, to name it in a failure
    double x = 0, y = 0;
    bool glued = false; // joined to the word before it: no place of its own
};

QString fromAnsi(const std::string &text)
{
    return QString::fromStdString(codepage::ansiToUtf8(text));
}

// The pages a part of a printout holds: `part` (from 0) of `parts` about
// equal runs of the view's pages.
struct Pages
{
    int first = 1;
    int last = 0;
    int Count() const { return last - first + 1; }
};

Pages partOf(const CKM4100TestProgramView &view, int part, int parts)
{
    return {1 + part * view.PageCount() / parts, (part + 1) * view.PageCount() / parts};
}

// The rows of a check of a long printout in `count` parts, each of which
// prints its own pages only, so that the parts can run side by side in
// processes of their own (test/CMakeLists.txt).
void addParts(int count)
{
    QTest::addColumn<int>("part");
    QTest::addColumn<int>("parts");
    for (int part = 0; part < count; ++part)
        QTest::addRow("part %d of %d", part + 1, count) << part << count;
}

// Finds every word of every line the pagination puts on each page of
// `pages` among the page's PDF words (`words` from the first of them): on the
// line's height, in order, the first word of each piece between tabs at the
// start of the line or at a tab stop. Returns what failed, empty when all is
// in place; `found` gets each word's position.
QString checkListing(const CKM4100TestProgramView &view,
                     const Pages &pages,
                     const Words &words,
                     std::vector<Found> &found,
                     int &secondColumn)
{
    if (pages.first == 1 && pages.last == view.PageCount()) {
        if (const QString error = printtest::PageCountError(view, words); !error.isEmpty())
            return error;
    } else if (int(words.size()) != pages.Count()) {
        return QStringLiteral("%1 pages in the PDF of pages %2 to %3")
            .arg(words.size())
            .arg(pages.first)
            .arg(pages.last);
    }
    for (int page = std::max(pages.first, 2); page <= pages.last; ++page) {
        const std::vector<PdfWord> &onPage = words[size_t(page - pages.first)];
        for (const CProgramPagination::Line &line : view.Pagination().GetPage(page)->lines) {
            if (line.kind == CProgramPagination::Line::Separator)
                continue;
            const std::string text = printtest::PrintedText(line);
            std::vector<const PdfWord *> row;
            for (const PdfWord &w : onPage) {
                if (std::abs(w.top - line.y) < 1.2)
                    row.push_back(&w);
            }
            const QStringList pieces = fromAnsi(text).split(QLatin1Char('\t'));
            double cursor = kLineStart - kTolerance;
            // What is left of a PDF word that holds more than one of the
            // line's words: pdftotext joins texts that touch.
            QString glued;
            for (int k = 0; k < pieces.size(); ++k) {
                const QStringList tokens = pieces[k].split(QLatin1Char(' '), Qt::SkipEmptyParts);
                int leading = 0;
                while (leading < pieces[k].size() && pieces[k][leading] == QLatin1Char(' '))
                    ++leading;
                for (int t = 0; t < tokens.size(); ++t) {
                    const QString where = QStringLiteral("page %1, line \"%2\", word \"%3\"")
                                              .arg(page)
                                              .arg(fromAnsi(text).replace('\t', "<tab>"))
                                              .arg(tokens[t]);
                    if (!glued.isEmpty()) {
                        if (!glued.startsWith(tokens[t]))
                            return where + QStringLiteral(" is missing after \"%1\"").arg(glued);
                        glued = glued.mid(tokens[t].size());
                        found.push_back({where, 0, 0, true});
                        continue;
                    }
                    const PdfWord *best = nullptr;
                    for (const PdfWord *w : row) {
                        if (w->text.startsWith(tokens[t]) && w->left >= cursor - 0.05
                            && (!best || w->left < best->left))
                            best = w;
                    }
                    if (!best)
                        return where + QStringLiteral(" is missing");
                    if (best->left < 30 || best->right > 195)
                        return where + QStringLiteral(" is outside the frame");
                    glued = best->text.mid(tokens[t].size());
                    if (t == 0) {
                        // A piece's leading blanks are fixed-pitch characters
                        // as wide as those of its word.
                        const double blank
                            = leading ? (best->right - best->left) / best->text.size() : 0;
                        bool placed = false;
                        if (k == 0) {
                            placed
                                = std::abs(best->left - kLineStart - leading * blank) <= kTolerance;
                        } else {
                            for (double stop : kTabStops) {
                                if (std::abs(best->left - stop - leading * blank) <= kTolerance) {
                                    placed = true;
                                    secondColumn += stop == kTabStops[1] ? 1 : 0;
                                }
                            }
                        }
                        if (!placed)
                            return where
                                   + QStringLiteral(" starts at %1 mm, not at its place")
                                         .arg(best->left);
                    }
                    cursor = best->right;
                    found.push_back({where, best->left, best->top, false});
                }
            }
            if (!glued.isEmpty())
                return QStringLiteral("page %1: \"%2\" printed where the line has no more")
                    .arg(page)
                    .arg(glued);
        }
    }
    return QString();
}

// Two printouts put each text at the same place, within the tolerance.
QString comparePlaces(const std::vector<Found> &a, const std::vector<Found> &b)
{
    if (a.size() != b.size())
        return QStringLiteral("%1 texts against %2").arg(a.size()).arg(b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i].glued || b[i].glued)
            continue;
        if (std::abs(a[i].x - b[i].x) > kTolerance || std::abs(a[i].y - b[i].y) > kTolerance)
            return QStringLiteral("%1 moved from %2, %3 to %4, %5 mm")
                .arg(a[i].where)
                .arg(a[i].x)
                .arg(a[i].y)
                .arg(b[i].x)
                .arg(b[i].y);
    }
    return QString();
}

// The words of a page whose text is `text`.
std::vector<PdfWord> wordsOf(const std::vector<PdfWord> &page, const QString &text)
{
    std::vector<PdfWord> out;
    for (const PdfWord &w : page) {
        if (w.text == text)
            out.push_back(w);
    }
    return out;
}

// Device pixels of a page area in millimetres, on a picture at `dpi`.
QRect areaMm(double left, double top, double right, double bottom, double dpi)
{
    const double k = dpi / 25.4;
    return QRect(QPoint(int(left * k), int(top * k)), QPoint(int(right * k), int(bottom * k)));
}

// The ink of a picture (how far each pixel is from white) summed in square
// blocks of `block` pixels.
std::vector<int> inkByBlock(const QImage &image, int block)
{
    const int columns = (image.width() + block - 1) / block;
    const int rows = (image.height() + block - 1) / block;
    std::vector<int> ink(size_t(columns * rows), 0);
    for (int y = 0; y < image.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            ink[size_t((y / block) * columns + x / block)] += 255 - qGray(line[x]);
        }
    }
    return ink;
}

} // namespace printedpdftest

class PrintedPdfTest : public QObject, private PrintCaseSetup
{
    Q_OBJECT

public:
    // Printing the largest program twice under the sanitizers on a busy
    // machine may take longer than the five minutes Qt Test gives one test by
    // default. Set as this class starts, not as the program does: the other
    // classes of the program keep the five minutes, so that one that hangs
    // fails in five minutes, not twenty.
    static void initMain() { qputenv("QTEST_FUNCTION_TIMEOUT", "1200000"); }

private:
    // Prints `document` to a PDF at `dpi` (only pages `first` to `last` when
    // given, `first` alone without `last`) and reads its words back.
    printedpdftest::Words printAndRead(CKM4100TestProgramView &view,
                                       const Document &document,
                                       int dpi,
                                       const QString &name,
                                       int first = 0,
                                       int last = 0)
    {
        view.OnPreparePrinting(document);
        const std::string pdf = m_folder.File(name.toStdString() + ".pdf");
        auto printer = printtest::PdfPrinterAt(pdf, dpi);
        if (first) {
            printer->setPrintRange(QPrinter::PageRange);
            printer->setFromTo(first, last ? last : first);
        }
        if (!view.PrintDocument(*printer)) {
            qWarning("printing %s failed", qPrintable(name));
            return {};
        }
        QString error;
        printedpdftest::Words words = printtest::ReadPdfWords(QString::fromStdString(pdf), error);
        if (!error.isEmpty())
            qWarning("%s", qPrintable(error));
        return words;
    }

    // Prints part `part` of `parts` of `document`'s pages at each resolution
    // and checks its listing: every text at its place, the second column
    // used, the same places at every resolution. What failed, empty when
    // nothing did.
    QString checkAtResolutions(const Document &document,
                               std::initializer_list<int> resolutions,
                               const char *name,
                               int part,
                               int parts)
    {
        std::vector<printedpdftest::Found> reference;
        for (int dpi : resolutions) {
            CKM4100TestProgramView view;
            fixTime(view);
            view.OnPreparePrinting(document);
            const printedpdftest::Pages pages = printedpdftest::partOf(view, part, parts);
            if (pages.Count() < 1)
                return QStringLiteral("%1 pages for %2 parts").arg(view.PageCount()).arg(parts);
            const printedpdftest::Words words
                = printAndRead(view,
                               document,
                               dpi,
                               QStringLiteral("%1-%2").arg(QLatin1String(name)).arg(dpi),
                               pages.first,
                               pages.last);
            std::vector<printedpdftest::Found> found;
            int secondColumn = 0;
            QString error = printedpdftest::checkListing(view, pages, words, found, secondColumn);
            if (error.isEmpty() && secondColumn < 50)
                error = QStringLiteral("only %1 texts in the second column").arg(secondColumn);
            if (error.isEmpty() && !reference.empty())
                error = printedpdftest::comparePlaces(reference, found);
            if (!error.isEmpty())
                return QStringLiteral("%1 dpi: %2").arg(dpi).arg(error);
            if (reference.empty())
                reference = found;
        }
        return QString();
    }

    static void fixTime(CKM4100TestProgramView &view)
    {
        view.SetPrintTime(QDateTime(QDate(2026, 3, 14), QTime(9, 30)));
        view.SetPrintHeader("PRODUCTION FILE");
    }

private slots:
    void initTestCase() { QVERIFY(StartCase()); }
    void init() { StartTest(); }
    void cleanup() { EndTest(); }

    // One step of every type in each list: every word at its place, the
    // same place at 96, 300, 600 and 1200 dpi.
    void everyStepTypeKeepsItsPlaceAtEveryResolution()
    {
        Document document;
        document.OnNewDocument();
        for (int list = 0; list < 3; ++list)
            QVERIFY(printtest::AddEveryStepType(document.m_TestContainer, list));
        const QString error
            = checkAtResolutions(document, {96, 300, 600, 1200}, "every-type", 0, 1);
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }

    // The largest program a list holds, at the two ends of the resolutions.
    void theLargestProgramKeepsItsPlaceAtLowAndHighResolution_data()
    {
        printedpdftest::addParts(6);
    }
    void theLargestProgramKeepsItsPlaceAtLowAndHighResolution()
    {
        QFETCH(int, part);
        QFETCH(int, parts);
        Document document;
        document.OnNewDocument();
        QVERIFY(printtest::AddEveryStepType(
            document.m_TestContainer, 0, CTestContainer::kMaxTestsPerList));
        const QString error = checkAtResolutions(document, {96, 1200}, "largest", part, parts);
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }

    void everyElementOfASchematicIsPrinted_data()
    {
        QTest::addColumn<QString>("schematic");
        QTest::addColumn<bool>("shrunk");
        std::string largest;
        for (int k = 0; k < 8; ++k)
            largest += "L:L" + std::to_string(k) + "=" + std::to_string(2 * k + 1) + ",L"
                       + std::to_string(k + 1) + ";";
        for (int k = 0; k < 8; ++k)
            largest += "R:R" + std::to_string(k) + "=" + std::to_string(2 * k + 2) + ",R"
                       + std::to_string(k + 1) + ";";
        largest += "L:CORE1;R:CORE2;L:SCRN1;R:SCRN2";
        QTest::newRow("the largest the file holds") << QString::fromStdString(largest) << false;
        std::string tallest;
        for (int k = 0; k < 19; ++k)
            tallest += "L:A" + std::to_string(k) + "=" + std::to_string(k + 1) + ",B"
                       + std::to_string(k) + ";";
        tallest += "L:CORE1=20";
        QTest::newRow("twenty elements on one side") << QString::fromStdString(tallest) << true;
        QTest::newRow("seven windings, two rows of screens and a core")
            << "L:P1=1,P2=3;L:P3,P4;L:P5,P6;L:P7,P8;R:S1=2,S2;R:S3,S4;R:S5,S6;"
               "L:SCRN1=5;L:SCRN2;R:SCRN3;R:SCRN4=6;L:CORE1=7"
            << false;
    }

    // Every terminal name in the PDF's text, every picture on the page, all
    // of it inside the frame; a schematic too tall for it is shrunk.
    void everyElementOfASchematicIsPrinted()
    {
        QFETCH(QString, schematic);
        QFETCH(bool, shrunk);
        Document document;
        document.OnNewDocument();
        BuildSchematic(document.m_Fixture, schematic.toStdString());
        TestView view;
        fixTime(view);
        const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-');
        const printedpdftest::Words words
            = printAndRead(view, document, 600, QStringLiteral("schematic-") + tag, 1);
        QCOMPARE(int(words.size()), 1);

        std::set<std::string> names;
        for (int i = 0; i < document.m_Fixture.GetSize(); ++i)
            names.insert(document.m_Fixture.GetAt(i)->m_strName);
        for (const std::string &name : names) {
            const std::vector<PdfWord> found
                = printedpdftest::wordsOf(words[0], QString::fromStdString(name));
            QVERIFY2(found.size() == 1, name.c_str());
            QVERIFY2(found[0].left > 31 && found[0].right < 194 && found[0].top > 42
                         && found[0].bottom < 260,
                     name.c_str());
        }
        for (int pin = 1; pin <= 20; ++pin)
            QVERIFY(!printedpdftest::wordsOf(words[0], QString::number(pin)).empty());

        const double dpi = 150;
        const QImage page = printtest::RenderPage(view, 1, dpi);
        const CFixturePrint &printer = view.FixturePrinter();
        QCOMPARE(printer.GetSize(), document.m_Fixture.m_nHighestElement);
        for (const CWindingBitmap &placement : printer.Placements()) {
            const QRectF r = printer.PrintedRect(placement);
            const QRect pixels = printedpdftest::areaMm(
                r.left() / 10, r.top() / 10, r.right() / 10, r.bottom() / 10, dpi);
            QVERIFY2(printtest::DarkPixels(page, pixels) > 10,
                     qPrintable(QString::number(placement.m_nElement)));
            QVERIFY(r.bottom() < 2600 && r.top() > 420 && r.left() > 310 && r.right() < 1940);
        }
        QCOMPARE(printer.FitScale() < 1, shrunk);
        // Nothing below the schematic's frame but the frame and the ">>>".
        QCOMPARE(printtest::DarkPixels(page, printedpdftest::areaMm(31, 260.5, 185, 264.5, dpi)),
                 0);
        page.save(printtest::ScreenshotPath(QStringLiteral("print-schematic-%1.png").arg(tag)));
    }

    // Each pin's number stands inside its pin's circle, as on the screen.
    void pinNumbersStandInsideTheirPins()
    {
        Document document;
        document.OnNewDocument();
        TestView view;
        fixTime(view);
        const printedpdftest::Words words
            = printAndRead(view, document, 300, QStringLiteral("pins"), 1);
        QCOMPARE(int(words.size()), 1);
        // Layout units to millimetres on the paper.
        const double unit = CFixturePrint::PageUnitsPerLayoutUnit(1.0f) / 10;
        const QPointF corner = QPointF(view.PrintOffset()) / 10;
        for (int pin = 1; pin <= 20; ++pin) {
            std::vector<PdfWord> found;
            for (const PdfWord &w : printedpdftest::wordsOf(words[0], QString::number(pin))) {
                if (w.top > 40) // not the page number of the header
                    found.push_back(w);
            }
            QCOMPARE(int(found.size()), 1);
            const PdfWord &number = found[0];
            const QRect box = view.FixturePrinter().PinRect(pin);
            const double circle = 0.7 * std::min(box.width(), box.height()) * unit;
            const QPointF centre
                = corner
                  + QPointF(box.left() + box.width() / 2.0, box.top() + box.height() / 2.0) * unit;
            const QString at = QStringLiteral("pin %1").arg(pin);
            QVERIFY2(number.right - number.left < circle, qPrintable(at));
            QVERIFY2(std::abs((number.left + number.right) / 2 - centre.x()) < 0.5, qPrintable(at));
            QVERIFY2(std::abs((number.top + number.bottom) / 2 - centre.y()) < 0.8, qPrintable(at));
        }
    }

    // A wider font than the page's own stands in: every header text keeps
    // to its cell, the long file name is cut short in its middle.
    void headerTextsKeepToTheirCellsWhateverTheFont()
    {
        Document document;
        printtest::StartHeader(document,
                               "TRANSFORMER 7100 MAINS PRIMARY ASSEMBLY",
                               "FIXTURE FOR THE 7100 FAMILY, REVISION C");
        TestView view;
        fixTime(view);
        for (int font = 0; font < 7; ++font)
            view.PageFont(font).setStretch(160);
        const printedpdftest::Words words
            = printAndRead(view, document, 600, QStringLiteral("header"));
        QVERIFY(words.size() >= 2);
        QVERIFY(printtest::SavePdfPictures(
            QString::fromStdString(m_folder.File("header.pdf")),
            1,
            1,
            200,
            printtest::ScreenshotPath(QStringLiteral("print-header-wide-font"))));
        for (const std::vector<PdfWord> &page : words) {
            bool file = false;
            bool product = false;
            for (const PdfWord &w : page) {
                if (w.top > 37)
                    continue;
                const QString what
                    = w.text + QStringLiteral(" at %1-%2 mm").arg(w.left).arg(w.right);
                QVERIFY2(w.left > 35 && w.right < 194, qPrintable(what));
                if (w.top > 20.7) {
                    // The two columns of the box meet at 125 mm.
                    QVERIFY2(w.right < 124.9 || w.left > 125.1, qPrintable(what));
                    // Right column texts end at 189 mm.
                    if (w.left > 125)
                        QVERIFY2(w.right < 189.3, qPrintable(what));
                }
                file = file || (w.top > 31.2 && w.text.endsWith(QStringLiteral("FINAL.kmp")));
                product = product || (w.top > 31.2 && w.text == QStringLiteral("Tarquen"));
            }
            QVERIFY(file);
            QVERIFY(product);
        }
    }

    // The product line of every page names the version the about box shows.
    void everyPageCarriesTheProgramsVersion()
    {
        Document document;
        document.OnNewDocument();
        TestView view;
        fixTime(view);
        const printedpdftest::Words words
            = printAndRead(view, document, 300, QStringLiteral("version"));
        QCOMPARE(int(words.size()), view.PageCount());
        const QString version = QStringLiteral("v") + QString::fromLatin1(kProgramVersion);
        for (const std::vector<PdfWord> &page : words) {
            const std::vector<PdfWord> found = printedpdftest::wordsOf(page, version);
            QCOMPARE(int(found.size()), 1);
            QVERIFY(found.front().top > 31.2 && found.front().top < 37);
        }
    }

    // No memory for a picture: the message says so, the rest is printed.
    void aPictureThatCannotBeMadeIsReportedAndTheRestPrinted()
    {
        Document document;
        document.OnNewDocument();
        QVERIFY(document.OnOpenDocument(testenv::DataPath("TX7100.kmp")));
        QVERIFY(!document.m_Fixture.IsEmpty());
        TestView view;
        fixTime(view);
        view.FixturePrinter().SetPictureLimit(0);
        const printedpdftest::Words words
            = printAndRead(view, document, 300, QStringLiteral("no-picture"));
        QCOMPARE(m_messages->Ids(), std::vector<int>{IDS_PRINT_NO_PICTURE_MEMORY});
        m_messages->Clear();
        QCOMPARE(int(words.size()), view.PageCount());
        for (int i = 0; i < document.m_Fixture.GetSize(); ++i) {
            const std::string &name = document.m_Fixture.GetAt(i)->m_strName;
            QVERIFY2(!printedpdftest::wordsOf(words[0], QString::fromStdString(name)).empty(),
                     name.c_str());
        }
        QVERIFY(!printedpdftest::wordsOf(words[0], QStringLiteral("20")).empty());
        QVERIFY(!printedpdftest::wordsOf(words[1], QStringLiteral("Tarquen")).empty());
    }

    // The preview's pages, rendered at the preview printer's resolution,
    // against the printed pages at the same resolution.
    void thePreviewShowsThePrintedPages()
    {
        Document document;
        document.OnNewDocument();
        QVERIFY(document.OnOpenDocument(testenv::DataPath("TX7100.kmp")));
        CKM4100TestProgramView view;
        fixTime(view);
        CPrintCommands commands(view);
        QPrinter &printer = commands.Printer();
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setResolution(100);
        auto preview = commands.CreatePreview(document, nullptr);
        auto *widget = ShowPreview(*preview, {700, 900});
        QVERIFY(widget);
        QTRY_COMPARE_WITH_TIMEOUT(widget->pageCount(), view.PageCount(), 30000);
        auto *graphics = widget->findChild<QGraphicsView *>();
        QVERIFY(graphics && graphics->scene());

        const QSize paper = printer.pageLayout().fullRectPixels(printer.resolution()).size();
        const std::vector<QGraphicsItem *> pages = PreviewPages(*graphics, paper);
        QCOMPARE(int(pages.size()), view.PageCount());

        CKM4100TestProgramView::PageDevice device
            = CKM4100TestProgramView::PageDevice::FromPrinter(printer);
        device.dpiX = device.dpiY = printer.resolution();
        for (int page = 1; page <= view.PageCount(); ++page) {
            QImage shown(paper, QImage::Format_RGB32);
            shown.fill(Qt::white);
            {
                QPainter painter(&shown);
                graphics->scene()->render(
                    &painter,
                    QRectF(QPointF(0, 0), QSizeF(paper)),
                    pages[size_t(page - 1)]->mapRectToScene(QRectF(QPointF(0, 0), QSizeF(paper))));
            }
            const QImage printed = printtest::RenderOnPaper(view, page, device, paper);
            if (page == 1) {
                shown.save(
                    printtest::ScreenshotPath(QStringLiteral("print-preview-page1-as-shown.png")));
                printed.save(printtest::ScreenshotPath(
                    QStringLiteral("print-preview-page1-as-printed.png")));
            }
            const std::vector<int> a = printedpdftest::inkByBlock(shown, 20);
            const std::vector<int> b = printedpdftest::inkByBlock(printed, 20);
            long total = 0;
            long differ = 0;
            for (size_t i = 0; i < a.size(); ++i) {
                total += std::max(a[i], b[i]);
                differ += std::abs(a[i] - b[i]);
            }
            QVERIFY2(total > 255 * 1000, qPrintable(QString::number(page)));
            QVERIFY2(
                differ < total / 10,
                qPrintable(QStringLiteral("page %1: %2 of %3").arg(page).arg(differ).arg(total)));
        }
        preview->close();
    }

    // Pages 1 and 2 as the PDF gives them at 600 dpi, to look at.
    void thePagesAt600DpiArePictured()
    {
        Document document;
        document.OnNewDocument();
        QVERIFY(document.OnOpenDocument(testenv::DataPath("TX7100.kmp")));
        QVERIFY(printtest::AddEveryStepType(document.m_TestContainer, 1));
        CKM4100TestProgramView view;
        fixTime(view);
        view.OnPreparePrinting(document);
        const std::string pdf = m_folder.File("pictured.pdf");
        auto printer = printtest::PdfPrinterAt(pdf, 600);
        QVERIFY(view.PrintDocument(*printer));
        QVERIFY(
            printtest::SavePdfPictures(QString::fromStdString(pdf),
                                       1,
                                       2,
                                       600,
                                       printtest::ScreenshotPath(QStringLiteral("print-600dpi"))));
        QVERIFY(QFile::exists(printtest::ScreenshotPath(QStringLiteral("print-600dpi-1.png")))
                || QFile::exists(printtest::ScreenshotPath(QStringLiteral("print-600dpi-01.png"))));
    }
};

TESSEL_QTEST_MAIN(PrintedPdfTest)
#include "PrintedPdfTest.moc"
