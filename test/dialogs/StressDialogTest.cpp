// Keywords: STRW STRX
// The STRW and STRX dialogs on the fixture document.
#include "StressDialog.h"
#include "DialogChecks.h"
#include "DialogHarness.h"
#include "ExternalSourceFixture.h"
#include "QtTestMain.h"
#include "StressTestObject.h"
#include "StringIds.h"
#include "TestContainer.h"

#include <QComboBox>
#include <QtTest>

namespace stressdialogtest {
using D = CStressDialog;
// Stored line of an existing STRW step, and the line a new step must give after fill: typed 100,
// 50, 2 and 10 become 100.00, 50.000, 2.0000 and 10.000.
const std::string kSTRW = "STRW, XN, 100.00, 50.000, 2.0000, P1, P2, 0.0000, 10.000, **********";

// Types level, frequency, time and power, and picks P1 as the high terminal. P2 goes in the low
// combo only when lowTerminal is set, so callers can check that OK waits for it.
void fill(DialogHarness &h, bool lowTerminal = true)
{
    h.Type(CTesselCommonDialog::kLevelEdit, "100");
    h.Type(CTesselCommonDialog::kFrequencyEdit, "50");
    h.Type(D::kTimeEdit, "2");
    h.Type(D::kPowerEdit, "10");
    h.Choose(D::kHighCombo, "P1");
    if (lowTerminal)
        h.Choose(D::kLowCombo, "P2");
}
} // namespace stressdialogtest

class StressDialogTest : public QObject
{
    Q_OBJECT

private slots:
    // The keyword is set on the step when the dialog opens, and OK stays disabled until both
    // terminals are chosen.
    void newSTRWCarriesItsKeywordAndWaitsForBothTerminals()
    {
        DialogHarness h;
        QVERIFY(h.Open("STRW"));
        QCOMPARE(h.step->m_strKeyword, std::string("STRW"));
        QVERIFY(!h.OkEnabled());
        h.Snap("STRW", "new");
        stressdialogtest::fill(h, false);
        QVERIFY(!h.OkEnabled());
        h.Choose(stressdialogtest::D::kLowCombo, "P2");
        QVERIFY(h.OkEnabled());
        QVERIFY(h.PressOk());
        QCOMPARE(h.StepLine(), stressdialogtest::kSTRW);
        QVERIFY(h.messages.Ids().empty());
        // A fresh step reads the stored line, and its limits check against the document's test
        // container.
        const auto again = CTestContainer::CreateTestObject("STRW");
        QVERIFY(again->ReadLine(h.StepLine()));
        QVERIFY(again->CheckLimits(&h.doc->m_TestContainer));
    }

    // Loads kSTRW, changes the level and the high terminal, cancels, and expects the line
    // untouched.
    void existingStepLoadsAndCancelLeavesIt()
    {
        using namespace stressdialogtest;
        DialogHarness h;
        QVERIFY(h.Open("STRW", kSTRW));
        // Stored values show without trailing zeros: 100.00 as "100" and 2.0000 as "2".
        QCOMPARE(h.Text(CTesselCommonDialog::kLevelEdit), QStringLiteral("100"));
        QCOMPARE(h.Text(D::kTimeEdit), QStringLiteral("2"));
        QCOMPARE(h.Text(D::kPowerEdit), QStringLiteral("10"));
        QVERIFY(h.OkEnabled());
        h.Snap("STRW", "existing");
        h.Type(CTesselCommonDialog::kLevelEdit, "200");
        h.Choose(D::kHighCombo, "S1");
        QVERIFY(h.PressCancel());
        QCOMPARE(h.StepLine(), kSTRW);
    }

    // A saved terminal the schematic does not have leaves its box empty.
    void unknownSavedTerminalLeavesOkDisabled()
    {
        // Q9 is not a terminal of the schematic, so the low combo has no current item (index -1).
        DialogHarness h;
        QVERIFY(
            h.Open("STRW", "STRW, XN, 100.00, 50.000, 2.0000, P1, Q9, 0.0000, 10.000, **********"));
        QCOMPARE(h.Control<QComboBox>(stressdialogtest::D::kLowCombo)->currentIndex(), -1);
        QVERIFY(!h.OkEnabled());
        // PressOk must fail while that combo is empty; choosing P2 enables OK.
        QVERIFY(!h.PressOk());
        h.Choose(stressdialogtest::D::kLowCombo, "P2");
        QVERIFY(h.OkEnabled());
    }

    void eachCheckInItsOrder_data()
    {
        using namespace stressdialogtest;
        QTest::addColumn<int>("edit");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("message");
        QTest::addColumn<int>("focus");
        // Level 300 is refused, with focus on the level edit.
        QTest::newRow("voltage") << D::kLevelEdit << "300" << IDS_DLG_LEVEL_VOLTAGE_RANGE
                                 << D::kLevelEdit;
        QTest::newRow("frequency")
            << D::kFrequencyEdit << "10" << IDS_DLG_FREQUENCY_RANGE << D::kFrequencyEdit;
        // An offset of 50 is refused; offsetWithinRangeIsStoredInWatts shows 30 accepted.
        QTest::newRow("offset 50 W")
            << D::kOffsetEdit << "50" << IDS_DLG_OFFSET_RANGE << D::kOffsetEdit;
        // P1 in the low combo matches the stored high terminal P1.
        QTest::newRow("same terminal")
            << D::kLowCombo << "P1" << IDS_DLG_SAME_TERMINAL << D::kLowCombo;
        QTest::newRow("power") << D::kPowerEdit << "50" << IDS_DLG_POWER_RANGE << D::kPowerEdit;
        QTest::newRow("time") << D::kTimeEdit << "200" << IDS_WS_SECOND_TIME_RANGE << D::kTimeEdit;
        // "1e" is not a complete number.
        QTest::newRow("not a number")
            << D::kTimeEdit << "1e" << IDS_DLG_ENTER_NUMBER << D::kTimeEdit;
    }
    // Turns the offset check on, then either types into an edit or, for the low combo, chooses an
    // item.
    void eachCheckInItsOrder()
    {
        using namespace stressdialogtest;
        QFETCH(int, edit);
        QFETCH(QString, text);
        QFETCH(int, message);
        QFETCH(int, focus);
        DialogHarness h;
        QVERIFY(h.Open("STRW", kSTRW));
        // The offset check is clicked on every row, so the offset edit is enabled for the offset
        // row.
        h.Click(CTesselCommonDialog::kOffsetCheck);
        if (edit == D::kLowCombo)
            h.Choose(D::kLowCombo, text);
        else
            h.Type(edit, text);
        dialogchecks::expectRefused(h, message, focus, kSTRW);
    }

    void offsetWithinRangeIsStoredInWatts()
    {
        DialogHarness h;
        QVERIFY(h.Open("STRW", stressdialogtest::kSTRW));
        h.Click(CTesselCommonDialog::kOffsetCheck);
        h.Type(CTesselCommonDialog::kOffsetEdit, "30");
        QVERIFY(h.PressOk());
        // 30 is stored as 30 W, and the offset mode as 'A'.
        QCOMPARE(h.step->m_fUserOffset, 30.0f);
        QCOMPARE(h.step->m_cUserOffsetMode, 'A');
    }

    // STRX takes its level in millivolts: 500 stored as 0.5 V, and 50 with the kHz radio stored as
    // 50000 Hz. Reopening the stored line shows 500 and 50 again with the same radios.
    void strxEntersVoltageInMillivolts()
    {
        using namespace stressdialogtest;
        DialogHarness h;
        // A type-1 current source is selected so the dialog opens without notes.
        sourcefixture::Select(*h.doc, 1, 'C');
        QVERIFY(h.Open("STRX"));
        QVERIFY(h.messages.Ids().empty());
        QCOMPARE(h.step->m_strKeyword, std::string("STRX"));
        fill(h);
        h.Type(CTesselCommonDialog::kLevelEdit, "500");
        QVERIFY(h.IsChecked(D::kVoltageUnits)); // mV
        h.Click(D::kFrequencyKilohertz);        // 50 kHz
        h.Snap("STRX", "new");
        QVERIFY(h.PressOk());
        const auto &s = static_cast<const CStressTestObject &>(*h.step);
        QCOMPARE(s.m_fVoltage, 0.5f);
        QCOMPARE(s.m_fFrequency, 50000.0f);
        DialogHarness again;
        sourcefixture::Select(*again.doc, 1, 'C');
        QVERIFY(again.Open("STRX", h.StepLine()));
        QCOMPARE(again.Text(CTesselCommonDialog::kLevelEdit), QStringLiteral("500"));
        QVERIFY(again.IsChecked(D::kVoltageUnits));
        QCOMPARE(again.Text(CTesselCommonDialog::kFrequencyEdit), QStringLiteral("50"));
        QVERIFY(again.IsChecked(D::kFrequencyKilohertz));
    }

    // The notes on opening: 300 before the dialog, 278 and 279 after.
    void strxNotesTheSource_data()
    {
        // -1 selects a voltage-drive source through Select; any other value is written straight
        // into m_nSelectedSource.
        QTest::addColumn<int>("selected"); // -1: a voltage source; 0: none; else that index
        QTest::addColumn<bool>("allWired");
        QTest::addColumn<std::vector<int>>("messages");
        QTest::newRow("no source") << 0 << false << std::vector<int>{IDS_DLG_NO_SOURCE_SELECTED};
        // An index past the list and a negative index both give the no-source note, like 0.
        QTest::newRow("index beyond the list")
            << 99 << false << std::vector<int>{IDS_DLG_NO_SOURCE_SELECTED};
        QTest::newRow("negative index")
            << -5 << false << std::vector<int>{IDS_DLG_NO_SOURCE_SELECTED};
        QTest::newRow("voltage drive")
            << -1 << false << std::vector<int>{IDS_DLG_SOURCE_VOLTAGE_DRIVE};
        QTest::newRow("all pins wired")
            << 0 << true << std::vector<int>{IDS_DLG_NO_SOURCE_SELECTED, IDS_DLG_NO_FREE_PIN};
    }
    void strxNotesTheSource()
    {
        QFETCH(int, selected);
        QFETCH(bool, allWired);
        QFETCH(std::vector<int>, messages);
        DialogHarness h;
        // Only -1 goes through the fixture; 0, 99 and -5 are set directly on the document.
        if (selected == -1)
            sourcefixture::Select(*h.doc, 1, 'V');
        else
            h.doc->m_nSelectedSource = selected;
        if (allWired)
            sourcefixture::WireAllPins(*h.doc);
        QVERIFY(h.Open("STRX"));
        QCOMPARE(h.messages.Ids(), messages);
    }
};

TESSEL_QTEST_MAIN(StressDialogTest)
#include "StressDialogTest.moc"
