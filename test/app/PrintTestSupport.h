#pragma once

// Helpers of the printing and results tests: steps with a listing of a given
// length, pictures of pages and the saved screenshots.

#include "KM4100TestProgramView.h"
#include "StubTestObject.h"
#include "TestContainer.h"

#include "CodePage.h"
#include "Document.h"
#include "LanguagePack.h"
#include "StringIds.h"
#include "TestEnvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace printtest {

// A step whose listing text the test writes.
class ListingStep : public CStubTestObject
{
public:
    explicit ListingStep(std::string listing)
        : CStubTestObject("R")
        , m_strListing(std::move(listing))
    {}
    void GetListing(int, std::string &out) const override { out = m_strListing; }
    std::string m_strListing;
};

// A listing that counts `lines` lines: a title line and further lines, each
// ending in a line feed, as the steps write them.
inline std::string ListingOf(int lines, const std::string &title = "STEP")
{
    std::string text = title + "\n";
    for (int i = 2; i < lines; ++i)
        text += "\tline " + std::to_string(i) + "\n";
    return lines <= 1 ? title : text;
}

inline void AddSteps(CTestContainer &tests, int list, std::initializer_list<int> counts)
{
    for (int count : counts)
        tests.AddTest(std::make_unique<ListingStep>(ListingOf(count)), list);
}

// build/test/screenshots, where every window test leaves its pictures.
inline QString ScreenshotPath(const QString &name)
{
    QDir dir(QStringLiteral(TESSEL_SCREENSHOT_DIR));
    dir.mkpath(QStringLiteral("."));
    return dir.filePath(name);
}

// Page `page` drawn on an A4 picture at `dpi`.
inline QImage RenderPage(CKM4100TestProgramView &view, int page, double dpi = 100)
{
    CKM4100TestProgramView::PageDevice device;
    device.dpiX = device.dpiY = dpi;
    QImage image(int(210 / 25.4 * dpi), int(297 / 25.4 * dpi), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    view.OnPrepareDC(painter, device);
    view.OnPrint(painter, page);
    return image;
}

// Page `page` as the printer `device` gets it, on a picture of the whole
// paper at the device's resolution.
inline QImage RenderOnPaper(CKM4100TestProgramView &view,
                            int page,
                            const CKM4100TestProgramView::PageDevice &device,
                            QSize paper)
{
    QImage image(paper, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.translate(device.offsetXMm * device.dpiX / 25.4, device.offsetYMm * device.dpiY / 25.4);
    const QTransform corner = painter.worldTransform();
    view.OnPrepareDC(painter, device);
    painter.setWorldTransform(painter.worldTransform() * corner);
    view.OnPrint(painter, page);
    return image;
}

// Pixels darker than mid-grey inside `area` (all of it when null).
inline int DarkPixels(const QImage &image, QRect area = QRect())
{
    if (area.isNull())
        area = image.rect();
    int dark = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (qGray(image.pixel(x, y)) < 128)
                ++dark;
        }
    }
    return dark;
}

// A new program whose header names `part` and `fixture`, saved under a
// file name as long as a folder of production programs gives.
inline void StartHeader(Document &document, const std::string &part, const std::string &fixture)
{
    document.OnNewDocument();
    document.m_strPartName = part;
    document.m_strFixture = fixture;
    document.m_strFileName
        = "/home/engineer/programs/customer-acme/production-line-7/TX7100-REV-C-FINAL.kmp";
}

// A printer that writes an A4 PDF file to `path`.
inline std::unique_ptr<QPrinter> PdfPrinter(const std::string &path)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(QString::fromStdString(path));
    printer->setPageSize(QPageSize(QPageSize::A4));
    return printer;
}

// The pages of a PDF file, by its page objects.
inline int PdfPageCount(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QString text = QString::fromLatin1(file.readAll());
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![s\\w])"));
    return static_cast<int>(text.count(page));
}

// A printer that writes an A4 PDF file to `path` at `dpi`.
inline std::unique_ptr<QPrinter> PdfPrinterAt(const std::string &path, int dpi)
{
    auto printer = PdfPrinter(path);
    printer->setResolution(dpi);
    return printer;
}

// Adds the steps of every type (test/data/AllStepTypes.lines) to `list`, in
// turn, until the list holds `count` steps (every type once with 0). False
// when a line was refused.
inline bool AddEveryStepType(CTestContainer &tests, int list = 0, int count = 0)
{
    std::ifstream in(testenv::DataPath("AllStepTypes.lines"), std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!line.empty())
            lines.push_back(line);
    }
    if (lines.empty())
        return false;
    const size_t total = count > 0 ? static_cast<size_t>(count) : lines.size();
    for (size_t i = 0; i < total; ++i) {
        const std::string &line = lines[i % lines.size()];
        if (!tests.AddTestFromLine(line.substr(0, line.find(',')), line, list))
            return false;
    }
    return true;
}

// One word of a PDF page as poppler's `pdftotext -bbox` reads it back,
// in millimetres from the paper's top-left corner.
struct PdfWord
{
    QString text;
    double left = 0, top = 0, right = 0, bottom = 0;
};

// The words of every page of a PDF file; an error text in `error` when the
// file could not be read (pdftotext missing counts as an error, never as
// an empty file).
inline std::vector<std::vector<PdfWord>> ReadPdfWords(const QString &path, QString &error)
{
    std::vector<std::vector<PdfWord>> pages;
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
        error = QStringLiteral("pdftotext (poppler-utils) is not installed: build.sh installs it");
        return pages;
    }
    QProcess process;
    process.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    if (!process.waitForFinished(120000) || process.exitCode() != 0) {
        error = QStringLiteral("pdftotext failed on %1: %2")
                    .arg(path, QString::fromLocal8Bit(process.readAllStandardError()));
        return pages;
    }
    const QString xml = QString::fromUtf8(process.readAllStandardOutput());
    static const QRegularExpression tag(QString::fromLatin1(
        R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    const double mm = 25.4 / 72;
    for (auto it = tag.globalMatch(xml); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.captured(0).startsWith(QStringLiteral("<page"))) {
            pages.emplace_back();
            continue;
        }
        if (pages.empty())
            continue;
        QString text = m.captured(5);
        text.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
            .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
            .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
            .replace(QStringLiteral("&apos;"), QStringLiteral("'"))
            .replace(QStringLiteral("&#39;"), QStringLiteral("'"))
            .replace(QStringLiteral("&amp;"), QStringLiteral("&"))
            .replace(QChar(0xFB01), QStringLiteral("fi"))
            .replace(QChar(0xFB02), QStringLiteral("fl"));
        pages.back().push_back({text,
                                m.captured(1).toDouble() * mm,
                                m.captured(2).toDouble() * mm,
                                m.captured(3).toDouble() * mm,
                                m.captured(4).toDouble() * mm});
    }
    if (pages.empty())
        error = QStringLiteral("pdftotext found no page in %1").arg(path);
    return pages;
}

// What a line of the pagination prints: its text, or its list's title.
inline std::string PrintedText(const CProgramPagination::Line &line)
{
    static const int kTitles[]
        = {IDS_PRINT_LISTING_TITLE, IDS_PRINT_AUDIT_TITLE, IDS_PRINT_DIAGNOSTIC_TITLE};
    return line.kind == CProgramPagination::Line::ListTitle ? LoadString(kTitles[line.list])
                                                            : line.text;
}

// Empty when a PDF has as many pages as the view printed, else what differs.
inline QString PageCountError(const CKM4100TestProgramView &view,
                              const std::vector<std::vector<PdfWord>> &words)
{
    if (int(words.size()) == view.PageCount())
        return QString();
    return QStringLiteral("%1 pages in the PDF, %2 printed")
        .arg(words.size())
        .arg(view.PageCount());
}

// Pages `first` .. `last` of a PDF as PNG pictures at `dpi` (poppler's
// pdftoppm), named `stem`-N.png; false when they could not be made.
inline bool SavePdfPictures(const QString &pdf, int first, int last, int dpi, const QString &stem)
{
    QProcess process;
    process.start(QStringLiteral("pdftoppm"),
                  {QStringLiteral("-png"),
                   QStringLiteral("-r"),
                   QString::number(dpi),
                   QStringLiteral("-f"),
                   QString::number(first),
                   QStringLiteral("-l"),
                   QString::number(last),
                   pdf,
                   stem});
    return process.waitForFinished(120000) && process.exitCode() == 0;
}

// The view with its schematic printer in reach of the tests.
class TestView : public CKM4100TestProgramView
{
public:
    CFixturePrint &FixturePrinter() { return m_fixturePrint; }
    QFont &PageFont(int font) { return m_fonts[font]; }
};

} // namespace printtest
