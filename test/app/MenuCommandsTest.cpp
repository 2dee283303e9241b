// The instrument, firmware and print commands as a user reaches them: through
// the started application's command table, against the simulated instrument
// and program server on a pseudo-terminal.
#include "AppSandbox.h"
#include "AppTestSupport.h"
#include "PrintTestSupport.h"

#include "Document.h"
#include "FirmwareTestSupport.h"
#include "GetServerPasswordDialog.h"
#include "KM7100FirmwareSim.h"
#include "KMSeriesSim.h"
#include "MessageBoxDialog.h"
#include "MessageService.h"
#include "PartNameDialog.h"
#include "PrintCommands.h"
#include "QtTestMain.h"
#include "SetPasswordDlg.h"
#include "StringIds.h"
#include "TempFolder.h"
#include "TestEnvironment.h"
#include "TestResultsDialog.h"
#include "View.h"

#include <QFileDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPushButton>
#include <QtTest>

namespace menucommandstest {

using apptest::Sandbox;

// Message numbers of the document's commands.
constexpr int kNoProgramReceived = 9;
constexpr int kCompensationDone = 25;
constexpr int kCompensationNoAnswer = 101;
constexpr int kSelfTestNoAnswer = 108;
constexpr int kRunNotAnswered = 116;
constexpr int kNoAnswer = 120;
constexpr int kAskShortCompensation = 138;
constexpr int kServerNoAnswer = 314;

// Fills line edit `id` of a dialog the caller knows to be a CTemplateDialog, then clicks its
// control 1 as the OK button. The cast is unchecked, so every handler first checks the dialog's
// class. insert() adds at the cursor rather than replacing, so a field that already holds text
// keeps it.
void typeAndOk(QDialog &dialog, int id, const QString &text)
{
    auto &d = static_cast<CTemplateDialog &>(dialog);
    d.control<QLineEdit>(id)->insert(text);
    QTest::mouseClick(d.control<QPushButton>(1), Qt::LeftButton);
}

// Answers the next file dialog with `path`.
void chooseFile(const std::string &path)
{
    // The handler runs later, when the command opens its dialog, so it keeps its own copy of
    // `path`. QVERIFY inside it returns from the handler only, after recording the failure.
    apptest::WhenModal([path](QDialog &dialog) {
        auto *files = qobject_cast<QFileDialog *>(&dialog);
        QVERIFY(files);
        // Typed, as a user would: selectFile() leaves the name field alone
        // while it has the focus.
        apptest::ChooseFileNamed(*files, QString::fromStdString(path));
    });
}

// Only a visible top-level progress window counts; one that was hidden and left alive does not.
bool progressWindowsOpen()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (qobject_cast<CMessageBoxDialog *>(window) && window->isVisible())
            return true;
    }
    return false;
}

// The application started on the simulator's port with the sample program open.
template<class Sim>
struct Started
{
    // Watches the simulator with the sandbox clock, then points the settings at the simulator's
    // port before starting, so the application talks to the simulator from its first command. The
    // messages from start-up and opening are cleared, so Ids() holds only what the command under
    // test shows.
    explicit Started(Sim &sim)
        : m_sim(sim)
    {
        box.clock.Watch(sim);
        box.WriteSettings("English", sim.SlavePath());
        box.Start();
        // The sample program's part name is TX1042, which the rows expect to stay when a command
        // changes nothing.
        QVERIFY(App().OpenDocumentFile(testenv::DataPath("TX1042.kmp")));
        // A test that is compensated, so that compensation has work.
        QVERIFY(Doc().m_TestContainer.AddTestFromLine(
            "R", "R, VA, M, P1, P2, 1.0000, 10.000, 20.000, **********", 0));
        box.messages.Clear();
    }
    // Handlers that were never used are dropped first, so they cannot answer a dialog in a later
    // test. The document is then marked unchanged before the application stops, and the English
    // pack is restored for the tests that follow.
    ~Started()
    {
        apptest::ForgetModal();
        if (box.App().GetDocument())
            box.App().GetDocument()->SetModifiedFlag(false);
        box.Stop();
        box.clock.Unwatch(m_sim);
        testenv::LoadEnglish();
    }
    CTesselApp &App() { return box.App(); }
    CMainFrame &Frame() { return *App().MainFrame(); }
    Document &Doc() { return *App().GetDocument(); }
    std::vector<int> Ids() const { return box.messages.Ids(); }
    // Runs a menu command; true when it was enabled and ran.
    bool Run(int id)
    {
        Frame().UpdateCommandUI();
        return Frame().RunCommand(id);
    }
    // After a command: nothing of the link is left and the menus are back.
    bool Usable()
    {
        Frame().UpdateCommandUI();
        return Frame().isEnabled() && !progressWindowsOpen() && !QGuiApplication::overrideCursor()
               && !App().m_bLinkBusy && Frame().Action(ID_DOWNLOAD_CHECKED)->isEnabled()
               && Frame().Action(ID_FILE_OPEN)->isEnabled();
    }

    // Declared before m_sim, so the sandbox is built before the constructor body uses it.
    Sandbox box;

private:
    Sim &m_sim;
};

// Writes the document's own program under another part name, then puts the name back. The
// simulator then holds a copy that differs only in its name, so a fetch that worked shows up as
// that name in the document.
CKMSeriesSim::Lines programLines(Document &doc, const std::string &partName)
{
    const std::string kept = doc.m_strPartName;
    doc.m_strPartName = partName;
    CStringArray lines;
    doc.WriteProgram(lines);
    doc.m_strPartName = kept;
    return lines;
}

} // namespace menucommandstest

class MenuCommandsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { testenv::LoadEnglish(); }

    // Each row gives a command, the server password the simulator demands, the name typed into the
    // part name dialog, the planned answers to message boxes, the exact message ids expected in
    // order, and the part name after the command.
    void instrumentCommands_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("serverPassword"); // empty: none asked
        QTest::addColumn<QString>("partNameTyped");  // empty: no dialog
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<QList<int>>("messages");
        QTest::addColumn<QString>("partNameAfter");
        QTest::newRow("download with the checks")
            << ID_DOWNLOAD_CHECKED << ""
            << "" << QList<int>{} << QList<int>{IDS_PROGRAM_SENT_TO_INSTRUMENT} << "TX1042";
        QTest::newRow("send to the server, no password")
            << ID_DOWNLOAD_TO_SERVER << ""
            << "" << QList<int>{} << QList<int>{IDS_PROGRAM_SENT_TO_SERVER} << "TX1042";
        QTest::newRow("send to the server with its password")
            << ID_DOWNLOAD_TO_SERVER << "SECRET"
            << "" << QList<int>{} << QList<int>{IDS_PROGRAM_SENT_TO_SERVER} << "TX1042";
        // The instrument's program was written under STORED, so the fetched program renames the
        // document.
        QTest::newRow("fetch from the instrument")
            << ID_UPLOAD_FROM_INSTRUMENT << ""
            << "" << QList<int>{} << QList<int>{} << "STORED";
        // The fetch asks for a part name; the typed COIL 7 matches the program the server holds
        // under that name.
        QTest::newRow("fetch from the server")
            << ID_UPLOAD_FROM_SERVER << ""
            << "COIL 7" << QList<int>{} << QList<int>{} << "COIL 7";
        // IDYES answers the question about short compensation, and completion is reported after
        // it.
        QTest::newRow("compensate") << ID_MEASURE_COMPENSATION << ""
                                    << "" << QList<int>{IDYES}
                                    << QList<int>{menucommandstest::kAskShortCompensation,
                                                  menucommandstest::kCompensationDone}
                                    << "TX1042";
    }

    // The simulator gets a stored program, a server with the row's password, and one server
    // program before the command runs. Dialog handlers are registered only for the rows that
    // expect those dialogs.
    void instrumentCommands()
    {
        QFETCH(int, command);
        QFETCH(QString, serverPassword);
        QFETCH(QString, partNameTyped);
        QFETCH(QList<int>, answers);
        QFETCH(QList<int>, messages);
        QFETCH(QString, partNameAfter);
        CKMSeriesSim sim("KM4100");
        QVERIFY(sim.Start());
        menucommandstest::Started s(sim);
        sim.SetProgram(menucommandstest::programLines(s.Doc(), "STORED"));
        sim.SetServer(true, serverPassword.toStdString());
        sim.SetServerProgram("COIL 7", menucommandstest::programLines(s.Doc(), "COIL 7"));
        if (!serverPassword.isEmpty()) {
            // Types the lower-case form of the password the simulator holds, so this row passes
            // only if the command accepts it typed that way.
            apptest::WhenModal([serverPassword](QDialog &dialog) {
                QVERIFY(qobject_cast<CGetServerPasswordDialog *>(&dialog));
                menucommandstest::typeAndOk(
                    dialog, CGetServerPasswordDialog::kEntry, serverPassword.toLower());
            });
        }
        if (!partNameTyped.isEmpty()) {
            apptest::WhenModal([partNameTyped](QDialog &dialog) {
                QVERIFY(qobject_cast<CPartNameDialog *>(&dialog));
                menucommandstest::typeAndOk(dialog, CPartNameDialog::kName, partNameTyped);
            });
        }
        // Queued in the row's order, one answer for each message box that asks.
        for (int answer : answers)
            s.box.messages.Plan({answer});
        QVERIFY(s.Run(command));
        const std::vector<int> ids = s.Ids();
        // The whole sequence must match, so an extra or missing message fails the row.
        QCOMPARE(QList<int>(ids.begin(), ids.end()), messages);
        QCOMPARE(s.Doc().m_strPartName, partNameAfter.toStdString());
        // A fetch that succeeded says so in the status bar, naming the program.
        if (command == ID_UPLOAD_FROM_INSTRUMENT || command == ID_UPLOAD_FROM_SERVER) {
            const int status = command == ID_UPLOAD_FROM_INSTRUMENT ? IDS_FETCHED_FROM_INSTRUMENT
                                                                    : IDS_FETCHED_FROM_SERVER;
            QCOMPARE(s.Frame().StatusText(),
                     QString::fromStdString(MessageText(status, partNameAfter.toStdString())));
        }
        // The instrument must hold exactly the document's program under its own name.
        if (command == ID_DOWNLOAD_CHECKED)
            QVERIFY(sim.Program()
                    == std::optional(menucommandstest::programLines(s.Doc(), "TX1042")));
        if (command == ID_DOWNLOAD_TO_SERVER)
            QVERIFY(sim.ServerProgram("TX1042").has_value());
        // Checked last, after the command has fully returned.
        QVERIFY(s.Usable());
    }

    // For each command, the messages the user sees when the instrument fails, in order. A row with
    // an empty list expects no message at all.
    void aSilentInstrumentIsReportedAndLeavesTheWindowUsable_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<QList<int>>("messages");
        QTest::newRow("download") << ID_DOWNLOAD_CHECKED << QList<int>{menucommandstest::kNoAnswer};
        QTest::newRow("send to the server")
            << ID_DOWNLOAD_TO_SERVER << QList<int>{menucommandstest::kServerNoAnswer};
        QTest::newRow("fetch from the instrument")
            << ID_UPLOAD_FROM_INSTRUMENT << QList<int>{menucommandstest::kNoProgramReceived};
        QTest::newRow("fetch from the server")
            << ID_UPLOAD_FROM_SERVER << QList<int>{menucommandstest::kNoProgramReceived};
        QTest::newRow("compensate") << ID_MEASURE_COMPENSATION
                                    << QList<int>{menucommandstest::kAskShortCompensation,
                                                  menucommandstest::kCompensationNoAnswer};
        // The run says why it brought no results, once.
        QTest::newRow("run") << ID_RUN_PROGRAM << QList<int>{menucommandstest::kRunNotAnswered};
        QTest::newRow("self-test")
            << ID_SELF_TEST_RESULTS << QList<int>{menucommandstest::kSelfTestNoAnswer};
        QTest::newRow("firmware") << ID_DOWNLOAD_FIRMWARE << QList<int>{IDS_FIRMWARE_NO_MODEL};
        // The new password is sent without waiting for an answer.
        QTest::newRow("set password") << ID_SET_PASSWORD << QList<int>{};
    }

    // A fault is set on the simulator before any command, and the same handler serves every row
    // whatever dialog the command opens first. One IDYES is planned for the compensation question,
    // and only the compensate row asks one. The part name must stay TX1042, so a failed fetch
    // leaves the document untouched.
    void aSilentInstrumentIsReportedAndLeavesTheWindowUsable()
    {
        QFETCH(int, command);
        QFETCH(QList<int>, messages);
        CKMSeriesSim sim("KM4100");
        QVERIFY(sim.Start());
        menucommandstest::Started s(sim);
        sim.SetFault("", CKMSeriesSim::Fault{});
        // Whatever the command asks first is answered as a user would.
        apptest::WhenModal([](QDialog &dialog) {
            if (qobject_cast<CPartNameDialog *>(&dialog))
                menucommandstest::typeAndOk(dialog, CPartNameDialog::kName, "COIL 7");
            else if (qobject_cast<CGetServerPasswordDialog *>(&dialog))
                menucommandstest::typeAndOk(dialog, CGetServerPasswordDialog::kEntry, "secret");
            else if (auto *password = qobject_cast<CSetPasswordDlg *>(&dialog)) {
                // The new password goes into the entry field directly; typeAndOk() then fills the
                // confirmation and clicks OK.
                password->control<QLineEdit>(CSetPasswordDlg::kEntry)->insert("line 4");
                menucommandstest::typeAndOk(dialog, CSetPasswordDlg::kConfirmation, "line 4");
            } else
                dialog.reject();
        });
        s.box.messages.Plan({IDYES});
        QVERIFY(s.Run(command));
        const std::vector<int> ids = s.Ids();
        QCOMPARE(QList<int>(ids.begin(), ids.end()), messages);
        QCOMPARE(s.Doc().m_strPartName, std::string("TX1042"));
        QVERIFY(s.Usable());
    }

    // The program is given to the simulator before the application starts. The results dialog's
    // text is captured and the dialog rejected; a run that shows results must show no message box.
    void aRunShowsTheResultsWindow()
    {
        CKMSeriesSim sim("KM4100");
        QVERIFY(sim.Start());
        sim.SetProgram(CKMSeriesSim::Lines{"[Definition]"});
        menucommandstest::Started s(sim);
        QString shown;
        apptest::WhenModal([&shown](QDialog &dialog) {
            auto *results = qobject_cast<CTestResultsDialog *>(&dialog);
            QVERIFY(results);
            shown = results->ResultsControl()->toPlainText();
            apptest::SaveScreenshot(dialog, "main-run-results");
            results->reject();
        });
        QVERIFY(s.Run(ID_RUN_PROGRAM));
        QVERIFY(!shown.isEmpty());
        QVERIFY(s.Ids().empty());
        QVERIFY(s.Usable());
    }

    // The simulator answers the customer query and the self-test with scripted lines. The save
    // dialog is answered with a file in a temporary folder. After linktest::Settle() the report
    // there must contain the test's line.
    void theSelfTestReportIsSavedWhereTheUserChose()
    {
        CKMSeriesSim sim("KM4100");
        QVERIFY(sim.Start());
        sim.Script("E_CUSTOMER_A", {"A_CUSTOMER_E, Acme Windings"});
        sim.Script("$TST", {"Relay check ... PASS", "$TXT All tests PASS"});
        menucommandstest::Started s(sim);
        TempFolder folder;
        const std::string report = folder.File("SelfTest.txt");
        menucommandstest::chooseFile(report);
        QVERIFY(s.Run(ID_SELF_TEST_RESULTS));
        linktest::Settle(sim);
        QVERIFY(apptest::readFile(report).find("Relay check ... PASS") != std::string::npos);
        QVERIFY(s.Usable());
    }

    // Firmware goes to a KM7100 simulator attached to a plain instrument simulator. The flash must
    // hold the four sections in the order Expected() lists them, and only IDS_FIRMWARE_DONE is
    // shown.
    void firmwareGoesToTheKM7100()
    {
        CInstrumentSim sim;
        CKM7100FirmwareSim instrument;
        instrument.Attach(sim);
        QVERIFY(sim.Start());
        menucommandstest::Started s(sim);
        const fwtest::KmfwWriter writer = fwtest::FourSections();
        TempFolder folder;
        menucommandstest::chooseFile(folder.Write("Main.KMFW", writer.Text()));
        QVERIFY(s.Run(ID_DOWNLOAD_FIRMWARE));
        linktest::Settle(sim);
        QCOMPARE(s.Ids(), std::vector<int>{IDS_FIRMWARE_DONE});
        QCOMPARE(instrument.Flash(), writer.Expected({"OTP", "MAIN", "GUI", "EXTMAIN"}));
        QVERIFY(s.Frame().isEnabled());
        QVERIFY(!s.App().m_bLinkBusy);
    }

    // The application's printer is redirected to a PDF file in a temporary folder, and the print
    // dialog is accepted as it is. The PDF must have as many pages as the view reports, which must
    // be at least two, under the header set on the application.
    void printingGoesToThePrinterTheUserChoseUnderTheHeader()
    {
        CKMSeriesSim sim("KM4100");
        QVERIFY(sim.Start());
        menucommandstest::Started s(sim);
        TempFolder folder;
        const std::string pdf = folder.File("program.pdf");
        QPrinter &printer = s.App().PrintCommands().Printer();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(pdf));
        s.App().m_szPrintHeader = "ACME WINDINGS";
        apptest::WhenModal([](QDialog &dialog) {
            QVERIFY(qobject_cast<QPrintDialog *>(&dialog));
            dialog.accept();
        });
        QVERIFY(s.Run(ID_FILE_PRINT));
        QCOMPARE(s.Frame().GetView().PrintHeader(), std::string("ACME WINDINGS"));
        const int pages = s.Frame().GetView().PageCount();
        QVERIFY(pages >= 2);
        QCOMPARE(printtest::PdfPageCount(QString::fromStdString(pdf)), pages);
        QVERIFY(s.Ids().empty());
    }

    // Each command and the class name of the dialog it must open.
    void aDialogCommandOpensItsWindowAndCancelChangesNothing_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("window");
        QTest::newRow("print preview") << ID_FILE_PRINT_PREVIEW << "QPrintPreviewDialog";
        QTest::newRow("print setup") << ID_FILE_PRINT_SETUP << "QPageSetupDialog";
        QTest::newRow("program options") << ID_CONFIGURE << "CConfigureDialog";
        QTest::newRow("external sources") << ID_EXTERNAL_SOURCES << "CExternalSources";
        QTest::newRow("serial port") << ID_COM_PORT << "CCommsDialog";
    }

    // Records the class of whatever modal dialog opens, then cancels it. Cancelling must leave the
    // document unchanged, the port setting as it was, and no message shown.
    void aDialogCommandOpensItsWindowAndCancelChangesNothing()
    {
        QFETCH(int, command);
        QFETCH(QString, window);
        CKMSeriesSim sim("KM4100");
        QVERIFY(sim.Start());
        menucommandstest::Started s(sim);
        s.Doc().SetModifiedFlag(false);
        const std::string port = s.App().m_strComPort;
        QString opened;
        apptest::WhenModal([&opened](QDialog &dialog) {
            opened = QString::fromLatin1(dialog.metaObject()->className());
            dialog.reject();
        });
        QVERIFY(s.Run(command));
        QCOMPARE(opened, window);
        QVERIFY(!s.Doc().IsModified());
        QCOMPARE(s.App().m_strComPort, port);
        QVERIFY(s.Ids().empty());
        QVERIFY(s.Usable());
    }

    // The settings name a port that does not exist, and the application is created but not
    // started. The printer set-up hook counts its calls and redirects output to a PDF.
    // InitInstance() with /p returns false, so the application does not go on running. It must
    // have printed once, with at least two pages, and shown no message.
    void thePrintSwitchPrintsOnceAndEnds()
    {
        TempFolder folder;
        const std::string pdf = folder.File("switch.pdf");
        menucommandstest::Sandbox box;
        box.WriteSettings("English", "/nonexistent/ttyTESSEL");
        CTesselApp &app = box.Create();
        int setUps = 0;
        app.m_setUpPrinter = [&](QPrinter &printer) {
            ++setUps;
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(QString::fromStdString(pdf));
        };
        QVERIFY(!app.InitInstance({"/p", QString::fromStdString(testenv::DataPath("TX1042.kmp"))}));
        QCOMPARE(setUps, 1);
        QVERIFY(app.m_bPrintedBySwitch);
        QVERIFY(printtest::PdfPageCount(QString::fromStdString(pdf)) >= 2);
        QVERIFY(box.messages.Ids().empty());
        box.Stop();
    }
};

TESSEL_QTEST_MAIN(MenuCommandsTest)
#include "MenuCommandsTest.moc"
