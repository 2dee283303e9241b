/*
 * Carries out the print commands for a test program: printing through the print dialog, printing
 * straight away, preview, page setup, and printing a file named on the command line. The commands
 * share the view given at construction and one high-resolution printer owned here, so the page
 * setup, output file and range chosen in one dialog carry over to the next command. Each path
 * first paginates the document with OnPreparePrinting and only then calls PrintDocument. A failed
 * print shows a warning.
 */
#include "PrintCommands.h"

#include "DialogText.h"
#include "Document.h"
#include "FileChoosers.h"
#include "KM4100TestProgramView.h"
#include "LanguagePack.h"
#include "MessageService.h"
#include "StringIds.h"

#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QStringList>

CPrintCommands::CPrintCommands(CKM4100TestProgramView &view)
    : m_view(view)
    , m_pPrinter(std::make_unique<QPrinter>(QPrinter::HighResolution))
{}

CPrintCommands::~CPrintCommands() = default;

bool CPrintCommands::print(const CKM4100TestProgramDocument &document, QPrinter &printer)
{
    // Paginating first sets the page count and layout that PrintDocument draws; the view keeps the
    // document until its next pagination.
    m_view.OnPreparePrinting(document);
    if (!m_view.PrintDocument(printer)) {
        ShowMessage(IDS_PRINT_START_FAILED, MsgIcon::Warning);
        return false;
    }
    return true;
}

bool CPrintCommands::OnFilePrint(const CKM4100TestProgramDocument &document, QWidget *parent)
{
    // The page count bounds the dialog's range: a 3-page program allows pages 1 to 3 and
    // preselects all three.
    const int pages = m_view.OnPreparePrinting(document);
    QPrintDialog dialog(m_pPrinter.get(), parent);
    dialog.setMinMax(1, pages);
    dialog.setFromTo(1, pages);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    // A program printed into a file is named after its part (a new one after
    // its title), in its folder; a file chosen before is proposed again.
    if (m_pPrinter->outputFileName().isEmpty()) {
        const std::string &name
            = document.m_strPartName.empty() ? document.GetTitle() : document.m_strPartName;
        filechoosers::ProposeOutputFile(dialog, dialogtext::fromAnsi(Document::FileTitleFor(name)));
    }
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // Any output file set when the dialog is accepted, proposed or chosen, has its folder
    // remembered for the next proposal.
    if (!m_pPrinter->outputFileName().isEmpty())
        filechoosers::RememberFolderOf(dialogtext::toPath(m_pPrinter->outputFileName()));
    return print(document, *m_pPrinter);
}

bool CPrintCommands::OnFilePrintDirect(const CKM4100TestProgramDocument &document)
{
    // A range picked in an earlier print dialog stays on the shared printer, so it is reset here
    // to print every page.
    m_pPrinter->setPrintRange(QPrinter::AllPages);
    return print(document, *m_pPrinter);
}

std::unique_ptr<QPrintPreviewDialog> CPrintCommands::CreatePreview(
    const CKM4100TestProgramDocument &document, QWidget *parent)
{
    m_view.OnPreparePrinting(document);
    auto dialog = std::make_unique<QPrintPreviewDialog>(m_pPrinter.get(), parent);
    dialog->setWindowTitle(dialogtext::packText(IDS_PRINT_PREVIEW_TITLE));
    // The connection dereferences this pointer on every repaint, so the document must outlive the
    // returned dialog.
    const CKM4100TestProgramDocument *doc = &document;
    QObject::connect(dialog.get(),
                     &QPrintPreviewDialog::paintRequested,
                     dialog.get(),
                     [this, doc](QPrinter *printer) {
                         // The preview pages every time, as printing does,
                         // and shows every page whatever range was printed last.
                         printer->setPrintRange(QPrinter::AllPages);
                         m_view.OnPreparePrinting(*doc);
                         m_view.PrintDocument(*printer);
                     });
    return dialog;
}

void CPrintCommands::OnFilePrintPreview(const CKM4100TestProgramDocument &document, QWidget *parent)
{
    std::unique_ptr<QPrintPreviewDialog> dialog = CreatePreview(document, parent);
    // The preview runs modally, and the dialog and its connection end when this returns.
    dialog->exec();
}

bool CPrintCommands::OnFilePrintSetup(QWidget *parent)
{
    QPageSetupDialog dialog(m_pPrinter.get(), parent);
    return dialog.exec() == QDialog::Accepted;
}

std::string CPrintCommands::PrintSwitchFile(const QStringList &arguments)
{
    // Index 0 is the program itself; the bound keeps a switch in last place, having no file after
    // it, from matching. The first switch wins, so for app -p a.km --print b.km the result is
    // a.km.
    for (qsizetype i = 1; i + 1 < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        if (argument == QLatin1String("/p") || argument == QLatin1String("-p")
            || argument == QLatin1String("--print"))
            return dialogtext::toPath(arguments[i + 1]);
    }
    return std::string();
}

bool CPrintCommands::PrintFile(const std::string &path,
                               const std::string &printHeader,
                               QPrinter &printer)
{
    // As at start-up: a new document (tester ranges, test types), then the file.
    Document document;
    document.OnNewDocument();
    if (!document.OnOpenDocument(path))
        return false;
    document.SetPathName(path);
    // A view separate from the on-screen one, so the header it prints must be given to it here.
    CKM4100TestProgramView view;
    view.SetPrintHeader(printHeader);
    view.OnPreparePrinting(document);
    printer.setPrintRange(QPrinter::AllPages);
    if (!view.PrintDocument(printer)) {
        ShowMessage(IDS_PRINT_START_FAILED, MsgIcon::Warning);
        return false;
    }
    return true;
}
