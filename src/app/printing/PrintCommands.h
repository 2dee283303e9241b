#pragma once

#include <QPrinter>
#include <QStringList>

#include <memory>
#include <string>

class CKM4100TestProgramDocument;
class CKM4100TestProgramView;
class QPrintPreviewDialog;
class QWidget;

// The print commands of the program window: print (with the print dialog),
// print preview, print setup, and printing without a dialog for the start-up
// print switch. The printer and its settings stay from one command to the
// next, as a user expects after choosing a printer or paper.
class CPrintCommands
{
public:
    explicit CPrintCommands(CKM4100TestProgramView &view);
    ~CPrintCommands();
    CPrintCommands(const CPrintCommands &) = delete;
    CPrintCommands &operator=(const CPrintCommands &) = delete;

    QPrinter &Printer() { return *m_pPrinter; }

    // Paginates, offers the print dialog with the page count, prints the
    // chosen pages. False when cancelled or printing failed (said by message).
    bool OnFilePrint(const CKM4100TestProgramDocument &document, QWidget *parent);
    // Prints every page on the printer without asking.
    bool OnFilePrintDirect(const CKM4100TestProgramDocument &document);
    // The print preview, modal; the preview prints through its own button.
    void OnFilePrintPreview(const CKM4100TestProgramDocument &document, QWidget *parent);
    // The same preview, built but not run (the caller shows it).
    std::unique_ptr<QPrintPreviewDialog> CreatePreview(const CKM4100TestProgramDocument &document,
                                                       QWidget *parent);
    // Paper, orientation and margins of the printer. False when cancelled.
    bool OnFilePrintSetup(QWidget *parent);

    // The start-up print switch: "/p", "-p" or "--print" followed by a
    // program file. The file's path, or an empty text when there is none.
    static std::string PrintSwitchFile(const QStringList &arguments);
    // Opens the program file `path` and prints it on `printer` without a
    // dialog, under `printHeader`. False (after the document's own message
    // or a message of its own) when the file did not open or did not print.
    static bool PrintFile(const std::string &path,
                          const std::string &printHeader,
                          QPrinter &printer);

private:
    bool print(const CKM4100TestProgramDocument &document, QPrinter &printer);

    CKM4100TestProgramView &m_view;
    std::unique_ptr<QPrinter> m_pPrinter;
};
