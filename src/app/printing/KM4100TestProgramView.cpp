#include "KM4100TestProgramView.h"

#include "CLocale.h"
#include "DialogText.h"
#include "FieldScanner.h"
#include "KM4100TestProgramDocument.h"
#include "LanguagePack.h"
#include "MessageService.h"
#include "ProgramVersion.h"
#include "SafeFormat.h"
#include "StringIds.h"

#include <QFileInfo>
#include <QFontMetricsF>
#include <QLocale>
#include <QPageLayout>
#include <QPaintEngine>
#include <QPainter>
#include <QPrinter>

#include <algorithm>
#include <cmath>

namespace km4100testprogramview {

// Font heights in 0.1 mm (9, 14, 10, 12, 8 and 9 points).
constexpr double kF0Height = 31.75;
constexpr double kF1Height = 49.38889;
constexpr double kF2Height = 35.27778;
constexpr double kF4Height = 42.33333;
constexpr double kF5Height = 28.22222;
constexpr double kF6Height = 31.75;

// The page needs 196 mm by 265 mm from the paper's corner.
constexpr int kLayoutWidthMm = 196;
constexpr int kLayoutHeightMm = 265;
// A text box wide enough for any line of the page (logical units).
constexpr int kTextBox = 4000;
// No listing text crosses this line, just inside the frame's right edge (mm).
constexpr double kListingRightMm = 194;
// Frame and separator lines: 0.15 mm.
constexpr double kPenWidth = 1.5;
// A header text may shrink to this part of its font's size before it is
// cut short with an ellipsis.
constexpr double kSmallestHeaderFont = 0.7;
// The left column of the header: its values begin 1 mm after the longer
// label, at 67 mm at the earliest and at 80 mm at the latest, so that they
// keep half of the column whatever a language calls the labels.
constexpr double kValueLeftMm = 67;
constexpr double kLatestValueLeftMm = 80;
constexpr double kLabelGapMm = 1;
constexpr double kLeftColumnRightMm = 124;
// The right column's texts end at 189 mm and begin no further left than 126 mm.
constexpr double kRightTextMm = 189;
constexpr double kRightColumnLeftMm = 126;
// The tops of the header's three rows below its title, in both columns.
constexpr double kRowTopMm[] = {21.408333, 25.994446, 31.991667};

QFont makeFont(const char *family, QFont::StyleHint hint, double height, double scale)
{
    QFont font(QString::fromLatin1(family));
    font.setStyleHint(hint);
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(height * scale))));
    return font;
}

std::string label(int id)
{
    return LoadString(id) + ":";
}

// `font` at the largest size, down to kSmallestHeaderFont of its own, at
// which each of `texts` is at most `room` wide on `device` (logical units);
// at the smallest where they are wider still.
QFont fittedFont(const QFont &font,
                 QPaintDevice *device,
                 std::initializer_list<QString> texts,
                 double room)
{
    QFont fitted = font;
    const int size = font.pixelSize();
    const int smallest = std::max(1, static_cast<int>(size * kSmallestHeaderFont));
    for (int px = size; px >= smallest; --px) {
        fitted.setPixelSize(px);
        const QFontMetricsF metrics(fitted, device);
        if (std::all_of(texts.begin(), texts.end(), [&](const QString &text) {
                return metrics.horizontalAdvance(text) <= room;
            }))
            break;
    }
    return fitted;
}

// Whether a print job can start on `printer`: a recording (the print
// preview) always can; else a printer the system knows, and a file to print
// into, when there is one, that can be written.
bool canStartJob(const QPrinter &printer)
{
    const QPaintEngine *engine = printer.paintEngine();
    if (engine && engine->type() == QPaintEngine::Picture)
        return true;
    if (!printer.isValid())
        return false;
    const QString name = printer.outputFileName();
    if (name.isEmpty())
        return printer.outputFormat() == QPrinter::NativeFormat;
    const QFileInfo file(name);
    const QFileInfo folder(file.absolutePath());
    return folder.isDir() && folder.isWritable() && (!file.exists() || file.isWritable());
}

} // namespace km4100testprogramview

CKM4100TestProgramView::PageDevice CKM4100TestProgramView::PageDevice::FromPrinter(
    const QPrinter &printer)
{
    PageDevice device;
    device.dpiX = printer.logicalDpiX();
    device.dpiY = printer.logicalDpiY();
    const QRectF paper = printer.paperRect(QPrinter::Millimeter);
    const QRectF page = printer.pageRect(QPrinter::Millimeter);
    device.offsetXMm = page.left() - paper.left();
    device.offsetYMm = page.top() - paper.top();
    device.widthMm = page.width();
    device.heightMm = page.height();
    return device;
}

CKM4100TestProgramView::CKM4100TestProgramView()
{
    CreateFonts();
}

CKM4100TestProgramView::~CKM4100TestProgramView() = default;

void CKM4100TestProgramView::CreateFonts()
{
    using namespace km4100testprogramview;
    const QFont::StyleHint swiss = QFont::SansSerif;
    m_fonts[F0] = makeFont("Courier New", QFont::TypeWriter, kF0Height, m_fScaleY);
    m_fonts[F0].setFixedPitch(true);
    m_fonts[F1] = makeFont("Arial", swiss, kF1Height, m_fScaleY);
    m_fonts[F1].setBold(true);
    m_fonts[F1].setItalic(true);
    m_fonts[F2] = makeFont("Arial", swiss, kF2Height, m_fScaleY);
    m_fonts[F3] = m_fonts[F2];
    m_fonts[F4] = makeFont("Arial", swiss, kF4Height, m_fScaleY);
    m_fonts[F4].setItalic(true);
    m_fonts[F4].setUnderline(true);
    m_fonts[F5] = makeFont("Arial", swiss, kF5Height, m_fScaleY);
    m_fonts[F6] = makeFont("Arial", swiss, kF6Height, m_fScaleY);
    m_fonts[F6].setBold(true);
    m_fFontScaleX = m_fScaleX;
    m_fFontScaleY = m_fScaleY;
}

void CKM4100TestProgramView::RecreateFonts()
{
    CreateFonts();
}

void CKM4100TestProgramView::SelectFont(QPainter &painter, Font font)
{
    painter.setFont(m_fonts[font]);
}

int CKM4100TestProgramView::OnPreparePrinting(const CKM4100TestProgramDocument &document)
{
    m_pDocument = &document;
    m_pagination.Paginate(document.m_TestContainer);
    m_nPageCount = m_pagination.PageCount();
    return m_nPageCount;
}

void CKM4100TestProgramView::OnPrepareDC(QPainter &painter, const PageDevice &device)
{
    m_device = device;
    m_ptPrintOffset.setX(std::min(static_cast<int>(device.offsetXMm * 10), 300));
    m_ptPrintOffset.setY(std::min(static_cast<int>(device.offsetYMm * 10), 140));

    const int width = static_cast<int>(device.widthMm);
    const int height = static_cast<int>(device.heightMm);
    m_fScaleX
        = width < km4100testprogramview::kLayoutWidthMm - m_ptPrintOffset.x() / 10
              ? static_cast<float>(
                  width / (km4100testprogramview::kLayoutWidthMm - m_ptPrintOffset.x() / 10.0))
              : 1.0f;
    m_fScaleY
        = height < km4100testprogramview::kLayoutHeightMm - m_ptPrintOffset.y() / 10
              ? static_cast<float>(
                  height / (km4100testprogramview::kLayoutHeightMm - m_ptPrintOffset.y() / 10.0))
              : 1.0f;
    for (int stop = 0; stop < 2; ++stop)
        m_nTabStops[stop] = static_cast<int>((kTabStops[stop] - m_ptPrintOffset.x()) * m_fScaleX);
    if (m_fScaleX != m_fFontScaleX || m_fScaleY != m_fFontScaleY)
        RecreateFonts();

    // Logical units of 0.1 mm on the device.
    painter.resetTransform();
    painter.scale(device.dpiX / 254.0, device.dpiY / 254.0);
}

bool CKM4100TestProgramView::OnPrint(QPainter &painter, int page)
{
    if (!m_pDocument || page < 1 || page > m_nPageCount)
        return false;
    painter.save();
    PrintPageHeader(painter, page);
    if (page == 1)
        PrintFixtureDiagram(painter);
    if (page == 2) {
        MoveToMM(30, 133);
        LineToMM(painter, 195, 133);
        PrintProgramData(painter);
    }
    if (page < m_nPageCount) {
        SelectFont(painter, F6);
        TextInCellMM(painter, 187, 261, ">>>", 187, 194.5);
    }
    if (page > 1)
        PrintTestListing(painter, page);
    painter.restore();
    return true;
}

bool CKM4100TestProgramView::PrintDocument(QPrinter &printer)
{
    if (!m_pDocument)
        return false;
    int from = 1;
    int to = m_nPageCount;
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        from = std::max(1, printer.fromPage());
        to = std::min(m_nPageCount, printer.toPage() > 0 ? printer.toPage() : m_nPageCount);
    }
    // A job that cannot start is told by the caller's own message; asked
    // first, it leaves nothing of the painter's on the error stream.
    if (!km4100testprogramview::canStartJob(printer))
        return false;
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    const PageDevice device = PageDevice::FromPrinter(printer);
    bool ok = true;
    for (int page = from; page <= to; ++page) {
        if (page > from && !printer.newPage()) {
            ok = false;
            break;
        }
        OnPrepareDC(painter, device);
        OnPrint(painter, page);
    }
    painter.end();
    return ok;
}

std::string CKM4100TestProgramView::PageText(int page, int count)
{
    return LoadString(IDS_PRINT_PAGE) + " "
           + SafeFormat(LoadString(IDS_PRINT_PAGE_OF), {Arg(page), Arg(count)});
}

void CKM4100TestProgramView::PrintPageHeader(QPainter &painter, int page)
{
    const QDateTime when = m_printTime.isValid() ? m_printTime : QDateTime::currentDateTime();
    const std::string date
        = QLocale::c().toString(when, QStringLiteral("dd MMM yyyy HH:mm")).toStdString();

    // Each text keeps to its cell of the header box, whatever font stands in.
    SelectFont(painter, F1);
    TextInCellMM(painter, kTextLeftMm, 14.705556, m_strPrintHeader, kTextLeftMm, 194);
    SelectFont(painter, F2);

    // The labels print in one size, the header's own unless the longer label
    // of the left column is wider than half the column: a label made to fit
    // a cell of its own would print smaller than the texts around it as soon
    // as a language names it at length.
    namespace km = km4100testprogramview;
    const double perMm = 10 * m_fScaleX; // logical units
    const QString partLabel = dialogtext::fromAnsi(km::label(IDS_PRINT_PART_NAME));
    const QString fixtureLabel = dialogtext::fromAnsi(km::label(IDS_PRINT_FIXTURE));
    const QFontMetricsF full(painter.font(), painter.device());
    const double widest
        = std::max(full.horizontalAdvance(partLabel), full.horizontalAdvance(fixtureLabel));
    const double valueMm = std::clamp(
        kTextLeftMm + widest / perMm + km::kLabelGapMm, km::kValueLeftMm, km::kLatestValueLeftMm);
    const double labelRoom = (valueMm - km::kLabelGapMm - kTextLeftMm) * perMm;
    const QFont labelFont
        = km::fittedFont(painter.font(), painter.device(), {partLabel, fixtureLabel}, labelRoom);
    const QFontMetricsF labelMetrics(labelFont, painter.device());
    // A text narrowed to its room stays on the line of the row.
    const auto value =
        [&](QPointF at, const std::string &text, double room, Qt::TextElideMode elide, bool right) {
            const QString shown = dialogtext::fromAnsi(text);
            return drawInCell(painter,
                              at,
                              shown,
                              room,
                              km::fittedFont(painter.font(), painter.device(), {shown}, room),
                              elide,
                              right,
                              at.y() + full.ascent());
        };
    const std::pair<QString, const std::string *> rows[]
        = {{partLabel, &m_pDocument->m_strPartName}, {fixtureLabel, &m_pDocument->m_strFixture}};
    for (size_t row = 0; row < std::size(rows); ++row) {
        const QPoint at = ToLogical(kTextLeftMm, km::kRowTopMm[row]);
        drawInCell(painter,
                   at,
                   rows[row].first,
                   labelRoom,
                   labelFont,
                   Qt::ElideRight,
                   false,
                   at.y() + full.ascent());
        value(ToLogical(valueMm, km::kRowTopMm[row]),
              *rows[row].second,
              (km::kLeftColumnRightMm - valueMm) * perMm,
              Qt::ElideRight,
              false);
    }
    TextInCellMM(painter,
                 kTextLeftMm,
                 km::kRowTopMm[2],
                 SafeFormat(LoadString(IDS_PRINT_PRODUCT_LINE), {Arg(kProgramVersion)}),
                 kTextLeftMm,
                 km::kLeftColumnRightMm);
    TextInCellMM(painter,
                 km::kRightTextMm,
                 km::kRowTopMm[0],
                 date,
                 km::kRightColumnLeftMm,
                 km::kRightTextMm,
                 Qt::ElideRight,
                 true);
    TextInCellMM(painter,
                 km::kRightTextMm,
                 km::kRowTopMm[1],
                 PageText(page, m_nPageCount),
                 km::kRightColumnLeftMm,
                 km::kRightTextMm,
                 Qt::ElideRight,
                 true);
    // The file's label keeps the labels' size; the name takes the room the
    // label leaves, cut short in its middle where it is longer.
    const QString fileLabel = dialogtext::fromAnsi(LoadString(IDS_PRINT_FILE) + ": ");
    const double fileRoom = (km::kRightTextMm - km::kRightColumnLeftMm) * perMm;
    const QPoint fileAt = ToLogical(km::kRightTextMm, km::kRowTopMm[2]);
    const double nameLeft
        = m_pDocument->m_strFileName.empty()
              ? fileAt.x()
              : value(fileAt,
                      m_pDocument->m_strFileName,
                      std::max(0.0, fileRoom - labelMetrics.horizontalAdvance(fileLabel)),
                      Qt::ElideMiddle,
                      true);
    drawInCell(painter,
               QPointF(nameLeft, fileAt.y()),
               fileLabel,
               fileRoom,
               labelFont,
               Qt::ElideRight,
               true,
               fileAt.y() + full.ascent());

    static const double kLines[][4] = {
        {30, 14, 195, 14},
        {125, 20.702778, 125, 37},
        {30, 20.702778, 195, 20.702778},
        {30, 31.286112, 195, 31.286112},
        {30, 37, 195, 37},
        {30, 265, 195, 265},
        {30, 14, 30, 265},
        {195, 14, 195, 265},
    };
    painter.setPen(QPen(Qt::black, km4100testprogramview::kPenWidth));
    for (const auto &line : kLines) {
        MoveToMM(line[0], line[1]);
        LineToMM(painter, line[2], line[3]);
    }
}

void CKM4100TestProgramView::PrintFixtureDiagram(QPainter &painter)
{
    SelectFont(painter, F4);
    TextOutMM(painter, kTextLeftMm, 37.705555, LoadString(IDS_PRINT_SCHEMATIC));
    SelectFont(painter, F5);
    SchematicPrintArea area;
    area.origin = ToLogical(113, 42.644443);
    area.pinArea = QRect(ToLogical(43, 40.880554), ToLogical(182, 134));
    // Inside the frame, below the title and above the continuation mark.
    area.frame = QRect(ToLogical(31, 42.2), ToLogical(194, 259.5));
    area.scaleX = m_fScaleX;
    area.scaleY = m_fScaleY;
    drawSchematic(painter, area);
}

void CKM4100TestProgramView::drawSchematic(QPainter &painter, const SchematicPrintArea &area)
{
    painter.save();
    painter.setPen(QPen(Qt::black, 0));
    if (m_schematicPainter) {
        m_schematicPainter(painter, area);
    } else {
        // Layout and drawing only read the model.
        m_fixturePrint.SetFixture(const_cast<CFixture *>(&m_pDocument->m_Fixture));
        if (!m_fixturePrint.Print(painter, area))
            ShowMessage(IDS_PRINT_NO_PICTURE_MEMORY, MsgIcon::None);
    }
    painter.restore();
}

std::vector<std::pair<int, std::string>> CKM4100TestProgramView::ProgramDataRows(
    const CKM4100TestProgramDocument &doc)
{
    const std::string &options = doc.m_strHeaderOptions;
    const auto option
        = [&options](size_t k) -> char { return k < options.size() ? options[k] : '\0'; };
    const auto onOff = [&option](size_t k) -> std::string {
        switch (option(k)) {
        case '0':
            return LoadString(IDS_PRINT_OFF);
        case '1':
            return LoadString(IDS_PRINT_ON);
        default:
            return std::string();
        }
    };
    int first = 0, second = 0, third = 0;
    float fourth = 0;
    ScanFields(doc.m_strHeader2, "%d,%d,%d,%f", {&first, &second, &third, &fourth});
    const std::string source
        = doc.m_nSelectedSource >= 0 ? doc.SourceDisplayName(size_t(doc.m_nSelectedSource)) : "";

    return {
        {IDS_PRINT_FAIL_MODE,
         // Not the Off of the other rows: the word of Program Options'
         // choice, which needs a letter of its own for its access key.
         LoadString(option(4) == '0'   ? IDS_PRINT_FAIL_MODE_0
                    : option(4) == '1' ? IDS_PRINT_FAIL_MODE_1
                                       : IDS_PRINT_FAIL_MODE_OTHER)},
        {IDS_PRINT_OPTION_0, onOff(0)},
        {IDS_PRINT_OPTION_1, onOff(1)},
        {IDS_PRINT_OPTION_2, onOff(2)},
        {IDS_PRINT_OPTION_6, onOff(6)},
        {IDS_PRINT_OPTION_7, onOff(7)},
        {IDS_PRINT_OPTION_3, onOff(3)},
        {IDS_PRINT_OPTION_5, onOff(5)},
        {IDS_PRINT_HEADER2_FIRST,
         first == 0 ? LoadString(IDS_PRINT_OFF) : clocale::format("%d", second)},
        {IDS_PRINT_HEADER2_SECOND,
         third == 0 ? LoadString(IDS_PRINT_OFF) : clocale::format("%g", double(fourth))},
        {IDS_PRINT_AUDIT_LABEL, doc.m_strAudit},
        {IDS_PRINT_EXTERNAL_SOURCE, source},
        {IDS_PRINT_CUSTOM_TEXT, LoadString(doc.m_bCustomText ? IDS_PRINT_ON : IDS_PRINT_OFF)},
    };
}

void CKM4100TestProgramView::PrintProgramData(QPainter &painter)
{
    SelectFont(painter, F4);
    m_fPrintY = 38.705555;
    TextOutMM(painter, kTextLeftMm, m_fPrintY, LoadString(IDS_PRINT_PROGRAM_DATA));
    m_fPrintY += 5.6444445;
    SelectFont(painter, F0);
    for (const auto &[labelId, value] : ProgramDataRows(*m_pDocument)) {
        TextOutMM(painter, kTextLeftMm, m_fPrintY, km4100testprogramview::label(labelId));
        TextOutMM(painter, 120, m_fPrintY, value);
        m_fPrintY += labelId == IDS_PRINT_CUSTOM_TEXT ? 7.7611113 : 3.8805556;
    }
    for (const std::string &line : m_pDocument->m_arCustomText) {
        TextOutMM(painter, 67, m_fPrintY, line);
        m_fPrintY += 3.8805556;
    }
    m_fPrintY = CProgramPagination::kDataPageTop;
}

void CKM4100TestProgramView::PrintListTitle(QPainter &painter, int list)
{
    static const int kTitles[]
        = {IDS_PRINT_LISTING_TITLE, IDS_PRINT_AUDIT_TITLE, IDS_PRINT_DIAGNOSTIC_TITLE};
    if (list < 0 || list > 2)
        return;
    SelectFont(painter, F4);
    TextOutMM(painter, kTextLeftMm, m_fPrintY, LoadString(kTitles[list]));
}

void CKM4100TestProgramView::PrintTestListing(QPainter &painter, int page)
{
    const CProgramPagination::Page *layout = m_pagination.GetPage(page);
    if (!layout)
        return;
    painter.save();
    QPen dotted(Qt::black, km4100testprogramview::kPenWidth, Qt::DotLine);
    for (const CProgramPagination::Line &line : layout->lines) {
        m_fPrintY = line.y;
        switch (line.kind) {
        case CProgramPagination::Line::ListTitle:
            PrintListTitle(painter, line.list);
            break;
        case CProgramPagination::Line::FirstLine:
            SelectFont(painter, F6);
            TabbedTextOutMM(painter, line.y, line.text);
            break;
        case CProgramPagination::Line::TextLine:
            SelectFont(painter, F0);
            TabbedTextOutMM(painter, line.y, line.text);
            break;
        case CProgramPagination::Line::Separator:
            painter.setPen(dotted);
            MoveToMM(kTextLeftMm, line.y);
            LineToMM(painter, 189, line.y);
            painter.setPen(QPen(Qt::black, km4100testprogramview::kPenWidth));
            break;
        }
    }
    painter.restore();
}

QPoint CKM4100TestProgramView::ToLogical(double xMm, double yMm) const
{
    return QPoint(static_cast<int>((10 * xMm - m_ptPrintOffset.x()) * m_fScaleX),
                  static_cast<int>((10 * yMm - m_ptPrintOffset.y()) * m_fScaleY));
}

void CKM4100TestProgramView::MoveToMM(double xMm, double yMm)
{
    m_ptCurrent = ToLogical(xMm, yMm);
}

void CKM4100TestProgramView::LineToMM(QPainter &painter, double xMm, double yMm)
{
    const QPoint to = ToLogical(xMm, yMm);
    painter.drawLine(m_ptCurrent, to);
    m_ptCurrent = to;
}

void CKM4100TestProgramView::TextOutMM(
    QPainter &painter, double xMm, double yMm, const std::string &text, bool right)
{
    if (text.empty())
        return;
    const QPoint at = ToLogical(xMm, yMm);
    const QRect box
        = right
              ? QRect(at.x() - km4100testprogramview::kTextBox,
                      at.y(),
                      km4100testprogramview::kTextBox,
                      km4100testprogramview::kTextBox)
              : QRect(
                  at.x(), at.y(), km4100testprogramview::kTextBox, km4100testprogramview::kTextBox);
    painter.drawText(box,
                     Qt::AlignTop | (right ? Qt::AlignRight : Qt::AlignLeft) | Qt::TextSingleLine,
                     dialogtext::fromAnsi(text));
}

void CKM4100TestProgramView::TextInCellMM(QPainter &painter,
                                          double xMm,
                                          double yMm,
                                          const std::string &text,
                                          double cellLeftMm,
                                          double cellRightMm,
                                          Qt::TextElideMode elide,
                                          bool right)
{
    if (text.empty())
        return;
    const double room = ToLogical(cellRightMm, yMm).x() - ToLogical(cellLeftMm, yMm).x();
    const QString shown = dialogtext::fromAnsi(text);
    drawInCell(painter,
               ToLogical(xMm, yMm),
               shown,
               room,
               km4100testprogramview::fittedFont(painter.font(), painter.device(), {shown}, room),
               elide,
               right);
}

double CKM4100TestProgramView::drawInCell(QPainter &painter,
                                          QPointF at,
                                          const QString &text,
                                          double room,
                                          const QFont &font,
                                          Qt::TextElideMode elide,
                                          bool right,
                                          double baseline)
{
    const QFontMetricsF metrics(font, painter.device());
    const QString shown = metrics.elidedText(text, elide, room);
    const double x = right ? at.x() - metrics.horizontalAdvance(shown) : at.x();
    const QFont before = painter.font();
    painter.setFont(font);
    // Alone, a smaller font keeps the line's top, as the full-size text has it.
    painter.drawText(QPointF(x, std::isnan(baseline) ? at.y() + metrics.ascent() : baseline),
                     shown);
    painter.setFont(before);
    return x;
}

double CKM4100TestProgramView::NextTabStop(double x, double gap) const
{
    // The two stops count from the left edge of the texts. A piece that ran
    // past the last one is followed on the same line after the gap: a
    // further stop would put the rest of the line off the paper.
    const double origin = static_cast<int>(kTextLeftMm * 10 * m_fScaleX);
    const double first = origin + m_nTabStops[0];
    const double last = origin + m_nTabStops[1];
    if (x < first)
        return first;
    if (x < last)
        return last;
    return x + gap;
}

void CKM4100TestProgramView::TabbedTextOutMM(QPainter &painter, double yMm, const std::string &text)
{
    if (text.empty())
        return;
    // Each piece between tabs is placed here, in logical units, so that the
    // stops are the same on every device.
    const QPoint at = ToLogical(kTextLeftMm, yMm);
    const QFontMetricsF metrics(painter.font(), painter.device());
    const double gap = 2 * metrics.horizontalAdvance(QLatin1Char(' '));
    struct Piece
    {
        double x;
        QString text;
    };
    std::vector<Piece> pieces;
    double x = at.x();
    double end = x; // of the last piece
    size_t start = 0;
    for (;;) {
        const size_t tab = text.find('\t', start);
        const std::string piece
            = text.substr(start, tab == std::string::npos ? std::string::npos : tab - start);
        if (!piece.empty()) {
            pieces.push_back({x, dialogtext::fromAnsi(piece)});
            x += metrics.horizontalAdvance(pieces.back().text);
            end = x;
        }
        if (tab == std::string::npos)
            break;
        x = NextTabStop(x, gap);
        start = tab + 1;
    }
    // A line wider than the frame, which no text of the packs makes, is
    // narrowed to fit rather than lose its end.
    const double right = ToLogical(km4100testprogramview::kListingRightMm, yMm).x();
    const double squeeze = end > right && right > at.x() ? (right - at.x()) / (end - at.x()) : 1.0;
    painter.save();
    painter.translate(at.x(), 0);
    painter.scale(squeeze, 1);
    const double baseline = at.y() + metrics.ascent();
    for (const Piece &piece : pieces)
        painter.drawText(QPointF(piece.x - at.x(), baseline), piece.text);
    painter.restore();
}
