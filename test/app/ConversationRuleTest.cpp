// While the instrument talks, nothing else runs. The simulator holds its
// answer to a send, a fetch, a run and a compensation (one that ends early
// too); meanwhile every command of the command table (as a menu item, a
// toolbar button, a shortcut, or reaching the table all the same), every
// menu of the menu bar and closing the window are refused: no window opens
// and no second conversation starts. The
// conversation ends as soon as the instrument answers; the close it refused
// is carried out then, and in the program started again every command acts.
// A quit during a send waits for the instrument's answer and then ends the
// program.
#include "AppSandbox.h"
#include "AppTestSupport.h"
#include "InsideWait.h"
#include "ShownWindows.h"

#include "ConversationGate.h"
#include "Document.h"
#include "KMSeriesSim.h"
#include "LinkActivity.h"
#include "LinkWindows.h"
#include "MessageBoxDialog.h"
#include "QtTestMain.h"
#include "SampleApp.h"
#include "SerialPort.h"
#include "StringIds.h"
#include "TestEnvironment.h"
#include "TestResultsDialog.h"
#include "View.h"

#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QToolBar>
#include <QWhatsThis>
#include <QtTest>

#include <filesystem>
#include <functional>

namespace conversationruletest {

using apptest::Sandbox;
using Fault = CKMSeriesSim::Fault;

int openPorts()
{
    int n = 0;
    for (const SerialPort *p = SerialOpenPorts(); p; p = p->next)
        ++n;
    return n;
}

// The application on the simulator with the sample program open. Every
// modal dialog is closed as soon as it is up, as a user would cancel it.
struct App : apptest::SampleApp
{
    App()
        : SampleApp("KM4100")
    {
        Start();
    }
    void Start()
    {
        // After the main window, which installs itself for the waits.
        Open([this] { inside = std::make_unique<InsideWait>(); });
        app().m_openUrl = [this](const QUrl &) {
            ++helpPages;
            return true;
        };
        closer = std::make_unique<apptest::ModalWatch>([](QDialog &dialog) { dialog.reject(); });
        box.messages.Clear();
    }
    // The program started again after it ended.
    void Restart()
    {
        closer.reset();
        inside.reset();
        apptest::ForgetApplicationQuit();
        Start();
    }
    ~App()
    {
        closer.reset();
        inside.reset();
        if (QWhatsThis::inWhatsThisMode())
            QWhatsThis::leaveWhatsThisMode();
        if (app().GetDocument())
            doc().SetModifiedFlag(false);
    }

    // The menu items and toolbar buttons: the actions that carry a command id.
    QList<QAction *> commandActions()
    {
        QList<QAction *> actions;
        for (QAction *action : frame().findChildren<QAction *>()) {
            if (action->data().toInt() != 0)
                actions << action;
        }
        return actions;
    }
    void typeKeys(const QKeySequence &keys)
    {
        // A shortcut reaches the window that is active.
        frame().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&frame(), 30000));
        QTest::keySequence(&frame(), keys);
    }

    // What the ways into a command could leave behind, to compare.
    struct Traces
    {
        std::string program;
        bool modified = false;
        size_t messages = 0;
        QStringList windows;
        size_t simLines = 0;
        int ports = 0;
        int helpPages = 0;
        int openPrompts = 0;
        bool popup = false;
        bool whatsThis = false;
        bool visible = false;
        int pane = 0;
        bool operator==(const Traces &) const = default;
    };
    Traces traces()
    {
        return {program(),
                doc().IsModified(),
                box.messages.Messages().size(),
                shown.names,
                sim.ReceivedLines().size(),
                openPorts(),
                helpPages,
                openPrompts,
                QApplication::activePopupWidget() != nullptr,
                QWhatsThis::inWhatsThisMode(),
                frame().isVisible(),
                frame().GetView().m_nPane};
    }

    // Inside the conversation's wait: every way into every command is refused.
    void refuseEverything()
    {
        QVERIFY(app().IsLinkBusy());
        QVERIFY(CConversationGate::IsRunning());
        QCOMPARE(openPorts(), 1);
        QCOMPARE(LinkWaitsRunning(), 1);
        const Traces before = traces();
        auto unchanged = [&](const QString &way) { QVERIFY2(traces() == before, qPrintable(way)); };
        // Every command of the table, reaching it all the same.
        for (int id : app().Commands().Ids()) {
            QVERIFY2(!app().Commands().State(id).enabled, qPrintable(QString::number(id)));
            QVERIFY2(!frame().RunCommand(id), qPrintable(QString::number(id)));
            unchanged(QStringLiteral("command %1").arg(id));
        }
        for (QAction *action : commandActions()) {
            QVERIFY2(!action->isEnabled(), qPrintable(action->objectName()));
            // As a click on a menu item.
            action->trigger();
            unchanged(QStringLiteral("menu item ") + action->objectName());
            if (!action->shortcut().isEmpty()) {
                typeKeys(action->shortcut());
                unchanged(QStringLiteral("shortcut ") + action->shortcut().toString());
            }
        }
        auto *toolBar = frame().findChild<QToolBar *>(QString::number(AFX_IDW_TOOLBAR));
        for (QAction *action : toolBar->actions()) {
            if (QWidget *button = toolBar->widgetForAction(action);
                button && !action->isSeparator()) {
                QTest::mouseClick(button, Qt::LeftButton);
                unchanged(QStringLiteral("toolbar ") + action->objectName());
            }
        }
        // The menus themselves are windows: none opens, by click or access key.
        QMenuBar *menus = frame().menuBar();
        for (QAction *menu : menus->actions()) {
            QTest::mouseClick(menus, Qt::LeftButton, {}, menus->actionGeometry(menu).center());
            unchanged(QStringLiteral("menu ") + menu->text());
            typeKeys(QKeySequence::mnemonic(menu->text()));
            unchanged(QStringLiteral("access key of ") + menu->text());
        }
        // F1 opens no page, not even in the progress window, which takes
        // its own input meanwhile.
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (window->isVisible() && !window->inherits("QMenu")) {
                QTest::keyClick(window, Qt::Key_F1);
                unchanged(QStringLiteral("F1 in ") + window->metaObject()->className());
            }
        }
        QVERIFY(!frame().close());
        unchanged(QStringLiteral("closing the window"));
        QCOMPARE(LinkWaitsRunning(), 1);
    }

    // After the conversation: every command the rules enable acts again.
    void everyCommandActs()
    {
        QVERIFY(!app().IsLinkBusy());
        frame().UpdateCommandUI();
        for (int id : app().Commands().Ids()) {
            if (id == ID_APP_EXIT || !app().Commands().State(id).enabled)
                continue;
            const Traces before = traces();
            QVERIFY2(frame().RunCommand(id), qPrintable(QString::number(id)));
            if (QWhatsThis::inWhatsThisMode())
                QWhatsThis::leaveWhatsThisMode();
            QVERIFY2(!app().IsLinkBusy(), qPrintable(QString::number(id)));
            // The commands that open a window open it now.
            switch (id) {
            case ID_FILE_PRINT:
            case ID_FILE_PRINT_PREVIEW:
            case ID_FILE_PRINT_SETUP:
            case ID_PRINT_HEADER:
            case ID_PREFERENCES:
            case ID_LANGUAGE:
            case ID_APP_ABOUT:
            case ID_COM_PORT:
                QVERIFY2(shown.names.size() > before.windows.size(),
                         qPrintable(QString::number(id)));
                break;
            case ID_HELP:
            case ID_HELP_INDEX:
            case ID_HELP_TERMS:
                QCOMPARE(helpPages, before.helpPages + 1);
                break;
            default:
                break;
            }
        }
        // And the last: the window closes.
        doc().SetModifiedFlag(false);
        QVERIFY(frame().RunCommand(ID_APP_EXIT));
        QVERIFY(!frame().isVisible());
        apptest::ForgetApplicationQuit();
    }

    ShownWindows shown;
    std::unique_ptr<InsideWait> inside;
    std::unique_ptr<apptest::ModalWatch> closer;
    int helpPages = 0;
};

} // namespace conversationruletest

class ConversationRuleTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { testenv::LoadEnglish(); }
    void cleanup() { apptest::ForgetApplicationQuit(); }

    void whileTheInstrumentHoldsItsAnswerNothingElseRuns_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("request");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("holdsProgram");
        QTest::newRow("send") << ID_DOWNLOAD_CHECKED << "E_PROG_A,2"
                              << "A_ACK_PROG_E" << true;
        QTest::newRow("fetch") << ID_UPLOAD_FROM_INSTRUMENT << "E_RQ_PROG_A"
                               << "A_PROG_E" << true;
        QTest::newRow("run") << ID_RUN_PROGRAM << "E_RUN"
                             << "A_RES_E" << true;
        QTest::newRow("compensation") << ID_MEASURE_COMPENSATION << "E_SCOMP_A"
                                      << "A_SCOMP_E" << true;
        // Ended early: nothing to compensate, told in the one box.
        QTest::newRow("compensation of no program") << ID_MEASURE_COMPENSATION << "E_SCOMP_A"
                                                    << "A_SCOMP_E" << false;
    }

    void whileTheInstrumentHoldsItsAnswerNothingElseRuns()
    {
        QFETCH(int, command);
        QFETCH(QString, request);
        QFETCH(QString, expected);
        QFETCH(bool, holdsProgram);
        conversationruletest::App a;
        QVERIFY(a.started && a.opened && a.active);
        const CKMSeriesSim::Lines fetched = apptest::readLines(testenv::DataPath("TX7100.kmp"));
        if (holdsProgram)
            a.sim.SetProgram(fetched);
        else
            a.sim.SetProgram(std::nullopt);
        if (command == ID_MEASURE_COMPENSATION) {
            // A step that needs both compensations; Yes to both questions.
            QVERIFY(a.doc().m_TestContainer.AddTestFromLine(
                "LS",
                "LS, VPN, 1.0000, 1.0000k, M, P1, P2, 0.0000, 10.000m, -05.00, 05.00, **********",
                0));
            a.doc().SetModifiedFlag(false);
            a.box.messages.Plan({IDYES, IDYES});
        }
        a.sim.SetFault(request.toStdString(),
                       conversationruletest::Fault{conversationruletest::Fault::Held});
        bool walked = false;
        qint64 released = 0;
        a.inside->Arm(expected.toStdString(), [&] {
            // Whatever happens here, the instrument answers at the end.
            struct Answer
            {
                conversationruletest::App &a;
                qint64 &at;
                ~Answer()
                {
                    a.sim.ClearFaults();
                    at = a.box.clock.NowMs();
                    a.sim.Release();
                }
            } answer{a, released};
            QTRY_VERIFY_WITH_TIMEOUT(a.sim.IsHolding(), 30000);
            a.refuseEverything();
            walked = true;
        });
        const std::string sentProgram = a.program();
        const size_t windowsBefore = a.shown.names.size();
        QVERIFY(a.frame().RunCommand(command));
        QVERIFY(walked);
        // Ended as soon as the answer came: no time-out ran (a wait gives up
        // after 15 s of the clock at the least).
        QVERIFY2(a.box.clock.NowMs() - released < 5000,
                 qPrintable(QString::number(a.box.clock.NowMs() - released)));
        switch (command) {
        case ID_DOWNLOAD_CHECKED:
            QCOMPARE(a.box.messages.Ids(), std::vector<int>{IDS_PROGRAM_SENT_TO_INSTRUMENT});
            QVERIFY(a.sim.Program().has_value());
            QVERIFY(!a.sim.Program()->empty());
            QCOMPARE(a.program(), sentProgram);
            break;
        case ID_UPLOAD_FROM_INSTRUMENT:
            QCOMPARE(a.box.messages.Ids(), std::vector<int>{});
            QCOMPARE(a.doc().m_strPartName, std::string("TX7100-B"));
            break;
        case ID_MEASURE_COMPENSATION:
            QCOMPARE(a.box.messages.Ids(),
                     holdsProgram
                         ? (std::vector<int>{IDS_ASK_SHORT_COMPENSATION,
                                             IDS_ASK_OPEN_COMPENSATION,
                                             IDS_COMPENSATION_DONE})
                         : (std::vector<int>{IDS_ASK_SHORT_COMPENSATION, IDS_COMPENSATE_NOTHING}));
            QCOMPARE(a.shown.names.size(), windowsBefore);
            break;
        default:
            QCOMPARE(a.box.messages.Ids(), std::vector<int>{});
            QCOMPARE(a.shown.names.mid(int(windowsBefore)),
                     QStringList{QStringLiteral("CTestResultsDialog")});
            break;
        }
        QCOMPARE(conversationruletest::openPorts(), 0);
        // The close refused in the wait is carried out now that the
        // conversation has told its outcome: the program ends.
        QTRY_VERIFY_WITH_TIMEOUT(!a.frame().isVisible(), 30000);
        a.Restart();
        QVERIFY(a.started && a.opened && a.active);
        a.everyCommandActs();
    }

    // A question the conversation asks while it runs the waiting events works
    // as ever (by mouse and by key); the modal window that was up before the
    // conversation began, and the main window, take nothing meanwhile; the
    // progress window takes its own input.
    void theConversationsOwnQuestionWorksInsideItsWait()
    {
        QMainWindow main;
        CLinkWindows linkWindows(&main);
        main.show();
        QDialog below(&main);
        below.setModal(true);
        auto *belowButton = new QPushButton(QStringLiteral("Run Again"), &below);
        int belowClicks = 0;
        connect(belowButton, &QPushButton::clicked, [&] { ++belowClicks; });
        below.show();
        QVERIFY(QTest::qWaitForWindowExposed(&below, 30000));
        bool belowRefused = false;
        bool progressTakesInput = false;
        QAbstractButton *clicked = nullptr;
        int keyAnswer = 0;
        QTimer::singleShot(0, [&] {
            QTest::mouseClick(belowButton, Qt::LeftButton);
            belowRefused = belowClicks == 0;
            CMessageBoxDialog progress;
            progressTakesInput = CService<IConversationWindows>::Get().TakesInput(&progress);
            QMessageBox question(QMessageBox::Question,
                                 QString(),
                                 QStringLiteral("Retry?"),
                                 QMessageBox::Retry | QMessageBox::Cancel,
                                 &below);
            // Only a safety net: the click below answers long before.
            QTimer::singleShot(10000, &question, &QDialog::reject);
            QTimer::singleShot(0, [&] {
                QVERIFY(QTest::qWaitForWindowExposed(&question, 30000));
                QTest::mouseClick(question.button(QMessageBox::Retry), Qt::LeftButton);
            });
            question.exec();
            clicked = question.clickedButton() == question.button(QMessageBox::Retry)
                          ? question.clickedButton()
                          : nullptr;
            QMessageBox second(QMessageBox::Question,
                               QString(),
                               QStringLiteral("Cancel?"),
                               QMessageBox::Ok | QMessageBox::Cancel,
                               &below);
            second.setDefaultButton(QMessageBox::Ok);
            QTimer::singleShot(10000, &second, &QDialog::reject);
            QTimer::singleShot(0, [&] {
                QVERIFY(QTest::qWaitForWindowExposed(&second, 30000));
                QTest::keyClick(&second, Qt::Key_Return);
            });
            keyAnswer = second.exec();
        });
        CConversationGate::RunPendingEvents();
        QVERIFY(belowRefused);
        QVERIFY(progressTakesInput);
        QVERIFY(clicked);
        QCOMPARE(keyAnswer, int(QMessageBox::Ok));
        // Afterwards the window below acts again.
        QTest::mouseClick(belowButton, Qt::LeftButton);
        QCOMPARE(belowClicks, 1);
    }

    // The desktop session ends while the program goes to the instrument: the
    // send runs to the instrument's answer and says what happened, and only
    // then does the program end. A close and keys meanwhile change nothing.
    void aQuitDuringASendEndsTheProgramAfterTheAnswer()
    {
        conversationruletest::App a;
        QVERIFY(a.started && a.opened && a.active);
        a.sim.SetFault("E_PROG_A,2",
                       conversationruletest::Fault{conversationruletest::Fault::Held});
        bool heldInside = false;
        a.inside->Arm("A_ACK_PROG_E", [&] {
            struct Answer
            {
                CKMSeriesSim &sim;
                ~Answer() { sim.Release(); }
            } answer{a.sim};
            QTRY_VERIFY_WITH_TIMEOUT(a.sim.IsHolding(), 30000);
            QCoreApplication::postEvent(QCoreApplication::instance(), new QEvent(QEvent::Quit));
            QCoreApplication::processEvents();
            heldInside = CConversationGate::IsQuitHeld() && a.frame().isVisible();
            QVERIFY(!a.frame().close());
            a.typeKeys(QKeySequence(QStringLiteral("Ctrl+P")));
            a.typeKeys(QKeySequence(QStringLiteral("Ctrl+Q")));
        });
        const CKMSeriesSim::Lines before = [&] {
            CStringArray lines;
            a.doc().WriteProgram(lines);
            return lines;
        }();
        const qsizetype windowsBefore = a.shown.names.size();
        QVERIFY(a.frame().RunCommand(ID_DOWNLOAD_CHECKED));
        QVERIFY(heldInside);
        QCOMPARE(a.box.messages.Ids(), std::vector<int>{IDS_PROGRAM_SENT_TO_INSTRUMENT});
        QVERIFY(a.sim.Program() == before);
        QCOMPARE(a.shown.names.size(), windowsBefore);
        // The program is still there when the command has told its outcome.
        QVERIFY(a.frame().isVisible());
        QVERIFY(CConversationGate::IsQuitHeld());
        // Then the quit goes on: the program ends.
        QTRY_VERIFY_WITH_TIMEOUT(!a.frame().isVisible(), 30000);
        QVERIFY(!CConversationGate::IsQuitHeld());
    }
};

TESSEL_QTEST_MAIN(ConversationRuleTest)
#include "ConversationRuleTest.moc"
