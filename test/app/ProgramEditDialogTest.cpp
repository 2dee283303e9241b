// The program pane: listing tabs, adding, inserting, editing and deleting
// steps under the BIN and TRIM rules, layout and preview scrolling.
#include "ProgramEditDialog.h"
#include "../schematic/SchematicBuilder.h"
#include "AppContext.h"
#include "BINTestObject.h"
#include "Document.h"
#include "FixtureDisplay.h"
#include "FormattedListBox.h"
#include "ProgramTab.h"
#include "QtTestMain.h"
#include "ScriptedMessageService.h"
#include "StringIds.h"
#include "TempFolder.h"
#include "TestEnvironment.h"
#include "TesterModels.h"

#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QtTest>

#include <fstream>
#include <memory>

namespace programeditdialogtest {

// A small transformer: three windings, a screen and a core, wired to pins.
const char *const kTransformer = "L:1=1,2=2;R:3=3,4=4;R:5=5,6=6;L:SCRN1=7;R:CORE1=8";
// Program lines as the container reads them: the keyword before the first comma picks the step
// type, the rest are its fields. This TRIM is put only where theTrimRules allows one, after an LS
// or an R.
const char *const kTrimLine = "TRIM, X, **********";
// An LS step, which the TRIM rules accept just before a TRIM.
const char *const kLsLine
    = "LS, VPN, 1.0000, 1.0000k, M, 1, 2, 0.0000, 10.000m, -05.00, 05.00, **********";
// An R step; aFullListTakesNoNewTest fills a whole list with it.
const char *const kRLine = "R, VA, M, P1, P2, 1.0000, 10.000, 20.000, **********";
const char *const kIrLine = "IR, XN, 500.00, M, 1 2 , 3 , 0.0000, 100.00M, **********";

// Returns the text before the first comma. With no comma, find gives npos and substr returns the
// whole line, so a line without fields is its own keyword.
std::string keywordOf(const std::string &line)
{
    // For "LS, VPN, ..." this gives "LS", the form both AddTestFromLine and the BIN check in
    // aProgramOfEveryStepType expect.
    return line.substr(0, line.find(','));
}

// Saves a grab of `widget` as `name` in the screenshot folder. A failed save fails the running
// test; the QVERIFY leaves only this helper, so the caller runs on.
void saveScreenshot(QWidget &widget, const QString &name)
{
    // build/test/screenshots, beside the folder of the test programs.
    const QString folder = QCoreApplication::applicationDirPath() + "/../screenshots";
    // Creates the folder and any missing parents; it is no error when the folder is already there.
    QDir().mkpath(folder);
    QVERIFY(widget.grab().save(folder + "/" + name));
}

// A document with the English test types, a pane on it, and a fake
// parameter dialog that confirms (or cancels) every edit, changing the
// step's user offset (or nothing).
struct Pane
{
    // Without a schematic drawing object the preview is as high as `previewHeight`.
    explicit Pane(std::string_view tester = CTesterModels::kKM7100, const char *schematic = nullptr)
    {
        // Language and application state are reset for each pane. The tester type and ini path are
        // then set on the reset application, before the document and pane read them.
        testenv::LoadEnglish();
        testenv::ResetApp();
        // The tester type decides which listing tabs show: only the KM7100 shows lists 1 and 2
        // (theTabStripOnlyForTheKM7100).
        TheApp().m_strTesterType = tester;
        // The ini file lies in this pane's own temporary folder, which goes when the pane does.
        TheApp().m_strIniPath = folder.File("Tessel.ini");
        // A fresh document for each pane. Its test types are what the chooser lists, as
        // whatTheChooserRefuses shows by adding two and refreshing.
        doc = std::make_unique<Document>();
        doc->OnNewDocument();
        CProgramEditDialog::Services services;
        // Stands in for the parameter dialog. Every call is logged in `edits` with its keyword,
        // confirmed or not, so a test can count the dialogs that opened. Returning false acts as
        // Cancel.
        services.editStep = [this](Document &, const std::string &keyword, CTestObject &step) {
            edits.push_back(keyword);
            if (!confirm)
                return false;
            // As a parameter dialog does on OK, after the user changed a value.
            if (step.m_strKeyword.empty())
                step.m_strKeyword = keyword;
            // With `change`, the offset mode and value move, so the step's line differs and the
            // pane sees an edit. Without it, the OK changes nothing, the case
            // anOkThatChangesNothingLeavesTheProgramUnmodified checks.
            if (change) {
                step.m_cUserOffsetMode = 'A';
                step.m_fUserOffset += 1.0f;
            }
            return true;
        };
        // A schematic gives the pane a real drawing object, laid out for 1280 by 1024 before the
        // pane is made. Otherwise the preview's height is whatever `previewHeight` holds when the
        // pane asks.
        if (schematic) {
            BuildSchematic(doc->m_Fixture, schematic);
            display.SetFixture(&doc->m_Fixture);
            display.ComputeLayout(1280, 1024);
            display.Layout();
            services.fixtureDisplay = &display;
        } else {
            services.previewHeight = [this] { return previewHeight; };
        }
        // Counts the pane's requests to show the schematic pane; the c1410 button makes one.
        services.showSchematicPane = [this] { ++schematicRequests; };
        // Made after every service is set, with no parent. The layout tests work out their
        // expectations from the 900 by 600 size set next.
        pane = std::make_unique<CProgramEditDialog>(*doc, nullptr, services);
        pane->resize(900, 600);
        pane->show();
        // Drops any message the construction raised, so each test sees only its own.
        messages.Clear();
    }
    // Members are destroyed after this body in reverse order. The explicit reset makes the pane go
    // before ResetApp runs, not after it.
    ~Pane()
    {
        pane.reset();
        testenv::ResetApp();
    }

    // Puts one line straight into `list` of the container. The listing shows it only after
    // refill(). A line the container refuses fails the test, with the line as the message.
    void add(const std::string &line, int list = 0)
    {
        QVERIFY2(doc->m_TestContainer.AddTestFromLine(keywordOf(line), line, list), line.c_str());
    }
    void refill() { pane->FillListing(); }
    // The container's keywords for `list` in order, read from the document, not from the listing
    // box.
    std::vector<std::string> keywords(int list = 0) const
    {
        std::vector<std::string> out;
        for (int i = 0; i < doc->m_TestContainer.GetCount(list); ++i)
            out.push_back(doc->m_TestContainer.GetTestKeyword(i, list));
        return out;
    }
    // The last step of `list` as a BIN. dynamic_cast gives null when that step is of another type.
    // Tests call it only where a BIN ends the list.
    CBINTestObject *bin(int list = 0) const
    {
        const int count = doc->m_TestContainer.GetCount(list);
        return dynamic_cast<CBINTestObject *>(doc->m_TestContainer.GetTest(count - 1, list));
    }
    // Selects the chooser line of `keyword`.
    void choose(const std::string &keyword)
    {
        QListWidget *chooser = pane->Chooser();
        for (int row = 0; row < chooser->count(); ++row) {
            if (CProgramEditDialog::ExtractKeyword(chooser->item(row)->text().toStdString())
                == keyword) {
                chooser->setCurrentRow(row);
                return;
            }
        }
        QFAIL(("no chooser line for " + keyword).c_str());
    }
    CFormattedListBox *box(int list = 0) const { return pane->Tabs()->Box(list); }
    // A left click on line `line` of the active listing box.
    void clickLine(int line)
    {
        // Scrolls first, so that the line is in view and the centre of its visual rect lies inside
        // the viewport the click goes to.
        CFormattedListBox *b = pane->Tabs()->ActiveBox();
        b->scrollToItem(b->item(line));
        QTest::mouseClick(
            b->viewport(), Qt::LeftButton, {}, b->visualItemRect(b->item(line)).center());
    }
    // Clicks the first line of step `test` in the active list's box, found from that box's ranges.
    void selectTest(int test)
    {
        // GetActiveList picks the box, so after a tab change this clicks in the shown list, not in
        // list 0.
        clickLine(box(pane->GetActiveList())->Ranges().GetRange(test).m_nStart);
    }

    // Scripted answers for the pane's questions, and the record of every message id it raised.
    // Plan sets the answers for the next questions; Ids keeps growing until Clear.
    ScriptedMessageService messages;
    // Declared before doc and pane, so it outlives both.
    TempFolder folder;
    std::unique_ptr<Document> doc;
    CFixtureDisplay display;
    std::unique_ptr<CProgramEditDialog> pane;
    std::vector<std::string> edits;
    bool confirm = true;
    // Whether a confirmed edit moves the user offset; false makes an OK that changes nothing.
    bool change = true;
    // Read through the previewHeight service each time the pane asks. Tests set it and then call
    // OnDocumentChanged. Unused when a schematic was given.
    int previewHeight = 0;
    int schematicRequests = 0;
};

} // namespace programeditdialogtest

// Each test builds its own Pane, and with it its own document, pane, ini folder and message
// record.
class ProgramEditDialogTest : public QObject
{
    Q_OBJECT

private slots:
    // Loads once for the whole class; each Pane loads the same language again.
    void initTestCase() { QVERIFY(testenv::LoadEnglish()); }

    // ---- Listing tabs ------------------------------------------------------

    void eachTestIsItsLinesAndASeparator()
    {
        programeditdialogtest::Pane p;
        p.add(programeditdialogtest::kLsLine);
        p.add(programeditdialogtest::kRLine);
        p.refill();
        CFormattedListBox *box = p.box();
        // Two steps give two ranges, each from its numbered first line to its separator.
        QCOMPARE(box->GetTestCount(), 2);
        const CTestStartEnd first = box->Ranges().GetRange(0);
        QCOMPARE(first.m_nStart, 0);
        // The last line of each step's range is its separator, 166 underscores.
        QCOMPARE(box->item(first.m_nEnd)->text(), QString(166, '_'));
        // A step's first line starts with its number, a dot and four blanks. The next step starts
        // on the line right after the separator.
        QVERIFY(box->item(0)->text().startsWith("1.    "));
        QVERIFY(box->item(first.m_nEnd + 1)->text().startsWith("2.    "));
        // The box ends with the second step's separator, with no lines after it.
        QCOMPARE(box->count(), box->Ranges().GetRange(1).m_nEnd + 1);
        QCOMPARE(p.pane->GetKeyword(0), std::string("LS"));
        QCOMPARE(p.pane->GetKeyword(1), std::string("R"));
        // An index past the last step gives an empty keyword.
        QCOMPARE(p.pane->GetKeyword(2), std::string());
    }

    void aClickOnASeparatorSelectsTheTestAbove()
    {
        programeditdialogtest::Pane p;
        p.add(programeditdialogtest::kLsLine);
        p.add(programeditdialogtest::kRLine);
        p.refill();
        const CTestStartEnd first = p.box()->Ranges().GetRange(0);
        p.selectTest(1);
        QCOMPARE(p.pane->GetSelectedTest(), 1);
        // A click on the first step's separator selects that step: all of its lines from start to
        // separator, and none below.
        p.clickLine(first.m_nEnd);
        QCOMPARE(p.pane->GetSelectedTest(), 0);
        const auto selected = p.box()->selectedItems();
        QCOMPARE(selected.size(), first.m_nEnd - first.m_nStart + 1);
        for (QListWidgetItem *item : selected)
            QVERIFY(p.box()->row(item) <= first.m_nEnd);
    }

    void theSelectionSurvivesARefill()
    {
        programeditdialogtest::Pane p;
        p.add(programeditdialogtest::kLsLine);
        p.add(programeditdialogtest::kRLine);
        p.add(programeditdialogtest::kIrLine);
        p.refill();
        p.selectTest(1);
        p.refill();
        QCOMPARE(p.pane->GetSelectedTest(), 1);
        // After the refill, the caret rests on the selected step's separator, with its first line
        // still selected.
        QCOMPARE(p.box()->CaretLine(), p.box()->Ranges().GetRange(1).m_nEnd);
        QVERIFY(p.box()->item(p.box()->Ranges().GetRange(1).m_nStart)->isSelected());

        // The selected test went: the first one is selected.
        p.selectTest(2);
        p.doc->m_TestContainer.RemoveTest(2, 0);
        p.refill();
        QCOMPARE(p.pane->GetSelectedTest(), 0);
        QCOMPARE(p.box()->CaretLine(), 0);
    }

    void theTabStripOnlyForTheKM7100_data()
    {
        QTest::addColumn<std::string_view>("tester");
        QTest::addColumn<bool>("extraLists");
        // Only the KM7100 shows lists 1 and 2. The others show no tab bar at all, and the active
        // list stays 0 even with a step in list 1.
        QTest::newRow("KM7100") << CTesterModels::kKM7100 << true;
        QTest::newRow("KM4100") << CTesterModels::kKM4100 << false;
        QTest::newRow("KMe") << CTesterModels::kKMe << false;
    }

    void theTabStripOnlyForTheKM7100()
    {
        QFETCH(std::string_view, tester);
        QFETCH(bool, extraLists);
        programeditdialogtest::Pane p(tester);
        p.add(programeditdialogtest::kLsLine);
        p.add(programeditdialogtest::kRLine, 1);
        p.refill();
        CProgramTab *tabs = p.pane->Tabs();
        QCOMPARE(tabs->isTabVisible(1), extraLists);
        QCOMPARE(tabs->isTabVisible(2), extraLists);
        QCOMPARE(tabs->tabBar()->isVisible(), extraLists);
        QCOMPARE(p.pane->GetActiveList(), 0);
        // Names the screenshot after the tester in lower case, such as program-pane-km7100.png.
        programeditdialogtest::saveScreenshot(
            *p.pane,
            "program-pane-" + QString::fromLatin1(tester.data(), tester.size()).toLower() + ".png");
    }

    void aRefillOnAnEmptyExtraTabFallsBackToListing()
    {
        programeditdialogtest::Pane p;
        p.add(programeditdialogtest::kLsLine);
        p.add(programeditdialogtest::kRLine, 1);
        p.refill();
        // Tab 1 holds the R step, so a refill keeps it active.
        p.pane->Tabs()->setCurrentIndex(1);
        QCOMPARE(p.pane->GetActiveList(), 1);
        QCOMPARE(p.pane->GetTestCount(), 1);
        p.refill();
        QCOMPARE(p.pane->GetActiveList(), 1);
        // Tab 2 is empty, so the refill goes back to the listing, list 0.
        p.pane->Tabs()->setCurrentIndex(2);
        p.refill();
        QCOMPARE(p.pane->GetActiveList(), 0);
    }

    // ---- New tests ---------------------------------------------------------

    void aNewTestIsAddedOnlyWhenItsDialogEndsWithOK()
    {
        programeditdialogtest::Pane p;
        p.add(programeditdialogtest::kLsLine);
        p.refill();
        p.choose("R");
        // Cancel adds nothing, and the document stays unmodified.
        p.confirm = false;
        p.pane->OnChooserDblClk();
        QCOMPARE(p.keywords(), std::vector<std::string>({"LS"}));
        QVERIFY(!p.doc->IsModified());

        p.confirm = true;
        p.pane->OnChooserDblClk();
        QCOMPARE(p.keywords(), std::vector<std::string>({"LS", "R"}));
        // The cancelled dialog is logged too, which makes two R entries for one added step.
        QCOMPARE(p.edits, std::vector<std::string>({"R", "R"}));
        QVERIFY(p.doc->IsModified());
        QCOMPARE(p.pane->GetTestCount(), 2);
        // The new step is added at the end and selected.
        QCOMPARE(p.pane->GetSelectedTest(), 1);
        QVERIFY(p.messages.Ids().empty());

        // Insert before the selected test, as the view's command does.
        p.choose("IR");
        // NewTest(i) inserts before step i, and the new step takes that index and the selection.
        p.pane->NewTest(p.pane->GetSelectedTest());
        QCOMPARE(p.keywords(), std::vector<std::string>({"LS", "IR", "R"}));
        QCOMPARE(p.pane->GetSelectedTest(), 1);
    }

    void whatTheChooserRefuses()
    {
        programeditdialogtest::Pane p;
        p.add(programeditdialogtest::kLsLine);
        p.refill();
        // With no chooser row current, the double-click raises the no-type message and opens no
        // dialog.
        p.pane->Chooser()->clearSelection();
        p.pane->Chooser()->setCurrentRow(-1);
        p.pane->OnChooserDblClk();
        QCOMPARE(p.messages.Ids(), std::vector<int>({IDS_NO_TEST_TYPE_CHOSEN}));

        // A first word longer than a keyword adds nothing and says nothing.
        p.messages.Clear();
        // Chooser entries take the form keyword, tab, description. OnDocumentChanged rebuilds the
        // chooser, so these two become its last rows.
        p.doc->m_arTestTypes.push_back("ABCDEFGHIJK\tNo such test");
        p.doc->m_arTestTypes.push_back("XYZ\tUnknown test");
        p.pane->OnDocumentChanged();
        // The eleven-letter word: nothing added, nothing said, and no dialog.
        p.pane->Chooser()->setCurrentRow(p.pane->Chooser()->count() - 2);
        p.pane->OnChooserDblClk();
        QVERIFY(p.messages.Ids().empty());
        QVERIFY(p.edits.empty());

        // A word that is no keyword is refused by the factory.
        p.pane->Chooser()->setCurrentRow(p.pane->Chooser()->count() - 1);
        // XYZ passes the length check but is no keyword. The factory's refusal raises a message,
        // and the list keeps its LS.
        p.pane->OnChooserDblClk();
        QCOMPARE(p.messages.Ids(), std::vector<int>({IDS_UNKNOWN_TEST_TYPE}));
        QCOMPARE(p.keywords(), std::vector<std::string>({"LS"}));
    }

    // The dialog does not open for a test that would have no room.
    void aFullListTakesNoNewTest()
    {
        programeditdialogtest::Pane p;
        for (int i = 0; i < CTestContainer::kMaxTestsPerList; ++i)
            p.add(programeditdialogtest::kRLine);
        p.refill();
        p.choose("LS");
        // The full-list message comes before any dialog, so `edits` stays empty and the count
        // stays at the maximum.
        p.pane->OnChooserDblClk();
        QCOMPARE(p.messages.Ids(), std::vector<int>({IDS_LIST_FULL}));
        QVERIFY(p.edits.empty());
        QCOMPARE(p.doc->m_TestContainer.GetCount(0), CTestContainer::kMaxTestsPerList);
    }

    void aBinAddedToAnEmptyListIsGoneAfterTheRefill()
    {
        programeditdialogtest::Pane p;
        p.choose("BIN");
        p.pane->OnChooserDblClk();
        // The dialog opened and was confirmed, yet list 0 is empty afterwards. The pane's count
        // agrees with the container.
        QCOMPARE(p.edits, std::vector<std::string>({"BIN"}));
        QCOMPARE(p.doc->m_TestContainer.GetCount(0), 0);
        QCOMPARE(p.pane->GetTestCount(), 0);
    }

    void aNewTestGoesBeforeATrailingBinAfterTheQuestion()
    {
        programeditdialogtest::Pane p;
        p.add(programeditdialogtest::kLsLine);
        p.add(programeditdialogtest::kRLine);
        // A BIN ending the list, with one bin field for each of the two steps before it.
        p.add("BIN, X, 1, 2, E, **********");
        p.refill();
        p.choose("IR");
        // No to the question of inserting before the BIN: nothing is inserted and no dialog opens.
        p.messages.Plan({IDNO});
        p.pane->OnChooserDblClk();
        QCOMPARE(p.keywords().size(), size_t(3));
        QVERIFY(p.edits.empty());

        // Yes puts the IR before the BIN; each attempt asked the question once.
        p.messages.Plan({IDYES});
        p.pane->OnChooserDblClk();
        QCOMPARE(
            p.messages.Ids(),
            std::vector<int>({IDS_INSERT_BEFORE_BIN_QUESTION, IDS_INSERT_BEFORE_BIN_QUESTION}));
        QCOMPARE(p.keywords(), std::vector<std::string>({"LS", "R", "IR", "BIN"}));
        // The BIN's lists grow with the new step: a -1 bin and IR's name at its place, the names
        // following the new order.
        QCOMPARE(p.bin()->m_arBins, CStringArray({"0", "1", "-1"}));
        QCOMPARE(p.bin()->m_arTestNames, CStringArray({"LS", "R", "IR"}));
        QCOMPARE(p.pane->GetSelectedTest(), 2);

        // In the middle, the bins make room at the new test's place.
        p.messages.Clear();
        p.messages.Plan({IDYES});
        p.choose("LS");
        // An LS at index 1: the bins take a -1 at that index, and R's and IR's entries move one
        // place on.
        p.pane->NewTest(1);
        QCOMPARE(p.keywords(), std::vector<std::string>({"LS", "LS", "R", "IR", "BIN"}));
        QCOMPARE(p.bin()->m_arBins, CStringArray({"0", "-1", "1", "-1"}));

        // One BIN per list.
        p.messages.Clear();
        p.choose("BIN");
        p.pane->OnChooserDblClk();
        // A second BIN in the same list is refused with its own message.
        QCOMPARE(p.messages.Ids(), std::vector<int>({IDS_SECOND_BIN}));
    }

    void aBinOnlyAtTheEnd()
    {
        programeditdialogtest::Pane p;
        p.add(programeditdialogtest::kLsLine);
        p.add(programeditdialogtest::kRLine);
        p.refill();
        p.choose("BIN");
        // Index 1 lies before R, so a BIN there is refused.
        p.pane->NewTest(1);
        QCOMPARE(p.messages.Ids(), std::vector<int>({IDS_BIN_ONLY_AT_END}));
        p.messages.Clear();
        // Index 2 is the end of a two-step list, so the BIN is accepted without a question.
        p.pane->NewTest(2);
        QVERIFY(p.messages.Ids().empty());
        QCOMPARE(p.keywords(), std::vector<std::string>({"LS", "R", "BIN"}));
    }

    // Where a TRIM may go, and what may stand before one.
    void theTrimRules_data()
    {
        // A program, the keyword to add and where, the message expected (0 for none), and the
        // keywords left in the list afterwards.
        QTest::addColumn<QStringList>("program");
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("message");
        QTest::addColumn<QStringList>("after");
        QTest::newRow("TRIM after IR") << QStringList{programeditdialogtest::kIrLine} << "TRIM" << 1
                                       << IDS_TRIM_NOT_ALLOWED_HERE << QStringList{"IR"};
        QTest::newRow("TRIM first") << QStringList{programeditdialogtest::kLsLine} << "TRIM" << 0
                                    << IDS_TRIM_NOT_ALLOWED_HERE << QStringList{"LS"};
        QTest::newRow("TRIM after LS") << QStringList{programeditdialogtest::kLsLine} << "TRIM" << 1
                                       << 0 << QStringList{"LS", "TRIM"};
        QTest::newRow("IR before a TRIM")
            << QStringList{programeditdialogtest::kLsLine, programeditdialogtest::kTrimLine} << "IR"
            << 1 << IDS_NOTHING_BETWEEN_TEST_AND_TRIM << QStringList{"LS", "TRIM"};
        QTest::newRow("LS before a TRIM")
            << QStringList{programeditdialogtest::kRLine, programeditdialogtest::kTrimLine} << "LS"
            << 1 << 0 << QStringList{"R", "LS", "TRIM"};
        QTest::newRow("IR before the test")
            << QStringList{programeditdialogtest::kLsLine, programeditdialogtest::kTrimLine} << "IR"
            << 0 << 0 << QStringList{"IR", "LS", "TRIM"};
    }

    void theTrimRules()
    {
        QFETCH(QStringList, program);
        QFETCH(QString, keyword);
        QFETCH(int, position);
        QFETCH(int, message);
        QFETCH(QStringList, after);
        programeditdialogtest::Pane p;
        for (const QString &line : program)
            p.add(line.toStdString());
        p.refill();
        p.choose(keyword.toStdString());
        p.pane->NewTest(position);
        // A message of 0 expects no message at all.
        QCOMPARE(p.messages.Ids(), message ? std::vector<int>({message}) : std::vector<int>());
        std::vector<std::string> expected;
        for (const QString &k : after)
            expected.push_back(k.toStdString());
        QCOMPARE(p.keywords(), expected);
    }

    // ---- Deleting ----------------------------------------------------------

    void deletingATestTakesItsTrimAndBothBins()
    {
        programeditdialogtest::Pane p;
        p.add(programeditdialogtest::kLsLine);
        p.add(programeditdialogtest::kTrimLine);
        p.add(programeditdialogtest::kRLine);
        // A BIN with an empty field between its bins, one field for each of the three steps before
        // it.
        p.add("BIN, X, 1, , 3, E, **********");
        p.refill();
        p.selectTest(0);
        // Two yeses: one to delete the step, and one because a BIN follows it.
        p.messages.Plan({IDYES, IDYES});
        QVERIFY(p.pane->DeleteSelectedTest());
        QCOMPARE(p.messages.Ids(),
                 std::vector<int>({IDS_DELETE_TEST_QUESTION, IDS_DELETE_BEFORE_BIN_QUESTION}));
        // Deleting the LS takes the TRIM after it as well; the R and the BIN stay.
        QCOMPARE(p.keywords(), std::vector<std::string>({"R", "BIN"}));
        p.refill();
        // After the refill, the BIN keeps only R's entries.
        QCOMPARE(p.bin()->m_arBins, CStringArray({"2"}));
        QCOMPARE(p.bin()->m_arTestNames, CStringArray({"R"}));
        // The refill has used list 0's removal log and left it empty.
        QVERIFY(p.doc->m_TestContainer.RemovedLog(0).empty());
    }

    void deletingTheBinAsksOnlyItsOneQuestion()
    {
        programeditdialogtest::Pane p;
        p.add(programeditdialogtest::kLsLine);
        p.add("BIN, X, 1, E, **********");
        p.refill();
        p.selectTest(1);
        p.messages.Plan({IDYES});
        QVERIFY(p.pane->DeleteSelectedTest());
        QCOMPARE(p.messages.Ids(), std::vector<int>({IDS_DELETE_TEST_QUESTION}));
        QCOMPARE(p.keywords(), std::vector<std::string>({"LS"}));
    }

    void aNoToEitherQuestionKeepsTheTest()
    {
        programeditdialogtest::Pane p;
        p.add(programeditdialogtest::kLsLine);
        p.add("BIN, X, 1, E, **********");
        p.refill();
        p.selectTest(0);
        // No to the delete question stops at once.
        p.messages.Plan({IDNO});
        QVERIFY(!p.pane->DeleteSelectedTest());
        // Yes to deleting, then No to the BIN question: still nothing removed.
        p.messages.Plan({IDYES, IDNO});
        QVERIFY(!p.pane->DeleteSelectedTest());
        QCOMPARE(p.keywords().size(), size_t(2));
    }

    // Once a fault: with nothing selected the delete reported success, and
    // the view marked an unchanged program modified.
    void deletingWithNothingSelectedChangesNothing()
    {
        programeditdialogtest::Pane p;
        p.add(programeditdialogtest::kLsLine);
        p.refill();
        // A current row of -1 leaves no step selected, as GetSelectedTest's -1 shows.
        p.box()->setCurrentRow(-1);
        QCOMPARE(p.pane->GetSelectedTest(), -1);
        QVERIFY(!p.pane->DeleteSelectedTest());
        QVERIFY(p.messages.Ids().empty());
        QCOMPARE(p.keywords().size(), size_t(1));
        QVERIFY(!p.doc->IsModified());

        // A pane on an empty program, where there is nothing to select at all.
        programeditdialogtest::Pane empty;
        QVERIFY(!empty.pane->DeleteSelectedTest());
    }

    void aRemovalLogNeverReachesALaterProgramsBin()
    {
        programeditdialogtest::Pane p;
        p.add(programeditdialogtest::kLsLine);
        p.refill();
        p.selectTest(0);
        p.messages.Plan({IDYES});
        QVERIFY(p.pane->DeleteSelectedTest());
        // The log must go with this refill even though no BIN remains to use it.
        p.refill(); // the list is empty now; its log goes all the same
        // DeleteContents empties the document. The BIN built after it must take its bins from its
        // own line alone.
        p.doc->DeleteContents();
        p.add(programeditdialogtest::kLsLine);
        p.add(programeditdialogtest::kRLine);
        p.add("BIN, X, 1, 2, E, **********");
        p.refill();
        QCOMPARE(p.bin()->m_arBins, CStringArray({"0", "1"}));
    }

    // ---- Editing -----------------------------------------------------------

    void aDoubleClickEditsAfterTheClickIsDone()
    {
        programeditdialogtest::Pane p;
        p.add(programeditdialogtest::kLsLine);
        p.add(programeditdialogtest::kRLine);
        p.refill();
        p.selectTest(1);
        CFormattedListBox *box = p.box();
        // A double-click on the first line of the second step.
        QTest::mouseDClick(
            box->viewport(),
            Qt::LeftButton,
            {},
            box->visualItemRect(box->item(box->Ranges().GetRange(1).m_nStart)).center());
        QVERIFY(p.edits.empty()); // posted, not yet handled
        // QTRY polls for up to 30 seconds while the event loop runs, which lets the posted edit be
        // handled.
        QTRY_COMPARE_WITH_TIMEOUT(p.edits, std::vector<std::string>({"R"}), 30000);
        QVERIFY(p.doc->IsModified());
        QCOMPARE(p.pane->GetSelectedTest(), 1);
    }

    // Once a fault: an OK that changed nothing marked the program modified,
    // and closing it asked "Save changes?". The step's line tells.
    void anOkThatChangesNothingLeavesTheProgramUnmodified()
    {
        programeditdialogtest::Pane p;
        p.add(programeditdialogtest::kLsLine);
        p.add(programeditdialogtest::kRLine);
        p.refill();
        p.change = false;
        // EditTestAt returns false when the dialog's OK changed nothing.
        QVERIFY(!p.pane->EditTestAt(1, 0, "R"));
        QCOMPARE(p.edits, std::vector<std::string>({"R"}));
        QVERIFY(!p.doc->IsModified());
        p.selectTest(1);
        const int refills = p.pane->RefillCount();
        p.pane->OnEditRequest();
        QCOMPARE(p.pane->RefillCount(), refills); // nothing changed, nothing to refill
        QVERIFY(!p.doc->IsModified());

        p.change = true;
        // With the offset changed, the same call returns true and marks the document modified.
        QVERIFY(p.pane->EditTestAt(1, 0, "R"));
        QVERIFY(p.doc->IsModified());
    }

    void enterAddsInTheChooserAndEditsInTheList()
    {
        programeditdialogtest::Pane p;
        p.add(programeditdialogtest::kLsLine);
        p.refill();
        // The focus checks below need the pane as the active window, waited for up to 30 seconds.
        QApplication::setActiveWindow(p.pane.get());
        QVERIFY(QTest::qWaitForWindowActive(p.pane.get(), 30000));

        // A step added from the chooser: the keys are on it in the listing,
        // where Enter opens it; once they stayed in the chooser, where
        // Enter added another. A step not added leaves them in the chooser.
        p.choose("R");
        p.pane->Chooser()->setFocus();
        p.confirm = false;
        // Return in the chooser with Cancel: nothing added, and the focus stays in the chooser.
        QTest::keyClick(p.pane->Chooser(), Qt::Key_Return);
        QCOMPARE(p.keywords(), std::vector<std::string>({"LS"}));
        QVERIFY(p.pane->Chooser()->hasFocus());
        p.confirm = true;
        QTest::keyClick(p.pane->Chooser(), Qt::Key_Return);
        QCOMPARE(p.keywords(), std::vector<std::string>({"LS", "R"}));
        QVERIFY(p.box()->hasFocus());
        QCOMPARE(p.pane->GetSelectedTest(), 1);

        // Back from the window, OK or Cancel, the keys go to the listing on
        // the step it edited; once OK left them in the chooser, where Down
        // picked another test type.
        for (const bool confirm : {true, false}) {
            p.edits.clear();
            p.confirm = confirm;
            p.selectTest(1);
            p.box()->setFocus();
            // Key_Enter, the keypad key, on the listing opens the selected step's dialog through a
            // posted request, hence the QTRY.
            QTest::keyClick(p.box(), Qt::Key_Enter);
            QTRY_COMPARE_WITH_TIMEOUT(p.edits, std::vector<std::string>({"R"}), 30000);
            QVERIFY(p.box()->hasFocus());
            QCOMPARE(p.pane->GetSelectedTest(), 1);
        }
        // A step inserted by the Insert key or the menu: the same, on the new
        // step, wherever the focus was before.
        p.confirm = true;
        p.choose("LS");
        p.pane->Chooser()->setFocus();
        p.pane->NewTest(1);
        QCOMPARE(p.keywords(), std::vector<std::string>({"LS", "LS", "R"}));
        QVERIFY(p.box()->hasFocus());
        QCOMPARE(p.pane->GetSelectedTest(), 1);
    }

    // Up and Down move from step to step whatever their heights, Home and
    // End to the first and the last; the caret rests on the step's
    // separator. Once they moved a line at a time: Enter after Home, Down,
    // Down opened the first step of a program starting with a long one.
    void arrowKeysMoveStepByStep()
    {
        programeditdialogtest::Pane p;
        for (const char *line : {programeditdialogtest::kIrLine,
                                 programeditdialogtest::kLsLine,
                                 programeditdialogtest::kRLine,
                                 programeditdialogtest::kLsLine})
            p.add(line);
        p.refill();
        CFormattedListBox *box = p.box();
        QVERIFY(box->Ranges().GetRange(0).m_nEnd > 2);
        p.clickLine(1); // inside the first step
        // Each key with the step expected after it. Down stays on the last step (3), and Up stays
        // on the first (0).
        const std::pair<Qt::Key, int> moves[] = {{Qt::Key_Down, 1},
                                                 {Qt::Key_Down, 2},
                                                 {Qt::Key_Up, 1},
                                                 {Qt::Key_End, 3},
                                                 {Qt::Key_Down, 3},
                                                 {Qt::Key_Home, 0},
                                                 {Qt::Key_Up, 0}};
        for (const auto &[key, step] : moves) {
            QTest::keyClick(box, key);
            QCOMPARE(p.pane->GetSelectedTest(), step);
            // The current row is the step's separator line, and the selection covers the whole
            // step.
            QCOMPARE(box->currentRow(), box->Ranges().GetRange(step).m_nEnd);
            QCOMPARE(box->selectedItems().size(),
                     box->Ranges().GetRange(step).m_nEnd - box->Ranges().GetRange(step).m_nStart
                         + 1);
        }
    }

    // Once a fault: the box kept a pointer into each step, which dangled once
    // the step was deleted before the next refill. An edit request for a test
    // that is no longer in the list is ignored.
    void aKeptKeywordOutlivesItsStepAndAStaleRequestIsIgnored()
    {
        programeditdialogtest::Pane p;
        p.add(programeditdialogtest::kLsLine);
        p.add(programeditdialogtest::kRLine);
        p.refill();
        p.selectTest(1);
        // Removes the selected step from the container without a refill.
        p.doc->m_TestContainer.RemoveTest(1, 0);
        // The box still gives the removed step's keyword, from what it kept at the last refill.
        QCOMPARE(p.pane->GetKeyword(1), std::string("R"));
        p.pane->OnEditRequest();
        QVERIFY(p.edits.empty());
        // Index 5 lies past the list's end, and list 7 does not exist. Neither opens a dialog or
        // raises a message.
        QVERIFY(!p.pane->EditTestAt(5, 0, "LS"));
        QVERIFY(!p.pane->EditTestAt(0, 7, "LS"));
        QVERIFY(p.edits.empty());
        QVERIFY(p.messages.Ids().empty());
    }

    void anUnknownKeywordOpensNoDialog()
    {
        programeditdialogtest::Pane p;
        p.add(programeditdialogtest::kLsLine);
        // Keywords are compared with their case: lS is unknown, and no dialog opens.
        QVERIFY(!p.pane->EditTest("lS", *p.doc->m_TestContainer.GetTest(0, 0)));
        QCOMPARE(p.messages.Ids(), std::vector<int>({IDS_UNKNOWN_TEST_TYPE}));
        QVERIFY(p.edits.empty());
    }

    // ---- Layout, preview and refills ---------------------------------------

    void thePreviewCanBeHiddenAndTheChooserNarrowed()
    {
        programeditdialogtest::Pane p;
        const int h = p.pane->height();
        // The listing starts two thirds down the pane. The chooser takes the last third of the
        // 900-pixel width, which is 300.
        QCOMPARE(p.pane->ListTop(), 2 * h / 3);
        QCOMPARE(p.pane->Tabs()->geometry().top(), 2 * h / 3);
        QCOMPARE(p.pane->ChooserWidth(), 900 - 2 * 900 / 3);

        // c1412 hides the preview. The tabs then start just under that button's height, and the
        // three preview controls are hidden.
        p.pane->findChild<QPushButton *>("c1412")->click();
        QVERIFY(p.pane->IsPreviewHidden());
        const int strip = p.pane->findChild<QPushButton *>("c1412")->height();
        QCOMPARE(p.pane->Tabs()->geometry().top(), strip);
        for (const char *name : {"c1408", "c1409", "c1410"})
            QVERIFY2(p.pane->findChild<QWidget *>(name)->isHidden(), name);
        programeditdialogtest::saveScreenshot(*p.pane, "program-pane-preview-hidden.png");
        p.pane->findChild<QPushButton *>("c1412")->click();
        QCOMPARE(p.pane->Tabs()->geometry().top(), 2 * h / 3);
        QVERIFY(!p.pane->findChild<QWidget *>("c1410")->isHidden());

        // c1414 narrows the chooser to ten average character widths and hides the label c1413. The
        // tabs take the rest of the width.
        p.pane->findChild<QPushButton *>("c1414")->click();
        QVERIFY(!p.pane->IsChooserWide());
        QCOMPARE(p.pane->ChooserWidth(), 10 * p.pane->fontMetrics().averageCharWidth());
        QVERIFY(p.pane->findChild<QLabel *>("c1413")->isHidden());
        QCOMPARE(p.pane->Tabs()->width(), 900 - p.pane->ChooserWidth());
        programeditdialogtest::saveScreenshot(*p.pane, "program-pane-chooser-narrow.png");

        // c1410 asks for the schematic pane through the service, once.
        p.pane->findChild<QPushButton *>("c1410")->click();
        QCOMPARE(p.schematicRequests, 1);
    }

    void thePreviewScrollsToItsEndWhenItGrowsAndBackWhenItShrinks()
    {
        programeditdialogtest::Pane p;
        QScrollBar *bar = p.pane->PreviewScrollBar();
        QVERIFY(bar->isHidden());
        // -1 stands for nothing to scroll; the bar is hidden.
        QCOMPARE(p.pane->ScrollMax(), -1);

        // A preview 2000 pixels high needs the bar, which starts scrolled to its end.
        p.previewHeight = 2000;
        p.pane->OnDocumentChanged();
        QVERIFY(!bar->isHidden());
        QVERIFY(p.pane->ScrollMax() > 0);
        QCOMPARE(p.pane->ScrollPos(), p.pane->ScrollMax());

        // Scrolling moves the preview and rebuilds no listing.
        const int refills = p.pane->RefillCount();
        // From ScrollMax, a single step back gives ScrollMax - 1, and a page step three more gives
        // ScrollMax - 4.
        bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
        QCOMPARE(p.pane->ScrollPos(), p.pane->ScrollMax() - 1);
        bar->triggerAction(QAbstractSlider::SliderPageStepSub);
        QCOMPARE(p.pane->ScrollPos(), p.pane->ScrollMax() - 4);
        p.pane->repaint();
        QCOMPARE(p.pane->RefillCount(), refills);

        // A paint from another cause rebuilds nothing either; a document
        // change or a resize does.
        p.pane->resize(901, 600);
        // A one-pixel resize is enough to rebuild the listing.
        QVERIFY(p.pane->RefillCount() > refills);

        // A 10-pixel preview fits again: the bar is hidden, and both max and position go back to
        // -1.
        p.previewHeight = 10;
        p.pane->OnDocumentChanged();
        QVERIFY(bar->isHidden());
        QCOMPARE(p.pane->ScrollMax(), -1);
        QCOMPARE(p.pane->ScrollPos(), -1);
    }

    void thePreviewDrawsTheViewsSchematic()
    {
        // Twelve windings, alternately on the left and the right, such as "L:S0,F0;R:S1,F1;",
        // which makes the drawing taller than the preview area.
        std::string windings;
        for (int i = 0; i < 12; ++i)
            windings += std::string(i % 2 ? "R:" : "L:") + "S" + std::to_string(i) + ",F"
                        + std::to_string(i) + ";";
        programeditdialogtest::Pane p(CTesterModels::kKM7100, windings.c_str());
        QVERIFY(p.display.m_nTotalHeight > 2 * p.pane->height() / 3);
        QVERIFY(!p.pane->PreviewScrollBar()->isHidden());
        QCOMPARE(p.pane->ScrollPos(), p.pane->ScrollMax());
        programeditdialogtest::saveScreenshot(*p.pane, "program-pane-preview-scrolled.png");
        p.pane->PreviewScrollBar()->setValue(0);
        programeditdialogtest::saveScreenshot(*p.pane, "program-pane-preview-top.png");
        // The drawing is centred across the width left of the chooser.
        QCOMPARE(p.display.m_ptOrigin.x(), (p.pane->width() - p.pane->ChooserWidth()) / 2);
    }

    // Once a fault: a pane lower than thirty pixels divided by a zero step.
    void aVeryLowPaneHasNothingToScroll()
    {
        programeditdialogtest::Pane p;
        p.previewHeight = 500;
        // 20 pixels is lower than thirty. With a 500-pixel preview there is still nothing to
        // scroll, and the bar stays hidden.
        p.pane->resize(400, 20);
        p.pane->OnDocumentChanged();
        p.pane->repaint();
        QCOMPARE(p.pane->ScrollMax(), -1);
        QVERIFY(p.pane->PreviewScrollBar()->isHidden());
        // A height of 0 must paint without failing.
        p.pane->resize(400, 0);
        p.pane->repaint();
    }

    // ---- Every step type ---------------------------------------------------

    void aProgramOfEveryStepType()
    {
        programeditdialogtest::Pane p(CTesterModels::kKM7100, programeditdialogtest::kTransformer);
        std::ifstream in(testenv::DataPath("AllStepTypes.lines"), std::ios::binary);
        std::string line, binLine;
        // The BIN line is held back and added last, after every other step of the file.
        while (std::getline(in, line)) {
            if (programeditdialogtest::keywordOf(line) == "BIN")
                binLine = line;
            else
                p.add(line);
        }
        p.add(binLine);
        p.add(programeditdialogtest::kLsLine, 1);
        p.add(programeditdialogtest::kRLine, 2);
        p.pane->resize(1280, 900);
        p.pane->OnDocumentChanged();
        // The file's steps with the BIN last make 53 in list 0, each with a keyword in the
        // listing.
        QCOMPARE(p.pane->GetTestCount(), 53);
        QCOMPARE(p.pane->GetKeyword(52), std::string("BIN"));
        for (int t = 0; t < 53; ++t)
            QVERIFY(!p.pane->GetKeyword(t).empty());
        p.selectTest(10);
        programeditdialogtest::saveScreenshot(*p.pane, "program-pane-all-types.png");
        p.box()->scrollToBottom();
        programeditdialogtest::saveScreenshot(*p.pane, "program-pane-all-types-end.png");
        // Shows the second list's tab for its screenshot.
        p.pane->Tabs()->setCurrentIndex(1);
        programeditdialogtest::saveScreenshot(*p.pane, "program-pane-audit.png");
    }
};

TESSEL_QTEST_MAIN(ProgramEditDialogTest)
#include "ProgramEditDialogTest.moc"
