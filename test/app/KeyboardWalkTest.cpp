// Xvfb: 1280x800
// Every window by keyboard alone, in English, German and Italian: each menu
// opens by its Alt key; each of the 53 parameter windows opens from the
// program listing with Enter (each in one of the languages, in turn) and the
// program's own windows from their menus; each opens with the focus in its
// first entry (an entry, not a radio, where it has one), has access keys
// unique with OK and Cancel counted and OK and Cancel on the same keys as
// every other window, and closes by OK's or Cancel's key; back in the
// listing the focus is on the step the window edited, and Up, Down, Home
// and End move from step to step. On a real X display (Xvfb with openbox)
// the focus and the keys are the window manager's and the X server's.
#include "AppSandbox.h"
#include "AppTestSupport.h"
#include "CommandIds.h"
#include "CompensateDialog.h"
#include "DialogText.h"
#include "Document.h"
#include "FormattedListBox.h"
#include "GetServerPasswordDialog.h"
#include "KeyboardUser.h"
#include "KeywordTable.h"
#include "LanguageRows.h"
#include "MessageBoxService.h"
#include "PartNameDialog.h"
#include "ProgramTab.h"
#include "QtTestMain.h"
#include "ReachChecks.h"
#include "SchematicPane.h"
#include "StringIds.h"
#include "TestEnvironment.h"
#include "View.h"
#include "WindingsProgram.h"
#include "XWindows.h"

#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

#include <fstream>
#include <map>
#include <set>

namespace keyboardwalktest {

// The samples whose windows refuse them as they stand (a terminal list with
// half a winding, a ratio or bias out of range, a BIN amid the list), ask
// about them (a winding from high to low) or write them otherwise (ILOS's
// offset letter), made whole: every window of the walk closes by OK with
// its step as it was.
const std::map<std::string, std::string> kWhole = {
    {"C", "C, PN, 1.0000, 1.0000k, M, 1 , 3 , 0.0000, 100.00n, -10.00, 10.00, **********"},
    {"C2", "C2, XN, 1.0000, 1.0000k, M, 1 , 3 , 5 , 7 , 0.0000, 1.0000, -05.00, 05.00, **********"},
    {"ACRT", "ACRT, XN, 1.5000k, 50.000, 2.0000, 1 2 , 3 4 , 0.0000, 5.0000m, **********"},
    {"ACVB", "ACVB, VN, 1.0000m, 50.000, 5.0000, 1 2 , 3 4 , 0.0000, 1.0000k, 3.0000k, **********"},
    {"DCRT", "DCRT, XN, 1.5000k, 1.0000, 1 2 , 3 4 , 0.0000, 1.0000m, **********"},
    {"DCVB", "DCVB, VN, 2.0000m, 1.0000, 1 2 , 3 4 , 0.0000, 1.0000k, 3.0000k, **********"},
    {"HPAC", "HPAC, XN, 3.0000k, 50.000, 1.0000, 5.0000, 1 2 , 3 4 , 0.0000, 10.000m, **********"},
    {"HPDC", "HPDC, XN, 5.0000k, 100.00m, 10.000, 1 2 , 3 4 , 0.0000, 1.0000m, **********"},
    {"IR", "IR, XN, 500.00, M, 1 2 , 3 4 , 0.0000, 100.00M, **********"},
    {"ILOS",
     "ILOS, LN, 1.0000, 1.0000k, M, 1, 2, 3, 4, 600.00, 600.00, 0.0000, 10.000, **********"},
    {"R2", "R2, XN, M, A, B, C, D, 0.0000, 3.3000k, 470.00, -01.00, 01.00, **********"},
    {"ZBX", "ZBX, VVN, 1.0000, 1.0000k, 1.0000, M, 1, 2, 0.0000, 10.000, 20.000, **********"},
};

// A program of one step of every type, BIN last, on the windings of
// windingsprogram.
std::string walkProgram()
{
    std::string listing;
    std::ifstream in(testenv::DataPath("AllStepTypes.lines"));
    // The BIN sorts every step before it into bin 1.
    std::string bin = "BIN, X, ";
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const std::string keyword = line.substr(0, line.find(','));
        if (const auto whole = kWhole.find(keyword); whole != kWhole.end())
            line = whole->second;
        if (keyword == "BIN")
            continue;
        listing += line + "\r\n";
        bin += "1, ";
    }
    return windingsprogram::Text("WALK", listing + bin + "E, **********\r\n");
}

// The key a button answers; null for none.
QChar keyOf(const QAbstractButton *button)
{
    return button ? reach::AccessKey(button->text()) : QChar();
}

using keyboarduser::QtKey;

// The push button of `window` whose text is the pack's `textId`.
QPushButton *buttonOf(QWidget &window, int textId)
{
    const QString wanted = reach::PlainText(dialogtext::packText(textId));
    for (QPushButton *button : window.findChildren<QPushButton *>()) {
        if (button->window() == &window && reach::PlainText(button->text()) == wanted)
            return button;
    }
    return nullptr;
}

// The widget a key typed into `window` goes to, once the window is the
// active one: on a real display as the window manager makes it (after a
// window above it closed too); offscreen, where nothing activates a window
// again, the test does what the window manager would.
QWidget *keyTarget(QWidget &window)
{
    return keyboarduser::KeysIn(window);
}

// What a keyboard user meets in a window as it opens: where the focus is,
// whether its keys are unique, and the keys of its OK and Cancel.
struct Meeting
{
    QStringList problems;
    QChar ok, cancel;
};

Meeting meet(QWidget &window, const QString &where)
{
    Meeting m;
    QWidget *first = reach::FirstEntry(&window);
    QWidget *focus = keyTarget(window);
    if (!first || focus != first)
        m.problems << where
                          + QStringLiteral(": the focus in %1, not in %2")
                                .arg(focus ? reachcheck::describe(focus) : "nothing",
                                     first ? reachcheck::describe(first) : "nothing");
    for (const QString &p : reachcheck::KeyProblems(&window))
        m.problems << where + ": " + p;
    m.ok = keyOf(buttonOf(window, IDS_BUTTON_OK));
    m.cancel = keyOf(buttonOf(window, IDS_BUTTON_CANCEL));
    return m;
}

// The application in one language on a program of every step type, its
// main window active.
struct Walk
{
    explicit Walk(const QString &language)
    {
        const windingsprogram::Started s
            = windingsprogram::StartOn(box, language.toStdString(), "Walk.kmp", walkProgram());
        started = s.started;
        opened = s.opened;
        active = s.active;
    }

    CMainFrame &frame() { return *box.App().MainFrame(); }
    Document &doc() { return *box.App().GetDocument(); }
    CProgramTab &tabs() { return *frame().findChild<CProgramTab *>(); }
    CFormattedListBox &listing() { return *tabs().ActiveBox(); }

    // Types `key` (with `modifiers`) where the keyboard's focus is.
    bool type(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget *target = keyTarget(frame());
        if (!target)
            return false;
        QTest::keyClick(target, key, modifiers);
        return true;
    }

    // The menu of the bar that holds `action`.
    QAction *titleOf(const QAction *action)
    {
        for (QAction *title : frame().menuBar()->actions()) {
            if (title->menu() && title->menu()->actions().contains(action))
                return title;
        }
        return nullptr;
    }

    // Opens the menu `title` by its Alt key; the menu, null when it did not open.
    QMenu *openMenu(QAction *title)
    {
        const QChar key = reach::AccessKey(title->text());
        if (key.isNull() || !type(QtKey(key), Qt::AltModifier))
            return nullptr;
        QMenu *menu = title->menu();
        return QTest::qWaitFor([menu] { return menu->isVisible(); }, 30000) ? menu : nullptr;
    }

    apptest::Sandbox box;
    bool started = false;
    bool opened = false;
    bool active = false;
};

} // namespace keyboardwalktest

using namespace keyboardwalktest;

class KeyboardWalkTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        apptest::ForgetModal();
        testenv::LoadEnglish();
    }

    void languages_data() { testenv::AddLanguageRows(); }

    // The 53 parameter windows from the listing, each in one of the three
    // languages, the languages in turn (what a window shows in each language
    // is DialogKeysTest's and DialogReachTest's): Enter opens the step under
    // the caret, OK's or Cancel's key closes it (each language meets both),
    // and Down moves to the next step.
    void everyParameterWindowFromTheListing_data() { languages_data(); }
    void everyParameterWindowFromTheListing()
    {
        QFETCH(QString, language);
        const int turn = language == "English" ? 0 : language == "German" ? 1 : 2;
        Walk w(language);
        QVERIFY(w.opened && w.active);
        QVERIFY(w.type(Qt::Key_F5)); // View > Program
        QTRY_VERIFY_WITH_TIMEOUT(keyTarget(w.frame()) == &w.listing(), 30000);
        QVERIFY(w.type(Qt::Key_Home));
        const int steps = w.doc().m_TestContainer.GetCount(0);
        QCOMPARE(steps, 53);
        QStringList problems;
        std::set<QChar> okKeys, cancelKeys;
        std::set<std::string> seen;
        int visits = 0;
        for (int step = 0; step < steps; ++step) {
            const std::string keyword = w.doc().m_TestContainer.GetTestKeyword(step, 0);
            QCOMPARE(w.tabs().GetSelectedTest(), step);
            if (step % 3 != turn) {
                QVERIFY(w.type(Qt::Key_Down));
                continue;
            }
            ++visits;
            const std::string before = [&] {
                std::string line;
                w.doc().m_TestContainer.GetTestLine(step, line, 0);
                return line;
            }();
            const bool byOk = visits % 2 == 1;
            bool shown = false;
            QPointer<QDialog> window;
            apptest::WhenModal([&](QDialog &dialog) {
                shown = true;
                window = &dialog;
                const Meeting m = meet(dialog, QString::fromStdString(keyword));
                if ((keyword == "LS" || keyword == "ACRT") && language != "English"
                    && !xwindows::OnX())
                    apptest::saveScreenshot(dialog,
                                            QStringLiteral("dialog-%1-keys-%2")
                                                .arg(QString::fromStdString(keyword),
                                                     apptest::LanguageSuffix(language)));
                problems += m.problems;
                okKeys.insert(m.ok);
                cancelKeys.insert(m.cancel);
                if (QWidget *target = keyTarget(dialog))
                    QTest::keyClick(target, QtKey(byOk ? m.ok : m.cancel), Qt::AltModifier);
                // A window the key did not close fails the walk, and does
                // not hold it up.
                QTimer::singleShot(30000, &dialog, [&dialog, &problems, keyword] {
                    problems << QString::fromStdString(keyword) + ": not closed by its key";
                    dialog.reject();
                });
            });
            QVERIFY(w.type(Qt::Key_Return));
            QTRY_VERIFY_WITH_TIMEOUT(shown && !window, 30000);
            seen.insert(keyword);
            // Back in the listing, on the step the window edited.
            QTRY_VERIFY2_WITH_TIMEOUT(keyTarget(w.frame()) == &w.listing(), keyword.c_str(), 30000);
            QCOMPARE(w.tabs().GetSelectedTest(), step);
            if (byOk && keyword != "CTY") {
                std::string after;
                w.doc().m_TestContainer.GetTestLine(step, after, 0);
                QCOMPARE(QString::fromStdString(after), QString::fromStdString(before));
            }
            // A window says nothing but that the program has no external
            // source, where its step measures one.
            const bool external = CKeywordTable::Find(keyword)->sourceTest;
            QCOMPARE(w.box.messages.Ids(),
                     external ? std::vector<int>{IDS_DLG_NO_SOURCE_SELECTED} : std::vector<int>{});
            w.box.messages.Clear();
            QVERIFY(w.type(Qt::Key_Down));
        }
        // Home and End: the first and the last step; Up stops at the first.
        QVERIFY(w.type(Qt::Key_Home));
        QCOMPARE(w.tabs().GetSelectedTest(), 0);
        QVERIFY(w.type(Qt::Key_Up));
        QCOMPARE(w.tabs().GetSelectedTest(), 0);
        QVERIFY(w.type(Qt::Key_End));
        QCOMPARE(w.tabs().GetSelectedTest(), steps - 1);
        QCOMPARE(int(seen.size()), visits);
        QCOMPARE(visits, (steps - turn + 2) / 3);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
        // OK and Cancel answer one key each in every window, the pack's.
        QCOMPARE(okKeys, std::set<QChar>({reach::AccessKey(dialogtext::packText(IDS_BUTTON_OK))}));
        QCOMPARE(cancelKeys,
                 std::set<QChar>({reach::AccessKey(dialogtext::packText(IDS_BUTTON_CANCEL))}));
        w.doc().SetModifiedFlag(false);
    }

    // Each menu opens by its Alt key, its title's first letter where no
    // other title has that letter; the keys of each menu are unique.
    void everyMenuOpensByItsAltKey_data() { languages_data(); }
    void everyMenuOpensByItsAltKey()
    {
        QFETCH(QString, language);
        Walk w(language);
        QVERIFY(w.opened && w.active);
        QMenuBar *bar = w.frame().menuBar();
        QStringList problems = reachcheck::MenuKeyProblems(bar);
        QString keys;
        for (const QAction *title : bar->actions())
            keys += reach::AccessKey(title->text());
        for (QAction *title : bar->actions()) {
            const QString plain = reach::PlainText(title->text());
            const QChar first = plain.front().toLower();
            const QChar key = reach::AccessKey(title->text());
            if (key != first && !keys.contains(first))
                problems << QStringLiteral("%1 answers Alt+%2, not its free first letter")
                                .arg(plain, key);
            QMenu *menu = w.openMenu(title);
            if (!menu) {
                problems << plain + QStringLiteral(": Alt+%1 opens nothing").arg(key);
                continue;
            }
            QCOMPARE(bar->activeAction(), title);
            QTest::keyClick(menu, Qt::Key_Escape);
            QVERIFY(QTest::qWaitFor([menu] { return !menu->isVisible(); }, 30000));
            // Out of the menu bar too, back to the program.
            if (QApplication::focusWidget() == bar)
                QTest::keyClick(bar, Qt::Key_Escape);
        }
        QVERIFY2(problems.isEmpty(), qPrintable(language + "\n" + problems.join('\n')));
    }

    // The program's own windows from their menus, by the keys alone: each
    // opens with the focus in its first entry, its keys unique, OK and
    // Cancel on the keys of every parameter window; Cancel's key (OK's in
    // the about box) closes it and the focus is back where it was. The
    // windows a conversation with the instrument opens, made here as it
    // makes them, and a message box, the same.
    void theProgramsWindowsFromTheirMenus_data() { languages_data(); }
    void theProgramsWindowsFromTheirMenus()
    {
        QFETCH(QString, language);
        Walk w(language);
        QVERIFY(w.opened && w.active);
        QVERIFY(w.type(Qt::Key_F5));
        const QChar okKey = reach::AccessKey(dialogtext::packText(IDS_BUTTON_OK));
        const QChar cancelKey = reach::AccessKey(dialogtext::packText(IDS_BUTTON_CANCEL));
        QVERIFY(!okKey.isNull() && !cancelKey.isNull() && okKey != cancelKey);
        QStringList problems;
        // Meets the window and closes it by Cancel's key, or OK's where it
        // has no Cancel.
        const auto meetAndClose = [&](QDialog &dialog) {
            const QString where = dialog.metaObject()->className();
            const Meeting m = meet(dialog, where);
            if (where == "CTerminalEntryDialog" && language != "English" && !xwindows::OnX())
                apptest::saveScreenshot(dialog,
                                        "terminal-entry-keys-" + apptest::LanguageSuffix(language));
            problems += m.problems;
            // The compensation question answers Yes, No or Cancel: it has no OK.
            const bool question = qobject_cast<CCompensateDialog *>(&dialog) != nullptr;
            if (m.ok != (question ? QChar() : okKey)
                || m.cancel != (m.cancel.isNull() ? QChar() : cancelKey))
                problems
                    << where
                           + QStringLiteral(": OK on Alt+%1, Cancel on Alt+%2").arg(m.ok, m.cancel);
            if (QWidget *target = keyTarget(dialog))
                QTest::keyClick(
                    target, QtKey(m.cancel.isNull() ? m.ok : m.cancel), Qt::AltModifier);
            QTimer::singleShot(30000, &dialog, [&dialog, &problems, where] {
                problems << where + ": not closed by its key";
                dialog.reject();
            });
        };
        const int commands[] = {ID_PRINT_HEADER,
                                ID_CONFIGURE,
                                ID_EXTERNAL_SOURCES,
                                ID_SET_PASSWORD,
                                ID_COM_PORT,
                                ID_PREFERENCES,
                                ID_LANGUAGE,
                                ID_APP_ABOUT,
                                ID_EDIT_WINDING,
                                ID_WIRE_TERMINALS};
        for (const int command : commands) {
            if (command == ID_EDIT_WINDING) {
                // The schematic pane with its first winding selected; the
                // question before new names is answered Yes.
                QVERIFY(w.type(Qt::Key_F6));
                w.frame().GetView().SchematicPane().SetSelected(1);
                w.frame().UpdateCommandUI();
                w.box.messages.Plan({IDYES});
            }
            QWidget *before = keyTarget(w.frame());
            QAction *action = w.frame().Action(command);
            QAction *title = action ? w.titleOf(action) : nullptr;
            QVERIFY2(title, qPrintable(QString::number(command)));
            bool shown = false;
            QPointer<QDialog> window;
            apptest::WhenModal([&](QDialog &dialog) {
                shown = true;
                window = &dialog;
                meetAndClose(dialog);
            });
            QMenu *menu = w.openMenu(title);
            QVERIFY2(menu, qPrintable(action->text()));
            QTest::keyClick(menu, QtKey(reach::AccessKey(action->text())));
            QTRY_VERIFY2_WITH_TIMEOUT(shown && !window, qPrintable(action->text()), 30000);
            QTRY_VERIFY2_WITH_TIMEOUT(
                keyTarget(w.frame()) == before, qPrintable(action->text()), 30000);
        }
        QCOMPARE(w.box.messages.Ids(), std::vector<int>({IDS_SCHEMATIC_RENAME_WINDING}));

        CPartNameDialog partName;
        CCompensateDialog compensate;
        CGetServerPasswordDialog serverPassword;
        QMessageBox question(QMessageBox::Question,
                             dialogtext::packText(IDS_APP_TITLE),
                             dialogtext::packText(IDS_DELETE_TEST_QUESTION),
                             QMessageBox::Ok | QMessageBox::Cancel);
        CMessageBoxService::UsePackButtons(question);
        for (QDialog *dialog :
             std::initializer_list<QDialog *>{&partName, &compensate, &serverPassword, &question}) {
            QSignalSpy finished(dialog, &QDialog::finished);
            dialog->show();
            meetAndClose(*dialog);
            QVERIFY(finished.count() > 0 || finished.wait(30000));
        }
        QVERIFY2(problems.isEmpty(), qPrintable(language + "\n" + problems.join('\n')));
    }
};

TESSEL_QTEST_MAIN(KeyboardWalkTest)
#include "KeyboardWalkTest.moc"
