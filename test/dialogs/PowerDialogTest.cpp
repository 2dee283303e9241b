// Keywords: WATT WATX
// The WATT and WATX dialogs on the fixture document, trials against the simulator.
#include "PowerDialog.h"
#include "AppContext.h"
#include "DialogHarness.h"
#include "EntryScript.h"
#include "ExternalSourceFixture.h"
#include "PowerTestObject.h"
#include "QtTestMain.h"
#include "SimSession.h"
#include "StringIds.h"
#include "TestContainer.h"

#include <QLineEdit>
#include <QtTest>

namespace {
using D = CPowerDialog;

// The line that fill plus the P1 high terminal stores: level 10, 1000 Hz written 1.0000k, speed M,
// P1 and P2, lower 1 and upper 5. The first letter of the second field is the limit mode, V for
// both limits and L for upper only, as the upper-only test shows.
const std::string kWATT
    = "WATT, VVN, 10.000, 0.0000, 1.0000k, M, P1, P2, 0.0000, 1.0000, 5.0000, **********";
// WATX has one field fewer than WATT between the level and the frequency.
const std::string kWATX
    = "WATX, VN, 10.000, 1.0000k, M, P1, P2, 0.0000, 1.0000, 5.0000, **********";

// fill reproduces kWATT; highTerminal false leaves the high combo empty so that a test can see OK
// wait for it.
void fill(DialogHarness &h, bool highTerminal = true)
{
    h.Type(D::kPlainLevelEdit, "10");
    h.Type(CTesselCommonDialog::kFrequencyEdit, "1000");
    h.Type(D::kLowerEdit, "1");
    h.Click(D::kLowerWatts); // W
    h.Type(D::kUpperEdit, "5");
    h.Click(D::kUpperWatts);
    h.Choose(D::kLowCombo, "P2");
    if (highTerminal)
        h.Choose(D::kHighCombo, "P1");
}

} // namespace

class PowerDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void newWATTOpensWithVoltageDriveAndBothLimits()
    {
        DialogHarness h;
        QVERIFY(h.Open("WATT"));
        // Voltage drive is the default, and with it the second value edit is disabled.
        QVERIFY(h.IsChecked(D::kDriveVoltage));
        QVERIFY(!h.Control<QLineEdit>(D::kSecondValueEdit)->isEnabled());
        QVERIFY(h.IsChecked(D::kModeLowerUpper));
        QVERIFY(!h.OkEnabled());
        h.Snap("WATT", "new");
        fill(h, false);
        // Everything but the high terminal is set, and OK stays off.
        QVERIFY(!h.OkEnabled());
        h.Choose(D::kHighCombo, "P1");
        QVERIFY(h.PressOk());
        QCOMPARE(h.StepLine(), kWATT);
    }

    // Upper-only mode hides the lower edit, stores mode L with a lower limit of 0, and its line
    // drops the 1.0000 lower field.
    void upperOnlyHidesTheLowerLimitAndStoresZero()
    {
        DialogHarness h;
        QVERIFY(h.Open("WATT", kWATT));
        h.Click(D::kModeUpperOnly);
        QVERIFY(!h.IsShown(D::kLowerEdit) && h.IsShown(D::kUpperEdit));
        // Text in the hidden lower edit is not checked, so OK stays enabled.
        h.Type(D::kLowerEdit, "x"); // hidden: no longer needed
        QVERIFY(h.OkEnabled());
        h.Snap("WATT", "upper-only");
        QVERIFY(h.PressOk());
        const auto &s = static_cast<const CPowerTestObject &>(*h.step);
        QCOMPARE(s.m_cLimitMode, 'L');
        QCOMPARE(s.m_fLowerLimit, 0.0f);
        QCOMPARE(h.StepLine(),
                 std::string("WATT, LVN, 10.000, 0.0000, 1.0000k, M, P1, P2, 0.0000, 5.0000, "
                             "**********"));
    }

    // Both keywords load their constant line, show upper 5 with the watt radio, and keep the line
    // after Cancel.
    void existingStepsLoadAndCancelLeavesThem_data()
    {
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<QString>("line");
        QTest::newRow("WATT") << "WATT" << QString::fromStdString(kWATT);
        QTest::newRow("WATX") << "WATX" << QString::fromStdString(kWATX);
    }
    void existingStepsLoadAndCancelLeavesThem()
    {
        QFETCH(QString, keyword);
        QFETCH(QString, line);
        DialogHarness h;
        // A type-1 current source is selected in the document before opening; the last test shows
        // that a voltage source adds a message when WATX opens.
        sourcefixture::Select(*h.doc, 1, 'C');
        QVERIFY(h.Open(keyword.toStdString(), line.toStdString()));
        QVERIFY(h.messages.Ids().empty());
        QVERIFY(h.OkEnabled());
        QCOMPARE(h.Text(D::kUpperEdit), QStringLiteral("5"));
        QVERIFY(h.IsChecked(D::kUpperWatts));
        h.Snap(keyword, "existing");
        // The mode click and the frequency edit are dropped by Cancel, so the line stays as
        // loaded.
        h.Click(D::kModeUpperOnly);
        h.Type(CTesselCommonDialog::kFrequencyEdit, "50");
        QVERIFY(h.PressCancel());
        QCOMPARE(QString::fromStdString(h.StepLine()), line);
    }

    // Each row opens its keyword's constant line; an entry holding only a control id clicks that
    // control, and the row names the expected message and focused control.
    void eachCheckShowsItsMessage_data()
    {
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<Entries>("edits");
        QTest::addColumn<int>("message");
        QTest::addColumn<int>("focus");
        // Current drive at 3 A is beyond the current range; the second value 10 is kept valid so
        // that only the level fails.
        QTest::newRow("current level 3 A")
            << "WATT"
            << Entries{{D::kDriveCurrent}, {D::kPlainLevelEdit, "3"}, {D::kSecondValueEdit, "10"}}
            << IDS_DLG_LEVEL_CURRENT_RANGE << D::kPlainLevelEdit;
        // With a valid level of 1 A, a second value of 0 is refused.
        QTest::newRow("second value 0 V")
            << "WATT"
            << Entries{{D::kDriveCurrent}, {D::kPlainLevelEdit, "1"}, {D::kSecondValueEdit, "0"}}
            << IDS_DLG_SECOND_VALUE_RANGE << D::kSecondValueEdit;
        QTest::newRow("voltage level") << "WATT" << Entries{{D::kPlainLevelEdit, "300"}}
                                       << IDS_DLG_LEVEL_VOLTAGE_RANGE << D::kPlainLevelEdit;
        QTest::newRow("frequency") << "WATT" << Entries{{D::kFrequencyEdit, "5000"}}
                                   << IDS_DLG_FREQUENCY_RANGE << D::kFrequencyEdit;
        // 50 W is past the power range while the lower limit stays 1.
        QTest::newRow("upper 50 W")
            << "WATT" << Entries{{D::kUpperEdit, "50"}} << IDS_DLG_POWER_RANGE << D::kUpperEdit;
        // Lower 6 W is above the stored upper 5 W.
        QTest::newRow("lower above upper")
            << "WATT" << Entries{{D::kLowerEdit, "6"}} << IDS_DLG_POWER_ORDER << D::kLowerEdit;
        // No entries; the test body puts P1 in the low combo so that both combos hold P1.
        QTest::newRow("same terminal")
            << "WATT" << Entries{} << IDS_DLG_SAME_TERMINAL << D::kLowCombo;
        // The WATT offset is typed in milliwatts, so 50000 means 50 W; WATX takes watts, and 20000
        // W is refused.
        QTest::newRow("WATT offset 50000 mW")
            << "WATT" << Entries{{D::kOffsetCheck}, {D::kOffsetEdit, "50000"}}
            << IDS_DLG_OFFSET_RANGE << D::kOffsetEdit;
        QTest::newRow("WATX offset 20000 W")
            << "WATX" << Entries{{D::kOffsetCheck}, {D::kOffsetEdit, "20000"}}
            << IDS_DLG_OFFSET_RANGE << D::kOffsetEdit;
        QTest::newRow("WATX level") << "WATX" << Entries{{D::kLevelEdit, "700"}, {D::kLevelVolts}}
                                    << IDS_DLG_LEVEL_VOLTAGE_RANGE << D::kLevelEdit;
    }
    // After a refusal the dialog must record exactly that one message, focus the named control,
    // and leave the step line as it was opened.
    void eachCheckShowsItsMessage()
    {
        QFETCH(QString, keyword);
        QFETCH(Entries, edits);
        QFETCH(int, message);
        QFETCH(int, focus);
        DialogHarness h;
        sourcefixture::Select(*h.doc, 1, 'C');
        const std::string line = keyword == "WATT" ? kWATT : kWATX;
        QVERIFY(h.Open(keyword.toStdString(), line));
        ApplyEntries(h, edits);
        if (message == IDS_DLG_SAME_TERMINAL)
            h.Choose(D::kLowCombo, "P1");
        QVERIFY(!h.PressOk());
        QCOMPARE(h.messages.Ids(), std::vector<int>{message});
        QCOMPARE(h.FocusId(), focus);
        QCOMPARE(h.StepLine(), line);
    }

    // The same 500 in the offset edit stores 0.5 W for WATT, read as milliwatts, and 500 W for
    // WATX.
    void offsetsAreStoredInWatts()
    {
        DialogHarness watt;
        QVERIFY(watt.Open("WATT", kWATT));
        ApplyEntries(watt, {{D::kOffsetCheck}, {D::kOffsetEdit, "500"}});
        QVERIFY(watt.PressOk());
        QCOMPARE(watt.step->m_fUserOffset, 0.5f);
        DialogHarness watx;
        sourcefixture::Select(*watx.doc, 1, 'C');
        QVERIFY(watx.Open("WATX", kWATX));
        ApplyEntries(watx, {{D::kOffsetCheck}, {D::kOffsetEdit, "500"}});
        QVERIFY(watx.PressOk());
        QCOMPARE(watx.step->m_fUserOffset, 500.0f);
        // A fresh object reading the written WATX line recovers the 500, so the line carries
        // watts.
        const auto again = CTestContainer::CreateTestObject("WATX");
        QVERIFY(again->ReadLine(watx.StepLine()));
        QCOMPARE(again->m_fUserOffset, 500.0f);
    }

    // Columns: entries applied on top of kWATT, the line sent, and the lower and upper texts after
    // the 1.5 W reply.
    void wattTrial_data()
    {
        QTest::addColumn<Entries>("edits");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("lower");
        QTest::addColumn<QString>("upper");
        // Voltage drive sends 0 in the second value field, and the 1.5 W reply fills both limits.
        QTest::newRow("voltage drive sends 0") << Entries{} << "WATT,10.000,0,1.0000k,M,1,2"
                                               << "1.5"
                                               << "1.5";
        // Current drive sends 0.5 as 500.00m and 20 as 20.000; in upper-only mode lower shows 0
        // and upper shows 1.6, the reply's 1.5 W plus the 100 mW offset.
        QTest::newRow("current drive, upper only, offset 100 mW")
            << Entries{{D::kDriveCurrent},
                       {D::kPlainLevelEdit, "0.5"},
                       {D::kSecondValueEdit, "20"},
                       {D::kModeUpperOnly},
                       {D::kOffsetCheck},
                       {D::kOffsetEdit, "100"}}
            << "WATT,500.00m,20.000,1.0000k,M,1,2"
            << "0"
            << "1.6";
    }
    void wattTrial()
    {
        QFETCH(Entries, edits);
        QFETCH(QString, line);
        QFETCH(QString, lower);
        QFETCH(QString, upper);
        DialogHarness h;
        SimSession sim;
        // Measure compensation is switched off on the application object before each trial here.
        TheApp().m_bMeasureCompensation = false;
        sim.Result("1,WATT,P,0,1.5,W");
        QVERIFY(h.Open("WATT", kWATT));
        ApplyEntries(h, edits);
        h.Click(CTestDialog::kMeasure);
        QVERIFY(h.messages.Ids().empty());
        QCOMPARE(sim.TrialLines(), std::vector<std::string>{line.toStdString()});
        QCOMPARE(h.Text(D::kLowerEdit), lower);
        QCOMPARE(h.Text(D::kUpperEdit), upper);
        // The upper unit stays on watts after the trial.
        QVERIFY(h.IsChecked(D::kUpperWatts));
    }

    void watxTrialWithTheSource_data()
    {
        QTest::addColumn<int>("type"); // -1: none
        QTest::addColumn<char>("drive");
        QTest::addColumn<QString>("level"); // V
        QTest::addColumn<int>("message");
        QTest::addColumn<QString>("line");
        // A type 1 current source with 50 V sends the source fields in the line, and the reply
        // fills the upper limit.
        QTest::newRow("type 1 current source")
            << 1 << 'C' << "50" << 0
            << "WATX,1,10.000000,0.000000,50.000,1.0000k,M,1,2,C,0.500000,9";
        // 60 V exceeds the selected source; a voltage source, no source and level 0 each have
        // their own message, and none of these rows sends a line.
        QTest::newRow("beyond the source") << 1 << 'C' << "60" << IDS_DLG_SOURCE_LEVEL << "";
        QTest::newRow("voltage source") << 1 << 'V' << "10" << IDS_DLG_SOURCE_NEEDS_CURRENT << "";
        QTest::newRow("no source") << -1 << 'C' << "10" << IDS_DLG_MEASURE_NO_SOURCE << "";
        QTest::newRow("zero level") << 1 << 'C' << "0" << IDS_WS_VALUES_NEEDED << "";
    }
    void watxTrialWithTheSource()
    {
        QFETCH(int, type);
        QFETCH(char, drive);
        QFETCH(QString, level);
        QFETCH(int, message);
        QFETCH(QString, line);
        DialogHarness h;
        SimSession sim;
        TheApp().m_bMeasureCompensation = false;
        sim.Result("1,WATX,P,0,1.5,W");
        // Type -1 skips the selection, so the document has no source.
        if (type >= 0)
            sourcefixture::Select(*h.doc, type, drive);
        QVERIFY(h.Open("WATX", kWATX));
        // Opening WATX can already record a note, as a voltage source does, so the list is cleared
        // to compare only the trial's messages.
        h.messages.Clear();
        h.Type(CTesselCommonDialog::kLevelEdit, level);
        h.Click(D::kLevelVolts);
        h.Click(CTestDialog::kMeasure);
        // Message 0 marks a row where the trial should succeed.
        if (message == 0) {
            QVERIFY(h.messages.Ids().empty());
            QCOMPARE(sim.TrialLines(), std::vector<std::string>{line.toStdString()});
            QCOMPARE(h.Text(D::kUpperEdit), QStringLiteral("1.5"));
        } else {
            QCOMPARE(h.messages.Ids(), std::vector<int>{message});
            QVERIFY(sim.TrialLines().empty());
        }
    }

    // A voltage source adds the note when the dialog opens, and the dialog still opens.
    void watxWithAVoltageSourceIsNotedBeforeOpening()
    {
        DialogHarness h;
        sourcefixture::Select(*h.doc, 1, 'V');
        QVERIFY(h.Open("WATX"));
        QCOMPARE(h.messages.Ids(), std::vector<int>{IDS_DLG_SOURCE_VOLTAGE_DRIVE});
        h.Snap("WATX", "new");
    }
};

TESSEL_QTEST_MAIN(PowerDialogTest)
#include "PowerDialogTest.moc"
