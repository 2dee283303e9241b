// The program's own windows in each language: pack texts reach the screen
// whole, no English is left, every text fits, every control has an access
// key and a name a screen reader can read (through QAccessible).
#include "AppSandbox.h"
#include "AppTestSupport.h"

#include "AboutDlg.h"
#include "CompensateDialog.h"
#include "ConfigureDialog.h"
#include "DialogFactory.h"
#include "DialogText.h"
#include "Document.h"
#include "ExternalSources.h"
#include "FormattedListBox.h"
#include "GetServerPasswordDialog.h"
#include "HeaderDlg.h"
#include "KM4100TestProgramDocument.h"
#include "LanguageDialog.h"
#include "LanguagePack.h"
#include "MessageBoxService.h"
#include "MessageService.h"
#include "PartNameDialog.h"
#include "PrefsDialog.h"
#include "ProgramEditDialog.h"
#include "ProgramTab.h"
#include "QtTestMain.h"
#include "ReachChecks.h"
#include "SchematicEditDialog.h"
#include "SetPasswordDlg.h"
#include "StringIds.h"
#include "TerminalEntryDialog.h"
#include "TestDialog.h"
#include "TestEnvironment.h"
#include "TestResultsDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>
#include <QtTest>

#include <functional>
#include <map>
#include <memory>

using apptest::Sandbox;

namespace windowreachtest {

// Checks the program's windows in English, German and Italian, each pack switched in by load
// before the windows are built, since the current pack is one global. rawPack reads a pack file
// straight from disk so the texts dialogtext::packText hands out can be compared with what the
// file holds. problemsOf shows a window and pools the name, access-key and fit findings of
// reachcheck, each tagged with the window's class name. The main window is checked inside a
// sandboxed application; the dialogs and message boxes are built directly. cleanup reloads English
// after every slot, so no slot inherits another's language.
const char *const kLanguages[] = {"English", "German", "Italian"};

// True only if the pack named `language` loaded from TESSEL_LANGUAGES_DIR; it replaces
// CLanguagePack::Current() for every window built afterwards.
bool load(const char *language)
{
    return CLanguagePack::Current().LoadFromFolder(TESSEL_LANGUAGES_DIR, language);
}

// The texts of a pack file as written (UTF-8, escapes undone).
std::map<int, QString> rawPack(const char *language)
{
    std::map<int, QString> texts;
    // The file read is "<TESSEL_LANGUAGES_DIR>/<language>.txt"; if it does not open, the map comes
    // back empty.
    QFile file(QStringLiteral(TESSEL_LANGUAGES_DIR "/%1.txt").arg(language));
    if (!file.open(QIODevice::ReadOnly))
        return texts;
    // Lines are split on LF alone, so a CR LF file leaves a CR on each line, which is chopped
    // next.
    for (const QByteArray &bytes : file.readAll().split('\n')) {
        QString line = QString::fromUtf8(bytes);
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        const qsizetype tab = line.indexOf(QLatin1Char('\t'));
        // Comment lines and lines with no tab, or with the tab in the first column (no id), are
        // skipped.
        if (line.startsWith(QLatin1Char('#')) || tab <= 0)
            continue;
        QString text;
        const QString escaped = line.mid(tab + 1);
        // Undoes the escapes: backslash n gives a line feed, backslash t a tab, and a backslash
        // before any other character gives that character. For example, the field A\nB becomes A,
        // line feed, B. A backslash at the very end has no successor and is kept as it stands.
        for (qsizetype i = 0; i < escaped.size(); ++i) {
            if (escaped[i] == QLatin1Char('\\') && i + 1 < escaped.size()) {
                const QChar next = escaped[++i];
                text += next == QLatin1Char('n')   ? QChar('\n')
                        : next == QLatin1Char('t') ? QChar('\t')
                                                   : next;
            } else {
                text += escaped[i];
            }
        }
        // The id is the text before the tab, read as an integer. A later line with the same id
        // overwrites an earlier one.
        texts[line.left(tab).toInt()] = text;
    }
    return texts;
}

// Shows a window at its own size and lists what a user would stumble on.
QStringList problemsOf(QWidget &window, const QString &taken = {})
{
    // Shown and given one pass of the event loop so layout has run before sizes and texts are
    // measured.
    window.show();
    QCoreApplication::processEvents();
    // `taken` holds access keys already used elsewhere, such as the menu titles, so KeyProblems
    // can report a clash with them.
    QStringList problems = reachcheck::NameProblems(&window)
                           + reachcheck::KeyProblems(&window, taken)
                           + reachcheck::FitProblems(&window);
    for (QString &p : problems)
        p.prepend(window.metaObject()->className() + QStringLiteral(": "));
    return problems;
}

} // namespace windowreachtest

// Each slot loads its languages itself. cleanup puts English back afterwards, so a failing QVERIFY
// midway through a loop does not leave a foreign pack for the next slot.
class WindowReachTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { windowreachtest::load("English"); }

    // Every text of the three packs reaches the screen as the pack file
    // writes it: no letter lost to the code page on the way.
    void everyPackTextReachesTheScreenWhole()
    {
        // Every id the file holds must come back from packText exactly as written, escapes undone.
        // On failure the message shows the language, the id and the expected text.
        for (const char *language : windowreachtest::kLanguages) {
            QVERIFY(windowreachtest::load(language));
            const auto raw = windowreachtest::rawPack(language);
            // Guards against a pack file that is missing or unparsed: an empty map would let the
            // comparison loop pass without checking anything.
            QVERIFY(raw.size() > 900);
            for (const auto &[id, text] : raw)
                QVERIFY2(dialogtext::packText(id) == text,
                         qPrintable(QStringLiteral("%1 %2: %3").arg(language).arg(id).arg(text)));
        }
    }

    // The program pane and the BIN dialog once showed pack texts without
    // the conversion: German letters came out broken.
    void germanLettersInThePaneAndTheBinDialog()
    {
        // German is loaded before the pane and the dialog are built, so the texts they take from
        // the pack are German.
        QVERIFY(windowreachtest::load("German"));
        Document doc;
        CProgramEditDialog pane(doc, nullptr);
        QStringList tips;
        for (QPushButton *button : pane.findChildren<QPushButton *>())
            tips << button->toolTip();
        // The tooltips must contain the German word with its umlaut intact. A tooltip converted
        // wrongly would lose or replace that letter.
        QVERIFY2(tips.join('|').contains(QStringLiteral("verschmälern")),
                 qPrintable(tips.join('|')));
        auto dialog = CDialogFactory::Create("BIN");
        QVERIFY(dialog);
        QStringList texts;
        for (QAbstractButton *button : dialog->findChildren<QAbstractButton *>())
            texts << button->text();
        for (QLabel *label : dialog->findChildren<QLabel *>())
            texts << label->text();
        // A question mark or U+FFFD in any button or label is what a failed code-page conversion
        // leaves behind, so neither may appear.
        QVERIFY2(!texts.join('|').contains(QChar('?')) && !texts.join('|').contains(QChar(0xFFFD)),
                 qPrintable(texts.join('|')));
    }

    void theMainWindowInEachLanguage()
    {
        for (const char *language : windowreachtest::kLanguages) {
            Sandbox box;
            // The port path does not exist. The planned IDOK answers the message that start shows
            // about it, and Clear drops it from the record.
            box.WriteSettings(language, "/nonexistent/ttyTESSEL");
            box.messages.Plan({IDOK});
            box.Start();
            box.messages.Clear();
            CMainFrame &frame = *box.App().MainFrame();
            QVERIFY(box.App().OpenDocumentFile(testenv::DataPath("TX1042.kmp")));
            frame.show();
            frame.RefreshReach();
            // The menu titles' access keys are collected so the panes' own keys can be checked
            // against them. A pane key equal to a menu key would take that menu's Alt shortcut.
            QStringList problems = reachcheck::MenuKeyProblems(frame.menuBar());
            QString menuKeys;
            for (QAction *title : frame.menuBar()->actions())
                menuKeys += reach::AccessKey(title->text());
            // Each pane with the menu bar: its keys must not take a menu's.
            problems += reachcheck::KeyProblems(&frame, menuKeys);
            problems += reachcheck::NameProblems(&frame);
            problems += reachcheck::FitProblems(&frame);
            // Switching to the program pane shows controls that were hidden before, so fit and
            // names are checked again.
            frame.RunCommand(ID_SHOW_PROGRAM_PANE);
            QCoreApplication::processEvents();
            problems += reachcheck::FitProblems(&frame);
            problems += reachcheck::NameProblems(&frame);
            QVERIFY2(problems.isEmpty(),
                     qPrintable(QString(language) + "\n" + problems.join("\n")));

            // The listing's caret rests on the selected step's separator: it
            // is read as that step, its first line first.
            auto *tabs = frame.findChild<CProgramTab *>();
            // At least two steps are needed so that step 1 exists to select.
            QVERIFY(tabs && tabs->ActiveBox() && tabs->GetTestCount() > 1);
            CFormattedListBox *listing = tabs->ActiveBox();
            tabs->SetSelectedTest(1);
            listing->Reselect();
            // The caret must rest on the last row of step 1's range, its separator. The accessible
            // name read there must start with that step's first line and contain no underscore
            // run.
            const int separator = listing->Ranges().GetRange(1).m_nEnd;
            QCOMPARE(listing->currentRow(), separator);
            QAccessibleInterface *list = QAccessible::queryAccessibleInterface(listing);
            QAccessibleInterface *caret = list ? list->focusChild() : nullptr;
            QVERIFY(caret);
            const QString heard = caret->text(QAccessible::Name);
            const QString firstLine
                = listing->item(listing->Ranges().GetRange(1).m_nStart)->text().simplified();
            QVERIFY2(heard.startsWith(firstLine) && !heard.contains("___"), qPrintable(heard));
            // Step 0 is selected again so the rest of this iteration starts from the first step.
            tabs->SetSelectedTest(0);
            listing->Reselect();

            // The shortcut keys in the pack's words.
            QAction *newTest = frame.Action(ID_NEW_TEST);
            // The Insert shortcut of New Test is shown in the pack's own words, compared with the
            // pack text IDS_KEY_INS.
            QCOMPARE(newTest->shortcut().toString(QKeySequence::NativeText),
                     dialogtext::packText(IDS_KEY_INS));
            // The key that presses Measure in the parameter windows is no
            // command's of the main window, its panes' and menus' included.
            for (const QAction *action : frame.findChildren<QAction *>())
                QVERIFY2(!action->shortcuts().contains(CTestDialog::MeasureKey()),
                         qPrintable(action->text()));
            // Both QAction shortcuts and stand-alone QShortcuts are searched. Either kind would
            // take MeasureKey away from the parameter windows.
            for (const QShortcut *shortcut : frame.findChildren<QShortcut *>())
                QVERIFY(!shortcut->keys().contains(CTestDialog::MeasureKey()));
            // The schematic pane reads out its schematic, winding by winding.
            auto *schematic = frame.findChild<CSchematicEditDialog *>();
            QVERIFY(schematic);
            QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(schematic);
            // The schematic must have an accessible name even before its pane is shown.
            QVERIFY(!iface->text(QAccessible::Name).isEmpty());
            frame.RunCommand(ID_SHOW_SCHEMATIC_PANE);
            schematic->grab();
            const QString description = iface->text(QAccessible::Description);
            // Only the first word of the IDS_READ_WINDING text is looked for. The description must
            // hold it, span at least two lines and contain a 1, the first winding's number.
            const QString winding = dialogtext::packText(IDS_READ_WINDING).section(' ', 0, 0);
            QVERIFY2(description.contains(winding) && description.count('\n') >= 1
                         && description.contains("1"),
                     qPrintable(description));
            // The whole window must also fit at 1000 by 700, a smaller size than it opens at.
            frame.resize(1000, 700);
            QCoreApplication::processEvents();
            QVERIFY2(reachcheck::FitProblems(&frame).isEmpty(),
                     qPrintable(reachcheck::FitProblems(&frame).join("\n")));
            // Screenshots are saved only for the translated packs.
            if (QString(language) != "English") {
                apptest::saveScreenshot(
                    frame, "main-reach-schematic-" + apptest::LanguageSuffix(language));
                frame.RunCommand(ID_SHOW_PROGRAM_PANE);
                apptest::saveScreenshot(frame,
                                        "main-reach-program-" + apptest::LanguageSuffix(language));
            }
            // The opened document is marked unchanged before the sandbox is destroyed at the end
            // of the iteration.
            box.App().GetDocument()->SetModifiedFlag(false);
        }
    }

    // Program Options names its header check boxes as the printout names
    // the same positions.
    void programOptionsInEachLanguage()
    {
        // Seven pairs, each a check box control id in Program Options and the print label id whose
        // pack text that check box must show.
        const std::pair<int, int> checkAndPrintLabel[] = {{1211, IDS_PRINT_OPTION_0},
                                                          {1057, IDS_PRINT_OPTION_1},
                                                          {1061, IDS_PRINT_OPTION_2},
                                                          {1215, IDS_PRINT_OPTION_3},
                                                          {1064, IDS_PRINT_OPTION_5},
                                                          {1216, IDS_PRINT_OPTION_6},
                                                          {1363, IDS_PRINT_OPTION_7}};
        for (const char *language : windowreachtest::kLanguages) {
            QVERIFY(windowreachtest::load(language));
            CKM4100TestProgramDocument doc;
            CConfigureDialog dialog(doc);
            dialog.LoadFromDocument();
            // The check box text goes through reach::PlainText before it is compared with the pack
            // text.
            for (const auto &[check, label] : checkAndPrintLabel)
                QCOMPARE(reach::PlainText(dialog.control<QCheckBox>(check)->text()),
                         dialogtext::packText(label));
            // The no-source entry in the user's language.
            QCOMPARE(dialog.control<QComboBox>(CConfigureDialog::kSource)->itemText(0),
                     dialogtext::packText(IDS_SOURCE_NONE));
            const QStringList problems = windowreachtest::problemsOf(dialog);
            QVERIFY2(problems.isEmpty(), qPrintable(problems.join("\n")));
            if (QString(language) != "English")
                apptest::saveScreenshot(dialog,
                                        "program-options-" + apptest::LanguageSuffix(language));
        }
    }

    void theProgramsOwnDialogsInEachLanguage()
    {
        for (const char *language : windowreachtest::kLanguages) {
            QVERIFY(windowreachtest::load(language));
            CKM4100TestProgramDocument doc;
            CFixture fixture;
            // The dialogs are owned here and built after the pack is loaded. Each is shown,
            // checked and hidden in turn, so only one is on screen at a time.
            std::vector<std::unique_ptr<QWidget>> windows;
            windows.push_back(std::make_unique<CPartNameDialog>());
            windows.push_back(std::make_unique<CPrefsDialog>(true));
            windows.push_back(std::make_unique<CLanguageDialog>(0));
            windows.push_back(std::make_unique<CHeaderDlg>("Header"));
            windows.push_back(std::make_unique<CSetPasswordDlg>());
            windows.push_back(std::make_unique<CGetServerPasswordDialog>());
            windows.push_back(std::make_unique<CCompensateDialog>());
            windows.push_back(std::make_unique<CAboutDlg>());
            windows.push_back(std::make_unique<CExternalSources>(doc));
            windows.push_back(std::make_unique<CTerminalEntryDialog>('L', &fixture));
            // Before its first run: the buttons as a run leaves them.
            windows.push_back(std::make_unique<CTestResultsDialog>(nullptr, "TX1"));
            QStringList problems;
            for (auto &window : windows) {
                problems += windowreachtest::problemsOf(*window);
                window->hide();
            }
            QVERIFY2(problems.isEmpty(),
                     qPrintable(QString(language) + "\n" + problems.join("\n")));
        }
    }

    // Message boxes: the buttons in the pack's words, the box as wide as
    // its text wants, a long path wrapped rather than cut.
    void messageBoxesInEachLanguage()
    {
        for (const char *language : windowreachtest::kLanguages) {
            QVERIFY(windowreachtest::load(language));
            QStringList problems;
            const std::string longPath
                = "/home/engineer/Programme/Transformatoren/Kunde_Beispiel_GmbH/Serie-2026/"
                  "TX1042_Prototyp_Wicklungspruefung_endgueltige_Fassung.kmp";
            // Only ids below 1000, or from 70000 up to 79999, are shown as boxes; every other id
            // is skipped. For example, 500 and 70001 are shown, while 1500 and 80000 are skipped.
            for (const int id : CLanguagePack::Current().Numbers()) {
                if (id >= 1000 && (id < 70000 || id >= 80000))
                    continue;
                // Each message is built with "3" as its argument, except IDS_FILE_ERROR, which
                // takes the long path. That way the wrapping of Wrappable is measured on a path
                // with no spaces to break at.
                QMessageBox box(QMessageBox::Warning,
                                dialogtext::packText(IDS_APP_TITLE),
                                CMessageBoxService::Wrappable(dialogtext::fromAnsi(
                                    MessageText(id, id == IDS_FILE_ERROR ? longPath : "3"))),
                                QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
                // The buttons are renamed from the pack. Each must then read, in plain text, as
                // the pack's Yes, No or Cancel; any other text is reported with its message id.
                CMessageBoxService::UsePackButtons(box);
                problems += windowreachtest::problemsOf(box);
                for (QAbstractButton *button : box.buttons())
                    if (reach::PlainText(button->text())
                            != reach::PlainText(dialogtext::packText(IDS_MSGBOX_YES))
                        && reach::PlainText(button->text())
                               != reach::PlainText(dialogtext::packText(IDS_MSGBOX_NO))
                        && reach::PlainText(button->text())
                               != reach::PlainText(dialogtext::packText(IDS_MSGBOX_CANCEL)))
                        problems << QStringLiteral("%1: button %2").arg(id).arg(button->text());
                // Only the long-path box in the translated packs is saved as a screenshot.
                if (id == IDS_FILE_ERROR && QString(language) != "English")
                    apptest::saveScreenshot(
                        box, "message-box-long-path-" + apptest::LanguageSuffix(language));
                box.hide();
            }
            // The failure message lists at most the first 30 problems.
            QVERIFY2(problems.isEmpty(),
                     qPrintable(QString(language) + "\n" + problems.mid(0, 30).join("\n")));
        }
    }
};

TESSEL_QTEST_MAIN(WindowReachTest)
#include "WindowReachTest.moc"
