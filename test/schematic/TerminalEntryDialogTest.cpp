// The winding terminal entry: its naming rules, its character check and the
// dialog itself.
#include "TerminalEntryDialog.h"

#include "FixtureDisplay.h"
#include "LanguagePack.h"
#include "MessageService.h"
#include "QtTestMain.h"
#include "SchematicBuilder.h"
#include "ScreenshotSupport.h"
#include "ScriptedMessageService.h"
#include "StringIds.h"
#include "TestEnvironment.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

// Each private slot runs as one test; a slot ending in _data fills the rows that the slot of the
// same name without that ending is then run once for.
class TerminalEntryDialogTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before all tests; if English fails to load, QtTest skips every other test, since
    // the texts checked later would be missing.
    void initTestCase() { QVERIFY(testenv::LoadEnglish()); }

    void templateHoldsItsControls()
    {
        // Id 1 is the button the other tests click as OK; the two edit ids come from the dialog
        // class.
        static constexpr int required[]
            = {CTerminalEntryDialog::kStartEditId, CTerminalEntryDialog::kFinishEditId, 1, 2};
        const auto problems = CheckDialogTemplate(CTerminalEntryDialog::Template(), required);
        // The ternary keeps front() from being called on an empty list, and on failure shows only
        // the first problem found.
        QVERIFY2(problems.empty(), problems.empty() ? "" : problems.front().c_str());
    }

    void namingRules_data()
    {
        QTest::addColumn<QString>("schematic");
        QTest::addColumn<int>("element"); // 0: a new winding
        QTest::addColumn<QString>("side");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("finish");
        // A message of 0 means the names pass; any other value is the string id that CheckNames
        // must return.
        QTest::addColumn<int>("message");

        // One winding on side L with terminals A and C; windings are joined by ';' and each reads
        // side, colon, start, comma, finish.
        const QString two = "L:A,C";
        QTest::newRow("new names") << two << 0 << "L"
                                   << "X"
                                   << "Y" << 0;
        // A is shared but B is new, so the winding still has a name of its own; the next row uses
        // both A and C and has none.
        QTest::newRow("one shared name on the same side") << two << 0 << "L"
                                                          << "A"
                                                          << "B" << 0;
        QTest::newRow("both names in use") << two << 0 << "L"
                                           << "A"
                                           << "C" << IDS_TERMINAL_NONE_OWN;
        // A belongs to a side-L winding, so a side-R winding may not take it, even with a new
        // finish.
        QTest::newRow("a name of the other side") << two << 0 << "R"
                                                  << "A"
                                                  << "D" << IDS_TERMINAL_OTHER_SIDE;
        // The reserved rows put the name as start in some rows and as finish in others, so both
        // fields are checked.
        QTest::newRow("CORE3 is reserved") << two << 0 << "L"
                                           << "CORE3"
                                           << "X" << IDS_TERMINAL_RESERVED;
        QTest::newRow("SCRN1 is reserved") << two << 0 << "L"
                                           << "X"
                                           << "SCRN1" << IDS_TERMINAL_RESERVED;
        QTest::newRow("SCRN4 is reserved") << two << 0 << "L"
                                           << "SCRN4"
                                           << "X" << IDS_TERMINAL_RESERVED;
        QTest::newRow("a name missing") << two << 0 << "L"
                                        << ""
                                        << "X" << IDS_TERMINAL_NAME_MISSING;
        QTest::newRow("equal names") << two << 0 << "L"
                                     << "X"
                                     << "X" << IDS_TERMINAL_NAMES_EQUAL;
        // A is used by six windings here: one more use passes, while with B7 added (seven uses)
        // the next one is refused.
        const QString sixUses = "L:A,B1;L:A,B2;L:A,B3;L:A,B4;L:A,B5;L:A,B6";
        QTest::newRow("a name used six times") << sixUses << 0 << "L"
                                               << "A"
                                               << "N" << 0;
        QTest::newRow("a name used seven times") << sixUses + ";L:A,B7" << 0 << "L"
                                                 << "A"
                                                 << "N" << IDS_TERMINAL_TOO_MANY_USES;
        // A nonzero element edits that winding, counted from 1 in schematic order, so 1 is A,B.
        QTest::newRow("edit to unused names") << "L:A,B;L:B,C" << 1 << "L"
                                              << "X"
                                              << "Y" << 0;
        // Winding 1 turned into B,C would equal winding 2, which is reported as the later winding
        // losing its own name rather than as the edited one having none.
        QTest::newRow("edit leaves a later winding without its own")
            << "L:A,B;L:B,C" << 1 << "L"
            << "B"
            << "C" << IDS_TERMINAL_LEAVES_NONE_OWN;
        // Element 3 takes A from winding 1 and C from winding 2, both earlier windings, so it has
        // no name of its own.
        QTest::newRow("edit to names of earlier windings") << "L:A,B;L:C,D;L:E,F" << 3 << "L"
                                                           << "A"
                                                           << "C" << IDS_TERMINAL_NONE_OWN;
        // Winding 2 already is B,C, so its own present names do not count against it.
        QTest::newRow("edit keeping its own names") << "L:A,B;L:B,C" << 2 << "L"
                                                    << "B"
                                                    << "C" << 0;
    }

    void namingRules()
    {
        QFETCH(QString, schematic);
        QFETCH(int, element);
        QFETCH(QString, side);
        QFETCH(QString, start);
        QFETCH(QString, finish);
        QFETCH(int, message);
        CFixture fixture;
        BuildSchematic(fixture, schematic.toStdString());
        // The side column holds one letter, passed on as a char; CheckNames returns 0 or the id of
        // the first rule broken.
        QCOMPARE(
            CTerminalEntryDialog::CheckNames(
                fixture, element, side.at(0).toLatin1(), start.toStdString(), finish.toStdString()),
            message);
    }

    void typingABadCharacterIsReportedAndBlocksOK_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("message");
        QTest::addColumn<QString>("extra");
        // The bad-character message takes the character and "6"; the blank row passes only "6", as
        // its character would not show.
        QTest::newRow("a sign") << "#" << IDS_TERMINAL_BAD_CHARACTER
                                << QString::fromStdString(MessageArgs({"#", "6"}));
        // A blank would show as nothing in "The character %s".
        QTest::newRow("a blank") << " " << IDS_TERMINAL_INVISIBLE_CHARACTER << "6";
    }
    void typingABadCharacterIsReportedAndBlocksOK()
    {
        QFETCH(QString, typed);
        QFETCH(int, message);
        QFETCH(QString, extra);
        // The messages the dialog raises are recorded here, and Ids() and Messages() are read
        // after typing.
        ScriptedMessageService messages;
        CFixture fixture;
        CTerminalEntryDialog dialog('L', &fixture);
        dialog.show();
        auto *start = dialog.control<QLineEdit>(CTerminalEntryDialog::kStartEditId);
        auto *ok = dialog.control<QPushButton>(1);
        // Eight characters are typed but the field keeps six, so the two last are dropped before
        // any check.
        QTest::keyClicks(start, "P1234567");
        QCOMPARE(start->text(), QStringLiteral("P12345")); // six characters at most
        // The backspace first frees the sixth place; without it the typed character would be cut
        // by the length limit and never checked.
        QTest::keyClicks(start, QStringLiteral("\b") + typed);
        QCOMPARE(messages.Ids(), std::vector<int>{message});
        QCOMPARE(messages.Messages().front().extra, extra.toStdString());
        QVERIFY(!ok->isEnabled());
        // The dialog selects the whole entry after the refusal, so the next key replaces it.
        QCOMPARE(start->selectedText(), start->text());
        // Backspace on the full selection empties the field, and an empty field lets OK be enabled
        // again.
        QTest::keyClick(start, Qt::Key_Backspace);
        QVERIFY(ok->isEnabled());
    }

    // The refusals say what a terminal name may hold, in each language.
    void theRefusalsSayWhatANameMayHold()
    {
        // English comes last so that the tests run after this one find English loaded, as
        // initTestCase left it.
        for (const char *language : {"German", "Italian", "English"}) {
            QVERIFY(CLanguagePack::Current().LoadFromFolder(TESSEL_LANGUAGES_DIR, language));
            for (const int id : {IDS_TERMINAL_INVISIBLE_CHARACTER, IDS_TERMINAL_BAD_CHARACTER}) {
                // The two ids take different arguments: the bad-character text needs the character
                // too.
                const std::string text = MessageText(
                    id, id == IDS_TERMINAL_BAD_CHARACTER ? MessageArgs({"#", "6"}) : "6");
                // Its marks each in brackets, so that none reads as a full stop.
                QVERIFY2(text.find(" 6 ") != std::string::npos
                             && text.find("(/)") != std::string::npos
                             && text.find("(.)") != std::string::npos,
                         text.c_str());
            }
        }
    }

    // Once a fault: the window opened with the focus on OK, so that "1 Tab 2
    // Enter" gave the start "2" and no finish. The keys typed as it opens go
    // into the start, Tab leads to the finish, Enter is OK.
    void keysTypedAsTheWindowOpensFillBothNames()
    {
        ScriptedMessageService messages;
        CFixture fixture;
        BuildSchematic(fixture, "L:A,B");
        CTerminalEntryDialog dialog('L', &fixture);
        dialog.show();
        // Keys are only sent once the window is active, so that they reach the widget that truly
        // has focus; the wait gives up after 30000 ms.
        dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialog, 30000));
        // Each key goes to whatever holds focus at that moment, so the test checks where focus
        // starts and where Tab moves it.
        QTest::keyClicks(QApplication::focusWidget(), "1");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClicks(QApplication::focusWidget(), "2");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // Enter alone must accept the dialog, with m_strStart and m_strFinish filled from the two
        // fields.
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.m_strStart, std::string("1"));
        QCOMPARE(dialog.m_strFinish, std::string("2"));
        QVERIFY(messages.Ids().empty());
    }

    void okTakesTheNamesInCapitals()
    {
        ScriptedMessageService messages;
        CFixture fixture;
        // A carries "=3" in the schematic, which the result at the end shows the new winding takes
        // over.
        BuildSchematic(fixture, "L:A=3,B");
        CFixtureDisplay display;
        display.SetFixture(&fixture);
        CTerminalEntryDialog dialog('L', &fixture);
        dialog.show();
        auto *start = dialog.control<QLineEdit>(CTerminalEntryDialog::kStartEditId);
        // The field turns lower case to capitals as it is typed, so "s1" shows as "S1".
        QTest::keyClicks(start, "s1");
        QCOMPARE(start->text(), QStringLiteral("S1"));
        // "a" becomes "A", the name of the existing winding, so the new winding shares one
        // terminal.
        QTest::keyClicks(dialog.control<QLineEdit>(CTerminalEntryDialog::kFinishEditId), "a");
        // The picture is taken before OK, while the dialog still shows the typed names.
        SaveScreenshot(dialog, "dialog-terminal-entry.png");
        QTest::mouseClick(dialog.control<QPushButton>(1), Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        display.AppendWinding('L', dialog.m_strStart, dialog.m_strFinish);
        // "S1" is a name of its own; "A" brings its pin.
        QCOMPARE(DescribeSchematic(fixture), std::string("L:A=3,B;L:S1,A=3"));
        QVERIFY(messages.Ids().empty());
    }

    // The file holds names in capitals: "a" next to "A", or "core1", would
    // come back from it as one terminal or as a core.
    void namesDifferingInCaseOnlyAreOneName_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("finish");
        QTest::addColumn<int>("message");
        QTest::newRow("a and A") << "a"
                                 << "A" << IDS_TERMINAL_NAMES_EQUAL;
        QTest::newRow("core1") << "core1"
                               << "X" << IDS_TERMINAL_RESERVED;
        QTest::newRow("scrn2") << "Y"
                               << "scrn2" << IDS_TERMINAL_RESERVED;
        // "b" counts as the schematic's B, so with C both names are in use and none is the
        // winding's own.
        QTest::newRow("b next to B of the schematic") << "b"
                                                      << "C" << IDS_TERMINAL_NONE_OWN;
    }

    void namesDifferingInCaseOnlyAreOneName()
    {
        QFETCH(QString, start);
        QFETCH(QString, finish);
        QFETCH(int, message);
        ScriptedMessageService messages;
        CFixture fixture;
        BuildSchematic(fixture, "L:B,C");
        CTerminalEntryDialog dialog('L', &fixture);
        dialog.show();
        QTest::keyClicks(dialog.control<QLineEdit>(CTerminalEntryDialog::kStartEditId), start);
        QTest::keyClicks(dialog.control<QLineEdit>(CTerminalEntryDialog::kFinishEditId), finish);
        QTest::mouseClick(dialog.control<QPushButton>(1), Qt::LeftButton);
        // A refused OK leaves the dialog open, and exactly one message is shown.
        QVERIFY(dialog.isVisible());
        QCOMPARE(messages.Ids(), std::vector<int>{message});
    }

    void editShowsTheWindingsNames()
    {
        ScriptedMessageService messages;
        CFixture fixture;
        BuildSchematic(fixture, "L:A,B;R:C,D");
        CTerminalEntryDialog dialog('R', &fixture);
        // LoadElement is called before show(); element 2 is the side-R winding C,D.
        dialog.LoadElement(2);
        CStringArray names;
        dialog.GetNames(names);
        QCOMPARE(names, (CStringArray{"C", "D"}));
        QCOMPARE(dialog.control<QLineEdit>(CTerminalEntryDialog::kFinishEditId)->text(),
                 QStringLiteral("D"));
        // Unchanged names pass; an edit that takes the other side's name does not.
        dialog.show();
        auto *finish = dialog.control<QLineEdit>(CTerminalEntryDialog::kFinishEditId);
        // The finish is cleared first so that "B" replaces "D" rather than being added to it.
        finish->clear();
        QTest::keyClicks(finish, "B");
        QTest::mouseClick(dialog.control<QPushButton>(1), Qt::LeftButton);
        QVERIFY(dialog.isVisible());
        // B belongs to the side-L winding, so this edit is refused even though the start is
        // unchanged.
        QCOMPARE(messages.Ids(), std::vector<int>{IDS_TERMINAL_OTHER_SIDE});
    }
};

TESSEL_QTEST_MAIN(TerminalEntryDialogTest)
#include "TerminalEntryDialogTest.moc"
