// Xvfb: 1280x800
// The windows a conversation with the instrument shows stand above the main
// window that started it: the progress window of a send, a fetch, the
// self-test and a firmware download (made without a parent, as the link
// makes them), and the questions asked while the link is open, each
// transient for the main window. On a real X display each is also stacked
// above the main window, as the X server stacks them, from its first showing
// to its last: a firmware download's once stood under it for minutes.
#include "AppSandbox.h"
#include "AppTestSupport.h"
#include "Document.h"
#include "FirmwareTestSupport.h"
#include "GetServerPasswordDialog.h"
#include "KM7100FirmwareSim.h"
#include "KMSeriesSim.h"
#include "MessageBoxDialog.h"
#include "MessageBoxService.h"
#include "ProgressWindow.h"
#include "QtTestMain.h"
#include "SampleApp.h"
#include "StringIds.h"
#include "TempFolder.h"
#include "TestEnvironment.h"
#include "XWindows.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

#include <memory>

using apptest::Sandbox;

namespace windowownerstest {

// How a window stood to the main window.
struct Standing
{
    QString window;
    bool transient = false;
    // On X: stacked above the main window as it showed, and as it went
    // (a question: as it was answered).
    std::optional<bool> aboveFirst;
    std::optional<bool> aboveLast;
};

QStringList problemsOf(const std::vector<Standing> &seen)
{
    QStringList problems;
    for (const Standing &s : seen) {
        if (!s.transient)
            problems << s.window + QStringLiteral(": not transient for the main window");
        if (s.aboveFirst == std::optional(false) || s.aboveLast == std::optional(false))
            problems << s.window + QStringLiteral(": under the main window");
    }
    return problems;
}

// The progress windows as the application makes them, each watched from its
// first showing to its last.
class WatchedProgress : public IProgressWindow
{
public:
    WatchedProgress(QWidget &main, std::vector<Standing> &seen)
        : m_main(main)
        , m_seen(seen)
        , m_window(std::make_unique<CMessageBoxDialog>())
    {
        Standing s;
        s.window = QStringLiteral("progress window");
        s.transient = m_window->windowHandle()->transientParent() == main.windowHandle();
        // On X the window manager maps it: its stacking is read once it has.
        if (xwindows::OnX() && QTest::qWaitForWindowExposed(m_window.get(), 30000))
            s.aboveFirst = xwindows::StackedAbove(*m_window->windowHandle(), *main.windowHandle());
        m_seen.push_back(s);
        m_at = m_seen.size() - 1;
    }
    ~WatchedProgress() override
    {
        m_seen[m_at].aboveLast
            = xwindows::StackedAbove(*m_window->windowHandle(), *m_main.windowHandle());
    }

    void SetCaption(const std::string &text) override { m_window->SetCaption(text); }
    void SetStatusText(const std::string &text) override { m_window->SetStatusText(text); }
    void SetRange(int lower, int upper) override { m_window->SetRange(lower, upper); }
    void StepBy(int amount, bool wrap) override { m_window->StepBy(amount, wrap); }
    void ShowProgress() override { m_window->ShowProgress(); }
    void HideProgress() override { m_window->HideProgress(); }

private:
    QWidget &m_main;
    std::vector<Standing> &m_seen;
    std::unique_ptr<CMessageBoxDialog> m_window;
    size_t m_at = 0;
};

// The application started on a simulated instrument with the sample
// program, its progress windows watched.
template<class Sim>
struct Started
{
    explicit Started(Sim &sim)
        : m_sim(sim)
    {
        box.clock.Watch(sim);
        box.WriteSettings("English", sim.SlavePath());
        box.Start();
        QVERIFY(App().MainFrame() && apptest::RestoredOnX(Frame()));
        QVERIFY(App().OpenDocumentFile(testenv::DataPath("TX1042.kmp")));
        Frame().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&Frame(), 30000));
        m_previousFactory = SetProgressWindowFactory([this] {
            return std::unique_ptr<IProgressWindow>(new WatchedProgress(Frame(), seen));
        });
        box.messages.Clear();
    }
    ~Started()
    {
        SetProgressWindowFactory(std::move(m_previousFactory));
        apptest::ForgetModal();
        if (App().GetDocument())
            App().GetDocument()->SetModifiedFlag(false);
        box.Stop();
        box.clock.Unwatch(m_sim);
    }
    CTesselApp &App() { return box.App(); }
    CMainFrame &Frame() { return *App().MainFrame(); }
    bool Run(int id)
    {
        Frame().UpdateCommandUI();
        return Frame().RunCommand(id);
    }
    // Notes how a modal window of the conversation stands as it shows.
    void Note(QDialog &dialog)
    {
        Standing s;
        s.window = QString::fromLatin1(dialog.metaObject()->className());
        s.transient = dialog.windowHandle()->transientParent() == Frame().windowHandle();
        s.aboveFirst = xwindows::StackedAbove(*dialog.windowHandle(), *Frame().windowHandle());
        seen.push_back(s);
    }

    Sandbox box;
    std::vector<Standing> seen;

private:
    Sim &m_sim;
    ProgressWindowFactory m_previousFactory;
};

void chooseFile(const std::string &path)
{
    apptest::WhenModal([path](QDialog &dialog) {
        auto *files = qobject_cast<QFileDialog *>(&dialog);
        QVERIFY(files);
        apptest::ChooseFileNamed(*files, QString::fromStdString(path));
    });
}

CKMSeriesSim::Lines programLines(Document &doc)
{
    CStringArray lines;
    doc.WriteProgram(lines);
    return lines;
}

} // namespace windowownerstest

class WindowOwnersTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { testenv::LoadEnglish(); }

    // A send, then a fetch of a changed program: its save question is asked
    // with the link open, in a message box of the program's own.
    void sendAndFetch()
    {
        CKMSeriesSim sim("KM4100");
        QVERIFY(sim.Start());
        windowownerstest::Started s(sim);
        QVERIFY(s.Run(ID_DOWNLOAD_CHECKED));
        QVERIFY(sim.Program().has_value());
        const size_t sent = s.seen.size();
        QVERIFY(sent > 0);

        CMessageBoxService boxes;
        const CScopedService<IMessageService> shown(boxes);
        s.App().GetDocument()->SetModifiedFlag(true);
        bool asked = false;
        apptest::WhenModal([&s, &asked](QDialog &dialog) {
            auto *box = qobject_cast<QMessageBox *>(&dialog);
            QVERIFY(box);
            asked = true;
            s.Note(dialog);
            box->button(QMessageBox::No)->click();
        });
        QVERIFY(s.Run(ID_UPLOAD_FROM_INSTRUMENT));
        QVERIFY(asked);
        // The question and the fetch's progress window.
        QVERIFY(s.seen.size() >= sent + 2);
        QVERIFY2(windowownerstest::problemsOf(s.seen).isEmpty(),
                 qPrintable(windowownerstest::problemsOf(s.seen).join('\n')));
    }

    // The password the program server asks for before a send, with the link
    // open.
    void serverPassword()
    {
        CKMSeriesSim sim("KM4100");
        QVERIFY(sim.Start());
        sim.SetServer(true, "SECRET");
        windowownerstest::Started s(sim);
        apptest::WhenModal([&s](QDialog &dialog) {
            QVERIFY(qobject_cast<CGetServerPasswordDialog *>(&dialog));
            s.Note(dialog);
            static_cast<CTemplateDialog &>(dialog)
                .control<QLineEdit>(CGetServerPasswordDialog::kEntry)
                ->setText(QStringLiteral("secret"));
            static_cast<CTemplateDialog &>(dialog).control<QPushButton>(1)->click();
        });
        QVERIFY(s.Run(ID_DOWNLOAD_TO_SERVER));
        QVERIFY(sim.ServerProgram("TX1042").has_value());
        QVERIFY(!s.seen.empty());
        QVERIFY2(windowownerstest::problemsOf(s.seen).isEmpty(),
                 qPrintable(windowownerstest::problemsOf(s.seen).join('\n')));
    }

    // The self-test and the firmware download run with the main window
    // disabled; their progress windows stand above it all the same.
    void selfTestAndFirmware()
    {
        {
            CKMSeriesSim sim("KM4100");
            QVERIFY(sim.Start());
            sim.Script("E_CUSTOMER_A", {"A_CUSTOMER_E, Acme Windings"});
            sim.Script("$TST", {"Relay check ... PASS", "$TXT All tests PASS"});
            windowownerstest::Started s(sim);
            TempFolder folder;
            windowownerstest::chooseFile(folder.File("SelfTest.txt"));
            QVERIFY(s.Run(ID_SELF_TEST_RESULTS));
            linktest::Settle(sim);
            QVERIFY(!s.seen.empty());
            QVERIFY2(windowownerstest::problemsOf(s.seen).isEmpty(),
                     qPrintable(windowownerstest::problemsOf(s.seen).join('\n')));
        }
        CInstrumentSim sim;
        CKM7100FirmwareSim instrument;
        instrument.Attach(sim);
        QVERIFY(sim.Start());
        windowownerstest::Started s(sim);
        const fwtest::KmfwWriter writer = fwtest::FourSections();
        TempFolder folder;
        windowownerstest::chooseFile(folder.Write("Main.KMFW", writer.Text()));
        QVERIFY(s.Run(ID_DOWNLOAD_FIRMWARE));
        linktest::Settle(sim);
        QCOMPARE(s.box.messages.Ids(), std::vector<int>{IDS_FIRMWARE_DONE});
        QVERIFY(!s.seen.empty());
        QVERIFY2(windowownerstest::problemsOf(s.seen).isEmpty(),
                 qPrintable(windowownerstest::problemsOf(s.seen).join('\n')));
    }
};

TESSEL_QTEST_MAIN(WindowOwnersTest)
#include "WindowOwnersTest.moc"
