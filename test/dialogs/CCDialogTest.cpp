// Keywords: C
// The C parameter dialog on the fixture document.
#include "CCDialog.h"
#include "AppContext.h"
#include "DialogChecks.h"
#include "DialogHarness.h"
#include "EntryScript.h"
#include "MessageService.h"
#include "QtTestMain.h"
#include "SimSession.h"
#include "StringIds.h"
#include "TerminalListBlock.h"

#include <QtTest>

namespace ccdialogtest {
using D = CCDialog;
using L = CTerminalListBlock;
constexpr int kMeasure = D::kMeasure;
constexpr int kHighAvailable = L::kHighAvailable, kHighSelected = L::kHighSelected,
              kHighAdd = L::kHighAdd, kHighRemove = L::kHighRemove;
constexpr int kLowAvailable = L::kLowAvailable, kLowAdd = L::kLowAdd;
const std::string kExisting = "C, PN, 1.0000, 1.0000k, M, P1 P2 , S1 S2 , 0.0000, 100.00n, "
                              "-10.00, 10.00, **********";
// Written by newStepIsFilledAndConfirmed and used as the starting step elsewhere: lower/upper
// mode, long speed, P1 against S1. The limits typed as 90 and 110 are written as 90.000p and
// 110.00p.
const std::string kLowerUpper = "C, VN, 1.0000, 1.0000k, L, P1 , S1 , 0.0000, 90.000p, 110.00p, "
                                "**********";
} // namespace ccdialogtest

class CCDialogTest : public QObject
{
    Q_OBJECT

private slots:
    // A new step opens in lower/upper mode at medium speed, with OK greyed until every entry is
    // complete.
    void newStepIsFilledAndConfirmed()
    {
        using namespace ccdialogtest;
        DialogHarness h;
        QVERIFY(h.Open("C"));
        QVERIFY(h.IsChecked(D::kModeLowerUpper));
        QVERIFY(h.IsChecked(D::kSpeedMedium));
        QVERIFY(!h.OkEnabled());
        h.Snap("C", "new");
        h.Type(CTesselCommonDialog::kLevelEdit, "1");
        h.Click(D::kLevelVolts);
        h.Type(CTesselCommonDialog::kFrequencyEdit, "1");
        h.Click(D::kFrequencyKilohertz);
        h.Click(D::kSpeedLong);
        h.Type(D::kLowerEdit, "90");
        h.Type(D::kUpperEdit, "110");
        h.AddToList(kHighAvailable, kHighAdd, {"P1"});
        h.AddToList(kLowAvailable, kLowAdd, {"S1"});
        // OK becomes available only once the level, frequency, both limits and both terminal lists
        // are set.
        QVERIFY(h.OkEnabled());
        h.Snap("C", "mode-V");
        QVERIFY(h.PressOk());
        QCOMPARE(h.StepLine(), kLowerUpper);
    }

    // kExisting opens in percent mode with a nominal of 100 in nanofarads and level 1 V.
    void existingStepOpensAsSavedAndCancelLeavesIt()
    {
        using namespace ccdialogtest;
        DialogHarness h;
        QVERIFY(h.Open("C", kExisting));
        QVERIFY(h.IsChecked(D::kModePercent));
        QCOMPARE(h.Text(D::kNominalEdit), QStringLiteral("100"));
        QVERIFY(h.IsChecked(D::kNominalNanofarads));
        QCOMPARE(h.Text(CTesselCommonDialog::kLevelEdit), QStringLiteral("1"));
        QVERIFY(h.IsChecked(D::kLevelVolts));
        QCOMPARE(h.Items(kHighSelected), QStringList({"P1", "P2"}));
        h.Snap("C", "mode-P");
        // Mode and level are changed before Cancel, so the comparison below proves that Cancel
        // discards edits.
        h.Click(D::kModeLowerOnly);
        h.Type(CTesselCommonDialog::kLevelEdit, "2");
        QVERIFY(h.PressCancel());
        QCOMPARE(h.StepLine(), kExisting);

        // A fresh harness pressing OK with no edits must write kExisting back unchanged, so the
        // line reads and writes back to itself.
        DialogHarness same;
        QVERIFY(same.Open("C", kExisting));
        QVERIFY(same.PressOk());
        QCOMPARE(same.StepLine(), kExisting);
    }

    void refusedChecksLeaveTheStep_data()
    {
        using namespace ccdialogtest;
        // Each row gives the entries to apply, the message the refusal must raise, and the control
        // that should hold focus afterwards.
        QTest::addColumn<Entries>("entries");
        QTest::addColumn<int>("message");
        QTest::addColumn<int>("focus");
        QTest::newRow("level") << Entries{{D::kLevelEdit, "6"}} << 6 << D::kLevelEdit;
        QTest::newRow("frequency")
            << Entries{{D::kFrequencyEdit, "5000"}} << 5 << D::kFrequencyEdit;
        QTest::newRow("offset") << Entries{{D::kOffsetCheck}, {D::kOffsetEdit, "2e10"}}
                                << IDS_DLG_OFFSET_RANGE << D::kOffsetEdit;
        // 0.01 falls outside the capacitance range. 120 is above the upper limit of 110, so it
        // breaks the lower-below-upper order.
        QTest::newRow("lower range")
            << Entries{{D::kLowerEdit, "0.01"}} << IDS_C_CAPACITANCE_RANGE << D::kLowerEdit;
        QTest::newRow("order") << Entries{{D::kLowerEdit, "120"}} << IDS_C_CAPACITANCE_ORDER
                               << D::kLowerEdit;
        // The joined lists come first (P2 added to the high list); Yes goes back.
        QTest::newRow("joined lists")
            << Entries{{D::kLevelEdit, "6"}} << IDS_DLG_HIGH_LOW_JOINED_MEASURE << -2;
    }
    // Every row starts from kLowerUpper, so the limits 90 and 110 and the lists P1 and S1 are in
    // place before the entries are applied.
    void refusedChecksLeaveTheStep()
    {
        using namespace ccdialogtest;
        QFETCH(Entries, entries);
        QFETCH(int, message);
        QFETCH(int, focus);
        DialogHarness h;
        QVERIFY(h.Open("C", kLowerUpper));
        ApplyEntries(h, entries);
        // Make P2 joined to the low list: move S1 out, P1's partner in.
        if (message == IDS_DLG_HIGH_LOW_JOINED_MEASURE) {
            // P2 is added to the high list and removed again before it goes into the low list.
            h.AddToList(kHighAvailable, kHighAdd, {"P2"});
            h.Select(kHighSelected, {"P2"});
            h.Click(kHighRemove);
            h.AddToList(kLowAvailable, kLowAdd, {"P2"});
            // The queued Yes answers the joined-lists question and sends the user back, so the
            // step stays refused.
            h.messages.Plan({IDYES});
        }
        dialogchecks::expectRefused(h, message);
        // A focus of -2 marks the joined-lists row, whose focus is not checked.
        if (focus != -2)
            QCOMPARE(h.FocusId(), focus);
        QVERIFY(h.PressCancel());
        QCOMPARE(h.StepLine(), kLowerUpper);
    }

    // A zero level or frequency is sent as "*" and the value the instrument reports is shown
    // afterwards. In "both", the reported 1.5 and 2500 appear as 1.5 under volts and 2.5 under
    // kilohertz.
    void trialLeavesLevelAndFrequencyToTheInstrument_data()
    {
        QTest::addColumn<QString>("level");
        QTest::addColumn<QString>("frequency");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("levelShown");
        QTest::addColumn<QString>("frequencyShown");
        QTest::newRow("both") << "0"
                              << "0"
                              << "C,*,*,L,1,3"
                              << "1.5"
                              << "2.5";
        QTest::newRow("level") << "0"
                               << "1"
                               << "C,*,1.0000k,L,1,3"
                               << "1.5"
                               << "1";
        QTest::newRow("neither") << "1"
                                 << "1"
                                 << "C,1.0000,1.0000k,L,1,3"
                                 << "1"
                                 << "1";
    }
    void trialLeavesLevelAndFrequencyToTheInstrument()
    {
        using namespace ccdialogtest;
        QFETCH(QString, level);
        QFETCH(QString, frequency);
        QFETCH(QString, line);
        QFETCH(QString, levelShown);
        QFETCH(QString, frequencyShown);
        DialogHarness h;
        TheApp().m_bMeasureCompensation = false;
        SimSession sim;
        // The reading 1.05E-11 F is 10.5 pF, which appears as 10.5 in both limits under their
        // units radios.
        sim.Result("1,C,P,0,1.05E-11,F", "1.5, 2500, 0.002");
        QVERIFY(h.Open("C", kLowerUpper));
        h.Type(CTesselCommonDialog::kLevelEdit, level);
        h.Type(CTesselCommonDialog::kFrequencyEdit, frequency);
        h.Click(kMeasure);
        QCOMPARE(sim.TrialLines(), std::vector<std::string>{line.toStdString()});
        QCOMPARE(h.Text(CTesselCommonDialog::kLevelEdit), levelShown);
        QVERIFY(h.IsChecked(D::kLevelVolts));
        QCOMPARE(h.Text(CTesselCommonDialog::kFrequencyEdit), frequencyShown);
        QVERIFY(h.IsChecked(D::kFrequencyKilohertz));
        // Mode V: the reading in both limits.
        QCOMPARE(h.Text(D::kLowerEdit), QStringLiteral("10.5"));
        QCOMPARE(h.Text(D::kUpperEdit), QStringLiteral("10.5"));
        QVERIFY(h.IsChecked(D::kLowerUnits) && h.IsChecked(D::kUpperUnits));
    }

    // A frequency of 0 with a level set is refused before any trial line is sent, although the
    // reverse case (level 0, frequency 1) is measured.
    void trialWithLevelButNoFrequencySendsNothing()
    {
        DialogHarness h;
        TheApp().m_bMeasureCompensation = false;
        SimSession sim;
        QVERIFY(h.Open("C", ccdialogtest::kLowerUpper));
        h.Type(CTesselCommonDialog::kFrequencyEdit, "0");
        h.Click(ccdialogtest::kMeasure);
        QCOMPARE(h.messages.Ids(), std::vector<int>{IDS_DLG_FREQUENCY_NEEDED});
        QVERIFY(sim.TrialLines().empty());
    }

    void trialRoundsToFiveDigitsAndRepeatsWithAutomaticLevel()
    {
        using namespace ccdialogtest;
        DialogHarness h;
        TheApp().m_bMeasureCompensation = false;
        SimSession sim;
        // This queued result is used by the first trial and raises the automatic-level question.
        // The Result below answers the repeat.
        sim.sim.QueueMeasurements({"1,C,P,32,0,F"});
        sim.Result("1,C,P,0,1.23456789E-10,F", "0.5, 1000, 0.002");
        QVERIFY(h.Open("C", kExisting));
        // Yes to the automatic-level question makes the dialog repeat the trial with the level
        // sent as "*".
        h.messages.Plan({IDYES});
        h.Click(kMeasure);
        QCOMPARE(h.messages.Ids(), std::vector<int>{IDS_DLG_ASK_AUTO_LEVEL});
        QCOMPARE(sim.TrialLines(),
                 (std::vector<std::string>{"C,1.0000,1.0000k,M,1 2,3 4", "C,*,1.0000k,M,1 2,3 4"}));
        // 1.23456789E-10 F is 123.456789 pF, rounded to five digits as 123.46. The reported level
        // 0.5 shows as 500 under the voltage-units radio.
        QCOMPARE(h.Text(D::kNominalEdit), QStringLiteral("123.46"));
        QVERIFY(h.IsChecked(D::kNominalUnits));
        QCOMPARE(h.Text(CTesselCommonDialog::kLevelEdit), QStringLiteral("500"));
        QVERIFY(h.IsChecked(D::kVoltageUnits));
    }
};

TESSEL_QTEST_MAIN(CCDialogTest)
#include "CCDialogTest.moc"
