#include "TestResultsDialog.h"

#include "CLocale.h"
#include "DialogText.h"
#include "Document.h"
#include "FileChoosers.h"
#include "FileIO.h"
#include "HelpContext.h"
#include "LanguagePack.h"
#include "LinkActivity.h"
#include "MessageService.h"
#include "MessageWatch.h"
#include "Reach.h"
#include "StringIds.h"
#include "TesselLink.h"

#include <QEvent>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace testresultsdialog {

// The shown text uses "\r\n"; the control wants plain line feeds.
QString controlText(const std::string &display)
{
    std::string text;
    text.reserve(display.size());
    for (char c : display) {
        if (c != '\r')
            text += c;
    }
    return dialogtext::fromAnsi(text);
}

QFont fixedFont(int pointSize)
{
    QFont font(QStringLiteral("Courier"));
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPointSize(pointSize);
    font.setWeight(QFont::Normal);
    return font;
}

} // namespace testresultsdialog

CTestResultsDialog::CTestResultsDialog(TesselLink *link,
                                       const std::string &partName,
                                       QWidget *parent)
    : QDialog(parent)
    , m_results(partName)
    , m_pLink(link)
    , m_pText(new QPlainTextEdit(this))
    , m_pClose(new QPushButton(dialogtext::packText(IDS_RESULTS_CLOSE), this))
    , m_pPrint(new QPushButton(dialogtext::packText(IDS_RESULTS_PRINT), this))
    , m_pRunAgain(new QPushButton(dialogtext::packText(IDS_RESULTS_RUN_AGAIN), this))
    , m_pSaveCsv(new QPushButton(dialogtext::packText(IDS_RESULTS_SAVE_CSV), this))
{
    CHelpContext::Set(this, kTemplateId);
    setObjectName(QString::number(kTemplateId));
    setWindowTitle(dialogtext::packText(IDS_RESULTS_TITLE));
    m_pText->setObjectName(QString::number(kResultsId));
    m_pClose->setObjectName(QString::number(kCloseId));
    m_pPrint->setObjectName(QString::number(kPrintId));
    m_pRunAgain->setObjectName(QString::number(kRunAgainId));
    m_pSaveCsv->setObjectName(QString::number(kSaveCsvId));

    // No label stands beside the results: they are what the window is.
    reach::SetSpokenName(m_pText, dialogtext::packText(IDS_RESULTS_TITLE));
    m_pText->setReadOnly(true);
    m_pText->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_pText->setFont(testresultsdialog::fixedFont(8));
    m_pText->setMinimumSize(QFontMetrics(m_pText->font()).horizontalAdvance(QString(64, 'M')), 300);
    // A double click in the results selects nothing.
    m_pText->viewport()->installEventFilter(this);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_pRunAgain);
    buttons->addWidget(m_pPrint);
    buttons->addWidget(m_pSaveCsv);
    buttons->addStretch();
    buttons->addWidget(m_pClose);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_pText);
    layout->addLayout(buttons);
    m_pClose->setDefault(true);

    // Every button waits for a run to end: a click that a wait let through
    // does nothing.
    auto guarded = [this](void (CTestResultsDialog::*act)()) {
        return [this, act] {
            if (mayAct())
                (this->*act)();
        };
    };
    connect(m_pClose, &QPushButton::clicked, this, [this] {
        if (mayAct())
            done(kClosed);
    });
    connect(m_pPrint, &QPushButton::clicked, this, guarded(&CTestResultsDialog::OnPrint));
    connect(m_pRunAgain, &QPushButton::clicked, this, guarded(&CTestResultsDialog::OnRunAgain));
    connect(m_pSaveCsv, &QPushButton::clicked, this, guarded(&CTestResultsDialog::OnSaveCsv));
    reach::AssignAccessKeys(this);
    reach::NameControls(this);
}

CTestResultsDialog::~CTestResultsDialog() = default;

bool CTestResultsDialog::mayAct() const
{
    return !m_bRunning && LinkWaitsRunning() == 0;
}

void CTestResultsDialog::setRunning(bool running)
{
    // The run pumps events while it waits; a second run or a close in the
    // middle of one would act on a link that is still busy.
    m_bRunning = running;
    for (QPushButton *button : {m_pClose, m_pPrint, m_pRunAgain, m_pSaveCsv})
        button->setEnabled(!running);
}

bool CTestResultsDialog::runOnce(bool first)
{
    // The link tells most failures of a run itself, each as what it is (no
    // answer, no program, error 1, results damaged, the port lost or not
    // opened again); that the program could not be run would only say it
    // again. It is told when nothing else said why: an error the link
    // leaves to its caller, result lines out of their order.
    CMessageWatch told;
    const auto failed = [&told] {
        if (!told.AnyShown())
            ShowMessage(IDS_RESULTS_RUN_FAILED, MsgIcon::Warning, MsgButtons::Ok);
        return false;
    };
    // A click that a wait let through does nothing; the window cannot open
    // without its first run.
    if (!m_pLink || !mayAct())
        return first ? failed() : false;
    // A run after the port went away asks the instrument again on the port
    // opened anew, not on the closed one; a port still gone is told as the
    // run command tells it.
    if (!m_pLink->ReopenAfterLoss())
        return failed();
    float totalTime = 0;
    m_arResults.clear();
    setRunning(true);
    const bool ran = m_pLink->Run(m_arResults, totalTime);
    setRunning(false);
    if (!ran)
        return failed();
    // The first run shows what it brought; a later one only a run with a
    // time.
    if (!first && !(totalTime > 0))
        return false;
    m_results.AddRun(m_arResults, totalTime);
    m_pText->setPlainText(testresultsdialog::controlText(m_results.DisplayText()));
    return true;
}

bool CTestResultsDialog::OnInitDialog()
{
    return runOnce(true);
}

int CTestResultsDialog::DoModal()
{
    if (!OnInitDialog())
        return kRunFailed;
    return exec();
}

void CTestResultsDialog::OnRunAgain()
{
    const int before = m_results.LineCount();
    if (!runOnce(false))
        return;
    // The first row of the new run at the top.
    m_pText->verticalScrollBar()->setValue(before);
}

void CTestResultsDialog::reject()
{
    if (mayAct())
        QDialog::reject();
}

bool CTestResultsDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_pText->viewport() && event->type() == QEvent::MouseButtonDblClick)
        return true;
    return QDialog::eventFilter(watched, event);
}

std::tm CTestResultsDialog::now() const
{
    if (m_now)
        return m_now();
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    return local;
}

void CTestResultsDialog::OnPrint()
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    // The whole text is always printed.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    filechoosers::ProposeOutputFile(dialog, proposedFileTitle());
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (!printer.outputFileName().isEmpty())
        filechoosers::RememberFolderOf(dialogtext::toPath(printer.outputFileName()));
    PrintTo(printer);
}

bool CTestResultsDialog::PrintTo(QPrinter &printer)
{
    printer.setDocName(dialogtext::packText(IDS_RESULTS_TITLE));
    return PrintText(printer, m_results.DisplayText(), m_results.PartName(), now()) > 0;
}

int CTestResultsDialog::PrintText(QPrinter &printer,
                                  const std::string &text,
                                  const std::string &partName,
                                  const std::tm &when)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return 0;
    // Device pixels; the page's margins are twelfths of the paper from the
    // printable corner.
    const QRect paper = printer.paperRect(QPrinter::DevicePixel).toRect();
    const QRect page = printer.pageRect(QPrinter::DevicePixel).toRect();
    const int ox = page.left() - paper.left();
    const int oy = page.top() - paper.top();
    const int width = paper.width();
    const int height = paper.height();
    const int left = width / 12 + ox;
    const int top = height / 12 + oy;
    const int bottom = height - top;
    const int h = std::max(1, 10 * printer.logicalDpiY() / 72);
    QFont font = testresultsdialog::fixedFont(10);
    font.setPixelSize(h);
    painter.setFont(font);

    const auto line = [&painter](int x, int y, const std::string &s) {
        painter.drawText(
            QRect(x, y, 100000, 100000), Qt::AlignLeft | Qt::AlignTop, dialogtext::fromAnsi(s));
    };
    size_t pos = 0;
    bool done = false;
    int pageNumber = 1;
    for (;; ++pageNumber) {
        painter.drawText(QRect(width / 2 - 50000, bottom, 100000, 100000),
                         Qt::AlignHCenter | Qt::AlignTop,
                         QString::number(pageNumber));
        line(left,
             top,
             clocale::format("DATE  %02d/%s/%d",
                             when.tm_mday,
                             CTestResults::MonthName(when.tm_mon),
                             when.tm_year + 1900));
        line(left, top + h, clocale::format("TIME  %d:%02d", when.tm_hour, when.tm_min));
        line(left, top + 3 * h, LoadString(IDS_RESULTS_PART) + "  " + partName);

        const int limit = bottom - 3 * h;
        int y = top + 6 * h;
        int lines = 0;
        // At least one line a page, so that a page too small for the
        // heading still gets to the end of the text.
        while (!done && (y < limit || lines == 0)) {
            const size_t cr = text.find('\r', pos);
            if (cr == std::string::npos) {
                line(left, y, text.substr(pos));
                done = true;
                break;
            }
            line(left, y, text.substr(pos, cr - pos));
            pos = std::min(text.size(), cr + 2);
            y += h;
            ++lines;
            if (pos >= text.size())
                done = true;
        }
        if (done)
            break;
        if (!printer.newPage()) {
            painter.end();
            ShowMessage(IDS_RESULTS_PRINT_FAILED, MsgIcon::Warning);
            return 0;
        }
    }
    painter.end();
    return pageNumber;
}

QString CTestResultsDialog::proposedFileTitle() const
{
    // The part's name as a file can hold it; results of a part without one
    // are "results".
    const std::string title = Document::FileTitleFor(m_results.PartName());
    return title.empty() ? QStringLiteral("results") : dialogtext::fromAnsi(title);
}

void CTestResultsDialog::OnSaveCsv()
{
    const QString filter = dialogtext::packText(IDS_RESULTS_CSV_FILTER) + QStringLiteral(";;")
                           + dialogtext::packText(IDS_RESULTS_ALL_FILTER);
    const std::string path
        = filechoosers::ChooseSaveFile(this,
                                       dialogtext::packText(IDS_RESULTS_SAVE_TITLE),
                                       proposedFileTitle() + QStringLiteral(".csv"),
                                       filter,
                                       QStringLiteral("csv"));
    if (!path.empty())
        SaveCsvTo(path);
}

bool CTestResultsDialog::SaveCsvTo(const std::string &path)
{
    std::string error;
    if (!m_results.SaveCsv(path, now(), &error)) {
        ShowMessage(IDS_RESULTS_SAVE_FAILED, MsgIcon::Warning, MsgButtons::Ok, error);
        return false;
    }
    return true;
}

void ShowTestResults(TesselLink &link, const std::string &partName, QWidget *parent)
{
    CTestResultsDialog dialog(&link, partName, parent);
    dialog.DoModal();
}
