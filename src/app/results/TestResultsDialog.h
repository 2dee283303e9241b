#pragma once

#include "StringArrays.h"
#include "TestResults.h"

#include <QDialog>

#include <ctime>
#include <string>

class QPlainTextEdit;
class QPrinter;
class QPushButton;
class TesselLink;

// The results window (template 170): runs the program stored in the
// instrument on an open link, shows the results in fixed-pitch text
// (control 1145), and lets the user run again (1146, appended below), print
// everything shown (1143), save everything as CSV (1147) and close (8).
// It never closes the link; it only runs the program on it, and opens its
// port again for a run after the port went away.
class CTestResultsDialog : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kTemplateId = 170;
    static constexpr int kCloseId = 8;
    static constexpr int kPrintId = 1143;
    static constexpr int kResultsId = 1145;
    static constexpr int kRunAgainId = 1146;
    static constexpr int kSaveCsvId = 1147;
    // DoModal's results: closed, and the first run failed (never shown).
    static constexpr int kClosed = 1;
    static constexpr int kRunFailed = 3;

    // `link` is open and stays the caller's.
    CTestResultsDialog(TesselLink *link, const std::string &partName, QWidget *parent = nullptr);
    ~CTestResultsDialog() override;

    // The first run; false when it failed, told in one message: the link's
    // where it told why, else message 41.
    bool OnInitDialog();
    // Runs the first run, then the window modally: kClosed, or kRunFailed.
    int DoModal();

    void OnRunAgain();
    // Asks for a printer, then prints.
    void OnPrint();
    // Asks for a file name, then saves.
    void OnSaveCsv();

    // Prints the shown text on `printer` (no dialog); false when the
    // printout could not start or a page was refused (IDS_RESULTS_PRINT_FAILED).
    bool PrintTo(QPrinter &printer);
    // Saves the CSV file of every run so far; false (with a message) when
    // it could not be written.
    bool SaveCsvTo(const std::string &path);
    // The time the printout and the CSV file show; unset, the time of the command.
    void SetClock(std::tm (*now)()) { m_now = now; }

    const CTestResults &Results() const { return m_results; }
    QPlainTextEdit *ResultsControl() const { return m_pText; }

    // Lays out the shown text on pages of `printer`: date, time and part
    // name above, the page number below. Returns the number of pages, or 0
    // when printing did not start or a page was refused.
    static int PrintText(QPrinter &printer,
                         const std::string &text,
                         const std::string &partName,
                         const std::tm &when);

    // Escape and the window's close box wait for a run to end.
    void reject() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // One run on the link (`first`: the run the window opens on); true when
    // its results were added. A run that brought no results is told here,
    // the first as Run Again; a later run that yields no positive total
    // time, or a click that a wait let through, changes nothing and says
    // nothing.
    bool runOnce(bool first);
    // No run waits, here or on any other conversation.
    bool mayAct() const;
    void setRunning(bool running);
    std::tm now() const;
    // The file name the CSV and PDF windows propose, without its extension.
    QString proposedFileTitle() const;

    CStringArray m_arResults;
    CTestResults m_results;
    TesselLink *m_pLink;
    QPlainTextEdit *m_pText;
    QPushButton *m_pClose;
    QPushButton *m_pPrint;
    QPushButton *m_pRunAgain;
    QPushButton *m_pSaveCsv;
    bool m_bRunning = false;
    std::tm (*m_now)() = nullptr;
};

// Shows the results window for the document's run command on `link` (open;
// the caller closes it). The seam the link's dialogs call for it.
void ShowTestResults(TesselLink &link, const std::string &partName, QWidget *parent = nullptr);
