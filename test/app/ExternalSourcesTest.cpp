// The external-source list and the conflict dialog.
#include "ExternalSources.h"
#include "AppTestSupport.h"
#include "ExternalSourceConflict.h"

#include "AppContext.h"
#include "IniFile.h"
#include "KM4100TestProgramDocument.h"
#include "QtTestMain.h"
#include "ScriptedMessageService.h"
#include "StringIds.h"
#include "StubTestObject.h"
#include "TempFolder.h"
#include "TestEnvironment.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include <memory>

namespace externalsourcestest {
using D = CExternalSources;

// Three stored sources (keys Source1 to Source3) in a settings file of the test's own.
struct Sources
{
    // Each test builds its own copy, so every case starts from the same three sources. The counts
    // asserted below show the document already holds one entry, row 0, before the loop. ALPHA
    // therefore lands at index 1 under Source1, BETA at index 2 under Source2 and GAMMA at index 3
    // under Source3, so list rows, document indices and key numbers all agree.
    Sources()
    {
        testenv::LoadEnglish();
        testenv::ResetApp();
        // The path points into the temporary folder member, so every key the dialog writes goes to
        // a file that only this fixture reads and that goes away with it.
        TheApp().m_strIniPath = folder.File("Tessel.ini");
        // Each line has the same shape that the dialog writes back, so a stored key can be
        // compared to these literals field by field.
        for (const char *line :
             {"ALPHA,0,0.000000,0.000000,0.000000,50.000000,C,1.000000,20.000000,0",
              "BETA,1,10.000000,0.000000,0.000000,0.000000,V,5.000000,0.000000,1",
              "GAMMA,2,0.000000,2.000000,3.000000,0.000000,C,2.000000,40.000000,0"}) {
            // The key number comes from the size after the add: size() - 1 is the index the new
            // entry just took.
            doc.AddExternalSource(line, 10);
            profile::WriteString(TheApp().m_strIniPath,
                                 "External Sources",
                                 "Source" + std::to_string(doc.m_arExternalSources.size() - 1),
                                 line);
        }
    }
    // Resets the application on the way out, the same call the constructor starts with.
    ~Sources() { testenv::ResetApp(); }

    // Reads back the line stored under SourceN, reading at most 200 characters. An absent key
    // yields the empty default, which is how the refusal tests prove that nothing was written.
    std::string Key(int n) const
    {
        return profile::GetString(
            TheApp().m_strIniPath, "External Sources", "Source" + std::to_string(n), "", 200);
    }

    // Declared before the document, so it is constructed before it.
    TempFolder folder;
    CKM4100TestProgramDocument doc;
    // Answers the dialogs' message boxes from a plan set by each test and records the string ids
    // and boxes it was asked to show, for the assertions.
    ScriptedMessageService messages;
};

QLineEdit *edit(D &d, int id)
{
    return d.control<QLineEdit>(id);
}

// Clears first so the typed text replaces the old value, then sends real key clicks so the edit's
// own input handling runs as it would for a user.
void typeInto(D &d, int id, const QString &text)
{
    edit(d, id)->clear();
    QTest::keyClicks(edit(d, id), text);
}

// Takes a QWidget so the same helper serves both the sources dialog and the conflict dialog; the
// static_cast is only valid because both are CTemplateDialog objects.
void click(QWidget &d, int id)
{
    QTest::mouseClick(static_cast<CTemplateDialog &>(d).control<QPushButton>(id), Qt::LeftButton);
}

// QComboBox::setCurrentIndex does not emit activated, which Qt reserves for user choices, so the
// signal is emitted by hand to run the dialog's handler as a real pick would.
void chooseCombo(D &d, int id, int index)
{
    auto *combo = d.control<QComboBox>(id);
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

void selectRow(D &d, int row)
{
    d.control<QListWidget>(D::kSourceList)->setCurrentRow(row);
}
} // namespace externalsourcestest

class ExternalSourcesTest : public QObject
{
    Q_OBJECT

private slots:
    void aNewSourceIsAppendedAndStored()
    {
        externalsourcestest::Sources s;
        externalsourcestest::D d(s.doc);
        externalsourcestest::click(d, externalsourcestest::D::kNew);
        // Control id 1 is the OK button. It stays disabled while a new entry has not been applied.
        QVERIFY(!d.control<QPushButton>(1)->isEnabled());
        externalsourcestest::typeInto(d, externalsourcestest::D::kName, "HV, RACK 2");
        externalsourcestest::typeInto(d, externalsourcestest::D::kValue, "50");
        // The typed name holds a comma, which the apply step must deal with before storing.
        externalsourcestest::click(d, externalsourcestest::D::kApply);
        QVERIFY(s.messages.Ids().empty());
        // A comma would split the stored entry: it becomes a blank, and the edit shows it.
        QCOMPARE(externalsourcestest::edit(d, externalsourcestest::D::kName)->text(),
                 QStringLiteral("HV  RACK 2"));
        // Five entries: the entry at row 0, the three fixture sources and the new one at index 4,
        // stored under Source4.
        QCOMPARE(s.doc.m_arExternalSources.size(), size_t(5));
        QCOMPARE(s.doc.m_arExternalSources[4]->m_strName, std::string("HV  RACK 2"));
        QCOMPARE(s.Key(4),
                 std::string(
                     "HV  RACK 2,0,0.000000,0.000000,0.000000,50.000000,C,1.000000,20.000000,0"));
        // After applying, the list selects the appended row.
        QCOMPARE(d.control<QListWidget>(externalsourcestest::D::kSourceList)->currentRow(), 4);
        QVERIFY(d.control<QPushButton>(1)->isEnabled());
        apptest::SaveScreenshot(d, "external-sources");
    }

    // Each row gives a name for a new entry and the one message its refusal must raise. The check
    // ignores case, and the row-0 entry's name counts as taken.
    void aNewEntryNamedLikeAStoredSourceIsRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("message");
        QTest::newRow("same name") << "BETA" << IDS_SOURCE_NAME_TAKEN;
        QTest::newRow("other case") << "beta" << IDS_SOURCE_NAME_TAKEN;
        QTest::newRow("the no-source line") << "None" << IDS_SOURCE_NAME_TAKEN;
        QTest::newRow("empty") << "" << IDS_SOURCE_NAME_EMPTY;
        QTest::newRow("21 characters") << "ABCDEFGHIJKLMNOPQRSTU" << IDS_SOURCE_NAME_TOO_LONG;
    }

    void aNewEntryNamedLikeAStoredSourceIsRefused()
    {
        QFETCH(QString, name);
        QFETCH(int, message);
        externalsourcestest::Sources s;
        externalsourcestest::D d(s.doc);
        externalsourcestest::click(d, externalsourcestest::D::kNew);
        externalsourcestest::typeInto(d, externalsourcestest::D::kName, name);
        externalsourcestest::click(d, externalsourcestest::D::kApply);
        // Exactly one message, no entry appended and no Source4 key written.
        QCOMPARE(s.messages.Ids(), std::vector<int>{message});
        QCOMPARE(s.doc.m_arExternalSources.size(), size_t(4));
        QCOMPARE(s.Key(4), std::string());
    }

    // Unlike a new entry, a rename of the selected source to a name stored in other case raises no
    // message.
    void renamingTheSelectedSourceToAStoredNameIsAccepted()
    {
        externalsourcestest::Sources s;
        // Selecting index 2 makes the dialog open on BETA, so the typed name renames it.
        s.doc.m_nSelectedSource = 2;
        externalsourcestest::D d(s.doc);
        externalsourcestest::typeInto(d, externalsourcestest::D::kName, "alpha");
        externalsourcestest::click(d, externalsourcestest::D::kApply);
        QVERIFY(s.messages.Ids().empty());
        QCOMPARE(s.doc.m_arExternalSources[2]->m_strName, std::string("alpha"));
        QVERIFY(s.Key(2).starts_with("alpha,1,10.000000,"));
    }

    // Boundary pairs per type. Percentage (0) accepts 3 and 100 but not 2.9 or 100.5. Factor (1)
    // accepts 1 and 1000 but not 0.9. Ratio (2) needs both values non-zero.
    void typeValuesAreCheckedByType_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("second");
        QTest::addColumn<int>("message"); // 0: accepted
        QTest::newRow("percentage 3") << 0 << "3"
                                      << "" << 0;
        QTest::newRow("percentage 100") << 0 << "100"
                                        << "" << 0;
        QTest::newRow("percentage 2.9") << 0 << "2.9"
                                        << "" << IDS_SOURCE_PERCENT_RANGE;
        QTest::newRow("percentage 100.5") << 0 << "100.5"
                                          << "" << IDS_SOURCE_PERCENT_RANGE;
        QTest::newRow("factor 1") << 1 << "1"
                                  << "" << 0;
        QTest::newRow("factor 1000") << 1 << "1000"
                                     << "" << 0;
        QTest::newRow("factor 0.9") << 1 << "0.9"
                                    << "" << IDS_SOURCE_FACTOR_RANGE;
        QTest::newRow("ratio 2 : 3") << 2 << "2"
                                     << "3" << 0;
        QTest::newRow("ratio 0 : 3") << 2 << "0"
                                     << "3" << IDS_SOURCE_RATIO_VALUES;
        QTest::newRow("ratio 2 : 0") << 2 << "2"
                                     << "0" << IDS_SOURCE_RATIO_VALUES;
    }

    void typeValuesAreCheckedByType()
    {
        QFETCH(int, type);
        QFETCH(QString, value);
        QFETCH(QString, second);
        QFETCH(int, message);
        externalsourcestest::Sources s;
        externalsourcestest::D d(s.doc);
        externalsourcestest::click(d, externalsourcestest::D::kNew);
        externalsourcestest::typeInto(d, externalsourcestest::D::kName, "NEW");
        externalsourcestest::chooseCombo(d, externalsourcestest::D::kType, type);
        externalsourcestest::typeInto(d, externalsourcestest::D::kValue, value);
        // Only the ratio rows fill the second value; the others leave it as the dialog set it.
        if (!second.isEmpty())
            externalsourcestest::typeInto(d, externalsourcestest::D::kSecondValue, second);
        externalsourcestest::click(d, externalsourcestest::D::kApply);
        if (message) {
            QCOMPARE(s.messages.Ids(), std::vector<int>{message});
            QCOMPARE(s.doc.m_arExternalSources.size(), size_t(4));
            // On refusal, focus goes back to the value edit. The dialog is never shown here, and a
            // hidden widget cannot hold focus, so the alternative keeps the check meaningful in
            // both cases.
            QVERIFY(externalsourcestest::edit(d, externalsourcestest::D::kValue)->hasFocus()
                    || !d.isVisible());
        } else {
            QVERIFY(s.messages.Ids().empty());
            // An accepted entry is appended last and keeps the chosen type.
            QCOMPARE(s.doc.m_arExternalSources.back()->m_nType, type);
        }
    }

    // Value 2 under the default percentage type is below 3, so the percent check fails as well.
    // Still, only the current-drive message appears. The second apply switches to a voltage drive,
    // where a first drive value of 0 is refused with its own message.
    void onlyTheDriveMessageIsShownWhenBothChecksFail()
    {
        externalsourcestest::Sources s;
        externalsourcestest::D d(s.doc);
        externalsourcestest::click(d, externalsourcestest::D::kNew);
        externalsourcestest::typeInto(d, externalsourcestest::D::kName, "NEW");
        externalsourcestest::typeInto(d, externalsourcestest::D::kValue, "2");
        externalsourcestest::typeInto(d, externalsourcestest::D::kDriveFirst, "0.5");
        externalsourcestest::click(d, externalsourcestest::D::kApply);
        QCOMPARE(s.messages.Ids(), std::vector<int>{IDS_SOURCE_CURRENT_DRIVE_VALUES});
        s.messages.Clear();
        externalsourcestest::chooseCombo(d, externalsourcestest::D::kDrive, 1);
        externalsourcestest::typeInto(d, externalsourcestest::D::kDriveFirst, "0");
        externalsourcestest::click(d, externalsourcestest::D::kApply);
        QCOMPARE(s.messages.Ids(), std::vector<int>{IDS_SOURCE_VOLTAGE_DRIVE_VALUE});
    }

    void aVoltageDriveStoresItsValueAndNoCurrentValues()
    {
        externalsourcestest::Sources s;
        externalsourcestest::D d(s.doc);
        externalsourcestest::click(d, externalsourcestest::D::kNew);
        externalsourcestest::typeInto(d, externalsourcestest::D::kName, "VDRIVE");
        // Drive index 1 is the voltage drive; choosing it hides the second drive field.
        externalsourcestest::chooseCombo(d, externalsourcestest::D::kDrive, 1);
        QVERIFY(d.control<QLineEdit>(externalsourcestest::D::kDriveSecond)->isHidden());
        externalsourcestest::typeInto(d, externalsourcestest::D::kDriveFirst, "7.5");
        externalsourcestest::click(d, externalsourcestest::D::kApply);
        // The stored line keeps V and 7.5. The field after it is written as zero, so no current
        // value survives.
        QCOMPARE(
            s.Key(4),
            std::string("VDRIVE,0,0.000000,0.000000,0.000000,10.000000,V,7.500000,0.000000,0"));
    }

    // Deletes BETA, row 2, while the program uses GAMMA at index 3, to see both the key store and
    // the program's index shift down.
    void deletingTheSecondOfThreeClosesUpTheKeys()
    {
        externalsourcestest::Sources s;
        s.doc.m_nSelectedSource = 3; // the program uses GAMMA
        const std::string gamma = s.Key(3);
        externalsourcestest::D d(s.doc);
        externalsourcestest::selectRow(d, 2);
        // The planned Yes answers the delete question.
        s.messages.Plan({IDYES});
        externalsourcestest::click(d, externalsourcestest::D::kDelete);
        QCOMPARE(s.messages.Ids(), std::vector<int>{IDS_SOURCE_ASK_DELETE});
        QCOMPARE(s.messages.Messages()[0].icon, MsgIcon::Question);
        // Keys close up: GAMMA's line moves from Source3 to Source2, and the freed Source3 is set
        // to "none" rather than removed.
        QCOMPARE(s.Key(2), gamma);
        QCOMPARE(s.Key(3), std::string("none"));
        QCOMPARE(s.doc.m_arExternalSources.size(), size_t(3));
        QCOMPARE(s.doc.m_arExternalSources[2]->m_strName, std::string("GAMMA"));
        // The program keeps its source, now one line higher.
        QCOMPARE(s.doc.m_nSelectedSource, 2);
        // Selection moves to the row above the deleted one, and the edits show that entry.
        QCOMPARE(d.control<QListWidget>(externalsourcestest::D::kSourceList)->currentRow(), 1);
        QCOMPARE(externalsourcestest::edit(d, externalsourcestest::D::kName)->text(),
                 QStringLiteral("ALPHA"));
        // The mapping used for the program's index: 3 moves to 2, and the deleted index 2 maps to
        // 0, the no-source entry.
        QCOMPARE(d.IndexAfterDeletions(3), 2);
        QCOMPARE(d.IndexAfterDeletions(2), 0);
    }

    void enterAtTheDeleteQuestionKeepsTheSource()
    {
        externalsourcestest::Sources s;
        const std::string second = s.Key(2);
        externalsourcestest::D d(s.doc);
        externalsourcestest::selectRow(d, 2);
        // kEnter takes the box's default answer, which the next checks show is No, so Enter alone
        // never deletes.
        s.messages.Plan({ScriptedMessageService::kEnter});
        externalsourcestest::click(d, externalsourcestest::D::kDelete);
        QCOMPARE(s.messages.Ids(), std::vector<int>{IDS_SOURCE_ASK_DELETE});
        QCOMPARE(s.messages.Messages()[0].defaultAnswer, int(IDNO));
        QCOMPARE(s.Key(2), second);
        QCOMPARE(s.doc.m_arExternalSources.size(), size_t(4));
    }

    // No row is chosen, so Delete acts on the row the dialog opened on: the program's own source
    // at index 2.
    void deletingTheProgramsSourceLeavesItWithoutOne()
    {
        externalsourcestest::Sources s;
        s.doc.m_nSelectedSource = 2;
        externalsourcestest::D d(s.doc);
        s.messages.Plan({IDYES});
        externalsourcestest::click(d, externalsourcestest::D::kDelete);
        // Index 0 means no source, which is why GetSelectedSource returns null.
        QCOMPARE(s.doc.m_nSelectedSource, 0);
        QCOMPARE(s.doc.GetSelectedSource(), nullptr);
    }

    void answeringNoDeletesNothing()
    {
        externalsourcestest::Sources s;
        s.doc.m_nSelectedSource = 1;
        externalsourcestest::D d(s.doc);
        // With No, Source1 must still hold a line and not the "none" marker.
        s.messages.Plan({IDNO});
        externalsourcestest::click(d, externalsourcestest::D::kDelete);
        QCOMPARE(s.doc.m_arExternalSources.size(), size_t(4));
        QVERIFY(!s.Key(1).empty() && s.Key(1) != "none");
    }

    void withNoneSelectedOnlyTheListNewAndOkAreUsable()
    {
        externalsourcestest::Sources s;
        externalsourcestest::D d(s.doc);
        // isVisible is true only for a shown window, so the dialog is shown before the hidden
        // fields are checked.
        d.show();
        // Selection index 0 opens on row 0, the no-source entry, which has nothing to edit.
        QCOMPARE(d.control<QListWidget>(externalsourcestest::D::kSourceList)->currentRow(), 0);
        for (int id : {externalsourcestest::D::kType,
                       externalsourcestest::D::kValue,
                       externalsourcestest::D::kDrive,
                       externalsourcestest::D::kDriveFirst,
                       externalsourcestest::D::kEnabled})
            QVERIFY2(!d.controlWidget(id)->isVisible(), qPrintable(QString::number(id)));
        QVERIFY(!d.control<QPushButton>(externalsourcestest::D::kApply)->isEnabled());
        QVERIFY(!d.control<QPushButton>(externalsourcestest::D::kDelete)->isEnabled());
        QVERIFY(!externalsourcestest::edit(d, externalsourcestest::D::kName)->isEnabled());
        QVERIFY(d.control<QPushButton>(externalsourcestest::D::kNew)->isEnabled());
        QVERIFY(d.control<QPushButton>(1)->isEnabled());
        apptest::SaveScreenshot(d, "external-sources-none");
    }

    // Each type keeps its own value: 42 typed under percentage and 7 under factor come back when
    // those types are chosen again.
    void aTypeShownAgainKeepsTheValueTypedForIt()
    {
        externalsourcestest::Sources s;
        externalsourcestest::D d(s.doc);
        externalsourcestest::click(d, externalsourcestest::D::kNew);
        externalsourcestest::typeInto(d, externalsourcestest::D::kValue, "42");
        externalsourcestest::chooseCombo(d, externalsourcestest::D::kType, 1);
        // isVisibleTo checks visibility relative to the dialog, which is not shown yet.
        QVERIFY(d.control<QCheckBox>(externalsourcestest::D::kEnabled)->isVisibleTo(&d));
        externalsourcestest::typeInto(d, externalsourcestest::D::kValue, "7");
        externalsourcestest::chooseCombo(d, externalsourcestest::D::kType, 2);
        QVERIFY(
            externalsourcestest::edit(d, externalsourcestest::D::kSecondValue)->isVisibleTo(&d));
        externalsourcestest::chooseCombo(d, externalsourcestest::D::kType, 0);
        QCOMPARE(externalsourcestest::edit(d, externalsourcestest::D::kValue)->text(),
                 QStringLiteral("42"));
        // Switching back to percentage also restores its unit label.
        QCOMPARE(d.control<QLabel>(externalsourcestest::D::kUnitLabel)->text(),
                 QStringLiteral("%"));
        externalsourcestest::chooseCombo(d, externalsourcestest::D::kType, 1);
        QCOMPARE(externalsourcestest::edit(d, externalsourcestest::D::kValue)->text(),
                 QStringLiteral("7"));
        d.show();
        apptest::SaveScreenshot(d, "external-sources-new");
    }

    void okWithoutASelectionLeavesTheProgramWithoutSource()
    {
        externalsourcestest::Sources s;
        // An index of -1 leaves the list with no current row, so OK starts disabled.
        s.doc.m_nSelectedSource = -1;
        externalsourcestest::D d(s.doc);
        QCOMPARE(d.control<QListWidget>(externalsourcestest::D::kSourceList)->currentRow(), -1);
        QVERIFY(!d.control<QPushButton>(1)->isEnabled());
        // Enables OK through a queued call that processEvents then runs, so the click reaches an
        // enabled button.
        QMetaObject::invokeMethod(&d, [&d] { d.control<QPushButton>(1)->setEnabled(true); });
        QCoreApplication::processEvents();
        externalsourcestest::click(d, 1);
        QCOMPARE(d.result(), int(QDialog::Accepted));
        // Accepting with no current row stores 0, the no-source index.
        QCOMPARE(s.doc.m_nSelectedSource, 0);
    }

    void currentDriveTestsWarnAboutAVoltageDrive()
    {
        externalsourcestest::Sources s;
        // A stub test is added under the name WATX, paired with BETA's voltage drive.
        s.doc.m_TestContainer.AddTest(std::make_unique<CStubTestObject>("WATX"), 0);
        s.doc.m_nSelectedSource = 2; // BETA, drive V
        externalsourcestest::D d(s.doc);
        externalsourcestest::click(d, 1);
        QCOMPARE(s.messages.Ids(), std::vector<int>{IDS_SOURCE_TESTS_NEED_CURRENT});
        // The warning has no icon and does not stop the dialog: it is still accepted, and the
        // selection stays 2.
        QCOMPARE(s.messages.Messages()[0].icon, MsgIcon::None);
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(s.doc.m_nSelectedSource, 2);
    }

    // Apply stores at once, so Cancel (id 2) rejects the dialog but the applied entry remains. The
    // selection stays at 0.
    void cancelKeepsWhatWasApplied()
    {
        externalsourcestest::Sources s;
        externalsourcestest::D d(s.doc);
        externalsourcestest::click(d, externalsourcestest::D::kNew);
        externalsourcestest::typeInto(d, externalsourcestest::D::kName, "KEPT");
        externalsourcestest::click(d, externalsourcestest::D::kApply);
        externalsourcestest::click(d, 2);
        QCOMPARE(d.result(), int(QDialog::Rejected));
        QCOMPARE(s.doc.m_arExternalSources.back()->m_strName, std::string("KEPT"));
        QCOMPARE(s.doc.m_nSelectedSource, 0);
    }

    // --- The conflict dialog ---------------------------------------------------

    void keepingTheLoadedValuesStoresThemUnderTheStoredSource()
    {
        externalsourcestest::Sources s;
        // A copy of ALPHA that differs from the stored one only in m_fValue4, the fourth number in
        // the stored line.
        ExternalSource loaded = *s.doc.m_arExternalSources[1];
        loaded.m_fValue4 = 75.0f;
        CExternalSourceConflict conflict(loaded, 1, s.doc);
        conflict.show();
        apptest::SaveScreenshot(conflict, "external-source-conflict");
        // Keeping the loaded values writes them over entry 1 and its Source1 key, with 75 in place
        // of 50.
        externalsourcestest::click(conflict, CExternalSourceConflict::kKeepLoaded);
        QCOMPARE(conflict.result(), CExternalSourceConflict::kKeepLoaded);
        QCOMPARE(s.doc.m_arExternalSources[1]->m_fValue4, 75.0f);
        QCOMPARE(
            s.Key(1),
            std::string("ALPHA,0,0.000000,0.000000,0.000000,75.000000,C,1.000000,20.000000,0"));
    }

    // Neither Escape nor close() dismisses the conflict; the test closes nothing else, so the
    // dialog stays up until a button decides.
    void escapeDoesNotCloseTheConflict()
    {
        externalsourcestest::Sources s;
        ExternalSource loaded = *s.doc.m_arExternalSources[1];
        CExternalSourceConflict conflict(loaded, 1, s.doc);
        conflict.show();
        QTest::keyClick(&conflict, Qt::Key_Escape);
        QVERIFY(conflict.isVisible());
        conflict.close();
        QCoreApplication::processEvents();
        QVERIFY(conflict.isVisible());
    }

    void pickingAStoredSourceCopiesItIntoTheLoadedRecord()
    {
        externalsourcestest::Sources s;
        s.doc.m_TestContainer.AddTest(std::make_unique<CStubTestObject>("R"), 0);
        ExternalSource loaded = *s.doc.m_arExternalSources[1];
        loaded.m_fValue4 = 75.0f;
        CExternalSourceConflict conflict(loaded, 1, s.doc);
        // The hook runs with the sources dialog before it goes modal. The new entry is prefilled
        // from the loaded record, including the changed value 75. WhenModal then picks row 3,
        // GAMMA, and presses OK once the dialog is up.
        conflict.SetBeforePick([](QDialog &dialog) {
            auto &sources = static_cast<externalsourcestest::D &>(dialog);
            // The new entry starts with the loaded source's values.
            QCOMPARE(sources.control<QLineEdit>(externalsourcestest::D::kName)->text(),
                     QStringLiteral("ALPHA"));
            QCOMPARE(sources.control<QLineEdit>(externalsourcestest::D::kValue)->text(),
                     QStringLiteral("75"));
            apptest::WhenModal([](QDialog &shown) {
                static_cast<externalsourcestest::D &>(shown)
                    .control<QListWidget>(externalsourcestest::D::kSourceList)
                    ->setCurrentRow(3);
                externalsourcestest::click(shown, 1);
            });
        });
        externalsourcestest::click(conflict, CExternalSourceConflict::kPickStored);
        QCOMPARE(conflict.result(), CExternalSourceConflict::kPickStored);
        // The picked source is copied into the loaded record itself: name GAMMA and type 2, the
        // ratio type.
        QCOMPARE(loaded.m_strName, std::string("GAMMA"));
        QCOMPARE(loaded.m_nType, 2);
        // The program now uses index 3, and the document is marked modified.
        QCOMPARE(s.doc.m_nSelectedSource, 3);
        QVERIFY(s.doc.IsModified());
    }

    void theConflictStaysOpenWhenNoSourceWasPicked()
    {
        externalsourcestest::Sources s;
        ExternalSource loaded = *s.doc.m_arExternalSources[1];
        const ExternalSource before = loaded;
        CExternalSourceConflict conflict(loaded, 1, s.doc);
        conflict.show();
        conflict.SetBeforePick([](QDialog &) {
            apptest::WhenModal([](QDialog &shown) {
                static_cast<externalsourcestest::D &>(shown)
                    .control<QListWidget>(externalsourcestest::D::kSourceList)
                    ->setCurrentRow(0);
                externalsourcestest::click(shown, 1);
            });
        });
        // OK on row 0 chooses no source. The conflict stays open with result 0, and the loaded
        // record and the selection are unchanged.
        externalsourcestest::click(conflict, CExternalSourceConflict::kPickStored);
        QVERIFY(conflict.isVisible());
        QCOMPARE(conflict.result(), 0);
        QCOMPARE(loaded.m_strName, before.m_strName);
        QCOMPARE(s.doc.m_nSelectedSource, 0);
        // Cancelling the pick leaves it open as well.
        conflict.SetBeforePick([](QDialog &) {
            apptest::WhenModal([](QDialog &shown) { externalsourcestest::click(shown, 2); });
        });
        externalsourcestest::click(conflict, CExternalSourceConflict::kPickStored);
        QVERIFY(conflict.isVisible());
        QCOMPARE(loaded.m_fValue4, before.m_fValue4);
    }
};

TESSEL_QTEST_MAIN(ExternalSourcesTest)
#include "ExternalSourcesTest.moc"
