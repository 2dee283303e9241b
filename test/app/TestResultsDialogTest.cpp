// The results window on a real link to the instrument simulator: the first
// run, run again, the CSV file, the printout and the document's run command.
#include "TestResultsDialog.h"
#include "AppTestSupport.h"

#include "AppContext.h"
#include "Document.h"
#include "KMSeriesSim.h"
#include "LinkActivity.h"
#include "LinkDialogs.h"
#include "PrintTestSupport.h"
#include "QtTestMain.h"
#include "RS232.h"
#include "ScriptedMessageService.h"
#include "SimClock.h"
#include "StringIds.h"
#include "TempFolder.h"
#include "TesselLink.h"
#include "TestEnvironment.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

#include <memory>

namespace testresultsdialogtest {

std::tm fixedTime()
{
    std::tm when{};
    when.tm_year = 2026 - 1900;
    when.tm_mon = 11;
    when.tm_mday = 5;
    when.tm_hour = 9;
    when.tm_min = 7;
    return when;
}

const CKMSeriesSim::Lines kFirstRun = {"1,R,0,0,PASS,1.2345E3,X",
                                       "2,C,0,2,FAIL,4.7E-9,X",
                                       "3,TR,0,1,PASS,2.0,+",
                                       "4,PHAS,0,9,HI,-12.5,-",
                                       "5,BIN,0,0,PASS,3,X"};
const CKMSeriesSim::Lines kSecondRun = {"1,R,0,4,LOW,980.0,X"};
const std::string kPartName = "TX \"A\" 7100";

QPushButton *button(QDialog &dialog, int id)
{
    return dialog.findChild<QPushButton *>(QString::number(id));
}

// The results window the document's run command shows, closed once it is up.
class ClosingResultsDialogs : public ILinkDialogs
{
public:
    void RunTestResults(TesselLink &link, const std::string &partName) override
    {
        apptest::WhenModal([this](QDialog &shownDialog) {
            auto *dialog = qobject_cast<CTestResultsDialog *>(&shownDialog);
            QVERIFY(dialog);
            shown = true;
            shownText = dialog->ResultsControl()->toPlainText();
            button(*dialog, CTestResultsDialog::kCloseId)->click();
        });
        ShowTestResults(link, partName, nullptr);
    }
    bool AskPartName(std::string &) override { return false; }
    bool AskServerPassword(std::string &) override { return false; }

    QString shownText;
    bool shown = false;
};

// The results window of the document's run command, up to its first run
// (a run that brings results would show it modally).
class FirstRunOnly : public ILinkDialogs
{
public:
    void RunTestResults(TesselLink &link, const std::string &partName) override
    {
        CTestResultsDialog dialog(&link, partName);
        ran = dialog.OnInitDialog();
        asked = true;
    }
    bool AskPartName(std::string &) override { return false; }
    bool AskServerPassword(std::string &) override { return false; }

    bool asked = false;
    bool ran = false;
};

// The document's run command, with `dialogs` as the link's windows.
void runCommand(ILinkDialogs &dialogs, const std::string &partName)
{
    ILinkDialogs *previous = SetLinkDialogs(&dialogs);
    Document document;
    document.m_strPartName = partName;
    document.OnRunAndShowResults();
    SetLinkDialogs(previous);
}

} // namespace testresultsdialogtest

// The results window on the simulator's link, before its first run.
struct Results
{
    Results()
        : linkOpen(link.Open())
    {}
    // The first run; with `shown` the window on the screen too.
    bool Start(bool shown)
    {
        if (!linkOpen || !dialog.OnInitDialog())
            return false;
        if (shown)
            dialog.show();
        return !shown || QTest::qWaitForWindowExposed(&dialog, 30000);
    }
    TesselLink link;
    bool linkOpen;
    CTestResultsDialog dialog{&link, "TX1"};
};

class TestResultsDialogTest : public QObject
{
    Q_OBJECT

    // What the run command shows when it opens the port now, and no more.
    ScriptedMessageService::Shown runCommandSays()
    {
        const size_t before = m_messages->Messages().size();
        TesselLink link;
        const bool opened = link.Open();
        [&] { QVERIFY(!opened); }();
        const ScriptedMessageService::Shown said = m_messages->Messages().at(before);
        m_messages->Clear();
        return said;
    }

    // The cases every failed run shares: the simulator's own answer unless a
    // reply is scripted; with no program stored, or silent.
    static void failedRunColumns()
    {
        QTest::addColumn<QStringList>("reply");
        QTest::addColumn<bool>("programStored");
        QTest::addColumn<bool>("silent");
        QTest::addColumn<int>("message");
        QTest::newRow("no program") << QStringList() << false << false << IDS_RUN_NO_PROGRAM;
        QTest::newRow("no answer") << QStringList() << true << true << IDS_RUN_NO_ANSWER;
        QTest::newRow("error 1") << QStringList{"A_RES_E,1,TX1", "A_RES_E,3,ERROR, 1"} << true
                                 << false << IDS_INSTRUMENT_ERROR_1;
    }

    void scriptFailedRun(const QStringList &reply, bool programStored, bool silent)
    {
        if (!programStored)
            m_sim->SetProgram(std::nullopt);
        if (silent)
            m_sim->SetFault("E_RUN", {CKMSeriesSim::Fault::Silent});
        if (!reply.isEmpty()) {
            CKMSeriesSim::Lines lines;
            for (const QString &line : reply)
                lines.push_back(line.toStdString());
            m_sim->Script("E_RUN", lines);
        }
    }

    std::unique_ptr<CKMSeriesSim> m_sim;
    std::unique_ptr<ScriptedMessageService> m_messages;
    std::unique_ptr<TempFolder> m_folder;

private slots:
    void initTestCase() { QVERIFY(testenv::LoadEnglish()); }

    void init()
    {
        testenv::ResetApp();
        m_folder = std::make_unique<TempFolder>();
        TheApp().m_strIniPath = m_folder->File("Tessel.ini");
        m_messages = std::make_unique<ScriptedMessageService>();
        m_sim = std::make_unique<CKMSeriesSim>("KM4100");
        QVERIFY(m_sim->Start());
        TheApp().m_strComPort = m_sim->SlavePath();
        m_sim->SetProgram(CKMSeriesSim::Lines{"[Part]", "TX7100"});
        m_sim->SetRun(testresultsdialogtest::kFirstRun, "12.5");
    }

    void cleanup()
    {
        m_sim->Hangup();
        m_sim.reset();
        const std::vector<int> shown = m_messages->Ids();
        m_messages.reset();
        m_folder.reset();
        if (!QTest::currentTestFailed())
            QCOMPARE(shown, std::vector<int>{});
    }

    void runsShowsRunsAgainExportsAndPrints()
    {
        TesselLink link;
        QVERIFY(link.Open());
        CTestResultsDialog dialog(&link, testresultsdialogtest::kPartName);
        dialog.SetClock(testresultsdialogtest::fixedTime);
        QVERIFY(dialog.OnInitDialog());
        dialog.resize(640, 420);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog, 30000));

        QPlainTextEdit *text = dialog.ResultsControl();
        QCOMPARE(text->objectName(), QString::number(CTestResultsDialog::kResultsId));
        const QStringList lines = text->toPlainText().split('\n');
        QCOMPARE(lines.value(0), QStringLiteral(" 1  R     1.2345 kOhm   PASS  PASS"));
        QCOMPARE(lines.value(3), QStringLiteral("          POL +         FAIL"));
        QCOMPARE(lines.value(4), QStringLiteral(" 4  PHAS  -12.500 \u00b0     FAIL  HI"));
        QCOMPARE(lines.value(7), QString());
        QCOMPARE(lines.value(8), QStringLiteral("Total Test Time  12.5 sec"));
        QCOMPARE(dialog.Results().LineCount(), 7 + 4);
        dialog.grab().save(printtest::ScreenshotPath(QStringLiteral("results-window.png")));

        // Run again: appended, and scrolled to the new run's first row.
        m_sim->SetRun(testresultsdialogtest::kSecondRun, "0.25");
        text->verticalScrollBar()->setValue(0);
        QTest::mouseClick(testresultsdialogtest::button(dialog, CTestResultsDialog::kRunAgainId),
                          Qt::LeftButton);
        QCOMPARE(dialog.Results().LineCount(), 11 + 1 + 4);
        QVERIFY(text->toPlainText().contains(QStringLiteral(" 1  R     980.00 Ohm    FAIL  LOW")));
        QVERIFY(text->toPlainText().contains(QStringLiteral("Total Test Time  250 msec")));
        // As far as the text goes: all of it fits here.
        QCOMPARE(text->verticalScrollBar()->value(),
                 qMin(11, text->verticalScrollBar()->maximum()));
        dialog.grab().save(
            printtest::ScreenshotPath(QStringLiteral("results-window-run-again.png")));

        // The CSV file holds both runs, byte for byte.
        const std::string csv = m_folder->File("results.csv");
        QVERIFY(dialog.SaveCsvTo(csv));
        QFile expected(QString::fromStdString(testenv::DataPath("Results.csv")));
        QVERIFY(expected.open(QIODevice::ReadOnly));
        QCOMPARE(QByteArray::fromStdString(m_folder->Read("results.csv")), expected.readAll());

        // The printout: one page for this much.
        const std::string pdf = m_folder->File("results.pdf");
        auto printer = printtest::PdfPrinter(pdf);
        QVERIFY(dialog.PrintTo(*printer));
        QCOMPARE(printtest::PdfPageCount(QString::fromStdString(pdf)), 1);
    }

    void whileAConversationWaitsNoButtonActs()
    {
        Results r;
        QVERIFY(r.Start(true));
        CTestResultsDialog &dialog = r.dialog;
        const size_t sent = m_sim->ReceivedLines().size();
        {
            // Another wait holds the line, as the link's own waits let clicks through.
            const CLinkWaitNotice waiting("E_RUN", "A_RES_E");
            for (int id : {CTestResultsDialog::kRunAgainId, CTestResultsDialog::kCloseId})
                testresultsdialogtest::button(dialog, id)->click();
            dialog.reject();
            QVERIFY(dialog.isVisible());
            QCOMPARE(m_sim->ReceivedLines().size(), sent);
        }
        // Afterwards they act again.
        testresultsdialogtest::button(dialog, CTestResultsDialog::kRunAgainId)->click();
        QVERIFY(m_sim->ReceivedLines().size() > sent);
        testresultsdialogtest::button(dialog, CTestResultsDialog::kCloseId)->click();
        QVERIFY(!dialog.isVisible());
    }

    void aRunThatGivesNoTimeChangesNothing()
    {
        Results r;
        QVERIFY(r.Start(false));
        CTestResultsDialog &dialog = r.dialog;
        const std::string before = dialog.Results().CsvRows();
        m_sim->SetProgram(std::nullopt);
        dialog.OnRunAgain();
        // The link's own message that the instrument holds no program, and no other.
        QCOMPARE(int(m_messages->Ids().size()), 1);
        m_messages->Clear();
        QCOMPARE(dialog.Results().CsvRows(), before);
        QCOMPARE(dialog.Results().LineCount(), 11);
    }

    // Results with a line lost or garbled on the way, or with a byte no line
    // of them holds (a top bit flipped, a minus sign turned into a carriage
    // return, a line end spoilt), are none of the run's:
    // a first run so told ends the window with that one message (not also
    // that the program could not be run), and a run again shows nothing of
    // it, never a shorter list as a run. The next run shows whole.
    void damagedResultsAreShownWholeOrNotAtAll_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("bits");
        using Fault = CKMSeriesSim::Fault;
        QTest::newRow("zero in the first line") << int(Fault::ZeroByte) << 3 << 0 << 0;
        QTest::newRow("zero in row 2") << int(Fault::ZeroByte) << 12 << 2 << 0;
        QTest::newRow("noise in row 3") << int(Fault::Garbled) << 13 << 3 << 0;
        QTest::newRow("row 4 too long") << int(Fault::OverLong) << 0 << 4 << 0;
        // "A_RES_E,0,3,TR,0,1,PASS,2.0,+": the value's first byte is byte 24.
        QTest::newRow("top bit in row 3's value") << int(Fault::Flipped) << 24 << 3 << 0x80;
        QTest::newRow("row 4's minus a carriage return") << int(Fault::Flipped) << 24 << 4 << 0x20;
        QTest::newRow("the last line's end") << int(Fault::Flipped) << -1 << 6 << 0x80;
    }
    void damagedResultsAreShownWholeOrNotAtAll()
    {
        QFETCH(int, kind);
        QFETCH(int, value);
        QFETCH(int, line);
        QFETCH(int, bits);
        const CKMSeriesSim::Fault fault{
            CKMSeriesSim::Fault::Kind(kind), value, 0, 1, 0, line, bits};
        // A last line that never ends is waited for until the link's
        // time-out: on a clock that moves on while the simulator is silent,
        // not for its real seconds.
        CSimClock clock;
        clock.Watch(*m_sim);
        {
            TesselLink link;
            QVERIFY(link.Open());
            m_sim->SetFault("E_RUN", fault);
            CTestResultsDialog dialog(&link, "TX1");
            QCOMPARE(dialog.DoModal(), CTestResultsDialog::kRunFailed);
            QCOMPARE(m_messages->Ids(), std::vector<int>{IDS_RUN_RESULTS_DAMAGED});
            m_messages->Clear();
        }
        Results r;
        QVERIFY(r.Start(false));
        CTestResultsDialog &dialog = r.dialog;
        const std::string before = dialog.Results().DisplayText();
        m_sim->SetFault("E_RUN", fault);
        dialog.OnRunAgain();
        QCOMPARE(m_messages->Ids(), std::vector<int>{IDS_RUN_RESULTS_DAMAGED});
        m_messages->Clear();
        QCOMPARE(dialog.Results().DisplayText(), before);
        QCOMPARE(dialog.Results().LineCount(), 11);
        dialog.OnRunAgain();
        QCOMPARE(dialog.Results().LineCount(), 2 * 11);
    }

    // A run waits for the instrument while events go on; the window must
    // not start a second run or close on the link meanwhile.
    void nothingElseStartsWhileARunWaits()
    {
        Results r;
        QVERIFY(r.Start(true));
        CTestResultsDialog &dialog = r.dialog;

        bool disabled = false;
        // The instrument takes the run only once the window has been tried.
        m_sim->SetReading(false);
        const apptest::InLinkWait inWait([&] {
            disabled = !testresultsdialogtest::button(dialog, CTestResultsDialog::kRunAgainId)
                            ->isEnabled()
                       && !testresultsdialogtest::button(dialog, CTestResultsDialog::kCloseId)
                               ->isEnabled();
            dialog.reject();
            dialog.OnRunAgain();
            m_sim->SetReading(true);
        });
        dialog.OnRunAgain();
        QVERIFY(disabled);
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.Results().LineCount(), 2 * 11);
        QVERIFY(
            testresultsdialogtest::button(dialog, CTestResultsDialog::kRunAgainId)->isEnabled());
        QCOMPARE(int(m_sim->ReceivedLines().size()), 4); // two runs, each after an empty line
    }

    void aDoubleClickSelectsNothing()
    {
        Results r;
        QVERIFY(r.Start(true));
        CTestResultsDialog &dialog = r.dialog;
        QPlainTextEdit *text = dialog.ResultsControl();
        QTest::mouseDClick(text->viewport(), Qt::LeftButton, {}, QPoint(30, 8));
        QVERIFY(!text->textCursor().hasSelection());
    }

    // A first run that brings no results ends the window before it shows,
    // told in one box, the one that says most: the link's where it says why
    // (no program, no answer, error 1), the window's own that the program
    // could not be run only where nothing else did (another error, lines out
    // of their order). Through the document's run command, which closes its
    // link afterwards.
    void aFailedFirstRunIsToldInOneBox_data()
    {
        failedRunColumns();
        QTest::newRow("error 2") << QStringList{"A_RES_E,1,TX1", "A_RES_E,3,ERROR, 2"} << true
                                 << false << IDS_RESULTS_RUN_FAILED;
        QTest::newRow("an error line alone")
            << QStringList{"A_ERROR_E, 6"} << true << false << IDS_RESULTS_RUN_FAILED;
        QTest::newRow("two first lines")
            << QStringList{"A_RES_E,1,TX1", "A_RES_E,1,TX1", "A_RES_E,2, 1.0"} << true << false
            << IDS_RESULTS_RUN_FAILED;
    }
    void aFailedFirstRunIsToldInOneBox()
    {
        QFETCH(QStringList, reply);
        QFETCH(bool, programStored);
        QFETCH(bool, silent);
        QFETCH(int, message);
        scriptFailedRun(reply, programStored, silent);
        // The run's time-out passes on a clock that moves on while the
        // simulator is silent.
        CSimClock clock;
        clock.Watch(*m_sim);
        testresultsdialogtest::FirstRunOnly window;
        testresultsdialogtest::runCommand(window, "TX1");
        QVERIFY(window.asked && !window.ran);
        QCOMPARE(m_messages->Ids(), std::vector<int>{message});
        m_messages->Clear();
        QVERIFY(CRS232::TestPort(m_sim->SlavePath(), "9600")); // closed after the window
    }

    // Run Again that brings no results is told as the first run is, in one
    // box, and the window keeps the runs it shows: an error the link leaves
    // to its caller (2 to 5) says that the program could not be run.
    void aFailedRunAgainIsToldInOneBox_data()
    {
        failedRunColumns();
        for (const int error : {2, 5})
            QTest::addRow("error %d", error)
                << QStringList{"A_RES_E,1,TX1", QStringLiteral("A_RES_E,3,ERROR, %1").arg(error)}
                << true << false << IDS_RESULTS_RUN_FAILED;
    }
    void aFailedRunAgainIsToldInOneBox()
    {
        QFETCH(QStringList, reply);
        QFETCH(bool, programStored);
        QFETCH(bool, silent);
        QFETCH(int, message);
        CSimClock clock;
        clock.Watch(*m_sim);
        Results r;
        QVERIFY(r.Start(false));
        const std::string before = r.dialog.Results().DisplayText();
        scriptFailedRun(reply, programStored, silent);
        r.dialog.OnRunAgain();
        QCOMPARE(m_messages->Ids(), std::vector<int>{message});
        QCOMPARE(m_messages->Messages()[0].icon,
                 message == IDS_INSTRUMENT_ERROR_1 ? MsgIcon::None : MsgIcon::Warning);
        m_messages->Clear();
        QCOMPARE(r.dialog.Results().DisplayText(), before);
        QCOMPARE(r.dialog.Results().LineCount(), 11);
    }

    // The port goes away during a run. The first run says so, in one box: the
    // window does not add that the program could not be run, which nobody
    // knows. A later run says the same; Run Again then opens the port anew: while it is still
    // gone it says what the run command says of a port that does not open,
    // and asks nothing of a closed port, and once the instrument is back it
    // runs as ever.
    void runAgainAfterALostPortOpensThePortAgain()
    {
        constexpr int kPortLost = 86200;
        auto plugInAgain = [this] {
            m_sim->ClearFaults();
            QVERIFY(m_sim->Start());
            TheApp().m_strComPort = m_sim->SlavePath();
        };
        {
            TesselLink link;
            QVERIFY(link.Open());
            m_sim->SetFault("E_RUN", {CKMSeriesSim::Fault::Hangup, 0});
            CTestResultsDialog dialog(&link, "TX1");
            QCOMPARE(dialog.DoModal(), CTestResultsDialog::kRunFailed);
            QCOMPARE(m_messages->Ids(), std::vector<int>{kPortLost});
        }
        m_messages->Clear();
        plugInAgain();

        Results r;
        QVERIFY(r.Start(false));
        CTestResultsDialog &dialog = r.dialog;
        m_sim->SetFault("E_RUN", {CKMSeriesSim::Fault::Hangup, 0});
        dialog.OnRunAgain();
        QCOMPARE(m_messages->Ids(), std::vector<int>{kPortLost});
        m_messages->Clear();

        // While the port is gone its name leads nowhere: a name that never
        // existed, as the lost terminal's number may already serve a test
        // running beside this one.
        TheApp().m_strComPort = "/dev/tessel-port-that-is-gone";
        dialog.OnRunAgain();
        QCOMPARE(m_messages->Ids(), std::vector<int>{IDS_PORT_NOT_OPENED});
        const std::string extra = m_messages->Messages()[0].extra;
        QCOMPARE(extra, runCommandSays().extra);
        QCOMPARE(dialog.Results().LineCount(), 11);

        plugInAgain();
        dialog.OnRunAgain();
        QCOMPARE(m_messages->Ids(), std::vector<int>{});
        QCOMPARE(dialog.Results().LineCount(), 2 * 11);
        QVERIFY(!r.link.WasLost());
    }

    // The port goes away between two runs, not in one: Run Again says what
    // the run command says in the same state (the port does not open, it
    // does not exist), not that a connection was lost.
    void runAgainOnAPortGoneBetweenRunsSaysWhatTheRunCommandSays()
    {
        Results r;
        QVERIFY(r.Start(false));
        m_sim->Hangup();
        // Its name leads nowhere now: a name that never existed, as the lost
        // terminal's number may already serve a test running beside this one.
        TheApp().m_strComPort = "/dev/tessel-port-that-is-gone";
        r.dialog.OnRunAgain();
        const std::vector<ScriptedMessageService::Shown> shown = m_messages->Messages();
        m_messages->Clear();
        const ScriptedMessageService::Shown said = runCommandSays();
        QCOMPARE(int(shown.size()), 1);
        QCOMPARE(shown[0].id, said.id);
        QCOMPARE(shown[0].icon, said.icon);
        QCOMPARE(shown[0].extra, said.extra);
        QVERIFY(QString::fromStdString(said.extra).contains("does not exist"));
        QCOMPARE(r.dialog.Results().LineCount(), 11);
    }

    void aLongResultListPrintsOnNumberedPages()
    {
        CKMSeriesSim::Lines rows;
        for (int i = 1; i <= 150; ++i)
            rows.push_back(std::to_string(i) + ",TR,0,1,PASS,2.5,+");
        m_sim->SetRun(rows, "30");
        Results r;
        QVERIFY(r.Start(false));
        CTestResultsDialog &dialog = r.dialog;
        QCOMPARE(dialog.Results().LineCount(), 300 + 4);

        // A second run as long: its first row comes to the top.
        dialog.ResultsControl()->verticalScrollBar()->setValue(0);
        dialog.OnRunAgain();
        QCOMPARE(dialog.Results().LineCount(), 2 * (300 + 4));
        QCOMPARE(dialog.ResultsControl()->verticalScrollBar()->value(), 304);

        const std::string pdf = m_folder->File("long.pdf");
        auto printer = printtest::PdfPrinter(pdf);
        QVERIFY(dialog.PrintTo(*printer));
        const int pages = printtest::PdfPageCount(QString::fromStdString(pdf));
        QVERIFY2(pages >= 10 && pages <= 16, qPrintable(QString::number(pages)));
    }

    void aPrinterThatCannotStartPrintsNothing()
    {
        Results r;
        QVERIFY(r.Start(false));
        CTestResultsDialog &dialog = r.dialog;
        auto printer = printtest::PdfPrinter(m_folder->File("none/x.pdf"));
        QVERIFY(!dialog.PrintTo(*printer));
    }

    void aCsvFileThatCannotBeWrittenIsReported()
    {
        Results r;
        QVERIFY(r.Start(false));
        CTestResultsDialog &dialog = r.dialog;
        QVERIFY(!dialog.SaveCsvTo(m_folder->File("none/results.csv")));
        QCOMPARE(m_messages->Ids(), std::vector<int>{IDS_RESULTS_SAVE_FAILED});
        QVERIFY(!m_messages->Messages().front().extra.empty());
        m_messages->Clear();
        QCOMPARE(m_folder->FileCount(), 0);
    }

    void theDocumentsRunCommandShowsTheWindow()
    {
        testresultsdialogtest::ClosingResultsDialogs dialogs;
        testresultsdialogtest::runCommand(dialogs, "TX7100");
        QVERIFY(dialogs.shown);
        QVERIFY(dialogs.shownText.startsWith(QStringLiteral(" 1  R     1.2345 kOhm")));
        QVERIFY(m_sim->ReceivedLines().size() >= 2);
    }
};

TESSEL_QTEST_MAIN(TestResultsDialogTest)
#include "TestResultsDialogTest.moc"
