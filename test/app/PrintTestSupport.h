#pragma once

// Helpers of the printing and results tests: steps with a listing of a given
// length, pictures of pages and the saved screenshots.

#include "KM4100TestProgramView.h"
#include "StubTestObject.h"
#include "TestContainer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>

#include <memory>
#include <string>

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

// build/test/screenshots, next to the folder of the test programs.
inline QString ScreenshotPath(const QString &name)
{
    QDir dir(QCoreApplication::applicationDirPath() + QStringLiteral("/../screenshots"));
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

} // namespace printtest
