// What the user reads when the line fails a send, a fetch or a run: one box
// over the main window that says what the failure means for the program, in
// English, German and Italian, held to what the simulator stored and to the
// program left open. A port lost before the instrument had the whole
// program, a fetched program that arrived damaged and a port lost during a
// fetch (the open program stays as it was), a run's results that arrived
// damaged (no results window), and the part-name window's refusal of a name
// that is no part name.
#include "AppSandbox.h"
#include "AppTestSupport.h"
#include "Document.h"
#include "KMSeriesSim.h"
#include "LanguageRows.h"
#include "MessageBoxService.h"
#include "MessageBoxText.h"
#include "PartName.h"
#include "PartNameDialog.h"
#include "QtTestMain.h"
#include "StringIds.h"
#include "TestEnvironment.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

#include <algorithm>

using apptest::Sandbox;
using Fault = CKMSeriesSim::Fault;
using Lines = CKMSeriesSim::Lines;

namespace linkfailurewindowtest {

// The boxes a command showed, as they stood.
struct Shown
{
    std::vector<QMessageBox::Icon> icons;
    QStringList texts;
};

// The next message box that opens is read, its picture saved as `picture`,
// and closed with its default button.
void readBox(Shown &shown, const QString &picture)
{
    apptest::WhenModal([&shown, picture](QDialog &dialog) {
        auto *box = qobject_cast<QMessageBox *>(&dialog);
        QVERIFY(box);
        shown.icons.push_back(box->icon());
        shown.texts << apptest::BoxText(*box);
        apptest::SaveScreenshot(dialog, picture);
        box->defaultButton() ? box->defaultButton()->click() : box->buttons().first()->click();
    });
}

} // namespace linkfailurewindowtest

using namespace linkfailurewindowtest;

class LinkFailureWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { apptest::ForgetModal(); }

    void oneBoxSaysWhatTheFailureMeans_data() { testenv::AddLanguageRows(); }

    void oneBoxSaysWhatTheFailureMeans()
    {
        QFETCH(QString, language);
        CKMSeriesSim sim("KM4100");
        QVERIFY(sim.Start());
        sim.SetServer(true, "");
        Sandbox box;
        box.clock.Watch(sim);
        box.WriteSettings(language.toStdString(), sim.SlavePath());
        QVERIFY(box.Start());
        CMainFrame &frame = *box.App().MainFrame();
        const std::string file = testenv::DataPath("TX1042.kmp");
        QVERIFY(box.App().OpenDocumentFile(file));
        Document &doc = *box.App().GetDocument();
        CStringArray open;
        doc.WriteProgram(open);
        const QString title = frame.windowTitle();
        CMessageBoxService boxes;
        const CScopedService<IMessageService> real(boxes);
        const auto openProgramStays = [&] {
            CStringArray now;
            doc.WriteProgram(now);
            QVERIFY(now == open);
            QCOMPARE(doc.GetPathName(), file);
            QVERIFY(!doc.IsModified());
            QCOMPARE(frame.windowTitle(), title);
        };
        const auto switchedOnAgain = [&] {
            sim.ClearFaults();
            QVERIFY(sim.Start());
            TheApp().m_strComPort = sim.SlavePath();
        };
        frame.UpdateCommandUI();

        // The instrument goes away while the program waits for control:
        // not sent, in one box that names the port. (Gone after the first
        // program line instead, a loaded machine may let this short program
        // reach the line whole before the loss is seen; the link's tests
        // hold that wait with a long program.)
        sim.SetFault("E_RQ_CTRL", Fault{Fault::Hangup, 0});
        const QString code = apptest::LanguageCode(language);
        Shown sent;
        readBox(sent, QStringLiteral("message-send-lost-") + code);
        QVERIFY(frame.RunCommand(ID_DOWNLOAD_CHECKED));
        QCOMPARE(sent.texts,
                 QStringList{apptest::PackText(language, IDS_SEND_LOST_NOT_SENT, sim.SlavePath())});
        QCOMPARE(sent.icons.front(), QMessageBox::Critical);
        QVERIFY(!sim.Program());
        switchedOnAgain();

        // The instrument holds another program; it arrives with a zero byte
        // in its part name's line: nothing of it is taken.
        Lines other(open.begin(), open.end());
        std::replace(other.begin(), other.end(), std::string("TX1042"), std::string("TX2000"));
        sim.SetProgram(other);
        const auto partName = std::find(other.begin(), other.end(), "TX2000") - other.begin();
        sim.SetFault("E_RQ_PROG_A", Fault{Fault::ZeroByte, 3, 0, 1, 0, int(partName)});
        Shown damaged;
        readBox(damaged, QStringLiteral("message-fetch-damaged-") + code);
        QVERIFY(frame.RunCommand(ID_UPLOAD_FROM_INSTRUMENT));
        QCOMPARE(damaged.texts, QStringList{apptest::PackText(language, IDS_FETCH_DAMAGED)});
        QCOMPARE(damaged.icons.front(), QMessageBox::Warning);
        openProgramStays();

        // The instrument goes away while its program comes: one box, and the
        // open program stays.
        sim.SetFault("E_RQ_PROG_A", Fault{Fault::Hangup, 200});
        Shown lost;
        readBox(lost, QStringLiteral("message-fetch-lost-") + code);
        QVERIFY(frame.RunCommand(ID_UPLOAD_FROM_INSTRUMENT));
        QCOMPARE(lost.texts,
                 QStringList{apptest::PackText(language, IDS_FETCH_LOST, sim.SlavePath())});
        openProgramStays();
        switchedOnAgain();

        // A run's results arrive with a zero byte in a row: none of them is
        // shown, in one box, and the results window does not open.
        sim.SetFault("E_RUN", Fault{Fault::ZeroByte, 12, 0, 1, 0, 2});
        Shown results;
        readBox(results, QStringLiteral("message-run-damaged-") + code);
        QVERIFY(frame.RunCommand(ID_RUN_PROGRAM));
        QCOMPARE(results.texts, QStringList{apptest::PackText(language, IDS_RUN_RESULTS_DAMAGED)});

        // A name that is no part name is refused in the part-name window, in
        // words about the part name; the window stays until cancelled.
        Shown refused;
        bool asked = false;
        apptest::WhenModal([&](QDialog &dialog) {
            auto *window = qobject_cast<CPartNameDialog *>(&dialog);
            QVERIFY(window);
            asked = true;
            window->control<QLineEdit>(CPartNameDialog::kName)->setText(QStringLiteral("AB#CD"));
            readBox(refused, QStringLiteral("message-part-name-refused-") + code);
            window->control<QPushButton>(1)->click();
            QVERIFY(window->isVisible());
            window->control<QPushButton>(2)->click();
        });
        QVERIFY(frame.RunCommand(ID_UPLOAD_FROM_SERVER));
        QVERIFY(asked);
        QCOMPARE(refused.texts,
                 QStringList{apptest::PackText(
                     language, IDS_PART_NAME_NOT_ALLOWED, std::to_string(CPartName::kMaxLength))});
        const std::vector<std::string> requests = sim.ReceivedLines();
        QVERIFY(std::none_of(requests.begin(), requests.end(), [](const std::string &line) {
            return line.starts_with("E_RQ_PROG_S");
        }));
        openProgramStays();

        box.Stop();
        box.clock.Unwatch(sim);
    }
};

TESSEL_QTEST_MAIN(LinkFailureWindowTest)
#include "LinkFailureWindowTest.moc"
