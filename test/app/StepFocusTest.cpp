// Xvfb: 1280x800
// Where the keys are after a step's window: after every question OK in a
// step's window can ask, answered No or Escape, the main window is active
// and the keys are in the listing on the step; after OK on a step added from
// the type list they are on the new step, after Cancel back in the list of
// test types; and the list of test types selects its line as it gets the
// keys, so that Enter adds it. On a real X display (Xvfb with openbox) the
// window manager decides which window is active once a question and its
// window are gone.
#include "AppSandbox.h"
#include "AppTestSupport.h"
#include "CommandIds.h"
#include "DialogText.h"
#include "Document.h"
#include "FormattedListBox.h"
#include "KeyboardUser.h"
#include "LanguageRows.h"
#include "MessageBoxService.h"
#include "MessageService.h"
#include "ProgramEditDialog.h"
#include "ProgramTab.h"
#include "QtTestMain.h"
#include "Reach.h"
#include "SchematicEditDialog.h"
#include "SchematicPane.h"
#include "ScopedService.h"
#include "StringIds.h"
#include "TestDialog.h"
#include "TesterModels.h"
#include "View.h"
#include "WindingsProgram.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QtTest>

#include <optional>

namespace stepfocustest {

// A question OK in a step's window asks of a step as the program holds it.
struct Question
{
    const char *line;
    int id;
    std::string_view model = CTesterModels::kKM7100;
};

// On the windings of windingsprogram.
const Question kQuestions[] = {
    {"C, PN, 1.0000, 1.0000k, M, 1 , 2 , 0.0000, 100.00n, -10.00, 10.00, **********",
     IDS_DLG_HIGH_LOW_JOINED_MEASURE},
    {"LS, VPN, 1.0000, 1.0000k, M, 1, 3, 0.0000, 10.000m, -05.00, 05.00, **********",
     IDS_DLG_TERMINALS_NOT_JOINED},
    {"VOC, AVVN, 10.000, 0.0000, 1.0000k, M, 1, 3, 5, 6, 0.0000, 100.00, 120.00, +, **********",
     IDS_DLG_DRIVEN_NOT_JOINED},
    {"VOC, AVVN, 10.000, 0.0000, 1.0000k, M, 1, 2, 2, 1, 0.0000, 100.00, 120.00, +, **********",
     IDS_DLG_MEASURED_IS_DRIVEN},
    {"VOC, AVVN, 10.000, 0.0000, 1.0000k, M, 1, 2, 3, 3, 0.0000, 100.00, 120.00, +, **********",
     IDS_DLG_MEASURED_SAME_Q},
    {"RESP, XN, 1.0000, 1.0000k, 100.00 , M, 1, 3, 5, 6, 0.0000, -3.0000, 3.0000, **********",
     IDS_DLG_INPUT_NOT_JOINED},
    {"RESP, XN, 1.0000, 1.0000k, 100.00 , M, 1, 2, 3, 5, 0.0000, -3.0000, 3.0000, **********",
     IDS_DLG_OUTPUT_NOT_JOINED},
    {"THDN, V, 1.0000, 1.0000k, M, 1, 2, 2, 1, -80.000, -40.000, **********",
     IDS_DLG_INPUT_IS_OUTPUT},
    {"THDN, V, 1.0000, 1.0000k, M, 1, 2, 3, 3, -80.000, -40.000, **********", IDS_DLG_OUTPUT_SAME},
    {"TRL, SPA, 2.0000, 1.5000, 1.0000k, M, 1, 3, 5, 6, -2.5000, 1.0000:10.000, -05.00, 05.00, "
     "+, **********",
     IDS_DLG_PRIMARY_NOT_JOINED},
    {"TRL, SPA, 2.0000, 1.5000, 1.0000k, M, 1, 2, 3, 5, -2.5000, 1.0000:10.000, -05.00, 05.00, "
     "+, **********",
     IDS_DLG_SECONDARY_NOT_JOINED},
    {"TRL, SPA, 2.0000, 1.5000, 1.0000k, M, 1, 2, 2, 1, -2.5000, 1.0000:10.000, -05.00, 05.00, "
     "+, **********",
     IDS_DLG_PAIRS_SAME_Q},
    {"R2, XN, M, A, C, C, D, 0.0000, 3.3000k, 470.00, -01.00, 01.00, **********",
     IDS_DLG_FIRST_PAIR_NOT_JOINED},
    {"R2, XN, M, A, B, C, E, 0.0000, 3.3000k, 470.00, -01.00, 01.00, **********",
     IDS_DLG_SECOND_PAIR_NOT_JOINED},
    {"R2, XN, M, A, B, B, A, 0.0000, 3.3000k, 470.00, -01.00, 01.00, **********",
     IDS_DLG_TWO_PAIRS_SAME_Q},
    {"PHAS, VN, 500.00m, 20.000, S, A, B, C, C, E, F, 0.0000, -360.00, 360.00, **********",
     IDS_DLG_SECOND_PAIR_SAME_Q},
    {"PHAS, VN, 500.00m, 20.000, S, A, B, C, D, E, E, 0.0000, -360.00, 360.00, **********",
     IDS_DLG_THIRD_PAIR_SAME_Q},
    {"GBAL, V, 1.0000, 1.0000k, M, 1 2 1 , 3, 4, 5, 6 , 7, 8, 9, 0.0000, 40.000, 60.000, "
     "**********",
     IDS_DLG_FIFTH_PAIR_SAME_AS_FIRST},
    {"GBAL, V, 1.0000, 1.0000k, M, 1 2 , 3, 4, 5, 1 2 , 3, 4, 5, 0.0000, 40.000, 60.000, "
     "**********",
     IDS_DLG_GROUPS_SAME},
    {"C2, XN, 1.0000, 1.0000k, M, 1 , 3 , 2 , 4 , 0.0000, 1.0000, -05.00, 05.00, **********",
     IDS_DLG_LISTS_JOINED},
    {"LLU, CNNV, 10.000m, 1.0000k, M, P1, P2, 00, 90.000u, 110.00u, **********", IDS_DLG_NO_RELAY},
    {"IR, XN, 600.00, M, 1 2 , 3 4 , 0.0000, 100.00M, **********",
     IDS_IR_ASK_HIGH_VOLTAGE,
     CTesterModels::kKMe},
    {"IR, XN, 500.00, M, 1 2 , 3 4 , 0.0000, 20.000G, **********",
     IDS_IR_ASK_HIGH_RESISTANCE,
     CTesterModels::kKMe},
    {"LVOC, AVA, 1.0000, 1.0000k, M, 1, 2, 3, 4, 0.0000, 500.00m, 10.000, +, **********",
     IDS_LVOC_KME_ABOVE_5V,
     CTesterModels::kKMe},
    {"LVOC, DVA, 1.0000, 1.0000k, M, 1, 2, 3, 4, 0.0000, 500.00m, 10.000, +, **********",
     IDS_LVOC_KME_ABOVE_8V,
     CTesterModels::kKMe},
};

std::string program(const std::vector<std::string> &steps)
{
    std::string listing;
    for (const std::string &step : steps)
        listing += step + "\r\n";
    return windingsprogram::Text("FOCUS", listing);
}

using keyboarduser::QtKey;

// Presses Alt and the key of the button with the pack's text `id` where
// the window's keys go, once the window manager made it the active one.
void pressButton(QDialog &window, int id)
{
    // A window the key did not close (the keys went elsewhere) is closed all
    // the same, so that the test fails on what it then finds instead of
    // waiting for it.
    QTimer::singleShot(30000, &window, [&window] { window.reject(); });
    QVERIFY(keyboarduser::AltKey(window, dialogtext::packText(id)));
}

// The application on a program of `steps`, with the program's own message
// boxes, its main window active and the keys in the listing.
struct Started
{
    explicit Started(const std::vector<std::string> &steps, const std::string &language = "English")
    {
        if (!windingsprogram::StartOn(box, language, "Focus.kmp", program(steps)).active)
            return;
        real.emplace(realBoxes);
        frame().RunCommand(ID_SHOW_PROGRAM_PANE);
        ready
            = QTest::qWaitFor([this] { return QApplication::focusWidget() == &listing(); }, 30000);
    }

    CMainFrame &frame() { return *box.App().MainFrame(); }
    Document &doc() { return *box.App().GetDocument(); }
    CProgramEditDialog &pane() { return *frame().findChild<CProgramEditDialog *>(); }
    CProgramTab &tabs() { return *pane().Tabs(); }
    CFormattedListBox &listing() { return *tabs().ActiveBox(); }
    QListWidget &chooser() { return *pane().Chooser(); }

    // Where the user is, as the keys find it: the main window active (by
    // the window manager on a real display, by the program offscreen, not
    // by the test) and the widget with the focus. Null while the main
    // window is not active.
    QWidget *keysIn() { return keyboarduser::KeysIn(frame(), false); }

    apptest::Sandbox box;
    // The program's own message boxes, not the scripted ones, once the
    // program is open.
    CMessageBoxService realBoxes;
    std::optional<CScopedService<IMessageService>> real;
    bool ready = false;
};

// The application in `language` on a new, empty program, as it starts:
// the schematic pane in front, the main window active.
struct Empty
{
    explicit Empty(const QString &language)
    {
        box.WriteSettings(language.toStdString(), "/nonexistent/ttyTESSEL");
        // The port does not open: its message once at start-up.
        box.messages.Plan({IDOK});
        if (!box.Start())
            return;
        box.messages.Clear();
        real.emplace(realBoxes);
        frame().activateWindow();
        active = QTest::qWaitForWindowActive(&frame(), 30000);
    }

    CMainFrame &frame() { return *box.App().MainFrame(); }
    Document &doc() { return *box.App().GetDocument(); }
    CProgramEditDialog &pane() { return *frame().findChild<CProgramEditDialog *>(); }
    CFormattedListBox &listing() { return *pane().Tabs()->ActiveBox(); }
    QWidget &schematic() { return *frame().GetView().SchematicPane().widget(); }
    QWidget *keysIn() { return keyboarduser::KeysIn(frame(), false); }
    // A window of a new step opens on `key`; it is answered with `button`.
    bool stepWindowOn(Qt::Key key, int button)
    {
        bool shown = false;
        apptest::WhenModal([&](QDialog &window) {
            shown = true;
            pressButton(window, button);
        });
        if (!keyboarduser::TypeIn(frame(), key))
            return false;
        return QTest::qWaitFor([&] { return shown && !QApplication::activeModalWidget(); }, 30000);
    }

    apptest::Sandbox box;
    CMessageBoxService realBoxes;
    std::optional<CScopedService<IMessageService>> real;
    bool active = false;
};

} // namespace stepfocustest

using namespace stepfocustest;

class StepFocusTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { apptest::ForgetModal(); }

    // Every question OK in a step's window asks: answered No by its key or
    // by Escape, the window stores the step and closes, and the keys are
    // back in the listing on the step, the main window active; Down then
    // moves on to the next step.
    void afterEveryQuestionOfOkTheKeysAreInTheListing()
    {
        std::vector<std::string> steps;
        for (const Question &q : kQuestions)
            steps.push_back(q.line);
        Started s(steps);
        QVERIFY(s.ready);
        QCOMPARE(s.doc().m_TestContainer.GetCount(0), int(std::size(kQuestions)));
        QTest::keyClick(&s.listing(), Qt::Key_Home);
        QStringList problems;
        int index = 0;
        for (const Question &q : kQuestions) {
            const QString where = QString::fromLatin1(q.line).section(',', 0, 0)
                                  + QStringLiteral(" %1 (step %2)").arg(q.id).arg(index);
            s.box.App().m_strTesterType = q.model;
            QCOMPARE(s.tabs().GetSelectedTest(), index);
            const bool byEscape = index % 2 == 0;
            QString asked;
            bool opened = false;
            QPointer<QDialog> stepWindow;
            apptest::WhenModal([&](QDialog &window) {
                opened = true;
                stepWindow = &window;
                pressButton(window, IDS_BUTTON_OK);
            });
            apptest::WhenModal([&](QDialog &question) {
                if (auto *box = qobject_cast<QMessageBox *>(&question))
                    asked = box->text();
                if (byEscape)
                    QTest::keyClick(&question, Qt::Key_Escape);
                else
                    pressButton(question, IDS_MSGBOX_NO);
            });
            QTest::keyClick(&s.listing(), Qt::Key_Return);
            QTRY_VERIFY2_WITH_TIMEOUT(
                opened && !QApplication::activeModalWidget(),
                qPrintable(where + " " + asked + " "
                           + (QApplication::activeModalWidget()
                                  ? QApplication::activeModalWidget()->metaObject()->className()
                                  : "")),
                30000);
            if (asked
                != CMessageBoxService::Wrappable(
                    dialogtext::fromAnsi(MessageText(q.id, std::string()))))
                problems << where + ": asked " + asked;
            if (stepWindow && stepWindow->isVisible()) {
                problems << where + ": the window stayed open";
                stepWindow->reject();
            }
            QWidget *keys = s.keysIn();
            if (keys != &s.listing())
                problems << where
                                + QStringLiteral(": the keys in %1")
                                      .arg(keys ? keys->metaObject()->className() : "no window");
            if (s.tabs().GetSelectedTest() != index)
                problems << where + ": another step selected";
            apptest::ForgetModal();
            ++index;
            // The next step, by the key a user presses next.
            if (keys == &s.listing())
                QTest::keyClick(&s.listing(), Qt::Key_Down);
            else
                s.tabs().SetSelectedTest(index);
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
        s.doc().SetModifiedFlag(false);
    }

    // The list of test types by its key selects the line it frames, so that
    // Enter adds that type; after OK on the new step the keys are in the
    // listing on it, and Enter there opens that step, not another new one;
    // after Cancel they are back in the list of test types.
    void aNewStepFromTheListOfTestTypes()
    {
        Started s({"LS, VPN, 1.0000, 1.0000k, M, 1, 2, 0.0000, 10.000m, -05.00, 05.00, "
                   "**********"});
        QVERIFY(s.ready);
        s.box.messages.Clear();
        QListWidget &chooser = s.chooser();
        // A line framed but not selected, as the keys left it.
        chooser.clearSelection();
        chooser.setCurrentRow(3, QItemSelectionModel::NoUpdate);
        QVERIFY(chooser.selectedItems().isEmpty());
        // Alt and the key of the list's heading, as the window shows it.
        const auto *heading = s.pane().findChild<QLabel *>(
            QStringLiteral("c%1").arg(CProgramEditDialog::kChooserHeadingId));
        QVERIFY(heading && heading->buddy() == &chooser);
        const QChar key = reach::AccessKey(heading->text());
        QVERIFY(!key.isNull());
        QTest::keyClick(&s.listing(), QtKey(key), Qt::AltModifier);
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), &chooser, 30000);
        QVERIFY(chooser.currentItem() && chooser.currentItem()->isSelected());
        // "O" for OUT: the line the keys land on is selected too.
        QTest::keyClicks(&chooser, QStringLiteral("OUT"));
        QVERIFY(chooser.currentItem()->text().startsWith(QLatin1String("OUT")));
        QVERIFY(chooser.currentItem()->isSelected());

        for (const bool confirm : {false, true}) {
            bool shown = false;
            apptest::WhenModal([&](QDialog &window) {
                shown = true;
                pressButton(window, confirm ? IDS_BUTTON_OK : IDS_BUTTON_CANCEL);
            });
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QTRY_VERIFY_WITH_TIMEOUT(shown && !QApplication::activeModalWidget(), 30000);
            QWidget *keys = s.keysIn();
            QCOMPARE(s.doc().m_TestContainer.GetCount(0), confirm ? 2 : 1);
            if (!confirm) {
                QCOMPARE(keys, &chooser);
                continue;
            }
            QCOMPARE(keys, &s.listing());
            QCOMPARE(s.tabs().GetSelectedTest(), 1);
        }
        // Enter in the listing opens the step just added.
        QString opened;
        apptest::WhenModal([&](QDialog &window) {
            opened = window.metaObject()->className();
            pressButton(window, IDS_BUTTON_CANCEL);
        });
        QTest::keyClick(&s.listing(), Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(opened, QStringLiteral("COUTDialog"), 30000);
        QTRY_COMPARE_WITH_TIMEOUT(s.keysIn(), &s.listing(), 30000);
        QCOMPARE(s.doc().m_TestContainer.GetCount(0), 2);
        QVERIFY(s.box.messages.Ids().empty());
        s.doc().SetModifiedFlag(false);
    }

    // F5 takes the keys to the list of tests, on its selected step, from
    // wherever they are: the list of test types (reached by its Alt key),
    // the schematic pane, and the list of test types a cancelled new step's
    // window gave them back to. There Enter opens the selected step's
    // window, not a new step's, and Del deletes that step. F6 from the list
    // of test types takes them to the schematic.
    void f5TakesTheKeysToTheListOfTestsFromAnywhere_data() { testenv::AddLanguageRows(); }
    void f5TakesTheKeysToTheListOfTestsFromAnywhere()
    {
        QFETCH(QString, language);
        Started s({"LS, VPN, 1.0000, 1.0000k, M, 1, 2, 0.0000, 10.000m, -05.00, 05.00, **********",
                   "R, VA, M, 3, 4, 1.0000, 10.000, 20.000, **********",
                   "OUT, X, 3F, **********"},
                  language.toStdString());
        QVERIFY(s.ready);
        s.box.messages.Clear();
        QTest::keyClick(&s.listing(), Qt::Key_Down);
        QCOMPARE(s.tabs().GetSelectedTest(), 1);
        QListWidget &chooser = s.chooser();
        QWidget &schematic = *s.frame().GetView().SchematicPane().widget();
        const auto *heading = s.pane().findChild<QLabel *>(
            QStringLiteral("c%1").arg(CProgramEditDialog::kChooserHeadingId));
        QVERIFY(heading);
        const QChar typesKey = reach::AccessKey(heading->text());
        const auto toTheTypes = [&] {
            QVERIFY(keyboarduser::TypeIn(s.frame(), QtKey(typesKey), Qt::AltModifier));
            QTRY_COMPARE_WITH_TIMEOUT(s.keysIn(), &chooser, 30000);
        };
        const auto f5 = [&](const char *from) {
            QVERIFY2(keyboarduser::TypeIn(s.frame(), Qt::Key_F5), from);
            QTRY_VERIFY2_WITH_TIMEOUT(s.keysIn() == &s.listing(), from, 30000);
            QVERIFY2(s.tabs().GetSelectedTest() == 1, from);
        };

        toTheTypes();
        QTest::keyClick(&chooser, Qt::Key_Down);
        f5("the list of test types");
        apptest::saveScreenshot(s.frame(),
                                "main-f5-from-test-types-" + apptest::LanguageSuffix(language));
        // Down moves the listing, not the list of test types.
        const int typeRow = chooser.currentRow();
        QTest::keyClick(s.keysIn(), Qt::Key_Down);
        QCOMPARE(s.tabs().GetSelectedTest(), 2);
        QCOMPARE(chooser.currentRow(), typeRow);
        QTest::keyClick(s.keysIn(), Qt::Key_Up);

        QVERIFY(keyboarduser::TypeIn(s.frame(), Qt::Key_F6));
        QTRY_COMPARE_WITH_TIMEOUT(s.keysIn(), &schematic, 30000);
        f5("the schematic pane");
        toTheTypes();
        QVERIFY(keyboarduser::TypeIn(s.frame(), Qt::Key_F6));
        QTRY_COMPARE_WITH_TIMEOUT(s.keysIn(), &schematic, 30000);
        f5("the schematic pane, from the list of test types");

        // A new step's window cancelled gives the keys back to the list of
        // test types; F5 from there.
        toTheTypes();
        bool shown = false;
        apptest::WhenModal([&](QDialog &window) {
            shown = true;
            pressButton(window, IDS_BUTTON_CANCEL);
        });
        QTest::keyClick(&chooser, Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(shown && !QApplication::activeModalWidget(), 30000);
        QTRY_COMPARE_WITH_TIMEOUT(s.keysIn(), &chooser, 30000);
        f5("a window's return");

        // Enter opens the selected step's window.
        const CTestObject *opened = nullptr;
        apptest::WhenModal([&](QDialog &window) {
            if (const auto *step = dynamic_cast<const CTestDialog *>(&window))
                opened = step->test();
            pressButton(window, IDS_BUTTON_CANCEL);
        });
        QTest::keyClick(s.keysIn(), Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(opened, 30000);
        QCOMPARE(opened, s.doc().m_TestContainer.GetTest(1, 0));
        QTRY_COMPARE_WITH_TIMEOUT(s.keysIn(), &s.listing(), 30000);
        QCOMPARE(s.doc().m_TestContainer.GetCount(0), 3);

        // Del deletes it, after its question.
        toTheTypes();
        f5("the list of test types, before Del");
        QString asked;
        apptest::WhenModal([&](QDialog &question) {
            if (auto *box = qobject_cast<QMessageBox *>(&question))
                asked = box->text();
            pressButton(question, IDS_MSGBOX_YES);
        });
        QTest::keyClick(s.keysIn(), Qt::Key_Delete);
        QTRY_VERIFY_WITH_TIMEOUT(!asked.isEmpty() && !QApplication::activeModalWidget(), 30000);
        QCOMPARE(s.doc().m_TestContainer.GetCount(0), 2);
        QCOMPARE(s.doc().m_TestContainer.GetTestKeyword(0, 0), std::string("LS"));
        QCOMPARE(s.doc().m_TestContainer.GetTestKeyword(1, 0), std::string("OUT"));
        QVERIFY(s.box.messages.Ids().empty());
        s.doc().SetModifiedFlag(false);
    }

    // A new, empty program: the keys are in the pane in front, the
    // schematic pane, whose hint says how to begin it; F5 takes them to the
    // empty list of tests, which shows them there and says how to add a
    // step; Ins and Enter there add the type chosen (or say to choose one
    // first), and so does the list of test types by its key and Enter.
    void aNewProgramHasItsKeysWhereTheUserLooks_data() { testenv::AddLanguageRows(); }
    void aNewProgramHasItsKeysWhereTheUserLooks()
    {
        QFETCH(QString, language);
        Empty e(language);
        QVERIFY(e.active);
        QCOMPARE(e.keysIn(), &e.schematic());
        const auto *hint = e.schematic().findChild<QLabel *>(
            QStringLiteral("c%1").arg(CSchematicEditDialog::kHintId));
        QVERIFY(hint);
        const QString addWinding = reach::PlainText(dialogtext::packText(IDS_MENU_ADD_WINDING));
        QVERIFY2(hint->text().contains(addWinding), qPrintable(hint->text()));
        QVERIFY2(hint->toolTip().isEmpty(), "the hint shows whole");
        apptest::saveScreenshot(e.frame(),
                                "main-new-program-schematic-" + apptest::LanguageSuffix(language));

        QVERIFY(keyboarduser::TypeIn(e.frame(), Qt::Key_F5));
        QTRY_COMPARE_WITH_TIMEOUT(e.keysIn(), &e.listing(), 30000);
        QCOMPARE(e.listing().EmptyText(), dialogtext::packText(IDS_LISTING_EMPTY_HINT));
        QCOMPARE(e.listing().accessibleDescription(), e.listing().EmptyText());
        QVERIFY(e.frame().Action(ID_NEW_TEST)->isEnabled());
        apptest::saveScreenshot(e.frame(),
                                "main-new-program-tests-" + apptest::LanguageSuffix(language));

        // No type chosen yet (the keys passing by chose none): Ins says
        // where to choose one.
        QVERIFY(e.pane().Chooser()->selectedItems().isEmpty());
        QString asked;
        apptest::WhenModal([&](QDialog &question) {
            if (auto *box = qobject_cast<QMessageBox *>(&question))
                asked = box->text();
            QTest::keyClick(&question, Qt::Key_Return);
        });
        QVERIFY(keyboarduser::TypeIn(e.frame(), Qt::Key_Insert));
        QTRY_VERIFY_WITH_TIMEOUT(!asked.isEmpty() && !QApplication::activeModalWidget(), 30000);
        QCOMPARE(asked, dialogtext::fromAnsi(MessageText(IDS_NO_TEST_TYPE_CHOSEN, std::string())));
        QTRY_COMPARE_WITH_TIMEOUT(e.keysIn(), &e.listing(), 30000);

        // A type chosen in the list (a click leaves the keys where they are):
        // Enter in the empty list opens its window, Ins too; OK adds the step.
        QListWidget &chooser = *e.pane().Chooser();
        const QList<QListWidgetItem *> out = chooser.findItems("OUT", Qt::MatchStartsWith);
        QVERIFY(!out.isEmpty());
        chooser.setCurrentItem(out.front(), QItemSelectionModel::ClearAndSelect);
        QCOMPARE(e.keysIn(), &e.listing());
        QVERIFY(e.stepWindowOn(Qt::Key_Return, IDS_BUTTON_CANCEL));
        QCOMPARE(e.doc().m_TestContainer.GetCount(0), 0);
        QTRY_COMPARE_WITH_TIMEOUT(e.keysIn(), &e.listing(), 30000);
        QVERIFY(e.stepWindowOn(Qt::Key_Insert, IDS_BUTTON_OK));
        QCOMPARE(e.doc().m_TestContainer.GetTestKeyword(0, 0), std::string("OUT"));
        QTRY_COMPARE_WITH_TIMEOUT(e.keysIn(), &e.listing(), 30000);
        QCOMPARE(e.pane().Tabs()->GetSelectedTest(), 0);
        e.doc().SetModifiedFlag(false);
    }

    // The question at quit answered Cancel, by its button's key or by
    // Escape: the program stays, its window active, the keys where they
    // were: in the listing on its step, or in the schematic pane.
    void cancelAtTheQuitQuestionGivesTheKeysBack_data() { testenv::AddLanguageRows(); }
    void cancelAtTheQuitQuestionGivesTheKeysBack()
    {
        QFETCH(QString, language);
        Started s({"LS, VPN, 1.0000, 1.0000k, M, 1, 2, 0.0000, 10.000m, -05.00, 05.00, **********",
                   "R, VA, M, 3, 4, 1.0000, 10.000, 20.000, **********"},
                  language.toStdString());
        QVERIFY(s.ready);
        QTest::keyClick(&s.listing(), Qt::Key_End);
        QCOMPARE(s.tabs().GetSelectedTest(), 1);
        s.doc().SetModifiedFlag(true);
        QWidget &schematic = *s.frame().GetView().SchematicPane().widget();
        for (const bool inSchematic : {false, true}) {
            if (inSchematic)
                QVERIFY(keyboarduser::TypeIn(s.frame(), Qt::Key_F6));
            QWidget *const where = inSchematic ? &schematic : &s.listing();
            QTRY_COMPARE_WITH_TIMEOUT(s.keysIn(), where, 30000);
            for (const bool byEscape : {false, true}) {
                QString asked;
                apptest::WhenModal([&](QDialog &question) {
                    if (auto *box = qobject_cast<QMessageBox *>(&question))
                        asked = box->text();
                    if (byEscape)
                        QTest::keyClick(&question, Qt::Key_Escape);
                    else
                        pressButton(question, IDS_MSGBOX_CANCEL);
                });
                QVERIFY(keyboarduser::TypeIn(s.frame(), Qt::Key_Q, Qt::ControlModifier));
                QTRY_VERIFY_WITH_TIMEOUT(!asked.isEmpty() && !QApplication::activeModalWidget(),
                                         30000);
                // "Save changes to .../Focus.kmp?" in the language.
                QVERIFY2(asked.contains(QStringLiteral("Focus.kmp")), qPrintable(asked));
                QVERIFY(s.frame().isVisible());
                QCOMPARE(s.keysIn(), where);
            }
        }
        QCOMPARE(s.tabs().GetSelectedTest(), 1);
        s.doc().SetModifiedFlag(false);
    }

    // RESP's OK with a frequency typed but not added asks about it, in the
    // user's language; Escape cancels the OK: the window stays, on the entry.
    void respAsksAboutAFrequencyTypedButNotAdded()
    {
        for (const char *language : {"English", "German", "Italian"}) {
            Started s({"RESP, XN, 1.0000, 1.0000k, 100.00 , M, 1, 2, 3, 4, 0.0000, -3.0000, "
                       "3.0000, **********"},
                      language);
            QVERIFY(s.ready);
            QString asked;
            bool stayed = false;
            apptest::WhenModal([&](QDialog &window) {
                auto *entry = window.findChild<QLineEdit *>(QStringLiteral("c1484"));
                QVERIFY(entry);
                entry->setFocus();
                QTest::keyClick(entry, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(entry, QStringLiteral("500"));
                pressButton(window, IDS_BUTTON_OK);
                stayed = window.isVisible() && QApplication::focusWidget() == entry;
                pressButton(window, IDS_BUTTON_CANCEL);
            });
            apptest::WhenModal([&](QDialog &question) {
                if (auto *box = qobject_cast<QMessageBox *>(&question))
                    asked = box->text();
                apptest::SaveScreenshot(question,
                                        QStringLiteral("resp-frequency-not-added-%1")
                                            .arg(QString::fromLatin1(language).toLower()));
                QTest::keyClick(&question, Qt::Key_Escape);
            });
            QTest::keyClick(&s.listing(), Qt::Key_Return);
            QTRY_VERIFY_WITH_TIMEOUT(!asked.isEmpty() && !QApplication::activeModalWidget(), 30000);
            QVERIFY(stayed);
            QCOMPARE(asked,
                     CMessageBoxService::Wrappable(dialogtext::fromAnsi(
                         MessageText(IDS_RESP_ADD_TYPED_FREQUENCY, "500.00 Hz"))));
            QCOMPARE(s.keysIn(), &s.listing());
            s.doc().SetModifiedFlag(false);
        }
    }
};

TESSEL_QTEST_MAIN(StepFocusTest)
#include "StepFocusTest.moc"
