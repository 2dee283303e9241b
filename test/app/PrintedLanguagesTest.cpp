// The listing printed in every language: the longest labels of German and
// Italian with the longest values a step holds, printed to PDF and read back.
// Every word of every line must be on the paper, inside the frame, in the
// order of its line, and no piece of a line may run into the next.
#include "KM4100TestProgramView.h"

#include "Document.h"
#include "LanguagePack.h"
#include "PrintCaseSetup.h"
#include "PrintTestSupport.h"
#include "QtTestMain.h"
#include "StringIds.h"
#include "TestEnvironment.h"

#include <QRegularExpression>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <fstream>

using printtest::PdfWord;

namespace printedlanguagestest {

using Words = std::vector<std::vector<PdfWord>>;

// The frame's edges on the paper, in millimetres.
constexpr double kFrameLeft = 30;
constexpr double kFrameRight = 195;
// Two pieces of one line stand at least this far apart.
constexpr double kLeastGap = 0.5;

QString fromAnsi(const std::string &text)
{
    return QString::fromStdString(codepage::ansiToUtf8(text));
}

// A step line with every engineering value as long as one gets (a sign,
// three digits, two decimals and a prefix; without the sign where the step
// takes none) and every percentage at two digits.
std::string longestValues(const std::string &line, bool sign)
{
    static const QRegularExpression number(QStringLiteral("^-?(\\d+)\\.(\\d+)[a-zA-Z]?$"));
    QStringList fields = QString::fromStdString(line).split(QLatin1Char(','));
    for (QString &field : fields) {
        const QRegularExpressionMatch m = number.match(field.trimmed());
        if (!m.hasMatch())
            continue;
        // Engineering numbers carry five digits, percentages four.
        const bool engineering = m.captured(1).size() + m.captured(2).size() == 5;
        field = engineering ? QStringLiteral(" %1888.88m").arg(sign ? "-" : "")
                            : QStringLiteral(" %199.99").arg(sign ? "-" : "");
    }
    return fields.join(QLatin1Char(',')).toStdString();
}

// Adds every step type of test/data/AllStepTypes.lines, with its sample
// values or the longest. False when a line was refused.
bool addEveryStepType(CTestContainer &tests, bool longest)
{
    std::ifstream in(testenv::DataPath("AllStepTypes.lines"), std::ios::binary);
    int added = 0;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty())
            continue;
        const std::string keyword = line.substr(0, line.find(','));
        const bool taken
            = longest ? tests.AddTestFromLine(keyword, longestValues(line, true), 0)
                            || tests.AddTestFromLine(keyword, longestValues(line, false), 0)
                      : tests.AddTestFromLine(keyword, line, 0);
        if (!taken) {
            qWarning("refused: %s", line.c_str());
            return false;
        }
        ++added;
    }
    return added > 50;
}

// Finds every word of every listing line on its page: on the line's height,
// in the line's order, inside the frame, each piece between tabs clear of
// the piece before it. What failed, empty when all is in place; `widest`
// gets the right end of the line that reaches furthest.
QString checkEveryWord(const CKM4100TestProgramView &view,
                       const Words &words,
                       double &widest,
                       int fewestLines = 100)
{
    if (const QString error = printtest::PageCountError(view, words); !error.isEmpty())
        return error;
    widest = 0;
    int lines = 0;
    for (int page = 2; page <= view.PageCount(); ++page) {
        std::vector<PdfWord> onPage = words[size_t(page - 1)];
        std::sort(onPage.begin(), onPage.end(), [](const PdfWord &a, const PdfWord &b) {
            return a.left < b.left;
        });
        for (const CProgramPagination::Line &line : view.Pagination().GetPage(page)->lines) {
            if (line.kind == CProgramPagination::Line::Separator)
                continue;
            const QString text = fromAnsi(printtest::PrintedText(line));
            std::vector<const PdfWord *> row;
            for (const PdfWord &w : onPage) {
                if (std::abs(w.top - line.y) < 1.2)
                    row.push_back(&w);
            }
            size_t next = 0;     // the row's next PDF word
            QString rest;        // what is left of a PDF word that holds several of the line's
            double pieceEnd = 0; // right end of the piece before
            const QStringList pieces = text.split(QLatin1Char('\t'));
            for (int k = 0; k < pieces.size(); ++k) {
                const QStringList tokens = pieces[k].split(QLatin1Char(' '), Qt::SkipEmptyParts);
                for (int t = 0; t < tokens.size(); ++t) {
                    const QString where = QStringLiteral("page %1, line \"%2\", word \"%3\"")
                                              .arg(page)
                                              .arg(QString(text).replace('\t', "<tab>"))
                                              .arg(tokens[t]);
                    if (rest.isEmpty()) {
                        if (next >= row.size())
                            return where + QStringLiteral(" is missing");
                        const PdfWord &w = *row[next++];
                        if (w.left < kFrameLeft || w.right > kFrameRight)
                            return where
                                   + QStringLiteral(" stands at %1-%2 mm, outside the frame")
                                         .arg(w.left)
                                         .arg(w.right);
                        if (t == 0 && k > 0 && pieceEnd > 0 && w.left < pieceEnd + kLeastGap)
                            return where
                                   + QStringLiteral(" at %1 mm runs into the piece before, "
                                                    "which ends at %2 mm")
                                         .arg(w.left)
                                         .arg(pieceEnd);
                        rest = w.text;
                        pieceEnd = w.right;
                        widest = std::max(widest, w.right);
                    } else if (t == 0) {
                        return where + QStringLiteral(" is glued to the piece before");
                    }
                    if (!rest.startsWith(tokens[t]))
                        return where + QStringLiteral(" is missing; found \"%1\"").arg(rest);
                    rest = rest.mid(tokens[t].size());
                }
            }
            if (!rest.isEmpty())
                return QStringLiteral("page %1, line \"%2\": more on the line than it holds")
                    .arg(page)
                    .arg(QString(text).replace('\t', "<tab>"));
            ++lines;
        }
    }
    return lines >= fewestLines ? QString() : QStringLiteral("only %1 lines checked").arg(lines);
}

// Prints `document` to the PDF file `pdf` at `dpi` and checks every word
// of its listing (see checkEveryWord).
QString printAndCheck(CKM4100TestProgramView &view,
                      const Document &document,
                      const std::string &pdf,
                      int dpi,
                      double &widest,
                      int fewestLines = 100)
{
    view.OnPreparePrinting(document);
    if (!view.PrintDocument(*printtest::PdfPrinterAt(pdf, dpi)))
        return QStringLiteral("the PDF was not printed");
    QString error;
    const Words words = printtest::ReadPdfWords(QString::fromStdString(pdf), error);
    return error.isEmpty() ? checkEveryWord(view, words, widest, fewestLines) : error;
}

} // namespace printedlanguagestest

class PrintedLanguagesTest : public QObject, private PrintCaseSetup
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(StartCase()); }
    void init() { StartTest(); }
    void cleanup()
    {
        EndTest();
        QVERIFY(CLanguagePack::Current().LoadFromFolder(TESSEL_LANGUAGES_DIR, "English"));
    }

    void everyWordOfEveryStepIsInsideTheFrame_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("longest");
        for (const char *language : {"English", "German", "Italian"}) {
            QTest::addRow("%s", language) << language << false;
            QTest::addRow("%s, longest values", language) << language << true;
        }
    }

    // Every step type printed to PDF in each language, with its sample values
    // and with the longest values: every word is found on its line inside the
    // frame.
    void everyWordOfEveryStepIsInsideTheFrame()
    {
        QFETCH(QString, language);
        QFETCH(bool, longest);
        QVERIFY(
            CLanguagePack::Current().LoadFromFolder(TESSEL_LANGUAGES_DIR, language.toStdString()));
        Document document;
        document.OnNewDocument();
        QVERIFY(printedlanguagestest::addEveryStepType(document.m_TestContainer, longest));

        CKM4100TestProgramView view;
        view.SetPrintTime(QDateTime(QDate(2026, 3, 14), QTime(9, 30)));
        const QString stem
            = QStringLiteral("listing-%1%2")
                  .arg(language.toLower(), longest ? QStringLiteral("-longest") : QString());
        const std::string pdf = m_folder.File(stem.toStdString() + ".pdf");
        double widest = 0;
        const QString error = printedlanguagestest::printAndCheck(view, document, pdf, 600, widest);
        QVERIFY2(error.isEmpty(), qPrintable(language + ": " + error));
        qInfo("%s: the widest line ends at %.1f mm", qPrintable(stem), widest);

        if (language == QLatin1String("Italian") && longest) {
            // The page of the insertion-loss step, whose two resistances
            // share a line, to look at.
            int ilos = 0;
            for (const CProgramPagination::Page &page : view.Pagination().Pages()) {
                for (const CProgramPagination::Line &line : page.lines) {
                    if (!ilos
                        && line.text.find(LoadString(IDS_LABEL_SOURCE_RESISTANCE))
                               != std::string::npos)
                        ilos = page.number;
                }
            }
            QVERIFY(ilos > 1);
            QVERIFY(printtest::SavePdfPictures(
                QString::fromStdString(pdf),
                ilos,
                ilos,
                150,
                printtest::ScreenshotPath(QStringLiteral("print-listing-italian-ilos"))));
        }
    }

    // Every label of the page header prints in the header's own size in
    // each language, whatever its length or that of the file name beside
    // it, and each value of the left column begins after its label.
    void theHeaderLabelsPrintInOneSize_data()
    {
        QTest::addColumn<QString>("language");
        for (const char *language : {"English", "German", "Italian"})
            QTest::newRow(language) << language;
    }
    void theHeaderLabelsPrintInOneSize()
    {
        QFETCH(QString, language);
        QVERIFY(
            CLanguagePack::Current().LoadFromFolder(TESSEL_LANGUAGES_DIR, language.toStdString()));
        Document document;
        printtest::StartHeader(document, "TX7100", "FX7");
        CKM4100TestProgramView view;
        view.SetPrintTime(QDateTime(QDate(2026, 3, 14), QTime(9, 30)));
        view.OnPreparePrinting(document);
        const std::string pdf = m_folder.File("header-" + language.toStdString() + ".pdf");
        QVERIFY(view.PrintDocument(*printtest::PdfPrinterAt(pdf, 600)));
        QString error;
        const auto pages = printtest::ReadPdfWords(QString::fromStdString(pdf), error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        std::vector<PdfWord> header;
        for (const PdfWord &w : pages.front()) {
            if (w.top < 37)
                header.push_back(w);
        }
        const auto find = [&header](const QString &text) -> const PdfWord * {
            for (const PdfWord &w : header) {
                if (w.text == text)
                    return &w;
            }
            return nullptr;
        };
        // The header's size: the product line's.
        const PdfWord *product = find(QStringLiteral("Tarquen"));
        QVERIFY(product);
        const double size = product->bottom - product->top;
        // Each label with the value that follows it (none for the page and
        // the file, which end the right column).
        const std::pair<QString, QString> labels[] = {
            {printedlanguagestest::fromAnsi(LoadString(IDS_PRINT_PART_NAME) + ":"),
             QStringLiteral("TX7100")},
            {printedlanguagestest::fromAnsi(LoadString(IDS_PRINT_FIXTURE) + ":"),
             QStringLiteral("FX7")},
            {printedlanguagestest::fromAnsi(LoadString(IDS_PRINT_PAGE)), QString()},
            {printedlanguagestest::fromAnsi(LoadString(IDS_PRINT_FILE) + ":"), QString()},
        };
        for (const auto &[label, value] : labels) {
            const QStringList words = label.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            double right = 0;
            for (const QString &word : words) {
                const PdfWord *w = find(word);
                QVERIFY2(w, qPrintable(word));
                QVERIFY2(std::abs(w->bottom - w->top - size) < 0.01,
                         qPrintable(QStringLiteral("%1 is %2 mm high, the header's texts %3 mm")
                                        .arg(word)
                                        .arg(w->bottom - w->top)
                                        .arg(size)));
                right = std::max(right, w->right);
            }
            if (!value.isEmpty()) {
                const PdfWord *v = find(value);
                QVERIFY2(v && v->left > right + 0.5 && v->right < 124.9, qPrintable(value));
            }
        }
        QVERIFY(printtest::SavePdfPictures(
            QString::fromStdString(pdf),
            1,
            1,
            150,
            printtest::ScreenshotPath(QStringLiteral("print-header-") + language.toLower())));
    }

    // The Stop on Failure choice prints as Program Options writes it, its
    // capitals included, in every language.
    void theStopOnFailureChoicePrintsAsTheWindowWritesIt_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<char>("option");
        QTest::addColumn<int>("choice");
        for (const char *language : {"English", "German", "Italian"}) {
            QTest::addRow("%s, never", language) << language << '0' << IDS_OPTIONS_STOP_OFF;
            QTest::addRow("%s, first failure", language)
                << language << '1' << IDS_OPTIONS_STOP_FIRST_FAILURE;
            QTest::addRow("%s, test end", language)
                << language << '3' << IDS_OPTIONS_STOP_END_OF_TEST;
        }
    }
    void theStopOnFailureChoicePrintsAsTheWindowWritesIt()
    {
        QFETCH(QString, language);
        QFETCH(char, option);
        QFETCH(int, choice);
        QVERIFY(
            CLanguagePack::Current().LoadFromFolder(TESSEL_LANGUAGES_DIR, language.toStdString()));
        Document document;
        printtest::StartHeader(document, "TX7100", "FX7");
        document.m_strHeaderOptions[4] = option;
        CKM4100TestProgramView view;
        view.OnPreparePrinting(document);
        const std::string pdf
            = m_folder.File("stop-" + language.toStdString() + "-" + option + ".pdf");
        // The page of the program data, the second, alone.
        const auto printer = printtest::PdfPrinterAt(pdf, 600);
        printer->setPrintRange(QPrinter::PageRange);
        printer->setFromTo(2, 2);
        QVERIFY(view.PrintDocument(*printer));
        QString error;
        const auto pages = printtest::ReadPdfWords(QString::fromStdString(pdf), error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // The label's line, and on it the words of the value's column.
        QCOMPARE(int(pages.size()), 1);
        const std::vector<PdfWord> &page = pages.front();
        const QString label = printedlanguagestest::fromAnsi(LoadString(IDS_PRINT_FAIL_MODE));
        const QString first = label.section(QLatin1Char(' '), 0, 0);
        const PdfWord *at = nullptr;
        for (const PdfWord &w : page) {
            if (w.text == first && !at)
                at = &w;
        }
        QVERIFY2(at, qPrintable(first));
        std::vector<PdfWord> value;
        for (const PdfWord &w : page) {
            if (std::abs(w.top - at->top) < 0.5 && w.left > 119)
                value.push_back(w);
        }
        std::sort(value.begin(), value.end(), [](const PdfWord &a, const PdfWord &b) {
            return a.left < b.left;
        });
        QStringList printed;
        for (const PdfWord &w : value)
            printed << w.text;
        QString window = printedlanguagestest::fromAnsi(LoadString(choice));
        window.remove(QLatin1Char('&'));
        QCOMPARE(printed.join(QLatin1Char(' ')), window);
    }

    // A line wider than the frame, as no pack makes one: narrowed, with
    // every word inside the frame and in its order.
    void aLineWiderThanTheFrameIsNarrowedToFit()
    {
        const std::string longPiece = "Lorem ipsum dolor sit amet consectetur adipiscing el:";
        Document document;
        document.OnNewDocument();
        document.m_TestContainer.AddTest(std::make_unique<printtest::ListingStep>(
                                             "1.\tSTEP\n\t" + longPiece + "\t" + longPiece + "\n"),
                                         0);
        CKM4100TestProgramView view;
        double widest = 0;
        const QString error = printedlanguagestest::printAndCheck(
            view, document, m_folder.File("too-wide.pdf"), 300, widest, 3);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY(widest > 185);
    }
};

TESSEL_QTEST_MAIN(PrintedLanguagesTest)
#include "PrintedLanguagesTest.moc"
