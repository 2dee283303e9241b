// Xvfb: 1280x800
// What the user reads after a send, as the message box shows it over the
// main window, held to what the simulator stored: "sent" only for a program
// the instrument acknowledged, "not sent" only when it refused, and for an
// acknowledgement that never came, came garbled, too late or with a zero
// byte in it, the warning that it may hold the program; in English, German
// and Italian, for the instrument and the program server.
#include "AppSandbox.h"
#include "AppTestSupport.h"
#include "Document.h"
#include "KMSeriesSim.h"
#include "MessageBoxService.h"
#include "MessageBoxText.h"
#include "QtTestMain.h"
#include "SampleApp.h"
#include "StringIds.h"
#include "TestEnvironment.h"

#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

using apptest::Sandbox;
using Fault = CKMSeriesSim::Fault;

namespace sendoutcomewindowtest {

// The box the send ended with, as it stood.
struct Shown
{
    // Number of modal boxes the hook saw during the send. The test demands exactly one, so a
    // second box in the same send fails the row.
    int count = 0;
    // Starts as NoIcon, so a row where no box appeared can never match the Information or Warning
    // value in the row.
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString text;
    // True only when the box's window handle is transient for the main frame's window handle, that
    // is, when it stands over the main window.
    bool overMain = false;
};

} // namespace sendoutcomewindowtest

using namespace sendoutcomewindowtest;

class SendOutcomeWindowTest : public QObject
{
    Q_OBJECT

private slots:
    // Drops the hook that WhenModal installed, so a later test's dialogs are not answered by this
    // test's lambda.
    void cleanup() { apptest::ForgetModal(); }

    // A fault of -1 means none. `stored` is whether the simulator must end up holding exactly the
    // written program. There are three rows for each of three languages, plus four English-only
    // rows: thirteen in all.
    void theBoxSaysWhatTheSimulatorStored_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("server");
        QTest::addColumn<int>("fault");
        QTest::addColumn<bool>("stored");
        QTest::addColumn<int>("message");
        QTest::addColumn<int>("icon");
        const int info = QMessageBox::Information;
        const int warning = QMessageBox::Warning;
        for (const char *language : {"English", "German", "Italian"}) {
            const QString l = QString::fromLatin1(language);
            QTest::addRow("%s, acknowledged", language)
                << l << false << -1 << true << int(IDS_PROGRAM_SENT_TO_INSTRUMENT) << info;
            // The simulator stores the program but never acknowledges it. The application cannot
            // tell the send succeeded, so it warns rather than claiming success.
            QTest::addRow("%s, silent", language)
                << l << false << int(Fault::Silent) << true << int(IDS_SEND_UNCONFIRMED) << warning;
            // The same silence on the server command, which has its own message.
            QTest::addRow("%s, server silent", language)
                << l << true << int(Fault::Silent) << true << int(IDS_SERVER_SEND_UNCONFIRMED)
                << warning;
        }
        QTest::newRow("English, garbled")
            << QStringLiteral("English") << false << int(Fault::Garbled) << true
            << int(IDS_SEND_UNCONFIRMED) << warning;
        QTest::newRow("English, late") << QStringLiteral("English") << false << int(Fault::Late)
                                       << true << int(IDS_SEND_UNCONFIRMED) << warning;
        QTest::newRow("English, zero byte in the tag")
            << QStringLiteral("English") << false << int(Fault::ZeroByte) << true
            << int(IDS_SEND_UNCONFIRMED) << warning;
        // The instrument refuses, so nothing matching the written program may be held, and the box
        // says "not sent" with the information icon.
        QTest::newRow("English, refused")
            << QStringLiteral("English") << false << int(Fault::Error) << false
            << int(IDS_PROGRAM_NOT_SENT_TO_INSTRUMENT) << info;
    }

    void theBoxSaysWhatTheSimulatorStored()
    {
        QFETCH(QString, language);
        QFETCH(bool, server);
        QFETCH(int, fault);
        QFETCH(bool, stored);
        QFETCH(int, message);
        QFETCH(int, icon);

        // A fresh simulator per row, so no fault or stored program carries over from an earlier
        // row.
        CKMSeriesSim sim("KM4100");
        QVERIFY(sim.Start());
        sim.SetServer(true, "");
        if (fault >= 0) {
            Fault f{Fault::Kind(fault)};
            if (fault == Fault::Late)
                f.value = 20000; // past the acknowledgement's time-out
            if (fault == Fault::Error)
                f.value = 4;
            if (fault == Fault::ZeroByte) {
                // Inside the tag, in two pieces: the zero byte ends the first.
                f.value = 5;
                f.interval = 1000;
            }
            // The fault goes on the command this row's send uses, matching the command chosen at
            // the RunCommand call below.
            sim.SetFault(server ? "E_PROG_S,2" : "E_PROG_A,2", f);
        }
        Sandbox box;
        // The sandbox clock is set to watch the simulator before the application starts; the
        // Unwatch at the end mirrors it.
        box.clock.Watch(sim);
        box.WriteSettings(language.toStdString(), sim.SlavePath());
        QVERIFY(box.Start());
        CMainFrame &frame = *box.App().MainFrame();
        QVERIFY(apptest::RestoredOnX(frame));
        QVERIFY(box.App().OpenDocumentFile(testenv::DataPath("TX1042.kmp")));
        Document &doc = *box.App().GetDocument();
        // The program as file lines, taken before the send; it is compared with what the simulator
        // holds at the end.
        CStringArray written;
        doc.WriteProgram(written);

        CMessageBoxService boxes;
        // While `real` lives, messages go through CMessageBoxService, so a QMessageBox is shown
        // and the modal hook can inspect it.
        const CScopedService<IMessageService> real(boxes);
        sendoutcomewindowtest::Shown shown;
        // Runs for the modal dialog, records it, then clicks its default button, or its first one
        // if it has none. This lets exec() return and the command finish.
        apptest::WhenModal([&shown, &frame, &language, message, server](QDialog &dialog) {
            auto *b = qobject_cast<QMessageBox *>(&dialog);
            QVERIFY(b);
            ++shown.count;
            shown.icon = b->icon();
            shown.text = apptest::BoxText(*b);
            shown.overMain = dialog.windowHandle()->transientParent() == frame.windowHandle();
            apptest::SaveScreenshot(dialog,
                                    QStringLiteral("message-send-%1-%2-%3")
                                        .arg(server ? "server" : "instrument")
                                        .arg(message)
                                        .arg(apptest::LanguageCode(language)));
            b->defaultButton() ? b->defaultButton()->click() : b->buttons().first()->click();
        });
        frame.UpdateCommandUI();
        QVERIFY(frame.RunCommand(server ? ID_DOWNLOAD_TO_SERVER : ID_DOWNLOAD_CHECKED));

        QCOMPARE(shown.count, 1);
        QCOMPARE(int(shown.icon), icon);
        QVERIFY(shown.overMain);
        // An empty expected text would also match an empty box text, so a message missing from the
        // pack is rejected first.
        const QString expected = apptest::PackText(language, message);
        QVERIFY(!expected.isEmpty());
        QCOMPARE(shown.text, expected);
        // Server rows read the program stored under TX1042; instrument rows read the instrument's
        // program. An empty optional never equals `written`, so a refused send compares false.
        const auto held = server ? sim.ServerProgram("TX1042") : sim.Program();
        QCOMPARE(held == std::optional(written), stored);

        // The document is marked unmodified before the application stops.
        doc.SetModifiedFlag(false);
        box.Stop();
        box.clock.Unwatch(sim);
    }
};

TESSEL_QTEST_MAIN(SendOutcomeWindowTest)
#include "SendOutcomeWindowTest.moc"
