// The main window: menus with their command ids, the enable rules of every
// command, the busy link, dropped files, help, and pictures of the window.
#include "AppSandbox.h"

#include "DialogText.h"
#include "Document.h"
#include "FormattedListBox.h"
#include "KMSeriesSim.h"
#include "LanguagePack.h"
#include "LanguageRows.h"
#include "ProgramEditDialog.h"
#include "ProgramPane.h"
#include "ProgramTab.h"
#include "QtTestMain.h"
#include "Reach.h"
#include "StringIds.h"
#include "TestEnvironment.h"
#include "View.h"

#include <QMenuBar>
#include <QStatusBar>
#include <QTextDocument>
#include <QToolBar>
#include <QtTest>

using apptest::Sandbox;

namespace mainframetest {

// Builds the settings text each started app reads: the language pack named by `language`, and a
// serial port path that does not exist.
std::string settings(const std::string &language)
{
    return "[Language]\nDll=" + language
           + "\n[Serial Communications]\nCOM Port=/nonexistent/ttyTESSEL\n";
}

// Every command of the menus, and which are on in the states below.
constexpr int kAlwaysOn[] = {ID_ADD_WINDING,
                             ID_FILE_NEW,
                             ID_FILE_OPEN,
                             ID_PRINT_HEADER,
                             ID_APP_EXIT,
                             ID_SHOW_PROGRAM_PANE,
                             ID_SHOW_SCHEMATIC_PANE,
                             ID_VIEW_TOOLBAR,
                             ID_VIEW_STATUS_BAR,
                             ID_DOWNLOAD_CHECKED,
                             ID_UPLOAD_FROM_INSTRUMENT,
                             ID_MEASURE_COMPENSATION,
                             ID_DOWNLOAD_TO_SERVER,
                             ID_SET_PASSWORD,
                             ID_RUN_PROGRAM,
                             ID_UPLOAD_FROM_SERVER,
                             ID_SELF_TEST_RESULTS,
                             ID_DOWNLOAD_FIRMWARE,
                             ID_FILE_PRINT,
                             ID_FILE_PRINT_PREVIEW,
                             ID_FILE_PRINT_SETUP,
                             ID_CONFIGURE,
                             ID_EXTERNAL_SOURCES,
                             ID_COM_PORT,
                             ID_PREFERENCES,
                             ID_LANGUAGE,
                             ID_HELP,
                             ID_HELP_INDEX,
                             ID_HELP_TERMS,
                             ID_CONTEXT_HELP,
                             ID_APP_ABOUT};
// The test commands with the schematic pane in front, and the schematic
// commands that need an element or connections (a new program has none).
constexpr int kOff[] = {ID_NEW_TEST,
                        ID_EDIT_TEST,
                        ID_DELETE_TEST,
                        ID_EDIT_WINDING,
                        ID_DELETE_WINDING,
                        ID_WIRE_TERMINALS,
                        ID_ADD_CORE,
                        ID_DELETE_CORE,
                        ID_ADD_SCREEN,
                        ID_DELETE_SCREEN};
// Starts a sandboxed application in the given language. Start may show one box; the plan answers
// it with OK, and the recorded ids are then cleared so later checks of `messages.Ids()` only see
// boxes the test itself caused.
struct Started
{
    explicit Started(const std::string &language = "English")
    {
        box.WriteIni(settings(language));
        box.messages.Plan({IDOK});
        box.Start();
        box.messages.Clear();
    }
    // Reloads the English pack on the way out, so a test run in German or Italian leaves later
    // tests reading English strings.
    ~Started() { testenv::LoadEnglish(); }
    CMainFrame &frame() { return *box.App().MainFrame(); }
    // Refreshes the command UI before it reads the action, so the answer follows the document's
    // present state and not the state from the last refresh.
    bool enabled(int id)
    {
        frame().UpdateCommandUI();
        return frame().Action(id)->isEnabled();
    }
    Sandbox box;
};

} // namespace mainframetest

class MainFrameTest : public QObject
{
    Q_OBJECT

private slots:
    // Every command in both enable lists, plus Save and Save As, must have an action whose data is
    // its id, whose object name is "cmd" followed by the id, and which has both a text and a
    // status tip. The failure message is the id, so a failing row names its command.
    void everyActionCarriesItsCommandIdAndTexts()
    {
        mainframetest::Started s;
        std::vector<int> ids(std::begin(mainframetest::kAlwaysOn),
                             std::end(mainframetest::kAlwaysOn));
        ids.insert(ids.end(), std::begin(mainframetest::kOff), std::end(mainframetest::kOff));
        ids.insert(ids.end(), {ID_FILE_SAVE, ID_FILE_SAVE_AS});
        for (int id : ids) {
            QAction *action = s.frame().Action(id);
            QVERIFY2(action, qPrintable(QString::number(id)));
            QCOMPARE(action->data().toInt(), id);
            QCOMPARE(action->objectName(), QStringLiteral("cmd%1").arg(id));
            QVERIFY2(!action->text().isEmpty() && !action->statusTip().isEmpty(),
                     qPrintable(QString::number(id)));
        }
        // The toolbar's seven slots.
        const auto *bar = s.frame().findChild<QToolBar *>(QString::number(AFX_IDW_TOOLBAR));
        QVERIFY(bar);
        QList<int> toolSlots;
        // A separator is recorded as 0, so the comparison also fixes where the gap falls: New,
        // Open, Save, gap, Print, About, context help.
        for (QAction *a : bar->actions())
            toolSlots << (a->isSeparator() ? 0 : a->data().toInt());
        QCOMPARE(toolSlots,
                 (QList<int>{ID_FILE_NEW,
                             ID_FILE_OPEN,
                             ID_FILE_SAVE,
                             0,
                             ID_FILE_PRINT,
                             ID_APP_ABOUT,
                             ID_CONTEXT_HELP}));
        QVERIFY(s.frame().findChild<QStatusBar *>(QString::number(AFX_IDW_STATUS_BAR)));
        // Started defaults to English, so the New action's tip must be the English prompt string
        // loaded from the pack.
        QCOMPARE(s.frame().Action(ID_FILE_NEW)->statusTip().toStdString(),
                 LoadString(IDS_PROMPT_FILE_NEW));
    }

    // In a fresh program, every command in kAlwaysOn is on, every command in kOff is off, and the
    // save commands are off for the reasons noted beside them.
    void enableRulesOfANewProgram()
    {
        mainframetest::Started s;
        for (int id : mainframetest::kAlwaysOn)
            QVERIFY2(s.enabled(id), qPrintable(QString::number(id)));
        for (int id : mainframetest::kOff)
            QVERIFY2(!s.enabled(id), qPrintable(QString::number(id)));
        QVERIFY(!s.enabled(ID_FILE_SAVE));    // nothing changed
        QVERIFY(!s.enabled(ID_FILE_SAVE_AS)); // no schematic
        // Nothing has been opened yet, so the first recent-file slot is hidden.
        QVERIFY(!s.frame().Action(ID_FILE_MRU_FILE1)->isVisible());
        // The visible pane is checked.
        QVERIFY(s.frame().Action(ID_SHOW_SCHEMATIC_PANE)->isChecked());
        // Bringing the program pane to the front moves the check mark away from the schematic
        // pane.
        s.frame().RunCommand(ID_SHOW_PROGRAM_PANE);
        QVERIFY(s.frame().Action(ID_SHOW_PROGRAM_PANE)->isChecked());
        QVERIFY(!s.frame().Action(ID_SHOW_SCHEMATIC_PANE)->isChecked());
        QVERIFY(s.frame().Action(ID_VIEW_TOOLBAR)->isChecked());
        // The toolbar command toggles, so running it once clears its check mark.
        s.frame().RunCommand(ID_VIEW_TOOLBAR);
        QVERIFY(!s.frame().Action(ID_VIEW_TOOLBAR)->isChecked());
    }

    // A program opened from a file enables Save As at once, but Save only after the modified flag
    // is set.
    void enableRulesOfAnOpenedAndChangedProgram()
    {
        mainframetest::Started s;
        QVERIFY(s.box.App().OpenDocumentFile(testenv::DataPath("TX1042.kmp")));
        QVERIFY(s.enabled(ID_FILE_SAVE_AS));
        QVERIFY(!s.enabled(ID_FILE_SAVE));
        s.box.App().GetDocument()->SetModifiedFlag(true);
        QVERIFY(s.enabled(ID_FILE_SAVE));
        // Only one file has been opened, so the first recent slot shows it and the second stays
        // hidden.
        QVERIFY(s.frame().Action(ID_FILE_MRU_FILE1)->isVisible());
        QVERIFY(s.frame().Action(ID_FILE_MRU_FILE1)->text().contains("TX1042.kmp"));
        QVERIFY(s.enabled(ID_FILE_MRU_FILE1));
        QVERIFY(!s.frame().Action(ID_FILE_MRU_FILE1 + 1)->isVisible());
        // Clears the flag that was set only for this check, so the document is left unmodified
        // when the sandbox ends.
        s.box.App().GetDocument()->SetModifiedFlag(false);
    }

    void aBusyLinkTurnsOffEveryCommand()
    {
        mainframetest::Started s;
        CTesselApp &app = s.box.App();
        QVERIFY(app.OpenDocumentFile(testenv::DataPath("TX1042.kmp")));
        app.GetDocument()->SetModifiedFlag(true);
        // Records which commands were on before the link is marked busy. The size check below
        // makes sure the later comparison covers a real set of commands, not an empty one.
        std::vector<int> enabledBefore;
        for (int id : app.Commands().Ids()) {
            if (app.Commands().State(id).enabled)
                enabledBefore.push_back(id);
        }
        QVERIFY(enabledBefore.size() > 20);
        {
            // The scope the commands hold the link with, on the application itself.
            const CLinkBusyScope busy;
            QVERIFY(app.IsLinkBusy());
            QVERIFY(!LinkIsFree());
            // Every command, not only those that change the program: none
            // may open a window inside a conversation.
            s.frame().UpdateCommandUI();
            for (int id : app.Commands().Ids()) {
                QVERIFY2(!app.Commands().State(id).enabled, qPrintable(QString::number(id)));
                if (QAction *action = s.frame().Action(id))
                    QVERIFY2(!action->isEnabled(), qPrintable(QString::number(id)));
            }
            // A command that reaches the table all the same does not run.
            QVERIFY(!s.frame().RunCommand(ID_FILE_NEW));
            QVERIFY(!s.frame().RunCommand(ID_APP_ABOUT));
            // The document is still marked modified, which shows that File New was refused and did
            // not replace the program.
            QVERIFY(app.GetDocument()->IsModified());
            // Nor does a drop, nor closing the window.
            const QString other = QString::fromStdString(testenv::DataPath("TX7100.kmp"));
            QVERIFY(!s.frame().OnDropFiles({QUrl::fromLocalFile(other)}));
            QCOMPARE(app.GetDocument()->GetPathName(), testenv::DataPath("TX1042.kmp"));
            // close() returns false while the link is busy: the main window stays open.
            QVERIFY(!s.frame().close());
        }
        QVERIFY(LinkIsFree());
        // With the flag cleared, Save is the only command that may now be off. Every other command
        // that was on before must be on again.
        app.GetDocument()->SetModifiedFlag(false);
        for (int id : enabledBefore) {
            if (id != ID_FILE_SAVE)
                QVERIFY2(app.Commands().State(id).enabled, qPrintable(QString::number(id)));
        }
        QVERIFY(s.enabled(ID_FILE_NEW));
    }

    void fetchProgramRunsOnTheSimulatorWithTheLinkMarkedBusy()
    {
        CKMSeriesSim sim("KM4100");
        QVERIFY(sim.Start());
        const CKMSeriesSim::Lines program = apptest::readLines(testenv::DataPath("TX1042.kmp"));
        sim.SetProgram(program);
        Sandbox box;
        box.clock.Watch(sim);
        box.WriteSettings("English", sim.SlavePath());
        QVERIFY(box.Start());
        CTesselApp &app = box.App();
        bool busySeen = false;
        // The action's changed signal fires when its enabled state is refreshed. The flag stays
        // true once any refresh happens while m_bLinkBusy is set, which shows the UI was updated
        // during the fetch.
        QObject::connect(app.MainFrame()->Action(ID_FILE_OPEN), &QAction::changed, [&] {
            busySeen = busySeen || app.m_bLinkBusy;
        });
        // The simulator holds TX1042, so the fetch fills the document with that part name. The
        // document counts as modified because the fetched program has not been saved.
        QVERIFY(app.MainFrame()->RunCommand(ID_UPLOAD_FROM_INSTRUMENT));
        QVERIFY(busySeen);
        QVERIFY(!app.m_bLinkBusy);
        QCOMPARE(app.GetDocument()->m_strPartName, std::string("TX1042"));
        QVERIFY(app.GetDocument()->IsModified());
        QVERIFY(app.MainFrame()->Action(ID_FILE_OPEN)->isEnabled());
        // Stop comes before Unwatch, so the simulator is watched by the clock as long as the
        // application runs.
        app.GetDocument()->SetModifiedFlag(false);
        box.Stop();
        box.clock.Unwatch(sim);
    }

    void aDropOpensOneProgramFileOnly_data()
    {
        QTest::addColumn<QList<QUrl>>("dropped");
        QTest::addColumn<bool>("opens");
        const QUrl program
            = QUrl::fromLocalFile(QString::fromStdString(testenv::DataPath("TX1042.kmp")));
        QTest::newRow("one .kmp") << QList<QUrl>{program} << true;
        QTest::newRow("two programs") << QList<QUrl>{program, program} << false;
        // The name contains ".kmp" but ends in ".txt", so it is not taken as a program file.
        QTest::newRow(".kmp before another extension")
            << QList<QUrl>{QUrl::fromLocalFile("/tmp/TX.kmp.txt")} << false;
        QTest::newRow("not a local file")
            << QList<QUrl>{QUrl("https://example.com/TX.kmp")} << false;
        QTest::newRow("nothing") << QList<QUrl>{} << false;
    }

    void aDropOpensOneProgramFileOnly()
    {
        QFETCH(QList<QUrl>, dropped);
        QFETCH(bool, opens);
        mainframetest::Started s;
        QCOMPARE(s.frame().OnDropFiles(dropped), opens);
        QCOMPARE(!s.box.App().GetDocument()->GetPathName().empty(), opens);
        // In every row, whether the drop is taken or refused, no message box is shown.
        QVERIFY(s.box.messages.Ids().empty());
    }

    void anUpperCaseExtensionIsAProgramToo()
    {
        // The extension is matched without regard to case: ".KMP" counts as a program file, and
        // the path comes back unchanged.
        QCOMPARE(CMainFrame::DroppedProgramFile({QUrl::fromLocalFile("/data/COIL1.KMP")}),
                 QStringLiteral("/data/COIL1.KMP"));
    }

    void helpOpensThePageOfThePaneInTheChosenLanguage()
    {
        mainframetest::Started s("Italian");
        QList<QUrl> opened;
        // Replaces the URL opener with one that records each URL and reports success, so no
        // browser starts.
        s.box.App().m_openUrl = [&](const QUrl &url) {
            opened << url;
            return true;
        };
        s.frame().RunCommand(ID_SHOW_PROGRAM_PANE);
        // With the program pane in front, plain Help opens that pane's page. The index and terms
        // commands open fixed pages. All three come from the Italian folder.
        s.frame().RunCommand(ID_HELP);
        s.frame().RunCommand(ID_HELP_INDEX);
        s.frame().RunCommand(ID_HELP_TERMS);
        QCOMPARE(opened.size(), 3);
        QVERIFY(opened[0].toLocalFile().endsWith("/app/Help/Italian/program-pane.html"));
        QVERIFY(opened[1].toLocalFile().endsWith("/app/Help/Italian/index.html"));
        QVERIFY(opened[2].toLocalFile().endsWith("/app/Help/Italian/terms.html"));
        QVERIFY(QFile::exists(opened[0].toLocalFile()));
        QVERIFY(QFile::exists(opened[2].toLocalFile()));
    }

    void deleteInTheProgramListsReachesTheViewsDeleteCommand()
    {
        mainframetest::Started s;
        QVERIFY(s.box.App().OpenDocumentFile(testenv::DataPath("TX1042.kmp")));
        s.frame().show();
        s.frame().RunCommand(ID_SHOW_PROGRAM_PANE);
        // The program pane's widget is used as the edit dialog, and its first tab's list box
        // receives the key press.
        auto &pane = static_cast<CProgramEditDialog &>(*s.frame().GetView().ProgramPane().widget());
        CFormattedListBox *box = pane.Tabs()->Box(0);
        QVERIFY(box);
        const int count = s.box.App().GetDocument()->m_TestContainer.GetCount(0);
        QVERIFY(s.enabled(ID_DELETE_TEST)); // the first test is selected
        // Answered No: the question came through the view, nothing went.
        s.box.messages.Plan({IDNO});
        // Pressing Delete in the list must go through the view's delete command. With the answer
        // planned as No, the only trace is the delete question, and the count stays the same.
        QTest::keyClick(box, Qt::Key_Delete);
        QCOMPARE(s.box.messages.Ids(), std::vector<int>{IDS_DELETE_TEST_QUESTION});
        QCOMPARE(s.box.App().GetDocument()->m_TestContainer.GetCount(0), count);
        s.box.messages.Plan({IDYES});
        QVERIFY(s.frame().RunCommand(ID_DELETE_TEST));
        // The test went with the trim step that belongs to it.
        QCOMPARE(count, 2);
        QCOMPARE(s.box.App().GetDocument()->m_TestContainer.GetCount(0), 0);
        QVERIFY(s.box.App().GetDocument()->IsModified());
        s.box.App().GetDocument()->SetModifiedFlag(false);
    }

    // The main window's page names every menu and every command in it, in
    // the words the window shows: a command added to the menus and left off
    // the page fails here.
    void thePageNamesEveryMenuAndCommand_data() { testenv::AddLanguageRows(); }

    void thePageNamesEveryMenuAndCommand()
    {
        QFETCH(QString, language);
        mainframetest::Started s(language.toStdString());
        // Reads the built help page for the row's language and compares against its plain text, so
        // markup cannot hide or break a match.
        QFile file(QStringLiteral(TESSEL_HELP_BUILD_DIR "/") + language
                   + QStringLiteral("/main-window.html"));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
        QTextDocument page;
        page.setHtml(QString::fromUtf8(file.readAll()));
        const QString text = page.toPlainText();
        // Removes the access-key marker from a label before it is searched in the page. For
        // example, "&File" is searched as "File".
        const auto shown = [](QString label) { return label.remove(QLatin1Char('&')); };
        for (QAction *menu : s.frame().menuBar()->actions()) {
            QVERIFY2(text.contains(shown(menu->text())), qPrintable(menu->text()));
            for (QAction *command : menu->menu()->actions()) {
                const int id = command->data().toInt();
                // The recent files are the user's, not the page's.
                if (command->isSeparator()
                    || (id >= ID_FILE_MRU_FILE1 && id < ID_FILE_MRU_FILE1 + ID_FILE_MRU_COUNT))
                    continue;
                QVERIFY2(text.contains(shown(command->text())),
                         qPrintable(menu->text() + " > " + command->text()));
            }
        }
    }

    // The Instrument menu's commands answer the letters their packs mark,
    // the ones a user reads for them, each its own, in every language: the
    // natural S of Send Program sends to the instrument, not to the program
    // server, and no command is dealt a letter its pack did not ask for.
    void theInstrumentMenuAnswersTheLettersItsPacksMark_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("letters");
        // Each string holds one letter per command, in the order of kTexts and of the menu. The
        // first letter belongs to the first command, and so on.
        QTest::newRow("English") << "English"
                                 << "sfcrnvptd";
        QTest::newRow("German") << "German"
                                << "shkanvptf";
        QTest::newRow("Italian") << "Italian"
                                 << "ircesvpaf";
    }
    void theInstrumentMenuAnswersTheLettersItsPacksMark()
    {
        QFETCH(QString, language);
        QFETCH(QString, letters);
        static constexpr int kTexts[] = {IDS_MENU_DOWNLOAD_CHECKED,
                                         IDS_MENU_UPLOAD_INSTRUMENT,
                                         IDS_MENU_COMPENSATION,
                                         IDS_MENU_RUN_PROGRAM,
                                         IDS_MENU_DOWNLOAD_SERVER,
                                         IDS_MENU_UPLOAD_SERVER,
                                         IDS_MENU_SET_PASSWORD,
                                         IDS_MENU_SELF_TEST,
                                         IDS_MENU_FIRMWARE};
        mainframetest::Started s(language.toStdString());
        // The access keys are read only after RefreshReach has run on the frame.
        s.frame().RefreshReach();
        QMenu *instrument = nullptr;
        for (QAction *menu : s.frame().menuBar()->actions()) {
            // Finds the Instrument menu by comparing plain texts with the pack's menu title, so
            // the lookup works in every language.
            if (reach::PlainText(menu->text())
                == reach::PlainText(dialogtext::packText(IDS_MENU_INSTRUMENT)))
                instrument = menu->menu();
        }
        QVERIFY(instrument);
        QString answered, marked;
        // Joins, in menu order, the access key of each command that is not a separator.
        for (QAction *command : instrument->actions()) {
            if (!command->isSeparator())
                answered += reach::AccessKey(command->text());
        }
        for (const int text : kTexts)
            marked += reach::AccessKey(dialogtext::packText(text));
        // Both strings must equal the row's letters. The menu's order must therefore match kTexts,
        // and each command must answer exactly the letter its pack string marks.
        QCOMPARE(answered, letters);
        QCOMPARE(marked, letters);
    }

    void pictures_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("English") << "English"
                                 << "en";
        QTest::newRow("German") << "German"
                                << "de";
        QTest::newRow("Italian") << "Italian"
                                 << "it";
    }

    // Saves pictures of both panes and of two open menus for each language, with the language
    // suffix added to each file name.
    void pictures()
    {
        QFETCH(QString, language);
        QFETCH(QString, suffix);
        mainframetest::Started s(language.toStdString());
        QVERIFY(s.box.App().OpenDocumentFile(testenv::DataPath("TX1042.kmp")));
        s.frame().show();
        s.frame().UpdateCommandUI();
        // UpdateCommandUI runs before the first picture, so the picture shows enabled states that
        // match the open program.
        apptest::saveScreenshot(s.frame(), "main-schematic-pane-" + suffix);
        s.frame().RunCommand(ID_SHOW_PROGRAM_PANE);
        apptest::saveScreenshot(s.frame(), "main-program-pane-" + suffix);
        // An open menu, to show its texts.
        QMenu *file = s.frame().menuBar()->actions().front()->menu();
        // Opens the first menu-bar entry, taken as the File menu, 20 pixels below the window's
        // top-left corner, so it shows in its open state for the picture.
        file->popup(s.frame().mapToGlobal(QPoint(0, 20)));
        apptest::saveScreenshot(*file, "main-file-menu-" + suffix);
        file->hide();
        // The Instrument menu is taken by position, as the sixth menu-bar entry. If the menus are
        // reordered, this picture will show a different menu.
        QMenu *instrument = s.frame().menuBar()->actions().at(5)->menu();
        instrument->popup(s.frame().mapToGlobal(QPoint(0, 20)));
        apptest::saveScreenshot(*instrument, "main-instrument-menu-" + suffix);
        instrument->hide();
    }
};

TESSEL_QTEST_MAIN(MainFrameTest)
#include "MainFrameTest.moc"
