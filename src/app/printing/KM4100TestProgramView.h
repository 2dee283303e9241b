#pragma once

#include "FixturePrint.h"
#include "ProgramPagination.h"
#include "SchematicPrintArea.h"

#include <QDateTime>
#include <QFont>
#include <QPoint>
#include <QPointF>

#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

class CKM4100TestProgramDocument;
class QPainter;
class QPrinter;

// The printout of a test program: page 1 the schematic, page 2 the program
// data and the first tests, then the rest of the listing; every page framed
// under the same header. The View derives from this; it holds no widget, so
// printing works with any surface a QPainter draws on (a printer, a PDF, an
// image).
//
// The page is laid out in millimetres from the paper's top-left corner and
// drawn in logical units of 0.1 mm, shifted by the printer's unprintable
// margin and shrunk when the printable area is smaller than the 196 mm by
// 265 mm the layout needs.
class CKM4100TestProgramView
{
public:
    // What the page is drawn on: resolution, unprintable margin and
    // printable size, as the printer reports them.
    struct PageDevice
    {
        double dpiX = 600;
        double dpiY = 600;
        double offsetXMm = 0; // left and top unprintable margin
        double offsetYMm = 0;
        double widthMm = 210; // printable area
        double heightMm = 297;

        static PageDevice FromPrinter(const QPrinter &printer);
    };

    // Draws the schematic and its fixture pins (see SchematicPrintArea).
    using SchematicPainter = std::function<void(QPainter &, const SchematicPrintArea &)>;

    CKM4100TestProgramView();
    virtual ~CKM4100TestProgramView();

    // The application's print header, printed at the top of every page.
    void SetPrintHeader(const std::string &header) { m_strPrintHeader = header; }
    const std::string &PrintHeader() const { return m_strPrintHeader; }
    // Draws page 1's schematic in place of the document's (for tests and
    // other pictures); none restores the document's.
    void SetSchematicPainter(SchematicPainter painter) { m_schematicPainter = std::move(painter); }
    // The date and time the header shows; unset, the time of printing.
    void SetPrintTime(const QDateTime &time) { m_printTime = time; }

    // Paginates `document` (kept, not owned, until the next call) and
    // returns the page count.
    int OnPreparePrinting(const CKM4100TestProgramDocument &document);
    // Sets the mapping for a page on `device`; makes the fonts again when
    // the scale changed.
    void OnPrepareDC(QPainter &painter, const PageDevice &device);
    // Prints page `page` (1 .. page count); false outside.
    bool OnPrint(QPainter &painter, int page);
    // Prints the pages of the printer's range (every page when none is
    // chosen), each prepared for the printer. False when printing could not
    // start or a page could not be begun.
    bool PrintDocument(QPrinter &printer);

    void PrintPageHeader(QPainter &painter, int page);
    void PrintFixtureDiagram(QPainter &painter);
    void PrintProgramData(QPainter &painter);
    void PrintTestListing(QPainter &painter, int page);
    void PrintListTitle(QPainter &painter, int list);

    // A point in millimetres from the paper's corner, in logical units.
    QPoint ToLogical(double xMm, double yMm) const;
    void MoveToMM(double xMm, double yMm);
    void LineToMM(QPainter &painter, double xMm, double yMm);
    // Text with its top-left (or, with `right`, top-right) corner at the point.
    void TextOutMM(
        QPainter &painter, double xMm, double yMm, const std::string &text, bool right = false);
    // A listing line from the left edge of the texts, its tabs going to the
    // two tab stops; a piece that ran past the last stop is followed after a
    // gap, and the line never crosses the frame's right edge.
    void TabbedTextOutMM(QPainter &painter, double yMm, const std::string &text);
    // Where a tab at logical x moves the text to; past the last stop, `gap`
    // further on.
    double NextTabStop(double x, double gap) const;
    // Text at a point (its top-right with `right`) kept between the two
    // edges of its cell: in a smaller font, then cut short, when it is wider.
    void TextInCellMM(QPainter &painter,
                      double xMm,
                      double yMm,
                      const std::string &text,
                      double cellLeftMm,
                      double cellRightMm,
                      Qt::TextElideMode elide = Qt::ElideRight,
                      bool right = false);

    // The left edge of the page's texts (mm from the paper's edge): the
    // header's cells, the titles and the listing lines start there, and the
    // listing's tab stops count from it.
    static constexpr int kTextLeftMm = 36;
    // The listing's two tab stops, in 0.1 mm right of that edge.
    static constexpr int kTabStops[2] = {80, 802};

    int PageCount() const { return m_nPageCount; }
    const CProgramPagination &Pagination() const { return m_pagination; }
    QPoint PrintOffset() const { return m_ptPrintOffset; }
    float ScaleX() const { return m_fScaleX; }
    float ScaleY() const { return m_fScaleY; }

    // The rows of page 2's program data block: label string and value.
    static std::vector<std::pair<int, std::string>> ProgramDataRows(
        const CKM4100TestProgramDocument &document);
    // The page text "Page n of m".
    static std::string PageText(int page, int count);

protected:
    enum Font { F0, F1, F2, F3, F4, F5, F6, FontCount };

    void CreateFonts();
    void RecreateFonts();
    void SelectFont(QPainter &painter, Font font);

    QPoint m_ptPrintOffset; // 0.1 mm: x at most 300, y at most 140
    float m_fScaleX = 1.0f; // page scale, 1 unless the printable area is too small
    float m_fScaleY = 1.0f;
    float m_fFontScaleX = 1.0f; // the scale the fonts were made for
    float m_fFontScaleY = 1.0f;
    int m_nPageCount = 0;
    CProgramPagination m_pagination;
    CFixturePrint m_fixturePrint; // printer layout of the document's schematic
    QFont m_fonts[FontCount];
    double m_fPrintY = 0;        // mm from the top of the paper
    int m_nTabStops[2] = {0, 0}; // logical units right of the tab origin
    PageDevice m_device;

private:
    void drawSchematic(QPainter &painter, const SchematicPrintArea &area);
    // `text` in `font` at a point (its top-right with `right`), cut short
    // to `room` (logical units), on `baseline` where one is given; returns
    // the left edge of what it drew.
    double drawInCell(QPainter &painter,
                      QPointF at,
                      const QString &text,
                      double room,
                      const QFont &font,
                      Qt::TextElideMode elide,
                      bool right,
                      double baseline = std::numeric_limits<double>::quiet_NaN());

    const CKM4100TestProgramDocument *m_pDocument = nullptr;
    std::string m_strPrintHeader;
    SchematicPainter m_schematicPainter;
    QDateTime m_printTime;
    QPoint m_ptCurrent; // pen position of MoveToMM / LineToMM, logical
};
