// Xvfb: 1280x800
// The schematic by keys alone in the program's main window, in English,
// German and Italian: a small transformer drawn, wired, renamed and pruned
// with the menus opened by their Alt keys, the pane's own menu, the pane's
// keys and the windows the commands open, the program's schematic checked
// after each step. On a real X display (Xvfb with openbox) the focus and the
// keys are the window manager's and the X server's.
#include "AppSandbox.h"
#include "AppTestSupport.h"
#include "CommandIds.h"
#include "DialogText.h"
#include "Document.h"
#include "KeyboardUser.h"
#include "LanguageRows.h"
#include "QtTestMain.h"
#include "Reach.h"
#include "ReachChecks.h"
#include "SchematicBuilder.h"
#include "SchematicEditDialog.h"
#include "SchematicPane.h"
#include "ScreenshotSupport.h"
#include "StringIds.h"
#include "TestEnvironment.h"
#include "View.h"
#include "XWindows.h"

#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QtTest>

namespace schematickeystest {

using keyboarduser::KeysIn;
using keyboarduser::QtKey;
using keyboarduser::TypeIn;
using keyboarduser::TypeTextIn;

// OK by its key, the pack's in every window.
bool okIn(QWidget &window)
{
    return TypeIn(
        window, QtKey(reach::AccessKey(dialogtext::packText(IDS_SCHEMATIC_OK))), Qt::AltModifier);
}

// The program in one language, started on an empty program, its main
// window active.
struct App
{
    explicit App(const QString &language)
    {
        box.WriteSettings(language.toStdString(), "/nonexistent/ttyTESSEL");
        // The port does not open: message 115 once at start-up.
        box.messages.Plan({IDOK});
        started = box.Start();
        box.messages.Clear();
        if (!started)
            return;
        frame().activateWindow();
        active = QTest::qWaitForWindowActive(&frame(), 30000);
    }
    ~App() { apptest::ForgetModal(); }

    CMainFrame &frame() { return *box.App().MainFrame(); }
    Document &doc() { return *box.App().GetDocument(); }
    CSchematicEditDialog &pane()
    {
        return *static_cast<CSchematicEditDialog *>(frame().GetView().SchematicPane().widget());
    }
    std::string schematic() { return DescribeSchematic(doc().m_Fixture); }
    bool type(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        return TypeIn(frame(), key, modifiers);
    }
    bool keysInPane()
    {
        return QTest::qWaitFor([this] { return KeysIn(frame()) == &pane(); }, 30000);
    }
    // The hint above the schematic shows whole: the keys it names are not
    // cut off (a cut hint carries the whole text as its tooltip).
    bool hintWhole()
    {
        auto *hint
            = pane().findChild<QLabel *>(QStringLiteral("c%1").arg(CSchematicEditDialog::kHintId));
        return hint && !hint->text().isEmpty() && hint->toolTip().isEmpty();
    }

    // Chooses command `id` by its key from `menu` once it shows; a picture
    // of the menu first where `picture` names one.
    bool choose(QMenu *menu, int id, const QString &picture = {})
    {
        if (!QTest::qWaitFor([menu] { return menu->isVisible(); }, 30000))
            return false;
        if (!picture.isEmpty() && !xwindows::OnX())
            SaveScreenshot(*menu, picture);
        QAction *action = frame().Action(id);
        if (!action || !action->isEnabled())
            return false;
        QTest::keyClick(menu, QtKey(reach::AccessKey(action->text())));
        return true;
    }
    QMenu *schematicMenu()
    {
        for (QAction *title : frame().menuBar()->actions()) {
            if (title->menu() && title->menu()->actions().contains(frame().Action(ID_ADD_WINDING)))
                return title->menu();
        }
        return nullptr;
    }
    // Command `id` from the Schematic menu, opened by its Alt key.
    bool fromMenu(int id)
    {
        QMenu *menu = schematicMenu();
        return menu && type(QtKey(reach::AccessKey(menu->menuAction()->text())), Qt::AltModifier)
               && choose(menu, id);
    }
    // Command `id` from the pane's own menu (Shift+F10).
    bool fromPaneMenu(int id, const QString &picture = {})
    {
        return type(Qt::Key_F10, Qt::ShiftModifier) && choose(schematicMenu(), id, picture);
    }

    apptest::Sandbox box;
    bool started = false;
    bool active = false;
};

QString suffixOf(const QString &language)
{
    return language == "English" ? "en" : language == "German" ? "de" : "it";
}

} // namespace schematickeystest

using namespace schematickeystest;

class SchematicKeysTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        apptest::ForgetModal();
        testenv::LoadEnglish();
    }

    void languages_data() { testenv::AddLanguageRows(); }

    // A winding added, placed and named, its terminals wired to two pins, a
    // screen added from the pane's menu and wired, the winding renamed and
    // the screen deleted: each by keys, each step checked in the program.
    void drawsATransformerByKeysAlone_data() { languages_data(); }
    void drawsATransformerByKeysAlone()
    {
        QFETCH(QString, language);
        App a(language);
        QVERIFY(a.started && a.active);
        // The Schematic menu's keys unique, the new command's included.
        const QStringList keys = reachcheck::MenuKeyProblems(a.frame().menuBar());
        QVERIFY2(keys.isEmpty(), qPrintable(keys.join('\n')));
        QVERIFY(a.type(Qt::Key_F6));
        QVERIFY(a.keysInPane());
        QVERIFY(a.hintWhole());

        // Add Winding: the element stands in the pane; Right moves it to the
        // right side, Enter places it and asks for its names.
        QVERIFY(a.fromMenu(ID_ADD_WINDING));
        QTRY_VERIFY_WITH_TIMEOUT(a.pane().IsPlacing(), 30000);
        QVERIFY(a.keysInPane());
        QVERIFY(a.type(Qt::Key_Right));
        QCOMPARE(a.pane().PlacingSide(), 'R');
        QVERIFY(a.hintWhole());
        if (!xwindows::OnX())
            SaveScreenshot(a.pane(), "schematic-keys-placing-" + suffixOf(language) + ".png");
        bool named = false;
        apptest::WhenModal([&named](QDialog &names) {
            named = TypeTextIn(names, "P1") && TypeIn(names, Qt::Key_Tab) && TypeTextIn(names, "P2")
                    && okIn(names);
        });
        QVERIFY(a.type(Qt::Key_Return));
        QTRY_VERIFY_WITH_TIMEOUT(named, 30000);
        QCOMPARE(a.schematic(), std::string("R:P1,P2"));
        QCOMPARE(a.pane().m_nSelected, 1);
        QVERIFY(a.doc().IsModified());

        // Enter: the winding's pins, chosen in their lists by the arrow keys.
        QVERIFY(a.keysInPane());
        bool wired = false;
        apptest::WhenModal([&wired](QDialog &pins) {
            wired = true;
            for (int k = 0; k < 3; ++k)
                wired = wired && TypeIn(pins, Qt::Key_Down);
            wired = wired && TypeIn(pins, Qt::Key_Tab);
            for (int k = 0; k < 4; ++k)
                wired = wired && TypeIn(pins, Qt::Key_Down);
            wired = wired && okIn(pins);
        });
        QVERIFY(a.type(Qt::Key_Return));
        QTRY_VERIFY_WITH_TIMEOUT(wired, 30000);
        QCOMPARE(a.schematic(), std::string("R:P1=3,P2=4"));

        // A screen from the pane's own menu, placed on the left, then wired.
        QVERIFY(a.keysInPane());
        QVERIFY(
            a.fromPaneMenu(ID_ADD_SCREEN, "schematic-keys-menu-" + suffixOf(language) + ".png"));
        QTRY_VERIFY_WITH_TIMEOUT(a.pane().IsPlacing(), 30000);
        QVERIFY(a.keysInPane());
        QVERIFY(a.type(Qt::Key_Left));
        QVERIFY(a.type(Qt::Key_Return));
        QCOMPARE(a.schematic(), std::string("R:P1=3,P2=4;L:SCRN1"));
        QCOMPARE(a.doc().m_Fixture.m_nHighestElement, 2);
        QCOMPARE(a.pane().m_nSelected, 2);
        if (!xwindows::OnX())
            SaveScreenshot(a.pane(), "schematic-keys-selected-" + suffixOf(language) + ".png");
        wired = false;
        apptest::WhenModal([&wired](QDialog &pins) {
            wired = true;
            for (int k = 0; k < 5; ++k)
                wired = wired && TypeIn(pins, Qt::Key_Down);
            wired = wired && okIn(pins);
        });
        QVERIFY(a.type(Qt::Key_Return));
        QTRY_VERIFY_WITH_TIMEOUT(wired, 30000);
        QCOMPARE(a.schematic(), std::string("R:P1=3,P2=4;L:SCRN1=5"));

        // F2 on the winding, across on the right: after the question, new
        // names; the pins stay with the terminals.
        QVERIFY(a.keysInPane());
        QVERIFY(a.type(Qt::Key_Right));
        QCOMPARE(a.pane().m_nSelected, 1);
        a.box.messages.Plan({IDYES});
        bool renamed = false;
        apptest::WhenModal([&renamed](QDialog &names) {
            renamed = TypeIn(names, Qt::Key_A, Qt::ControlModifier) && TypeTextIn(names, "S1")
                      && TypeIn(names, Qt::Key_Tab) && TypeIn(names, Qt::Key_A, Qt::ControlModifier)
                      && TypeTextIn(names, "S2") && okIn(names);
        });
        QVERIFY(a.type(Qt::Key_F2));
        QTRY_VERIFY_WITH_TIMEOUT(renamed, 30000);
        QCOMPARE(a.box.messages.Ids(), std::vector<int>{IDS_SCHEMATIC_RENAME_WINDING});
        QCOMPARE(a.schematic(), std::string("R:S1=3,S2=4;L:SCRN1=5"));

        // Delete on the screen, after its question.
        a.box.messages.Clear();
        QVERIFY(a.keysInPane());
        QVERIFY(a.type(Qt::Key_Left));
        QCOMPARE(a.pane().m_nSelected, 2);
        a.box.messages.Plan({IDYES});
        QVERIFY(a.type(Qt::Key_Delete));
        QCOMPARE(a.box.messages.Ids(), std::vector<int>{IDS_SCHEMATIC_DELETE_ELEMENT});
        QCOMPARE(a.schematic(), std::string("R:S1=3,S2=4"));
        QCOMPARE(a.doc().m_Fixture.m_nHighestElement, 1);
        QCOMPARE(a.pane().m_nSelected, 0);
        QVERIFY(a.keysInPane());
        a.doc().SetModifiedFlag(false);
    }

    // F2 where nothing can be renamed (a screen, a core, no element) asks
    // nothing and opens nothing: the status bar says why, until another
    // element is selected; on a winding it renames as ever.
    void f2SaysWhyItRenamesNothing_data() { languages_data(); }
    void f2SaysWhyItRenamesNothing()
    {
        QFETCH(QString, language);
        App a(language);
        QVERIFY(a.started && a.active);
        BuildSchematic(a.doc().m_Fixture, "L:A=1,B=2;L:SCRN1;R:CORE1");
        a.frame().UpdateAllViews();
        QVERIFY(a.type(Qt::Key_F6));
        QVERIFY(a.keysInPane());
        bool opened = false;
        apptest::WhenModal([&opened](QDialog &window) {
            opened = true;
            window.reject();
        });
        const QString ready = dialogtext::packText(IDS_READY);
        const struct
        {
            Qt::Key select;
            int element;
            int why;
        } cases[] = {
            {Qt::Key_Home, 1, 0},
            {Qt::Key_Down, 2, IDS_SCHEMATIC_NAME_FIXED},
            {Qt::Key_End, 3, IDS_SCHEMATIC_NAME_FIXED},
            {Qt::Key_Escape, 0, IDS_SCHEMATIC_NOTHING_TO_RENAME},
        };
        for (const auto &c : cases) {
            QVERIFY(a.type(c.select));
            QCOMPARE(a.pane().m_nSelected, c.element);
            // A new selection leaves nothing said of the old one.
            QCOMPARE(a.frame().StatusText(), ready);
            if (c.why == 0)
                continue;
            QVERIFY(a.type(Qt::Key_F2));
            QCOMPARE(a.frame().StatusText(), dialogtext::packText(c.why));
            QVERIFY(a.box.messages.Ids().empty());
            if (!xwindows::OnX() && c.element == 2)
                SaveScreenshot(a.frame(),
                               "schematic-f2-on-a-screen-" + suffixOf(language) + ".png");
        }
        QVERIFY(!opened);
        apptest::ForgetModal();
        a.doc().SetModifiedFlag(false);
    }

    // The schematic's keys answer in the schematic pane alone: Delete in
    // the listing deletes the step, though a core is still selected in the
    // hidden schematic pane, and Enter there edits the step.
    void theSchematicsKeysStayInItsPane()
    {
        App a("English");
        QVERIFY(a.started && a.active);
        BuildSchematic(a.doc().m_Fixture, "L:A=1,B=2;R:C=3,D=4;L:CORE1");
        QVERIFY(a.doc().m_TestContainer.AddTestFromLine(
            "ACRT",
            "ACRT, XN, 1.5000k, 50.000, 2.0000, A B , C D , 0.0000, 5.0000m, **********",
            0));
        a.frame().UpdateAllViews();
        QVERIFY(a.type(Qt::Key_F6));
        QVERIFY(a.keysInPane());
        QVERIFY(a.type(Qt::Key_End));
        QCOMPARE(a.pane().m_nSelected, 3);
        QVERIFY(a.frame().Action(ID_DELETE_CORE)->isEnabled());
        // The Menu key opens the Schematic menu over the pane too.
        QVERIFY(a.type(Qt::Key_Menu));
        QMenu *menu = a.schematicMenu();
        QTRY_VERIFY_WITH_TIMEOUT(menu->isVisible(), 30000);
        QTest::keyClick(menu, Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(!menu->isVisible(), 30000);
        QVERIFY(a.keysInPane());
        // Not on the pane's button either: Enter there opens no pin window.
        QVERIFY(a.type(Qt::Key_Tab));
        QCOMPARE(KeysIn(a.frame())->objectName(), QStringLiteral("c1410"));
        bool opened = false;
        apptest::WhenModal([&opened](QDialog &window) {
            opened = true;
            window.reject();
        });
        QVERIFY(a.type(Qt::Key_Return));
        QVERIFY(!opened);
        apptest::ForgetModal();
        QVERIFY(a.type(Qt::Key_F5));
        QVERIFY(a.type(Qt::Key_Home));
        a.box.messages.Plan({IDYES});
        QVERIFY(a.type(Qt::Key_Delete));
        QVERIFY(!a.box.messages.Ids().empty());
        QVERIFY(a.box.messages.Ids().front() != IDS_SCHEMATIC_DELETE_ELEMENT);
        QCOMPARE(a.doc().m_TestContainer.GetCount(0), 0);
        QCOMPARE(a.schematic(), std::string("L:A=1,B=2;R:C=3,D=4;L:CORE1"));
        a.doc().SetModifiedFlag(false);
    }
};

TESSEL_QTEST_MAIN(SchematicKeysTest)
#include "SchematicKeysTest.moc"
