// The main window as a user meets it. While a conversation with the
// instrument holds the line, no key, click, double click, toolbar button,
// shortcut or trial measurement changes the program or opens the port, and
// a close waits for the conversation's end; afterwards the same paths work. The commands' states
// follow every edit at once, the status bar says what a wait waits for, a fetched program is named
// by its part, and a program opens with its first step in view.
#include "AppSandbox.h"
#include "AppTestSupport.h"

#include "CompensateDialog.h"
#include "DialogFactory.h"
#include "Document.h"
#include "FormattedListBox.h"
#include "KMSeriesSim.h"
#include "LanguagePack.h"
#include "LinkActivity.h"
#include "MessageBoxService.h"
#include "PartNameDialog.h"
#include "ProgramEditDialog.h"
#include "ProgramPane.h"
#include "ProgramTab.h"
#include "QtTestMain.h"
#include "SampleApp.h"
#include "SchematicEditDialog.h"
#include "SchematicPane.h"
#include "ScopedService.h"
#include "SerialPort.h"
#include "StringIds.h"
#include "TemplateDialog.h"
#include "TesselCommonDialog.h"
#include "TesselLink.h"
#include "TestDialog.h"
#include "TestEnvironment.h"
#include "TrialRunner.h"
#include "View.h"
#include "WindingBitmap.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QToolBar>
#include <QtTest>

#include <filesystem>
#include <functional>
#include <map>
#include <sstream>

using apptest::Sandbox;

namespace appinteractiontest {

int openPorts()
{
    int n = 0;
    for (const SerialPort *p = SerialOpenPorts(); p; p = p->next)
        ++n;
    return n;
}

QString text(int id)
{
    return QString::fromStdString(LoadString(id));
}

// Releases the answer the simulator holds back when it goes out of scope,
// however the test's steps before it ended: the conversation then runs to
// its end.
class ReleaseAtEnd
{
public:
    explicit ReleaseAtEnd(CKMSeriesSim &sim)
        : m_sim(sim)
    {}
    ~ReleaseAtEnd() { m_sim.Release(); }
    ReleaseAtEnd(const ReleaseAtEnd &) = delete;
    ReleaseAtEnd &operator=(const ReleaseAtEnd &) = delete;

private:
    CKMSeriesSim &m_sim;
};

// Types a test voltage of 1.6 kV into the level entry of the dialog.
void raiseTheTestVoltage(QDialog &dialog)
{
    auto *level = dialog.findChild<QLineEdit *>(
        CTemplateDialog::objectNameFor(CTesselCommonDialog::kLevelEdit));
    QVERIFY(level);
    level->setText(QStringLiteral("1.6"));
}

// The application on the simulator with a copy of TX1042.kmp open and the
// program pane in front. Every modal dialog that opens is counted and closed.
struct App : apptest::SampleApp
{
    App()
        : SampleApp("KM7100")
    {
        Open();
        watcher = std::make_unique<apptest::ModalWatch>([this](QDialog &dialog) {
            ++dialogs;
            if (answer && answer(dialog))
                return;
            if (acceptDialogs) {
                if (changeBeforeOk)
                    changeBeforeOk(dialog);
                if (auto *ok
                    = dialog.findChild<QAbstractButton *>(CTemplateDialog::objectNameFor(1));
                    ok && ok->isEnabled())
                    ok->click();
            }
            if (dialog.isVisible())
                dialog.reject();
        });
    }
    ~App() { watcher.reset(); }

    View &view() { return frame().GetView(); }
    CProgramEditDialog &pane()
    {
        return *qobject_cast<CProgramEditDialog *>(view().ProgramPane().widget());
    }
    CSchematicEditDialog &schematic()
    {
        return *qobject_cast<CSchematicEditDialog *>(view().SchematicPane().widget());
    }
    CFormattedListBox &listing() { return *pane().Tabs()->ActiveBox(); }
    QListWidget &chooser() { return *pane().Chooser(); }
    QWidget &toolButton(int id)
    {
        auto *bar = frame().findChild<QToolBar *>(QString::number(AFX_IDW_TOOLBAR));
        return *bar->widgetForAction(frame().Action(id));
    }

    // Lets queued requests (an edit request after a double click) arrive.
    static void settle()
    {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }

    // --- The ways into a change of the program or a conversation ----------

    void chooseOut()
    {
        for (int row = 0; row < chooser().count(); ++row) {
            if (chooser().item(row)->text().startsWith(QLatin1String("OUT"))) {
                chooser().setCurrentRow(row);
                return;
            }
        }
        QFAIL("no OUT in the chooser");
    }
    void selectFirstTest()
    {
        listing().setFocus();
        listing().setCurrentRow(0);
    }
    void key(QWidget &target, int key, Qt::KeyboardModifiers modifiers = {})
    {
        // A shortcut reaches the window that is active: after a dialog the
        // main window takes the activation back first.
        if (modifiers != Qt::NoModifier || key == Qt::Key_Insert) {
            frame().activateWindow();
            if (!QTest::qWaitForWindowActive(&frame(), 30000))
                QFAIL("the main window does not become active");
        }
        QTest::keyClick(&target, Qt::Key(key), modifiers);
        settle();
    }
    void doubleClick(QListWidget &list, int row)
    {
        list.scrollToItem(list.item(row));
        // Near the line's start (a listing line is wider than the box); the
        // first click of the two, then the double click, as a hand gives them.
        const QRect line = list.visualItemRect(list.item(row));
        const QPoint at(line.left() + 10, line.center().y());
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, at);
        settle();
    }
    QPoint on(int element, int row = -1)
    {
        schematic().PlaceDrawing();
        const CWindingBitmap *p = view().m_fixtureDisplay.PlacementOf(element);
        const QRect r = p->Placed().translated(view().m_fixtureDisplay.m_ptOrigin);
        return row < 0 ? r.center()
                       : QPoint(r.center().x(),
                                r.top() + view().m_fixtureDisplay.m_nNameStep * row + 5);
    }
    void onSchematic(const std::function<void(CSchematicEditDialog &)> &act)
    {
        frame().RunCommand(ID_SHOW_SCHEMATIC_PANE);
        act(schematic());
        settle();
        frame().RunCommand(ID_SHOW_PROGRAM_PANE);
    }
    int measure()
    {
        std::unique_ptr<CTestDialog> dialog = CDialogFactory::Create("R");
        CTestDialog::TrialReading reading;
        return dialog->RunTrial("R,M,1,2", reading) ? CTrialRunner::kMeasured
                                                    : CTrialRunner::kFailed;
    }

    struct Path
    {
        const char *name;
        std::function<void(App &)> act;
    };
    static std::vector<Path> paths()
    {
        return {
            {"Delete in the listing",
             [](App &a) {
                 a.selectFirstTest();
                 a.key(a.listing(), Qt::Key_Delete);
             }},
            {"Enter in the listing",
             [](App &a) {
                 a.selectFirstTest();
                 a.key(a.listing(), Qt::Key_Return);
             }},
            {"double click in the listing", [](App &a) { a.doubleClick(a.listing(), 0); }},
            {"Enter in the chooser",
             [](App &a) {
                 a.chooseOut();
                 a.chooser().setFocus();
                 a.key(a.chooser(), Qt::Key_Return);
             }},
            {"double click in the chooser",
             [](App &a) {
                 a.chooseOut();
                 a.doubleClick(a.chooser(), a.chooser().currentRow());
             }},
            {"Insert",
             [](App &a) {
                 a.chooseOut();
                 a.selectFirstTest();
                 a.key(a.frame(), Qt::Key_Insert);
             }},
            {"renaming double click in the schematic",
             [](App &a) {
                 a.onSchematic([&a](CSchematicEditDialog &s) {
                     QTest::mouseDClick(&s, Qt::LeftButton, {}, a.on(1));
                 });
             }},
            {"wiring a terminal in the schematic",
             [](App &a) {
                 a.onSchematic([&a](CSchematicEditDialog &s) {
                     const QPoint from = a.on(1, 0);
                     const QPoint to = a.view().m_fixtureDisplay.PinCenter(10);
                     QTest::mousePress(&s, Qt::RightButton, {}, from);
                     QTest::mouseMove(&s, to);
                     QTest::mouseRelease(&s, Qt::RightButton, {}, to);
                 });
             }},
            {"trial measurement",
             [](App &a) {
                 a.measureResult = a.measure();
                 a.settle();
             }},
            {"toolbar Open",
             [](App &a) { QTest::mouseClick(&a.toolButton(ID_FILE_OPEN), Qt::LeftButton); }},
            {"Ctrl+O", [](App &a) { a.key(a.frame(), Qt::Key_O, Qt::ControlModifier); }},
            {"toolbar Save",
             [](App &a) { QTest::mouseClick(&a.toolButton(ID_FILE_SAVE), Qt::LeftButton); }},
            {"Ctrl+S", [](App &a) { a.key(a.frame(), Qt::Key_S, Qt::ControlModifier); }},
            {"toolbar New",
             [](App &a) { QTest::mouseClick(&a.toolButton(ID_FILE_NEW), Qt::LeftButton); }},
            {"Ctrl+N", [](App &a) { a.key(a.frame(), Qt::Key_N, Qt::ControlModifier); }},
        };
    }

    // What the paths may touch, to compare before and after.
    struct Traces
    {
        std::string program;
        std::string path;
        bool modified = false;
        size_t messages = 0;
        int dialogs = 0;
        int openPrompts = 0;
        size_t simLines = 0;
        int ports = 0;
        bool operator==(const Traces &) const = default;
    };
    Traces traces()
    {
        return {program(),
                doc().GetPathName(),
                doc().IsModified(),
                box.messages.Messages().size(),
                dialogs,
                openPrompts,
                sim.ReceivedLines().size(),
                openPorts()};
    }

    // Runs every path while the link is busy: none may leave a trace.
    void refuseEveryPath()
    {
        const Traces before = traces();
        for (const Path &path : paths()) {
            path.act(*this);
            QVERIFY2(traces() == before, path.name);
        }
        QCOMPARE(measureResult, CTrialRunner::kFailed);
        // Closing the window is refused: it waits for the conversation.
        QVERIFY(!frame().close());
        QVERIFY(traces() == before);
    }

    std::unique_ptr<apptest::ModalWatch> watcher;
    int dialogs = 0;
    bool acceptDialogs = false;
    // What the user changes in an accepted dialog before OK.
    std::function<void(QDialog &)> changeBeforeOk;
    // Answers a dialog in place of the rules above; false for one it leaves to them.
    std::function<bool(QDialog &)> answer;
    int measureResult = 0;
};

// --- How conversations end ---------------------------------------------------

using Fault = CKMSeriesSim::Fault;

// A trial of a step that needs the short-circuit compensation (or none),
// run as a parameter window runs it, to its end; true when it measured.
bool trial(int needs)
{
    CTrialRunner runner;
    float value = 0.0f;
    char unit = ' ';
    return runner.Measure("R,M,1,2", value, unit, needs, 0) == CTrialRunner::kMeasured;
}

// Answers the compensation question before a trial with `act`.
std::function<bool(QDialog &)> atTheCompensationQuestion(
    std::function<void(CCompensateDialog &)> act)
{
    return [act](QDialog &dialog) {
        auto *question = qobject_cast<CCompensateDialog *>(&dialog);
        if (question)
            act(*question);
        return question != nullptr;
    };
}

// One way a conversation ends: what is arranged and answered, and the
// conversation run to that end as the user starts it.
struct Ending
{
    const char *name;
    std::function<void(App &)> run;
};

std::vector<Ending> endings()
{
    const auto command = [](int id) { return [id](App &a) { a.frame().Action(id)->trigger(); }; };
    return {
        {"trial answered", [](App &) { trial(0); }},
        {"trial, Cancel at the compensation question",
         [](App &a) {
             a.answer = atTheCompensationQuestion(
                 [](CCompensateDialog &question) { question.control<QPushButton>(2)->click(); });
             QVERIFY(!trial(CTrialRunner::kNeedsShort));
         }},
        {"trial, Escape at the compensation question",
         [](App &a) {
             a.answer = atTheCompensationQuestion(
                 [](CCompensateDialog &question) { QTest::keyClick(&question, Qt::Key_Escape); });
             QVERIFY(!trial(CTrialRunner::kNeedsShort));
         }},
        {"trial, damaged answer",
         [](App &a) {
             a.sim.SetFault("E_CMEAS_A", Fault{Fault::ZeroByte, 3});
             QVERIFY(!trial(0));
         }},
        {"trial, port lost",
         [](App &a) {
             a.sim.SetFault("E_CMEAS_A", Fault{Fault::Hangup, 0});
             QVERIFY(!trial(0));
         }},
        {"conditions, port lost",
         [](App &a) {
             a.sim.SetFault("E_RQ_COND1_A", Fault{Fault::Hangup, 0});
             CTrialRunner().RequestConditions(1);
         }},
        {"send, unconfirmed",
         [command](App &a) {
             a.sim.SetFault("E_PROG_A,2", Fault{Fault::Silent});
             command(ID_DOWNLOAD_CHECKED)(a);
         }},
        {"fetch, damaged",
         [command](App &a) {
             a.sim.SetProgram(apptest::readLines(testenv::DataPath("TX7100.kmp")));
             a.sim.SetFault("E_RQ_PROG_A", Fault{Fault::ZeroByte, 3});
             command(ID_UPLOAD_FROM_INSTRUMENT)(a);
         }},
        {"fetch from the server, no such part",
         [command](App &a) {
             a.sim.SetServer(true, "");
             a.answer = [](QDialog &dialog) {
                 auto *name = qobject_cast<CPartNameDialog *>(&dialog);
                 if (!name)
                     return false;
                 name->control<QLineEdit>(CPartNameDialog::kName)->setText("NO SUCH PART");
                 name->control<QPushButton>(1)->click();
                 return true;
             };
             command(ID_UPLOAD_FROM_SERVER)(a);
         }},
        {"compensation, port lost",
         [command](App &a) {
             // A program to compensate: a step that needs it.
             a.sim.SetProgram(CKMSeriesSim::Lines{"[Definition]"});
             QVERIFY(a.doc().m_TestContainer.AddTestFromLine(
                 "LS",
                 "LS, VPN, 1.0000, 1.0000k, M, P1, P2, 0.0000, 10.000m, -05.00, 05.00, **********",
                 0));
             a.sim.SetFault("E_SCOMP_A", Fault{Fault::Hangup, 0});
             // Yes to the questions before each compensation.
             a.answer = [](QDialog &dialog) {
                 auto *box = qobject_cast<QMessageBox *>(&dialog);
                 if (!box || !box->button(QMessageBox::Yes))
                     return false;
                 box->button(QMessageBox::Yes)->click();
                 return true;
             };
             command(ID_MEASURE_COMPENSATION)(a);
         }},
        {"run, no answer",
         [command](App &a) {
             a.sim.SetFault("E_RUN", Fault{Fault::Silent});
             command(ID_RUN_PROGRAM)(a);
         }},
        {"firmware, no instrument",
         [command](App &a) {
             a.sim.SetFault("", Fault{Fault::Silent});
             command(ID_DOWNLOAD_FIRMWARE)(a);
         }},
    };
}

} // namespace appinteractiontest

class AppInteractionTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { apptest::ForgetModal(); }

    void aWaitingRunRefusesEveryPathAndTheyWorkAfterwards()
    {
        appinteractiontest::App a;
        QVERIFY(a.started && a.opened && a.active);
        // The instrument holds its answer to the run until every path has
        // been tried: the run's wait stands still meanwhile, however long
        // the pictures and the paths take.
        a.sim.SetFault("E_RUN", {CKMSeriesSim::Fault::Held, 0, 0, 1});
        bool acted = false;
        {
            const apptest::InLinkWait inWait(
                [&] {
                    const appinteractiontest::ReleaseAtEnd answer(a.sim);
                    acted = true;
                    QVERIFY(a.app().IsLinkBusy());
                    QCOMPARE(appinteractiontest::openPorts(), 1);
                    // The request has arrived: what the simulator received
                    // stays as it is while the paths are tried.
                    QTRY_VERIFY_WITH_TIMEOUT(a.sim.IsHolding(), 30000);
                    apptest::saveScreenshot(*a.frame().statusBar(), "status-bar-waiting-for-run");
                    apptest::saveScreenshot(a.frame(), "main-window-waiting-for-run");
                    a.refuseEveryPath();
                },
                [&a] { return a.frame().StatusText() == appinteractiontest::text(IDS_WAIT_RUN); });
            a.frame().RunCommand(ID_RUN_PROGRAM);
        }
        QVERIFY(acted);
        QCOMPARE(a.frame().StatusText(), appinteractiontest::text(IDS_READY));
        QVERIFY(!a.app().IsLinkBusy());
        // The close refused in the wait is carried out once the run has told
        // its outcome: the program ends. It is started again for the rest.
        QTRY_VERIFY_WITH_TIMEOUT(!a.frame().isVisible(), 30000);
        apptest::ForgetApplicationQuit();
        a.Open();
        QVERIFY(a.started && a.opened && a.active);

        // Afterwards every path does its work again.
        a.box.messages.Clear();
        auto dialogOpened
            = [](const appinteractiontest::App::Traces &b,
                 const appinteractiontest::App::Traces &n) { return n.dialogs == b.dialogs + 1; };
        auto asked = [&a](int id) {
            return [id, &a](const appinteractiontest::App::Traces &b,
                            const appinteractiontest::App::Traces &n) {
                return n.messages == b.messages + 1 && a.box.messages.Ids().back() == id;
            };
        };
        auto changed = [](const appinteractiontest::App::Traces &b,
                          const appinteractiontest::App::Traces &n) {
            return n.program != b.program && n.modified;
        };
        const std::map<std::string,
                       std::function<bool(const appinteractiontest::App::Traces &,
                                          const appinteractiontest::App::Traces &)>>
            effects = {
                {"Delete in the listing", asked(IDS_DELETE_TEST_QUESTION)},
                {"Enter in the listing", dialogOpened},
                {"double click in the listing", dialogOpened},
                {"Enter in the chooser", dialogOpened},
                {"double click in the chooser", dialogOpened},
                {"Insert", dialogOpened},
                {"renaming double click in the schematic", asked(IDS_SCHEMATIC_RENAME_WINDING)},
                {"wiring a terminal in the schematic", changed},
                {"trial measurement",
                 [](const appinteractiontest::App::Traces &b,
                    const appinteractiontest::App::Traces &n) { return n.simLines > b.simLines; }},
                {"toolbar Open",
                 [](const appinteractiontest::App::Traces &b,
                    const appinteractiontest::App::Traces &n) {
                     return n.openPrompts == b.openPrompts + 1;
                 }},
                {"Ctrl+O",
                 [](const appinteractiontest::App::Traces &b,
                    const appinteractiontest::App::Traces &n) {
                     return n.openPrompts == b.openPrompts + 1;
                 }},
                {"toolbar Save",
                 [](const appinteractiontest::App::Traces &b,
                    const appinteractiontest::App::Traces &n) {
                     return b.modified && !n.modified;
                 }},
                {"Ctrl+S",
                 [](const appinteractiontest::App::Traces &b,
                    const appinteractiontest::App::Traces &n) {
                     return b.modified && !n.modified;
                 }},
                {"toolbar New",
                 [](const appinteractiontest::App::Traces &b,
                    const appinteractiontest::App::Traces &n) {
                     return !b.path.empty() && n.path.empty();
                 }},
                {"Ctrl+N",
                 [](const appinteractiontest::App::Traces &,
                    const appinteractiontest::App::Traces &) { return true; }},
            };
        // Questions are answered No (the scripted default): the program
        // stays for the next path.
        for (const appinteractiontest::App::Path &path : appinteractiontest::App::paths()) {
            const std::string name = path.name;
            if (name == "Ctrl+S") {
                // Something to save again.
                a.doc().SetModifiedFlag(true);
                a.frame().UpdateCommandUI();
            }
            const appinteractiontest::App::Traces before = a.traces();
            path.act(a);
            QTRY_VERIFY2_WITH_TIMEOUT(effects.at(name)(before, a.traces()), path.name, 30000);
        }
        QCOMPARE(appinteractiontest::openPorts(), 0);
    }

    void aPortHeldOpenRefusesTheMouseInTheSchematic()
    {
        // Outside a wait the link lets clicks through: the rule alone holds them.
        appinteractiontest::App a;
        QVERIFY(a.started && a.opened && a.active);
        TesselLink link;
        QVERIFY(link.Open());
        QVERIFY(a.app().IsLinkBusy());
        const appinteractiontest::App::Traces before = a.traces();
        a.onSchematic([&a](CSchematicEditDialog &s) {
            const QPoint from = a.on(1);
            const QPoint to = a.on(2) + QPoint(0, 40);
            QTest::mousePress(&s, Qt::LeftButton, {}, from);
            QTest::mouseMove(&s, from + QPoint(8, 8));
            QTest::mouseMove(&s, to);
            QTest::mouseRelease(&s, Qt::LeftButton, {}, to);
            QCOMPARE(s.m_nSelected, 0);
        });
        for (int id : {ID_FILE_NEW, ID_FILE_OPEN, ID_DELETE_TEST, ID_EDIT_TEST, ID_NEW_TEST})
            QVERIFY2(!a.frame().Action(id)->isEnabled(), qPrintable(QString::number(id)));
        QTest::mouseClick(&a.toolButton(ID_FILE_OPEN), Qt::LeftButton);
        a.selectFirstTest();
        a.key(a.listing(), Qt::Key_Delete);
        a.doubleClick(a.listing(), 0);
        QCOMPARE(a.measure(), CTrialRunner::kFailed);
        QVERIFY(a.traces() == before);
        link.Close();
        // Free again: the Delete key asks its question.
        a.selectFirstTest();
        a.key(a.listing(), Qt::Key_Delete);
        QCOMPARE(a.box.messages.Ids(), std::vector<int>{IDS_DELETE_TEST_QUESTION});
    }

    // --- Command states ------------------------------------------------------

    void statesFollowEveryEditAtOnce_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<bool>("byShortcut");
        for (const char *way : {"add by double click in the chooser",
                                "add by Enter in the chooser",
                                "add by Insert",
                                "edit by double click in the listing",
                                "edit by Enter in the listing",
                                "edit by the menu",
                                "delete by the Delete key",
                                "delete by the menu"}) {
            QTest::newRow(qPrintable(QString(way) + ", toolbar")) << QString(way) << false;
            QTest::newRow(qPrintable(QString(way) + ", Ctrl+S")) << QString(way) << true;
        }
    }

    void statesFollowEveryEditAtOnce()
    {
        QFETCH(QString, way);
        QFETCH(bool, byShortcut);
        appinteractiontest::App a;
        QVERIFY(a.started && a.opened && a.active);
        a.acceptDialogs = true;
        if (way.startsWith("delete"))
            a.box.messages.Plan({IDYES});
        // The first test, an ACRT step of 1.5 kV: an edit that changes it.
        if (way.startsWith("edit"))
            a.changeBeforeOk = appinteractiontest::raiseTheTestVoltage;
        QVERIFY(!a.toolButton(ID_FILE_SAVE).isEnabled());
        const std::string before = a.program();
        if (way.startsWith("add")) {
            a.chooseOut();
            if (way.contains("double click")) {
                a.doubleClick(a.chooser(), a.chooser().currentRow());
            } else if (way.contains("Enter")) {
                a.chooser().setFocus();
                a.key(a.chooser(), Qt::Key_Return);
            } else {
                a.selectFirstTest();
                a.key(a.frame(), Qt::Key_Insert);
            }
        } else if (way.startsWith("edit")) {
            a.selectFirstTest();
            if (way.contains("double click"))
                a.doubleClick(a.listing(), 0);
            else if (way.contains("Enter"))
                a.key(a.listing(), Qt::Key_Return);
            else
                a.frame().RunCommand(ID_EDIT_TEST);
        } else {
            a.selectFirstTest();
            if (way.contains("Delete key"))
                a.key(a.listing(), Qt::Key_Delete);
            else
                a.frame().RunCommand(ID_DELETE_TEST);
        }
        QTRY_VERIFY_WITH_TIMEOUT(a.doc().IsModified(), 30000);
        QCOMPARE(a.dialogs, way.startsWith("delete") ? 0 : 1);
        QVERIFY(a.program() != before);
        // No menu was opened: the toolbar and the shortcut know already.
        QVERIFY(a.toolButton(ID_FILE_SAVE).isEnabled());
        QVERIFY(a.frame().Action(ID_FILE_SAVE)->isEnabled());
        if (byShortcut)
            a.key(a.frame(), Qt::Key_S, Qt::ControlModifier);
        else
            QTest::mouseClick(&a.toolButton(ID_FILE_SAVE), Qt::LeftButton);
        QVERIFY(!a.doc().IsModified());
        QVERIFY(apptest::readFile(a.file) != apptest::readFile(testenv::DataPath("TX1042.kmp")));
        QVERIFY(!a.toolButton(ID_FILE_SAVE).isEnabled());
    }

    // An OK on a parameter window that changed nothing leaves the program
    // as it was: unmodified, nothing to save.
    void anEditThatChangesNothingLeavesSaveDisabled()
    {
        appinteractiontest::App a;
        QVERIFY(a.started && a.opened && a.active);
        a.acceptDialogs = true;
        const std::string before = a.program();
        a.selectFirstTest();
        a.frame().RunCommand(ID_EDIT_TEST);
        QCOMPARE(a.dialogs, 1);
        QCOMPARE(a.program(), before);
        QVERIFY(!a.doc().IsModified());
        QVERIFY(!a.toolButton(ID_FILE_SAVE).isEnabled());
    }

    void selectionAndPaneSwitchesUpdateTheTestCommands()
    {
        appinteractiontest::App a;
        QVERIFY(a.started && a.opened && a.active);
        a.listing().setCurrentRow(-1);
        for (int id : {ID_NEW_TEST, ID_EDIT_TEST, ID_DELETE_TEST})
            QVERIFY(!a.frame().Action(id)->isEnabled());
        // A click in the listing selects a test: Insert, Edit and Delete follow.
        a.selectFirstTest();
        for (int id : {ID_NEW_TEST, ID_EDIT_TEST, ID_DELETE_TEST})
            QVERIFY(a.frame().Action(id)->isEnabled());
        // The schematic pane in front: they go off, Add Winding comes on.
        a.view().OnShowSchematicPane();
        QVERIFY(!a.frame().Action(ID_EDIT_TEST)->isEnabled());
        QVERIFY(a.frame().Action(ID_ADD_WINDING)->isEnabled());
        QVERIFY(!a.frame().Action(ID_EDIT_WINDING)->isEnabled());
        // A click on a winding selects it: Edit Winding follows.
        QTest::mousePress(&a.schematic(), Qt::LeftButton, {}, a.on(1));
        QTest::mouseRelease(&a.schematic(), Qt::LeftButton, {}, a.on(1));
        QCOMPARE(a.schematic().m_nSelected, 1);
        QVERIFY(a.frame().Action(ID_EDIT_WINDING)->isEnabled());
    }

    // --- Commands after a conversation -----------------------------------------

    // However a conversation ends, the commands come back with the free link:
    // the menus' keys and the toolbar work at once, no menu opened first.
    void commandsComeBackAfterEveryConversation_data()
    {
        QTest::addColumn<int>("ending");
        const std::vector<appinteractiontest::Ending> all = appinteractiontest::endings();
        for (size_t i = 0; i < all.size(); ++i)
            QTest::newRow(all[i].name) << int(i);
    }

    void commandsComeBackAfterEveryConversation()
    {
        QFETCH(int, ending);
        appinteractiontest::App a;
        QVERIFY(a.started && a.opened && a.active);
        // The program's own message boxes: a message waits in its own event
        // loop, as the user meets it, whatever the link still holds then.
        CMessageBoxService boxes;
        const CScopedService<IMessageService> real(boxes);
        appinteractiontest::endings().at(size_t(ending)).run(a);
        a.answer = nullptr;
        QVERIFY(!QTest::currentTestFailed());
        QCOMPARE(appinteractiontest::openPorts(), 0);
        // Nothing else happens to bring the states up to date: no menu opens.
        QTRY_VERIFY_WITH_TIMEOUT(
            a.toolButton(ID_FILE_NEW).isEnabled() && a.toolButton(ID_FILE_OPEN).isEnabled(), 30000);
        const int prompts = a.openPrompts;
        a.key(a.frame(), Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(a.openPrompts, prompts + 1);
        QTest::mouseClick(&a.toolButton(ID_FILE_OPEN), Qt::LeftButton);
        QCOMPARE(a.openPrompts, prompts + 2);
        a.doc().SetModifiedFlag(false);
        a.key(a.frame(), Qt::Key_N, Qt::ControlModifier);
        QVERIFY(a.doc().GetPathName().empty());
        QVERIFY(a.app().OpenDocumentFile(a.file));
        QTest::mouseClick(&a.toolButton(ID_FILE_NEW), Qt::LeftButton);
        QVERIFY(a.doc().GetPathName().empty());
        const int dialogs = a.dialogs;
        a.key(a.frame(), Qt::Key_P, Qt::ControlModifier);
        QTRY_COMPARE_WITH_TIMEOUT(a.dialogs, dialogs + 1, 30000);
    }

    // --- What a wait waits for ------------------------------------------------

    void theStatusBarNamesWhatAWaitWaitsFor_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("textId");
        QTest::newRow("identity") << "$IDN"
                                  << "TARQUEN" << IDS_WAIT_IDENTITY;
        QTest::newRow("run") << "E_RUN"
                             << "A_RES_E" << IDS_WAIT_RUN;
        QTest::newRow("measurement") << "E_CMEAS_A"
                                     << "A_RES_E" << IDS_WAIT_MEASUREMENT;
        QTest::newRow("control") << "E_RQ_CTRL"
                                 << "A_STAT,0,0" << IDS_WAIT_CONTROL;
        QTest::newRow("compensation") << "E_SCOMP_A"
                                      << "A_SCOMP_E" << IDS_WAIT_COMPENSATION;
        QTest::newRow("fetch") << "E_RQ_PROG_A"
                               << "A_PROG_E" << IDS_WAIT_INSTRUMENT_PROGRAM;
        QTest::newRow("server fetch") << "E_RQ_PROG_S,3,X"
                                      << "S_PROG_E" << IDS_WAIT_SERVER_PROGRAM;
        QTest::newRow("download") << "E_PROG_A,2,END"
                                  << "A_ACK_PROG_E" << IDS_WAIT_INSTRUMENT_ACK;
        QTest::newRow("server password") << "E_RQ_PW_S"
                                         << "S_RQ_PW_E" << IDS_WAIT_SERVER_PASSWORD;
        QTest::newRow("anything else") << "E_NEW_A"
                                       << "A_NEW_E" << IDS_WAIT_INSTRUMENT;
    }

    void theStatusBarNamesWhatAWaitWaitsFor()
    {
        QFETCH(QString, command);
        QFETCH(QString, expected);
        QFETCH(int, textId);
        QCOMPARE(CMainFrame::WaitTextId(command.toStdString(), expected.toStdString()), textId);
    }

    void aFetchThatWaitsSaysSoAndTheStatusBarIsReadyAgainAfterwards()
    {
        appinteractiontest::App a;
        QVERIFY(a.started && a.opened && a.active);
        // The instrument holds its answer until the picture is taken.
        a.sim.SetFault("E_RQ_PROG_A", {CKMSeriesSim::Fault::Held, 0, 0, 1});
        bool shown = false;
        const apptest::InLinkWait watch(
            [&] {
                const appinteractiontest::ReleaseAtEnd answer(a.sim);
                shown = true;
                apptest::saveScreenshot(*a.frame().statusBar(), "status-bar-waiting-for-fetch");
            },
            [&a] {
                return a.frame().StatusText()
                       == appinteractiontest::text(IDS_WAIT_INSTRUMENT_PROGRAM);
            });
        a.frame().RunCommand(ID_UPLOAD_FROM_INSTRUMENT);
        QVERIFY(shown);
        QCOMPARE(a.frame().StatusText(), appinteractiontest::text(IDS_READY));
    }

    // --- The listing as a program opens ---------------------------------------

    void aProgramOpensWithItsFirstStepInView_data()
    {
        QTest::addColumn<int>("windowHeight");
        QTest::newRow("tall window") << 700;
        QTest::newRow("low window") << 420;
    }

    void aProgramOpensWithItsFirstStepInView()
    {
        QFETCH(int, windowHeight);
        appinteractiontest::App a;
        QVERIFY(a.started);
        // Opened while the schematic pane is in front, as the program starts.
        a.frame().RunCommand(ID_SHOW_SCHEMATIC_PANE);
        a.frame().resize(1000, windowHeight);
        QVERIFY(a.app().OpenDocumentFile(a.file));
        a.frame().RunCommand(ID_SHOW_PROGRAM_PANE);
        // The window's new size comes back from the window system and the
        // layouts follow it as events: wait for those, not for a time.
        QTRY_COMPARE_WITH_TIMEOUT(a.frame().size(), QSize(1000, windowHeight), 30000);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        CFormattedListBox &box = a.listing();
        const int height = box.viewport()->height();
        auto shown = [&](int line) {
            const QRect r = box.visualItemRect(box.item(line));
            return r.top() >= 0 && r.bottom() < height;
        };
        QVERIFY2(shown(0),
                 qPrintable(QStringLiteral("title at %1, box %2 high")
                                .arg(box.visualItemRect(box.item(0)).top())
                                .arg(height)));
        const int separator = box.Ranges().GetRange(0).m_nEnd;
        // The whole step when it fits.
        if ((separator + 1) * box.visualItemRect(box.item(0)).height() <= height)
            QVERIFY(shown(separator));
        apptest::saveScreenshot(a.frame(), QStringLiteral("listing-opened-%1").arg(windowHeight));
    }

    // --- The save question after a fetch -------------------------------------

    void quittingAfterAFetchNamesTheFetchedPart()
    {
        appinteractiontest::App a;
        QVERIFY(a.started);
        // Another program open before the fetch.
        const std::string other = a.box.Folder() + "/TX7100.kmp";
        std::filesystem::copy_file(testenv::DataPath("TX7100.kmp"), other);
        QVERIFY(a.app().OpenDocumentFile(other));
        const std::string otherText = apptest::readFile(other);
        const CKMSeriesSim::Lines program = apptest::readLines(testenv::DataPath("TX1042.kmp"));
        a.sim.SetProgram(program);
        QVERIFY(a.frame().RunCommand(ID_UPLOAD_FROM_INSTRUMENT));
        QCOMPARE(a.doc().m_strPartName, std::string("TX1042"));
        a.box.messages.Clear();
        a.box.messages.Plan({IDCANCEL});
        QVERIFY(!a.frame().close());
        QCOMPARE(a.box.messages.Ids(), std::vector<int>{IDS_ASK_TO_SAVE});
        QCOMPARE(a.box.messages.Messages()[0].extra, std::string("TX1042"));
        // Nor does Save write the fetched program over the other file.
        QVERIFY(a.doc().GetPathName().empty());
        QCOMPARE(apptest::readFile(other), otherText);
        a.doc().SetModifiedFlag(false);
    }
};

TESSEL_QTEST_MAIN(AppInteractionTest)
#include "AppInteractionTest.moc"
