// Xvfb: 1280x800
// A current-sense transformer's program from the first key to the last, by
// the keys alone, as a user without a mouse meets the program: a new
// program, its steps added from the list of test types and filled in, saved
// under the part's name, printed, sent to the instrument, run with its
// results saved, and fetched back. The walk is a list of stages: each one
// starts where the keys are in the main window and ends there again, so
// that a stage goes in between (the schematic, drawn by keys) without
// touching the others. On a real X display (Xvfb with openbox) the window
// manager decides which window the keys reach.
#include "../schematic/SchematicBuilder.h"
#include "AppSandbox.h"
#include "AppTestSupport.h"
#include "KeyboardUser.h"
#include "PrintTestSupport.h"

#include "CmTrLmDialog.h"
#include "ConfigureDialog.h"
#include "DialogText.h"
#include "Document.h"
#include "FormattedListBox.h"
#include "KMSeriesSim.h"
#include "PartNameDialog.h"
#include "PrintCommands.h"
#include "ProgramEditDialog.h"
#include "ProgramTab.h"
#include "QtTestMain.h"
#include "Reach.h"
#include "SchematicEditDialog.h"
#include "SchematicPane.h"
#include "StringIds.h"
#include "TempFolder.h"
#include "TestEnvironment.h"
#include "TestResultsDialog.h"
#include "View.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPrintDialog>
#include <QtTest>

#include <filesystem>
#include <functional>

namespace wholeprogrambykeystest {

using LM = CCmTrLmDialog;

using keyboarduser::AltKey;
using keyboarduser::KeysIn;
using keyboarduser::QtKey;
using keyboarduser::TypeIn;
using keyboarduser::TypeTextIn;

// The label of `window` that names `control` (its buddy).
QLabel *labelOf(QWidget &window, const QWidget *control)
{
    for (QLabel *label : window.findChildren<QLabel *>()) {
        if (label->buddy() == control && label->isVisible())
            return label;
    }
    return nullptr;
}

// Reaches the control `id` of a template window by its label's key and
// types `text` over what it holds (an entry), or picks the item that
// starts with `text` (a list of terminals).
bool typeInto(QDialog &window, int id, const QString &text)
{
    auto *control = window.findChild<QWidget *>(QStringLiteral("c%1").arg(id));
    QLabel *label = control ? labelOf(window, control) : nullptr;
    if (!label || !AltKey(window, label->text())
        || !QTest::qWaitFor([control] { return control->hasFocus(); }, 30000)) {
        QWidget *f = QApplication::focusWidget();
        qWarning("no key reaches control %d: %s; focus %s %s, active %s",
                 id,
                 label     ? qPrintable(label->text())
                 : control ? "no label"
                           : "no control",
                 f ? f->metaObject()->className() : "-",
                 f ? qPrintable(f->objectName()) : "",
                 QApplication::activeWindow()
                     ? QApplication::activeWindow()->metaObject()->className()
                     : "-");
        return false;
    }
    if (qobject_cast<QLineEdit *>(control))
        QTest::keyClick(control, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(control, text);
    if (auto *combo = qobject_cast<QComboBox *>(control))
        return combo->currentText().startsWith(text);
    return true;
}

// Presses the button `id` of a window by its key (a template window names
// its controls "c<id>", the others by the number alone).
bool press(QDialog &window, int id)
{
    auto *button = window.findChild<QAbstractButton *>(QStringLiteral("c%1").arg(id));
    if (!button)
        button = window.findChild<QAbstractButton *>(QString::number(id));
    return button && AltKey(window, button->text());
}

// Answers a file window by typing the file's name into its name field
// (over the name it proposes) and Enter.
void typeFileName(QDialog &dialog, const QString &path)
{
    auto *files = qobject_cast<QFileDialog *>(&dialog);
    auto *edit = files ? files->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")) : nullptr;
    auto *list
        = files ? files->findChild<QAbstractItemView *>(QStringLiteral("listView")) : nullptr;
    if (!edit || !list) {
        dialog.reject();
        return;
    }
    // A file the window marked for its proposal would be taken in place of
    // the typed name were the window made active only after the typing.
    if (list->selectionModel())
        list->selectionModel()->clearSelection();
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, path);
    QTest::keyClick(edit, Qt::Key_Return);
}

// The step lines the walk enters, as the program writes them.
const char *const kSteps[] = {
    "R, VN, M, P1, P2, 0.0000, 10.000m, 20.000m, **********",
    "LS, VVN, 1.0000, 1.0000k, M, S1, S2, 0.0000, 90.000m, 110.00m, **********",
};

QString expectedLines()
{
    QStringList lines;
    for (const char *step : kSteps)
        lines << QString::fromLatin1(step);
    return lines.join('\n');
}

// The application started on the simulated instrument, its main window
// active; the walk's folder.
struct Walk
{
    Walk()
    {
        sim.Start();
        box.clock.Watch(sim);
        box.WriteSettings("English", sim.SlavePath());
        started = box.Start();
        box.messages.Clear();
        if (!started)
            return;
        frame().activateWindow();
        active = QTest::qWaitForWindowActive(&frame(), 30000);
    }
    ~Walk()
    {
        apptest::ForgetModal();
        if (box.App().GetDocument())
            doc().SetModifiedFlag(false);
        box.Stop();
        box.clock.Unwatch(sim);
    }

    CMainFrame &frame() { return *box.App().MainFrame(); }
    Document &doc() { return *box.App().GetDocument(); }
    CProgramTab &tabs() { return *frame().findChild<CProgramEditDialog *>()->Tabs(); }
    CSchematicEditDialog &pane()
    {
        return *static_cast<CSchematicEditDialog *>(frame().GetView().SchematicPane().widget());
    }
    bool keysInPane()
    {
        return QTest::qWaitFor([this] { return KeysIn(frame()) == &pane(); }, 30000);
    }

    // Runs the menu command `id` by the keys: Alt and its menu's key, then
    // the command's key.
    bool command(int id)
    {
        QAction *action = frame().Action(id);
        for (QAction *title : frame().menuBar()->actions()) {
            if (!action || !title->menu() || !title->menu()->actions().contains(action))
                continue;
            if (!AltKey(frame(), title->text()))
                return false;
            QMenu *menu = title->menu();
            if (!QTest::qWaitFor([menu] { return menu->isVisible(); }, 30000))
                return false;
            QTest::keyClick(menu, QtKey(reach::AccessKey(action->text())));
            return true;
        }
        return false;
    }

    // The messages shown so far, by number.
    QString said()
    {
        QStringList ids;
        for (const int id : box.messages.Ids())
            ids << QString::number(id);
        return ids.join(' ');
    }

    // A key where the main window's keys go.
    bool key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget *target = KeysIn(frame());
        if (target)
            QTest::keyClick(target, key, modifiers);
        return target != nullptr;
    }

    // The steps of the listing, a line each.
    QString stepLines()
    {
        QStringList lines;
        for (int i = 0; i < doc().m_TestContainer.GetCount(0); ++i) {
            std::string line;
            doc().m_TestContainer.GetTestLine(i, line, 0);
            lines << QString::fromStdString(line);
        }
        return lines.join('\n');
    }

    CKMSeriesSim sim{"KM4100"};
    apptest::Sandbox box;
    TempFolder folder;
    bool started = false;
    bool active = false;
};

using Stage = std::function<void(Walk &)>;

// Adds a step of `keyword` from the list of test types and fills its
// window in by the keys, OK last; the keys are then on the new step.
void addStep(Walk &w, const QString &keyword, const std::function<void(QDialog &)> &fill)
{
    const int before = w.doc().m_TestContainer.GetCount(0);
    auto *chooser = w.frame().findChild<CProgramEditDialog *>()->Chooser();
    QLabel *heading = labelOf(w.frame(), chooser);
    QVERIFY(heading && AltKey(w.frame(), heading->text()));
    QTRY_VERIFY_WITH_TIMEOUT(chooser->hasFocus(), 30000);
    // From the first type down to the type's line. (Typing the keyword
    // finds it too, but a search typed soon after another goes on with it.)
    int row = 0;
    while (row < chooser->count() && !chooser->item(row)->text().startsWith(keyword + "\t"))
        ++row;
    QVERIFY(row < chooser->count());
    QTest::keyClick(chooser, Qt::Key_Home);
    for (int i = 0; i < row; ++i)
        QTest::keyClick(chooser, Qt::Key_Down);
    QCOMPARE(chooser->currentRow(), row);
    QVERIFY(chooser->currentItem()->isSelected());
    bool shown = false;
    apptest::WhenModal([&](QDialog &window) {
        shown = true;
        fill(window);
        // A window the keys could not fill does not hold the walk up.
        if (QTest::currentTestFailed() || !press(window, 1))
            window.reject();
    });
    QTest::keyClick(chooser, Qt::Key_Return);
    QTRY_VERIFY_WITH_TIMEOUT(shown && !QApplication::activeModalWidget(), 30000);
    QCOMPARE(w.doc().m_TestContainer.GetCount(0), before + 1);
    QCOMPARE(KeysIn(w.frame()), w.tabs().ActiveBox());
    QCOMPARE(w.tabs().GetSelectedTest(), before);
}

// Draws a winding by the keys in the schematic pane: Schematic > Add
// Winding, the arrow to its side, Enter and its names typed, then Enter on
// it (selected once placed) and its terminals wired to `pin` and `pin` + 1,
// chosen by the arrow keys from "Not wired" down.
void drawWinding(Walk &w, Qt::Key side, const QString &start, const QString &finish, int pin)
{
    QVERIFY(w.command(ID_ADD_WINDING));
    QTRY_VERIFY_WITH_TIMEOUT(w.pane().IsPlacing(), 30000);
    QVERIFY(w.keysInPane());
    QVERIFY(w.key(side));
    bool named = false;
    apptest::WhenModal([&](QDialog &names) {
        named = TypeTextIn(names, start) && TypeIn(names, Qt::Key_Tab) && TypeTextIn(names, finish)
                && press(names, 1);
        if (!named)
            names.reject();
    });
    QVERIFY(w.key(Qt::Key_Return));
    QTRY_VERIFY_WITH_TIMEOUT(named && !QApplication::activeModalWidget(), 30000);
    QVERIFY(w.keysInPane());
    bool wired = false;
    apptest::WhenModal([&](QDialog &pins) {
        wired = true;
        for (int k = 0; k < pin; ++k)
            wired = wired && TypeIn(pins, Qt::Key_Down);
        wired = wired && TypeIn(pins, Qt::Key_Tab);
        for (int k = 0; k <= pin; ++k)
            wired = wired && TypeIn(pins, Qt::Key_Down);
        wired = wired && press(pins, 1);
        if (!wired)
            pins.reject();
    });
    QVERIFY(w.key(Qt::Key_Return));
    QTRY_VERIFY_WITH_TIMEOUT(wired && !QApplication::activeModalWidget(), 30000);
    QVERIFY(w.keysInPane());
}

// The stages of the walk, in order.
std::vector<std::pair<const char *, Stage>> stages()
{
    return {
        {"new program",
         [](Walk &w) {
             QVERIFY(w.command(ID_FILE_NEW));
             QTRY_COMPARE_WITH_TIMEOUT(w.doc().m_TestContainer.GetCount(0), 0, 30000);
             QCOMPARE(w.frame().windowTitle(),
                      QStringLiteral("Part: Untitled, File: Not saved - Tessel"));
             QVERIFY(w.key(Qt::Key_F5)); // View > Program
         }},
        // The schematic: a primary P1-P2 of one turn through the core's
        // window and the secondary S1-S2, wired to pins 1 to 4.
        {"schematic",
         [](Walk &w) {
             QVERIFY(w.key(Qt::Key_F6)); // View > Schematic
             QVERIFY(w.keysInPane());
             drawWinding(w, Qt::Key_Left, "P1", "P2", 1);
             drawWinding(w, Qt::Key_Right, "S1", "S2", 3);
             QCOMPARE(DescribeSchematic(w.doc().m_Fixture), std::string("L:P1=1,P2=2;R:S1=3,S2=4"));
             QVERIFY(w.doc().IsModified());
             QVERIFY(w.key(Qt::Key_F5)); // back to the listing
         }},
        {"steps from the list of test types",
         [](Walk &w) {
             // The primary's resistance, in milliohms as the window offers them.
             addStep(w, "R", [](QDialog &window) {
                 QVERIFY(typeInto(window, LM::kHighCombo, "P1"));
                 QVERIFY(typeInto(window, LM::kLowCombo, "P2"));
                 QVERIFY(press(window, LM::kModeLowerUpper));
                 QVERIFY(typeInto(window, LM::kLowerEdit, "10"));
                 QVERIFY(typeInto(window, LM::kUpperEdit, "20"));
             });
             // The secondary's inductance at 1 V and 1 kHz, typed in the
             // units the window opens in (mV, Hz, nH).
             addStep(w, "LS", [](QDialog &window) {
                 QVERIFY(typeInto(window, LM::kLevelEdit, "1000"));
                 QVERIFY(typeInto(window, LM::kFrequencyEdit, "1000"));
                 QVERIFY(typeInto(window, LM::kHighCombo, "S1"));
                 QVERIFY(typeInto(window, LM::kLowCombo, "S2"));
                 QVERIFY(press(window, LM::kModeLowerUpper));
                 QVERIFY(typeInto(window, LM::kLowerEdit, "90000000"));
                 QVERIFY(typeInto(window, LM::kUpperEdit, "110000000"));
             });
             QCOMPARE(w.stepLines(), expectedLines());
             // Enter opens the step the keys are on (the LS just added),
             // and Escape closes it as it was.
             QString opened;
             apptest::WhenModal([&](QDialog &window) {
                 opened = QString::fromLatin1(window.metaObject()->className());
                 QTest::keyClick(KeysIn(window), Qt::Key_Escape);
             });
             QVERIFY(w.key(Qt::Key_Return));
             QTRY_VERIFY_WITH_TIMEOUT(!opened.isEmpty() && !QApplication::activeModalWidget(),
                                      30000);
             QVERIFY(opened != QLatin1String("CRDialog"));
             QCOMPARE(w.stepLines(), expectedLines());
         }},
        {"the fixture's name",
         [](Walk &w) {
             bool shown = false;
             apptest::WhenModal([&shown](QDialog &options) {
                 shown = true;
                 QVERIFY(typeInto(options, CConfigureDialog::kFixture, "CST-FIX 2"));
                 if (QTest::currentTestFailed() || !press(options, 1))
                     options.reject();
             });
             QVERIFY(w.command(ID_CONFIGURE));
             QTRY_VERIFY_WITH_TIMEOUT(shown && !QApplication::activeModalWidget(), 30000);
             QCOMPARE(w.doc().m_strFixture, std::string("CST-FIX 2"));
         }},
        {"saved under the part's name",
         [](Walk &w) {
             const QString path = QString::fromStdString(w.folder.File("cst100.kmp"));
             apptest::WhenModal([path](QDialog &files) { typeFileName(files, path); });
             QVERIFY(w.command(ID_FILE_SAVE_AS));
             QTRY_VERIFY_WITH_TIMEOUT(std::filesystem::exists(path.toStdString()), 30000);
             QCOMPARE(w.doc().m_strPartName, std::string("CST100"));
             QVERIFY(!w.doc().IsModified());
             QCOMPARE(w.frame().windowTitle(),
                      QStringLiteral("Part: CST100, File: %1 - Tessel").arg(path));
         }},
        {"printed",
         [](Walk &w) {
             const QString pdf = QString::fromStdString(w.folder.File("cst100.pdf"));
             QPrinter &printer = w.box.App().PrintCommands().Printer();
             printer.setOutputFormat(QPrinter::PdfFormat);
             printer.setOutputFileName(pdf);
             bool shown = false;
             apptest::WhenModal([&shown](QDialog &dialog) {
                 shown = qobject_cast<QPrintDialog *>(&dialog) != nullptr;
                 QTest::keyClick(KeysIn(dialog), Qt::Key_Return);
             });
             QVERIFY(w.command(ID_FILE_PRINT));
             QTRY_VERIFY_WITH_TIMEOUT(shown && printtest::PdfPageCount(pdf) >= 2, 30000);
         }},
        {"sent to the instrument",
         [](Walk &w) {
             QVERIFY(w.command(ID_DOWNLOAD_CHECKED));
             QTRY_VERIFY2_WITH_TIMEOUT(w.sim.Program().has_value(), qPrintable(w.said()), 30000);
             QTRY_VERIFY_WITH_TIMEOUT(!w.box.App().IsLinkBusy(), 30000);
             const std::vector<std::string> stored = *w.sim.Program();
             for (const char *step : kSteps)
                 QVERIFY2(std::find(stored.begin(), stored.end(), step) != stored.end(), step);
         }},
        {"run, its results saved",
         [](Walk &w) {
             const QString csv = QString::fromStdString(w.folder.File("cst100.csv"));
             // Save as CSV opens its file window from the results window,
             // which the keys then close.
             apptest::WhenModal([](QDialog &results) {
                 const bool saved = qobject_cast<CTestResultsDialog *>(&results)
                                    && press(results, CTestResultsDialog::kSaveCsvId);
                 if (!press(results, CTestResultsDialog::kCloseId))
                     results.reject();
                 QVERIFY(saved);
             });
             apptest::WhenModal([csv](QDialog &files) { typeFileName(files, csv); });
             QVERIFY(w.command(ID_RUN_PROGRAM));
             QTRY_VERIFY_WITH_TIMEOUT(std::filesystem::exists(csv.toStdString()), 30000);
             QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activeModalWidget(), 30000);
         }},
        {"fetched back",
         [](Walk &w) {
             // What is fetched is what the instrument holds, not what the
             // window still shows: the steps go first.
             w.doc().m_TestContainer.DeleteAllTests();
             w.doc().SetModifiedFlag(false);
             apptest::WhenModal([](QDialog &name) {
                 QVERIFY(qobject_cast<CPartNameDialog *>(&name));
                 QTest::keyClick(KeysIn(name), Qt::Key_Return);
             });
             QVERIFY(w.command(ID_UPLOAD_FROM_INSTRUMENT));
             QTRY_COMPARE_WITH_TIMEOUT(
                 w.doc().m_TestContainer.GetCount(0), int(std::size(kSteps)), 30000);
             QTRY_VERIFY_WITH_TIMEOUT(!w.box.App().IsLinkBusy(), 30000);
             QCOMPARE(w.stepLines(), expectedLines());
             QCOMPARE(w.doc().m_strPartName, std::string("CST100"));
             QCOMPARE(w.frame().windowTitle(),
                      QStringLiteral("Part: CST100, File: Uploaded, not saved - Tessel"));
         }},
    };
}

} // namespace wholeprogrambykeystest

using namespace wholeprogrambykeystest;

class WholeProgramByKeysTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { testenv::LoadEnglish(); }
    void cleanup() { apptest::ForgetModal(); }

    void aCurrentSenseTransformersProgram()
    {
        Walk w;
        QVERIFY(w.started && w.active);
        for (const auto &[name, stage] : stages()) {
            stage(w);
            if (QTest::currentTestFailed())
                QFAIL(name);
            // Each stage leaves the keys in the main window.
            QVERIFY2(KeysIn(w.frame()), name);
        }
        // Nothing but the send's own word that the program went.
        QCOMPARE(w.said(), QString::number(IDS_PROGRAM_SENT_TO_INSTRUMENT));
    }
};

TESSEL_QTEST_MAIN(WholeProgramByKeysTest)
#include "WholeProgramByKeysTest.moc"
