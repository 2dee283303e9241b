// The view: its two panes, the commands on the schematic and on the test
// lists, and their update rules. The panes are fakes that record what the
// view asks of them.
#include "View.h"

#include "AppContext.h"
#include "AppTestSupport.h"
#include "DialogFactory.h"
#include "Document.h"
#include "ProgramEditDialog.h"
#include "ProgramPane.h"
#include "QtTestMain.h"
#include "SchematicPane.h"
#include "ScriptedMessageService.h"
#include "StringIds.h"
#include "TemplateDialog.h"
#include "TestDialog.h"
#include "TestEnvironment.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

namespace viewtest {

// The fake records each call in a public field and returns preset answers. newAt and edited start
// at -2 because -1 and 0 are indexes the view can pass, so -2 alone means the method was not
// called.
class FakeProgramPane : public IProgramPane
{
public:
    // listing and chooser are children of page, so page owns them. The focus tests give them focus
    // to steer which key handling the view picks.
    FakeProgramPane()
        : page(new QWidget)
        , listing(new QListWidget(page))
        , chooser(new QLineEdit(page))
    {}
    QWidget *widget() override { return page; }
    int ActiveList() const override { return list; }
    int SelectedTestIndex() const override { return selected; }
    int TestCount() const override { return count; }
    // Every index returns the same keyword, so any edited test appears to be an ACRT.
    std::string KeywordAt(int) const override { return keyword; }
    void NewTest(int index) override { newAt = index; }
    bool EditTest(int index, int l, const std::string &k) override
    {
        edited = {index, l};
        editedKeyword = k;
        return editAnswer;
    }
    void FillListing() override { ++fills; }
    bool DeleteSelectedTest() override
    {
        ++deletes;
        return deleteAnswer;
    }
    void AppendChosenTest() override { ++appends; }
    void EditSelectedTest() override { ++enterEdits; }
    // Pointer identity is all these checks use, so only these two widgets count as the listing box
    // and the chooser.
    bool IsListingBox(const QWidget *w) const override { return w == listing; }
    bool IsTestChooser(const QWidget *w) const override { return w == chooser; }
    void Invalidate() override { ++invalidations; }

    QWidget *page;
    QListWidget *listing;
    QLineEdit *chooser;
    int list = 0;
    int selected = -1;
    int count = 0;
    std::string keyword = "ACRT";
    bool editAnswer = true;
    bool deleteAnswer = true;
    int newAt = -2;
    std::pair<int, int> edited{-2, -2};
    std::string editedKeyword;
    int fills = 0, deletes = 0, appends = 0, enterEdits = 0, invalidations = 0;
};

// Selection 0 means nothing is selected. The tests number the fixture's elements from 1, so 1 and
// 2 are the windings and later additions follow them.
class FakeSchematicPane : public ISchematicPane
{
public:
    QWidget *widget() override { return &page; }
    int Selected() const override { return selected; }
    void SetSelected(int e) override { selected = e; }
    int DragElement() const override { return drag; }
    void SetDragElement(int e) override { drag = e; }
    void ArmAddWinding(int value) override { armedWinding = value; }
    void ArmAddCore() override { ++armedCore; }
    void ArmAddScreen() override { ++armedScreen; }
    void RefreshLayout() override { ++layouts; }
    // Wiring always reports success, so the wire tests look only at which element reached the
    // pane.
    bool WireTerminals(int element) override
    {
        wired = element;
        return true;
    }
    void SetContextMenu(QMenu *) override {}
    bool EditWinding(int element, const CStringArray &names) override
    {
        renamed = element;
        oldNames = names;
        return renameAnswer;
    }

    QWidget page;
    int selected = 0;
    int drag = 0;
    int armedWinding = 0, armedCore = 0, armedScreen = 0, layouts = 0;
    int renamed = 0;
    int wired = 0;
    CStringArray oldNames;
    bool renameAnswer = true;
};

// A view on a document with two windings (P1-P2 and S1-S2) and an ACRT
// test on all four terminals, over fake panes.
struct Fixture
{
    // The steps run in order: reset the app, open the data file, build the fakes, hand them to the
    // View, then run its first update. Clearing the modified flag last means any modification a
    // slot sees comes from its own commands.
    Fixture()
    {
        testenv::LoadEnglish();
        testenv::ResetApp();
        doc.OnNewDocument();
        doc.OnOpenDocument(testenv::DataPath("TX1042.kmp"));
        auto p = std::make_unique<FakeProgramPane>();
        auto s = std::make_unique<FakeSchematicPane>();
        // Raw pointers are taken before ownership moves into the View; they stay valid for as long
        // as view lives.
        program = p.get();
        schematic = s.get();
        view = std::make_unique<View>(doc, std::move(p), std::move(s));
        view->OnInitialUpdate();
        doc.SetModifiedFlag(false);
    }
    CFixture &fixture() { return doc.m_Fixture; }

    // Declared first, so it is constructed before the document and view and destroyed after them.
    // Message boxes they raise get the replies queued with Plan.
    ScriptedMessageService messages;
    Document doc;
    FakeProgramPane *program;
    FakeSchematicPane *schematic;
    // Declared last, so the view is destroyed before the document it was built on.
    std::unique_ptr<View> view;
};

} // namespace viewtest

class ViewTest : public QObject
{
    Q_OBJECT

private slots:
    void theSchematicPaneComesFirstAndTheShowCommandsSwitch()
    {
        viewtest::Fixture f;
        // m_nPane holds the character the view uses for its shown pane; the schematic pane is
        // shown first.
        QCOMPARE(f.view->m_nPane, int('h'));
        QVERIFY(f.view->CanShowSchematicPane().checked);
        f.view->OnShowProgramPane();
        QCOMPARE(f.view->m_nPane, int('i'));
        QVERIFY(f.view->CanShowProgramPane().checked && f.view->CanShowProgramPane().enabled);
        QVERIFY(!f.view->CanShowSchematicPane().checked);
        f.view->OnShowSchematicPane();
        QCOMPARE(f.view->m_nPane, int('h'));
    }

    void addCoreFollowsTheConnectionPaneAndTwoCoreRules()
    {
        viewtest::Fixture f;
        QVERIFY(f.view->CanAddCore().enabled);
        f.view->OnShowProgramPane();
        QVERIFY(!f.view->CanAddCore().enabled);
        f.view->OnShowSchematicPane();

        // No core yet: the pane places it.
        f.view->OnAddCore();
        QCOMPARE(f.schematic->armedCore, 1);
        QCOMPARE(f.fixture().CountCores(), 0);

        // One core named CORE2 on the right: CORE1 goes on the left at once.
        f.fixture().AddCore("CORE2", 'R');
        // With one core present, the other side and the free name are known, so the view adds the
        // core itself, marks the document and lays the pane out again.
        f.view->OnAddCore();
        const CConnection *added = f.fixture().GetAt(f.fixture().GetSize() - 1);
        QCOMPARE(added->m_strName, std::string("CORE1"));
        QCOMPARE(added->m_cSide, 'L');
        QVERIFY(f.doc.IsModified());
        QVERIFY(f.schematic->layouts > 0);
        QVERIFY(!f.view->CanAddCore().enabled); // two cores
    }

    void addCoreNeedsTwoConnections()
    {
        viewtest::Fixture f;
        f.fixture().RemoveAll();
        QVERIFY(!f.view->CanAddCore().enabled);
        QVERIFY(!f.view->CanAddScreen().enabled);
        QVERIFY(f.view->CanAddWinding().enabled);
    }

    void addScreenArmsUntilASideHoldsTwo_data()
    {
        // A side that already holds two screens fixes where the next one goes, so the view adds it
        // at once on the other side. Otherwise, the pane is armed for the user to place it.
        // addedSide is only read when the pane was not armed.
        QTest::addColumn<QString>("sides"); // the screens present, by side
        QTest::addColumn<bool>("armed");
        QTest::addColumn<char>("addedSide");
        QTest::newRow("none") << "" << true << '-';
        QTest::newRow("one on each side") << "LR" << true << '-';
        QTest::newRow("two on the left") << "LL" << false << 'R';
        QTest::newRow("two on the right") << "RR" << false << 'L';
        QTest::newRow("left pair and one right") << "LLR" << false << 'R';
    }

    void addScreenArmsUntilASideHoldsTwo()
    {
        QFETCH(QString, sides);
        QFETCH(bool, armed);
        QFETCH(char, addedSide);
        viewtest::Fixture f;
        for (QChar side : sides)
            f.fixture().AddScreen(f.fixture().GetFreeScreenName(), side.toLatin1());
        const int before = f.fixture().GetSize();
        QVERIFY(f.view->CanAddScreen().enabled);
        f.view->OnAddScreen();
        QCOMPARE(f.schematic->armedScreen, armed ? 1 : 0);
        if (armed) {
            QCOMPARE(f.fixture().GetSize(), before);
            return;
        }
        const CConnection *added = f.fixture().GetAt(before);
        QCOMPARE(added->m_cSide, addedSide);
        // The new screen is named after the screen count: two existing screens give SCRN3.
        QCOMPARE(added->m_strName, "SCRN" + std::to_string(sides.size() + 1));
    }

    void aScreenInTheFirstPositionIsCounted()
    {
        // Found starting from the second connection, the first screen was
        // missed and a third screen could be placed on its side.
        viewtest::Fixture f;
        f.fixture().RemoveAll();
        // The first connection is a screen on the left. Together with SCRN2, the left side holds
        // two screens, so the new screen must go right without arming.
        f.fixture().AddConnection(1, "SCRN1", 'L', 0, 1);
        f.fixture().AddConnection(2, "A", 'L', 0, 1);
        f.fixture().AddConnection(2, "B", 'L', 0, 1);
        f.fixture().AddScreen("SCRN2", 'L');
        f.view->OnAddScreen();
        QCOMPARE(f.schematic->armedScreen, 0);
        QCOMPARE(f.fixture().GetAt(f.fixture().GetSize() - 1)->m_cSide, 'R');
    }

    void fourScreensAreTheMostAndASelectedScreenMayGo()
    {
        viewtest::Fixture f;
        for (const char *name : {"SCRN1", "SCRN2", "SCRN3", "SCRN4"})
            f.fixture().AddScreen(name, 'L');
        QVERIFY(!f.view->CanAddScreen().enabled);
        // The two windings are elements 1 and 2, so 3 is the first added screen.
        f.schematic->selected = 3;
        QVERIFY(f.view->CanDeleteScreen().enabled);
        QVERIFY(!f.view->CanDeleteCore().enabled);
        f.messages.Plan({IDYES});
        f.view->OnDeleteScreen();
        QCOMPARE(f.fixture().CountScreens(), 3);
        QVERIFY(f.view->CanAddScreen().enabled);
    }

    void deleteCoreWorksFromEitherPaneAfterTheQuestion()
    {
        viewtest::Fixture f;
        f.fixture().AddCore("CORE1", 'L');
        const int core = 3;
        f.schematic->selected = core;
        QVERIFY(f.view->CanDeleteCore().enabled);
        QVERIFY(!f.view->CanDeleteScreen().enabled);
        // Edit Winding stays off for a core, as it does for any element that is not a winding.
        QVERIFY(!f.view->CanEditWinding().enabled); // one connection
        f.view->OnShowProgramPane();
        QVERIFY(f.view->CanDeleteCore().enabled); // no pane condition

        // Answering No leaves both the core and the modified flag as they were; the question is
        // still recorded in Ids.
        f.messages.Plan({IDNO});
        f.view->OnDeleteCore();
        QCOMPARE(f.fixture().CountCores(), 1);
        QVERIFY(!f.doc.IsModified());

        f.messages.Plan({IDYES});
        f.view->OnDeleteCore();
        QCOMPARE(f.messages.Ids(),
                 (std::vector<int>{IDS_SCHEMATIC_DELETE_ELEMENT, IDS_SCHEMATIC_DELETE_ELEMENT}));
        QCOMPARE(f.fixture().CountCores(), 0);
        // After deleting, the selection is cleared; drag is compared with the value the view sets.
        QCOMPARE(f.schematic->selected, 0);
        QCOMPARE(f.schematic->drag, 1);
        QVERIFY(f.doc.IsModified());
        QCOMPARE(f.doc.m_TestContainer.GetCount(0), 2); // no test used the core
    }

    void deleteWindingRemovesItsTests()
    {
        viewtest::Fixture f;
        f.schematic->selected = 1; // P1-P2, used by the ACRT (and its TRIM goes with it)
        QVERIFY(f.view->CanEditWinding().enabled);
        QVERIFY(!f.view->CanDeleteCore().enabled && !f.view->CanDeleteScreen().enabled);
        f.view->OnShowProgramPane();
        QVERIFY(!f.view->CanEditWinding().enabled);
        f.view->OnShowSchematicPane();
        f.schematic->selected = 0;
        QVERIFY(!f.view->CanEditWinding().enabled);
        f.schematic->selected = 1;
        f.messages.Plan({IDYES});
        f.view->OnDeleteWinding();
        QCOMPARE(f.doc.m_TestContainer.GetCount(0), 0);
        // Only the S1-S2 winding's two connections remain, now first in the list, and the
        // selection is cleared.
        QCOMPARE(f.fixture().GetSize(), 2);
        QCOMPARE(f.fixture().GetAt(0)->m_strName, std::string("S1"));
        QCOMPARE(f.schematic->selected, 0);
    }

    // The pins of any selected element, winding, core or screen, with the
    // schematic pane shown and the link free.
    void wireTerminalsNeedsASelectionInTheSchematicPane()
    {
        viewtest::Fixture f;
        QVERIFY(!f.view->CanWireTerminals().enabled);
        f.schematic->selected = 2;
        QVERIFY(f.view->CanWireTerminals().enabled);
        f.view->OnShowProgramPane();
        QVERIFY(!f.view->CanWireTerminals().enabled);
        f.view->OnShowSchematicPane();
        f.schematic->selected = 7; // no such element
        QVERIFY(!f.view->CanWireTerminals().enabled);
        f.schematic->selected = 2;
        {
            // While the scope lives, the command does nothing and the pane is not called. Leaving
            // the braces frees the link for the next call.
            const CLinkBusyScope busy;
            f.view->OnWireTerminals();
        }
        QCOMPARE(f.schematic->wired, 0);
        f.view->OnWireTerminals();
        QCOMPARE(f.schematic->wired, 2);
    }

    void editWindingDeletesTheTestsOnlyWhenRenamed()
    {
        viewtest::Fixture f;
        f.schematic->selected = 2;
        f.schematic->renameAnswer = false;
        f.messages.Plan({IDYES});
        // In the first pass, the question is answered Yes but the pane reports no rename. The view
        // passes the winding's old names, and both tests stay.
        f.view->OnEditWinding();
        QCOMPARE(f.messages.Ids(), std::vector<int>{IDS_SCHEMATIC_RENAME_WINDING});
        QCOMPARE(f.schematic->oldNames, (CStringArray{"S1", "S2"}));
        QCOMPARE(f.doc.m_TestContainer.GetCount(0), 2);

        f.schematic->renameAnswer = true;
        f.messages.Plan({IDYES});
        f.view->OnEditWinding();
        QCOMPARE(f.doc.m_TestContainer.GetCount(0), 0);
        QVERIFY(f.doc.IsModified());
    }

    // Edit needs the program pane shown and a selected test. New Test needs the program pane and
    // either a selection or an empty list, as the rows below show.
    void testCommandsNeedTheProgramPaneAndASelection()
    {
        viewtest::Fixture f;
        f.program->selected = 0;
        f.program->count = 2;
        QVERIFY(!f.view->CanEditTests().enabled); // schematic pane in front
        f.view->OnShowProgramPane();
        QVERIFY(f.view->CanEditTests().enabled);
        f.program->selected = -1;
        QVERIFY(!f.view->CanEditTests().enabled);
        QVERIFY(!f.view->CanNewTest().enabled);
        // An empty list takes a new test as its first: Insert Test stays on.
        f.program->count = 0;
        QVERIFY(!f.view->CanEditTests().enabled);
        QVERIFY(f.view->CanNewTest().enabled);
        f.view->OnShowSchematicPane();
        QVERIFY(!f.view->CanNewTest().enabled);
    }

    void editTestRunsOnlyOnATestTheListHolds_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("selected");
        QTest::addColumn<bool>("edited");
        QTest::newRow("empty list") << 0 << 0 << false;
        QTest::newRow("no selection") << 2 << -1 << false;
        QTest::newRow("first test") << 2 << 0 << true;
        QTest::newRow("selection outside the list") << 5 << 4 << false;
        QTest::newRow("negative selection") << 2 << -7 << false;
    }

    void editTestRunsOnlyOnATestTheListHolds()
    {
        QFETCH(int, count);
        QFETCH(int, selected);
        QFETCH(bool, edited);
        viewtest::Fixture f;
        f.view->OnShowProgramPane();
        f.program->count = count;
        f.program->selected = selected;
        f.view->OnEditTest();
        // Only the first-test row edits. An edit sends the pane's keyword, marks the document and
        // refills the listing exactly once.
        QCOMPARE(f.program->edited.first != -2, edited);
        QCOMPARE(f.doc.IsModified(), edited);
        QCOMPARE(f.program->fills, edited ? 1 : 0);
        if (edited)
            QCOMPARE(f.program->editedKeyword, std::string("ACRT"));
    }

    void newTestInsertsBeforeTheSelection()
    {
        viewtest::Fixture f;
        f.program->count = 2;
        f.program->selected = 1;
        // The new test takes the selected index, so it is inserted before the selected test.
        f.view->OnNewTest();
        QCOMPARE(f.program->newAt, 1);
        // Into an empty list, with no selection there, as its first test.
        f.program->count = 0;
        f.program->selected = -1;
        f.view->OnNewTest();
        QCOMPARE(f.program->newAt, 0);
    }

    void deleteKeyActsOnlyWithTheProgramPaneShown()
    {
        viewtest::Fixture f;
        // OnKeyDown returns whether the view took the key; with the schematic pane shown, Delete
        // is left alone.
        QVERIFY(!f.view->OnKeyDown(Qt::Key_Delete));
        QCOMPARE(f.program->deletes, 0);

        f.view->OnShowProgramPane();
        QVERIFY(f.view->OnKeyDown(Qt::Key_Delete));
        QCOMPARE(f.program->deletes, 1);
        QVERIFY(f.doc.IsModified());

        f.doc.SetModifiedFlag(false);
        // The document is marked only when DeleteSelectedTest reports a deletion.
        f.program->deleteAnswer = false; // the user said No
        f.view->OnKeyDown(Qt::Key_Delete);
        QVERIFY(!f.doc.IsModified());
    }

    void enterAppendsFromTheChooserAndEditsElsewhere()
    {
        viewtest::Fixture f;
        // The view is shown so that setFocus below really moves focus, which OnKeyDown reads to
        // choose what Enter does.
        f.view->show();
        f.view->OnShowProgramPane();
        // TakesKeyFrom accepts Delete only from the listing and Return from the chooser or
        // listing, never from the view itself.
        QVERIFY(f.view->TakesKeyFrom(f.program->listing, Qt::Key_Delete));
        QVERIFY(f.view->TakesKeyFrom(f.program->chooser, Qt::Key_Return));
        QVERIFY(!f.view->TakesKeyFrom(f.program->chooser, Qt::Key_Delete));
        QVERIFY(!f.view->TakesKeyFrom(f.view.get(), Qt::Key_Return));

        f.program->chooser->setFocus();
        // Enter from the chooser appends the chosen test. Enter from the listing edits the
        // selection while the list holds tests, and appends when it holds none.
        f.view->OnKeyDown(Qt::Key_Return);
        QCOMPARE(f.program->appends, 1);
        QCOMPARE(f.program->enterEdits, 0);
        f.program->listing->setFocus();
        f.program->count = 2;
        f.view->OnKeyDown(Qt::Key_Enter);
        QCOMPARE(f.program->enterEdits, 1);
        // A list without tests has none to edit: Enter adds one.
        f.program->count = 0;
        f.view->OnKeyDown(Qt::Key_Return);
        QCOMPARE(f.program->appends, 2);
        QCOMPARE(f.program->enterEdits, 1);
    }

    void theFactoryPanesWorkOnTheDocument()
    {
        // The real panes: the schematic drawn by the view's layout, the
        // program pane listing the document's tests; each pane's button
        // shows the other.
        testenv::LoadEnglish();
        ScriptedMessageService messages;
        Document doc;
        doc.OnOpenDocument(testenv::DataPath("TX1042.kmp"));
        View view(doc);
        view.resize(900, 700);
        view.OnInitialUpdate();
        QVERIFY(view.CanAddWinding().enabled);
        QVERIFY(view.CanAddCore().enabled);
        // Two placed elements match the data file's two windings.
        QCOMPARE(view.m_fixtureDisplay.GetSize(), 2); // both windings placed
        view.SchematicPane().SetSelected(1);
        QVERIFY(view.CanEditWinding().enabled);
        // The pane's own button shows the program pane.
        auto *button = view.SchematicPane().widget()->findChild<QPushButton *>(
            CTemplateDialog::objectNameFor(1410));
        QVERIFY(button);
        button->click();
        QCOMPARE(view.m_nPane, int('i'));
        QCOMPARE(view.ProgramPane().TestCount(), doc.m_TestContainer.GetCount(0));
        QVERIFY(view.ProgramPane().TestCount() > 0);
        QCOMPARE(view.ProgramPane().KeywordAt(0), doc.m_TestContainer.GetTestKeyword(0, 0));
        QVERIFY(!view.CanEditWinding().enabled);
        auto *back = view.ProgramPane().widget()->findChild<QPushButton *>(
            CTemplateDialog::objectNameFor(1410));
        QVERIFY(back);
        back->click();
        QCOMPARE(view.m_nPane, int('h'));
    }

    void aNewTestOpensTheParameterDialogOfItsType()
    {
        testenv::LoadEnglish();
        ScriptedMessageService messages;
        Document doc;
        doc.OnNewDocument();
        doc.OnOpenDocument(testenv::DataPath("TX1042.kmp"));
        doc.SetModifiedFlag(false);
        View view(doc);
        view.resize(900, 700);
        view.OnInitialUpdate();
        view.OnShowProgramPane();
        auto &pane = static_cast<CProgramEditDialog &>(*view.ProgramPane().widget());
        const int count = doc.m_TestContainer.GetCount(0);
        // The lambda selects the chooser row whose keyword matches. If no row matches, the current
        // row is left as it was, so the returned keyword differs from the one asked for; the loop
        // below uses that to skip keywords the chooser lacks.
        auto choose = [&pane](const std::string &keyword) {
            QListWidget *chooser = pane.Chooser();
            for (int row = 0; row < chooser->count(); ++row) {
                if (CProgramEditDialog::ExtractKeyword(chooser->item(row)->text().toStdString())
                    == keyword)
                    chooser->setCurrentRow(row);
            }
            return CProgramEditDialog::ExtractKeyword(chooser->currentItem()->text().toStdString());
        };

        // A cancelled dialog inserts nothing.
        QCOMPARE(choose("LS"), std::string("LS"));
        bool opened = false;
        const QWidget *parent = nullptr;
        // The hook runs on the next modal dialog, recording its type and parent before rejecting
        // it, so AppendChosenTest returns without inserting.
        apptest::WhenModal([&opened, &parent](QDialog &dialog) {
            opened = qobject_cast<CTestDialog *>(&dialog) != nullptr;
            parent = dialog.parentWidget();
            dialog.reject();
        });
        view.ProgramPane().AppendChosenTest();
        QVERIFY(opened);
        // The dialog is opened over the pane, and placed at its window.
        QCOMPARE(parent, static_cast<const QWidget *>(&pane));
        QCOMPARE(doc.m_TestContainer.GetCount(0), count);
        QVERIFY(!doc.IsModified());

        // A type without its dialog yet opens nothing and inserts nothing.
        const std::vector<std::string> withDialog = CDialogFactory::Keywords();
        // The loop looks for the first factory keyword that has no dialog in the factory but does
        // appear in the chooser, checks it once, and stops.
        for (const std::string &keyword : CTestContainer::FactoryKeywords()) {
            if (std::find(withDialog.begin(), withDialog.end(), keyword) != withDialog.end()
                || choose(keyword) != keyword)
                continue;
            view.ProgramPane().AppendChosenTest();
            // No active modal widget, no added test and no message ids show the append did nothing
            // visible for that type.
            QVERIFY(!QApplication::activeModalWidget());
            QCOMPARE(doc.m_TestContainer.GetCount(0), count);
            QVERIFY(messages.Ids().empty());
            break;
        }
    }
};

TESSEL_QTEST_MAIN(ViewTest)
#include "ViewTest.moc"
