// The link's windows and the application's link commands, against the
// simulated instrument and program server on a pseudo-terminal.
#include "LinkCommands.h"
#include "AppTestSupport.h"
#include "GetServerPasswordDialog.h"
#include "LinkWindows.h"
#include "MessageBoxDialog.h"
#include "PartNameDialog.h"
#include "ProgressWindow.h"
#include "SetPasswordDlg.h"

#include "AppContext.h"
#include "Document.h"
#include "FirmProgDownload.h"
#include "KMSeriesSim.h"
#include "QtTestMain.h"
#include "RecordingDocumentViews.h"
#include "ScriptedDocumentDialogs.h"
#include "ScriptedMessageService.h"
#include "StringIds.h"
#include "TempFolder.h"
#include "TesselLink.h"
#include "TestEnvironment.h"
#include "WaitCursor.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QtTest>

#include <memory>

namespace linkcommandstest {

// Message numbers of the document's commands (the core's own).
constexpr int kServerSaysNotFound = 89;
constexpr int kWrongPassword = 315;
constexpr int kSendingStatus = 10;
constexpr int kControlRefused = 22;
constexpr int kCompensationDone = 25;
constexpr int kFetchingStatus = 77;
constexpr int kCompensatingStatus = 79;
constexpr int kAskShortCompensation = 138;

// Finds the line edit by its control id and inserts the text at the cursor, so the text is added
// to whatever the entry already holds rather than replacing it.
void typeInto(QDialog &dialog, int id, const QString &text)
{
    static_cast<CTemplateDialog &>(dialog).control<QLineEdit>(id)->insert(text);
}

// Clicks control 1, the OK button, with a real mouse press so that the dialog's own click handling
// runs.
void ok(QDialog &dialog)
{
    QTest::mouseClick(static_cast<CTemplateDialog &>(dialog).control<QPushButton>(1),
                      Qt::LeftButton);
}

// Records what the progress windows show and whether the wait cursor is up,
// at the moment the command sets them: a reply taken at once may start and
// end a step between two looks of a timer. Wraps the windows and the cursor
// the link windows installed, so that the real ones are still shown.
class Watcher : public IWaitCursor
{
public:
    // The factory installed here wraps each progress window made while the watcher lives: it asks
    // the previous factory for the real window and hands back a Window that forwards to it. The
    // lambda reads m_previousFactory only when it is called, after the initializer has stored the
    // old factory there.
    Watcher()
        : m_previousFactory(SetProgressWindowFactory([this] {
            return std::unique_ptr<IProgressWindow>(new Window(*this, m_previousFactory()));
        }))
        , m_previousCursor(SetWaitCursor(this))
    {}
    // Puts back the cursor and the factory taken in the constructor, so that windows made after
    // the watcher is gone are plain again; a copy would restore them twice, which is why copying
    // is deleted.
    ~Watcher() override
    {
        SetWaitCursor(m_previousCursor);
        SetProgressWindowFactory(std::move(m_previousFactory));
    }
    Watcher(const Watcher &) = delete;
    Watcher &operator=(const Watcher &) = delete;

    void BeginWaitCursor() override
    {
        // Forwards first, so that the check below sees the override cursor the real implementation
        // has just set.
        m_previousCursor->BeginWaitCursor();
        if (QGuiApplication::overrideCursor())
            sawWaitCursor = true;
    }
    void EndWaitCursor() override { m_previousCursor->EndWaitCursor(); }

    QStringList statuses; // status texts as the progress windows showed them
    bool sawWaitCursor = false;
    // Set once a screenshot of a shown progress window has been saved.
    bool pictureTaken = false;

private:
    class Window : public IProgressWindow
    {
    public:
        Window(Watcher &owner, std::unique_ptr<IProgressWindow> shown)
            : m_owner(owner)
            , m_shown(std::move(shown))
        {}
        void SetCaption(const std::string &text) override { m_shown->SetCaption(text); }
        void SetStatusText(const std::string &text) override
        {
            m_shown->SetStatusText(text);
            // What the window's own control now holds, not what it was told.
            auto *dialog = dynamic_cast<CMessageBoxDialog *>(m_shown.get());
            // Only a shown message-box window has a status label to read; other kinds of window,
            // and hidden ones, record nothing.
            if (!dialog || !dialog->isVisible())
                return;
            // The label is found by its object name, the decimal form of the status control's id;
            // an empty status is not recorded.
            const QString status
                = dialog->findChild<QLabel *>(QString::number(CMessageBoxDialog::kStatusTextId))
                      ->text();
            if (status.isEmpty())
                return;
            m_owner.statuses << status;
            // pictureTaken becomes true only when SaveScreenshot reports success, so a failed save
            // is tried again on the next status.
            if (!m_owner.pictureTaken)
                m_owner.pictureTaken = apptest::SaveScreenshot(*dialog, "progress-window");
        }
        void SetRange(int lower, int upper) override { m_shown->SetRange(lower, upper); }
        void StepBy(int amount, bool wrap) override { m_shown->StepBy(amount, wrap); }
        void ShowProgress() override { m_shown->ShowProgress(); }
        void HideProgress() override { m_shown->HideProgress(); }

    private:
        Watcher &m_owner;
        std::unique_ptr<IProgressWindow> m_shown;
    };

    ProgressWindowFactory m_previousFactory;
    IWaitCursor *m_previousCursor;
};

// Progress windows appear as top-level message-box dialogs; Usable needs this count to be zero.
int openProgressWindows()
{
    int n = 0;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (qobject_cast<CMessageBoxDialog *>(window) && window->isVisible())
            ++n;
    }
    return n;
}

struct Bench
{
    // Order matters: the English texts and a reset application come first, then the simulator
    // starts, so that its pseudo-terminal path can become the application's port, and the ini file
    // points into the temporary folder. The document gets the recording views and the scripted
    // dialogs, starts as new, and receives part TX1 with a fixture whose connections A and B are
    // the ones its single test line refers to.
    Bench()
    {
        testenv::LoadEnglish();
        testenv::ResetApp();
        sim.Start();
        TheApp().m_strComPort = sim.SlavePath();
        TheApp().m_strIniPath = folder.File("Tessel.ini");
        doc.SetViews(&views);
        doc.SetDialogs(&dialogs);
        doc.OnNewDocument();
        doc.m_strPartName = "TX1";
        doc.m_strFixture = "ADAPTER";
        doc.m_Fixture.AddConnection(1, "A", 'L', 1, 1);
        doc.m_Fixture.AddConnection(1, "B", 'L', 2, 1);
        doc.m_TestContainer.AddTestFromLine(
            "R", "R, VA, M, A, B, 1.0000, 10.000, 20.000, **********", 0);
        window.show();
    }
    // Hangs up the simulator before resetting the application; the members are then destroyed in
    // reverse order, so the document goes before the views and dialogs it points at.
    ~Bench()
    {
        sim.Hangup();
        testenv::ResetApp();
    }
    // After a command: nothing of the link is left on the screen.
    bool Usable() const
    {
        // Also fails while the wait cursor is still overridden or the application still marks the
        // link busy.
        return window.isEnabled() && openProgressWindows() == 0
               && !QGuiApplication::overrideCursor() && !TheApp().m_bLinkBusy;
    }

    // Members are built in this order before the constructor body runs, so the folder exists
    // before the simulator, and the window exists before the link windows take it as their parent.
    TempFolder folder;
    CKMSeriesSim sim{"KM4100"};
    ScriptedMessageService messages;
    QMainWindow window;
    CLinkWindows linkWindows{&window};
    RecordingDocumentViews views;
    ScriptedDocumentDialogs dialogs;
    Document doc;
};
} // namespace linkcommandstest

class LinkCommandsTest : public QObject
{
    Q_OBJECT

private slots:
    // The handler fills both entries with the same lower-case text and presses OK; the simulator
    // must end up holding it in capitals, and the comparison is retried for up to 30 seconds while
    // it arrives over the link.
    void theNewInstrumentPasswordIsSentInCapitals()
    {
        linkcommandstest::Bench b;
        apptest::WhenModal([](QDialog &dialog) {
            linkcommandstest::typeInto(dialog, CSetPasswordDlg::kEntry, "line 4");
            linkcommandstest::typeInto(dialog, CSetPasswordDlg::kConfirmation, "line 4");
            linkcommandstest::ok(dialog);
        });
        CLinkCommands commands(&b.window);
        QVERIFY(commands.OnSetPassword());
        QTRY_COMPARE_WITH_TIMEOUT(b.sim.InstrumentPassword(), std::string("LINE 4"), 30000);
        QVERIFY(b.Usable());
    }

    void aCancelledPasswordSendsNothing()
    {
        linkcommandstest::Bench b;
        apptest::WhenModal([](QDialog &dialog) { dialog.reject(); });
        // Rejecting the dialog makes the command return false, and the simulator keeps its empty
        // password.
        QVERIFY(!CLinkCommands(&b.window).OnSetPassword());
        QCOMPARE(b.sim.InstrumentPassword(), std::string());
    }

    void aProgramGoesToTheServerAfterItsPassword()
    {
        linkcommandstest::Bench b;
        // The password is typed in lower case; the dialog hands it back in capitals, which is what
        // lets it match the server's.
        b.sim.SetServer(true, "SECRET");
        apptest::WhenModal([](QDialog &dialog) {
            QVERIFY(qobject_cast<CGetServerPasswordDialog *>(&dialog));
            linkcommandstest::typeInto(dialog, CGetServerPasswordDialog::kEntry, "secret");
            linkcommandstest::ok(dialog);
        });
        // Made after the bench, so that it wraps the factory and cursor the link windows
        // installed, and destroyed before them.
        linkcommandstest::Watcher watcher;
        QVERIFY(b.doc.OnDownloadToServer());
        QVERIFY(b.sim.ServerProgram("TX1").has_value());
        QCOMPARE(b.messages.Ids(), std::vector<int>{IDS_PROGRAM_SENT_TO_SERVER});
        QVERIFY(watcher.sawWaitCursor);
        // Text 10 is the sending status, kSendingStatus, as the progress window showed it.
        QVERIFY(watcher.statuses.contains(CTemplateDialog::text(10)));
        QVERIFY(b.Usable());
    }

    void aWrongServerPasswordSendsNothing()
    {
        linkcommandstest::Bench b;
        b.sim.SetServer(true, "SECRET");
        apptest::WhenModal([](QDialog &dialog) {
            linkcommandstest::typeInto(dialog, CGetServerPasswordDialog::kEntry, "guess");
            linkcommandstest::ok(dialog);
        });
        QVERIFY(!b.doc.OnDownloadToServer());
        // The wrong-password message is the only one shown, and the server gets no program.
        QCOMPARE(b.messages.Ids(), std::vector<int>{linkcommandstest::kWrongPassword});
        QVERIFY(!b.sim.ServerProgram("TX1").has_value());
        QVERIFY(b.Usable());
    }

    void aServerWithoutPasswordAsksNone()
    {
        linkcommandstest::Bench b;
        // With an empty server password the command goes on without any dialog; the handler only
        // records that it was called.
        b.sim.SetServer(true, "");
        bool asked = false;
        apptest::WhenModal([&asked](QDialog &dialog) {
            asked = true;
            dialog.reject();
        });
        QVERIFY(b.doc.OnDownloadToServer());
        QVERIFY(!asked);
        QVERIFY(b.sim.ServerProgram("TX1").has_value());
        // The handler never ran, so it is dropped before the next test.
        apptest::ForgetModal();
    }

    void aProgramIsFetchedFromTheServerByTheNameTyped()
    {
        linkcommandstest::Bench b;
        CStringArray stored;
        // The program is written under "COIL 7" and stored on the server, then the part name is
        // changed, so that only a real fetch can bring "COIL 7" back.
        b.doc.m_strPartName = "COIL 7";
        b.doc.WriteProgram(stored);
        b.sim.SetServerProgram("COIL 7", stored);
        b.doc.m_strPartName = "OTHER";
        apptest::WhenModal([](QDialog &dialog) {
            QVERIFY(qobject_cast<CPartNameDialog *>(&dialog));
            linkcommandstest::typeInto(dialog, CPartNameDialog::kName, "COIL 7");
            linkcommandstest::ok(dialog);
        });
        const bool fetched = b.doc.OnUploadFromServer();
        // On failure, the first message shown, or 0 if there was none, says why.
        QVERIFY2(fetched,
                 qPrintable(QString::number(b.messages.Ids().empty() ? 0 : b.messages.Ids()[0])));
        QCOMPARE(b.doc.m_strPartName, std::string("COIL 7"));
        QVERIFY(b.Usable());
    }

    void aNameTheServerDoesNotHoldIsReported()
    {
        linkcommandstest::Bench b;
        apptest::WhenModal([](QDialog &dialog) {
            linkcommandstest::typeInto(dialog, CPartNameDialog::kName, "NO SUCH PART");
            linkcommandstest::ok(dialog);
        });
        QVERIFY(!b.doc.OnUploadFromServer());
        QCOMPARE(b.messages.Ids().front(), linkcommandstest::kServerSaysNotFound);
        QVERIFY(b.Usable());
    }

    // Each row gives the command, whether the instrument grants control, the message ids expected
    // in order, and the status text the progress window must show.
    void everyInstrumentCommandShowsItsProgressAndLeavesTheWindowUsable_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("controlGranted");
        QTest::addColumn<QList<int>>("messages");
        QTest::addColumn<int>("status");
        QTest::newRow("download with checks")
            << "download" << true << QList<int>{IDS_PROGRAM_SENT_TO_INSTRUMENT}
            << linkcommandstest::kSendingStatus;
        QTest::newRow("download refused")
            << "download" << false << QList<int>{linkcommandstest::kControlRefused}
            << linkcommandstest::kSendingStatus;
        QTest::newRow("fetch from the instrument")
            << "fetch" << true << QList<int>{} << linkcommandstest::kFetchingStatus;
        QTest::newRow("compensate") << "compensate" << true
                                    << QList<int>{linkcommandstest::kAskShortCompensation,
                                                  linkcommandstest::kCompensationDone}
                                    << linkcommandstest::kCompensatingStatus;
    }

    void everyInstrumentCommandShowsItsProgressAndLeavesTheWindowUsable()
    {
        QFETCH(QString, command);
        QFETCH(bool, controlGranted);
        QFETCH(QList<int>, messages);
        QFETCH(int, status);
        linkcommandstest::Bench b;
        // With control refused, the checked download returns false and shows kControlRefused in
        // place of the sent message.
        b.sim.GrantControl(controlGranted);
        CStringArray stored;
        // The instrument is given the document's own program, so fetching it back yields part TX1.
        b.doc.WriteProgram(stored);
        b.sim.SetProgram(stored);
        linkcommandstest::Watcher watcher;
        if (command == "download") {
            QCOMPARE(b.doc.OnDownloadChecked(), controlGranted);
        } else if (command == "fetch") {
            QVERIFY(b.doc.OnUploadFromInstrument());
            QCOMPARE(b.doc.m_strPartName, std::string("TX1"));
        } else {
            // The scripted Yes answers the short-compensation question that comes before the done
            // message.
            b.messages.Plan({IDYES});
            b.doc.OnMeasureCompensation();
        }
        const std::vector<int> ids = b.messages.Ids();
        QCOMPARE(QList<int>(ids.begin(), ids.end()), messages);
        QVERIFY(watcher.statuses.contains(CTemplateDialog::text(status)));
        QVERIFY(b.Usable());
    }

    void theResultsWindowRunsOnTheOpenLink()
    {
        linkcommandstest::Bench b;
        // A one-line program is enough for the simulator to run.
        b.sim.SetProgram(CKMSeriesSim::Lines{"[Definition]"});
        // Until the results window is installed a run shows nothing.
        b.doc.OnRunAndShowResults();
        QVERIFY(b.Usable());

        CStringArray results;
        bool wasOpen = false;
        // The installed window receives the open link and the part name; it records whether
        // exactly one open is active while it runs, and runs the program itself.
        b.linkWindows.Dialogs().SetResultsWindow(
            [&](TesselLink &link, const std::string &partName) {
                QCOMPARE(partName, std::string("TX1"));
                wasOpen = link.OpenCount() == 1;
                float total = 0.0f;
                link.Run(results, total);
            });
        b.doc.OnRunAndShowResults();
        QVERIFY(wasOpen);
        // The run of that program through the link gives three result lines.
        QCOMPARE(results.size(), size_t(3));
        QVERIFY(b.Usable());
    }

    void theMainWindowIsDisabledWhileAFirmwareConversationLives()
    {
        linkcommandstest::Bench b;
        {
            // A second conversation starts while the first is alive; the main window is enabled
            // again only once both have ended at the closing brace.
            CFirmProgDownload download(0);
            QVERIFY(!b.window.isEnabled());
            CFirmProgDownload second(0);
        }
        QVERIFY(b.window.isEnabled());
    }
};

TESSEL_QTEST_MAIN(LinkCommandsTest)
#include "LinkCommandsTest.moc"
