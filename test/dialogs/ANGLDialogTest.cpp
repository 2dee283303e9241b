// Keywords: ANGL
// The ANGL parameter dialog on the fixture document, its trial measurement
// against the instrument simulator.
#include "ANGLTestObject.h"
#include "DialogChecks.h"
#include "MessageService.h"
#include "QtTestMain.h"
#include "SignalDialogTesting.h"
#include "SignalLimitDialog.h"
#include "StringIds.h"

#include <QtTest>

namespace angldialogtest {
using namespace signaltest;
using S = CSignalLimitDialog;

// Fills a new step so that OK enables: 100 mV, 1 kHz, P1-P2, -10..10 degrees.
void fillNewStep(DialogHarness &h)
{
    // The level goes in the default mV units and the frequency is switched to kilohertz, so the
    // step gets 0.1 V and 1000 Hz. The lower and upper limits of -10 and 10 are in order, which
    // the range tests below rely on.
    h.Type(CTesselCommonDialog::kLevelEdit, "100");
    h.Type(CTesselCommonDialog::kFrequencyEdit, "1");
    h.Click(S::kFrequencyKilohertz);
    h.Choose(S::kHighCombo, "P1");
    h.Choose(S::kLowCombo, "P2");
    h.Type(S::kLowerEdit, "-10");
    h.Type(S::kUpperEdit, "10");
}

// The existing step is made through the dialog itself, so later tests start from a line the dialog
// wrote. The harness passed in is used up by this call.
std::string existingLine(DialogHarness &h)
{
    h.Open("ANGL");
    fillNewStep(h);
    h.PressOk();
    return h.StepLine();
}
} // namespace angldialogtest

class ANGLDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void newStepOpensEmptyAndOkWritesTheLine()
    {
        using namespace angldialogtest;
        DialogHarness h;
        QVERIFY(h.Open("ANGL"));
        // A new step opens with these defaults before anything is typed. Only the lower and upper
        // entries are shown, which matches mode V.
        QVERIFY(h.IsChecked(S::kVoltageUnits));   // mV
        QVERIFY(h.IsChecked(S::kFrequencyUnits)); // Hz
        QVERIFY(h.IsChecked(S::kSpeedMedium));    // speed M
        QVERIFY(h.IsChecked(S::kModeLowerUpper)); // mode V
        QVERIFY(h.IsShown(S::kLowerEdit) && h.IsShown(S::kUpperEdit)
                && !h.IsShown(S::kNominalEdit));
        QVERIFY(!h.OkEnabled());
        h.Snap("ANGL", "new");
        fillNewStep(h);
        QVERIFY(h.OkEnabled());
        h.Snap("ANGL", "mode-V");
        QVERIFY(h.PressOk());
        // The cast relies on Open("ANGL") having made an ANGL step object.
        const auto &s = static_cast<CANGLTestObject &>(*h.step);
        QCOMPARE(s.m_cDrive, 'V');
        // The dialog converts the typed units to volts and hertz: 100 mV becomes 0.1 and 1 kHz
        // becomes 1000.
        QCOMPARE(s.m_fLevel, 0.1f);
        QCOMPARE(s.m_fFrequency, 1000.0f);
        QCOMPARE(s.m_Limits.m_cMode, 'V');
        QCOMPARE(s.m_Limits.m_fLower, -10.0f);
        QCOMPARE(s.m_Limits.m_fUpper, 10.0f);
        // The line written by OK must come back unchanged from Rewritten, so the dialog's output
        // has a single stable form.
        QCOMPARE(signaltest::Rewritten("ANGL", h.StepLine()), h.StepLine());
        QVERIFY(h.messages.Ids().empty());
    }

    void existingStepLoadsAndCancelLeavesItByteForByte()
    {
        using namespace angldialogtest;
        DialogHarness first;
        // A first harness only produces the line. A second one opens it as an existing step, as a
        // user reopening it would.
        const std::string line = existingLine(first);
        DialogHarness h;
        QVERIFY(h.Open("ANGL", line));
        QCOMPARE(h.Text(CTesselCommonDialog::kLevelEdit), QStringLiteral("100"));
        QVERIFY(h.IsChecked(S::kVoltageUnits));
        QCOMPARE(h.Text(CTesselCommonDialog::kFrequencyEdit), QStringLiteral("1"));
        QVERIFY(h.IsChecked(S::kFrequencyKilohertz));
        QCOMPARE(h.Text(S::kLowerEdit), QStringLiteral("-10"));
        QVERIFY(h.OkEnabled());
        // The level, the mode and a hidden entry are all changed before Cancel. Cancel must still
        // leave the stored line exactly as it was.
        h.Type(CTesselCommonDialog::kLevelEdit, "2");
        h.Click(S::kModeDeviation);
        h.Type(S::kNominalEdit, "5");
        QVERIFY(h.PressCancel());
        QCOMPARE(h.StepLine(), line);
    }

    void currentDriveIsStoredInAmperes()
    {
        DialogHarness h;
        QVERIFY(h.Open("ANGL"));
        angldialogtest::fillNewStep(h);
        h.Type(CTesselCommonDialog::kLevelEdit, "5");
        h.Click(angldialogtest::S::kLevelCurrentCheck);
        QVERIFY(h.PressOk());
        const auto &s = static_cast<CANGLTestObject &>(*h.step);
        QCOMPARE(s.m_cDrive, 'C');
        // 5 typed with the current check becomes 0.005 A in the step. Reopening shows 5 with the
        // check set again, so the edit holds milli-units and the step holds base units.
        QCOMPARE(s.m_fLevel, 0.005f);
        DialogHarness again;
        QVERIFY(again.Open("ANGL", h.StepLine()));
        QCOMPARE(again.Text(CTesselCommonDialog::kLevelEdit), QStringLiteral("5"));
        QVERIFY(again.IsChecked(angldialogtest::S::kLevelCurrentCheck));
    }

    // Mode D stores nominal and deviations and leaves the step's lower and
    // upper limits as they were; reopening shows mode D.
    void modeDeviationKeepsTheOtherLimits()
    {
        using namespace angldialogtest;
        DialogHarness first;
        const std::string line = existingLine(first);
        DialogHarness h;
        QVERIFY(h.Open("ANGL", line));
        h.Click(S::kModeDeviation);
        QVERIFY(h.IsShown(S::kNominalEdit) && h.IsShown(S::kMinusEdit)
                && !h.IsShown(S::kLowerEdit));
        h.Type(S::kNominalEdit, "-45");
        h.Type(S::kMinusEdit, "2");
        h.Type(S::kPlusEdit, "3");
        h.Click(CTesselCommonDialog::kOffsetCheck);
        h.Type(CTesselCommonDialog::kOffsetEdit, "1.5");
        h.Snap("ANGL", "mode-D");
        QVERIFY(h.PressOk());
        const auto &s = static_cast<CANGLTestObject &>(*h.step);
        QCOMPARE(s.m_Limits.m_cMode, 'D');
        QCOMPARE(s.m_Limits.m_fNominal, -45.0f);
        QCOMPARE(s.m_Limits.m_fMinusDeviation, 2.0f);
        QCOMPARE(s.m_Limits.m_fPlusDeviation, 3.0f);
        // These are the -10 and 10 from existingLine. They are kept although mode D hides their
        // entries.
        QCOMPARE(s.m_Limits.m_fLower, -10.0f);
        QCOMPARE(s.m_Limits.m_fUpper, 10.0f);
        // The offset is stored only because its check was clicked first.
        QCOMPARE(s.m_fUserOffset, 1.5f);
        QCOMPARE(signaltest::Rewritten("ANGL", h.StepLine()), h.StepLine());
        DialogHarness again;
        QVERIFY(again.Open("ANGL", h.StepLine()));
        QVERIFY(again.IsChecked(S::kModeDeviation));
        QCOMPARE(again.Text(S::kNominalEdit), QStringLiteral("-45"));
        QCOMPARE(again.Text(S::kPlusEdit), QStringLiteral("3"));
    }

    void eachRangeMessageFocusesItsControl_data()
    {
        using namespace angldialogtest;
        // Each row's edits go over a step that fillNewStep made valid, so exactly one entry is out
        // of range. A focus of -1 means no control is expected to get the focus.
        QTest::addColumn<Entries>("edits"); // "edit=text" over a good new step
        QTest::addColumn<int>("click");     // clicked first (0 none)
        QTest::addColumn<int>("message");
        QTest::addColumn<int>("focus");
        // No unit is clicked, so 6000 is read in the default mV units.
        QTest::newRow("voltage") << Entries{{S::kLevelEdit, "6000"}} << 0
                                 << IDS_DLG_LEVEL_VOLTAGE_RANGE << S::kLevelEdit;
        QTest::newRow("current") << Entries{{S::kLevelEdit, "200"}} << S::kLevelCurrentCheck
                                 << IDS_DLG_LEVEL_CURRENT_RANGE << S::kLevelEdit;
        QTest::newRow("frequency") << Entries{{S::kFrequencyEdit, "5000"}} << S::kFrequencyMegahertz
                                   << IDS_DLG_FREQUENCY_RANGE << S::kFrequencyEdit;
        QTest::newRow("offset") << Entries{{S::kOffsetEdit, "400"}} << S::kOffsetCheck
                                << IDS_DLG_OFFSET_RANGE << S::kOffsetEdit;
        // A hidden deviation counts too; it cannot take the focus.
        QTest::newRow("minus deviation in mode V")
            << Entries{{S::kMinusEdit, "95"}} << 0 << IDS_SIGNAL_ANGLE_RANGE << -1;
        QTest::newRow("minus deviation in mode D")
            << Entries{{S::kNominalEdit, "10"}, {S::kMinusEdit, "95"}, {S::kPlusEdit, "1"}}
            << S::kModeDeviation << IDS_SIGNAL_ANGLE_RANGE << S::kMinusEdit;
        QTest::newRow("plus deviation in mode D")
            << Entries{{S::kNominalEdit, "10"}, {S::kMinusEdit, "1"}, {S::kPlusEdit, "91"}}
            << S::kModeDeviation << IDS_SIGNAL_ANGLE_RANGE << S::kPlusEdit;
        QTest::newRow("lower limit")
            << Entries{{S::kLowerEdit, "-400"}} << 0 << IDS_SIGNAL_ANGLE_RANGE << S::kLowerEdit;
        // Both deviations are set to 1 so that only the nominal of 361 is out of range.
        QTest::newRow("nominal") << Entries{{S::kNominalEdit, "361"},
                                            {S::kMinusEdit, "1"},
                                            {S::kPlusEdit, "1"}}
                                 << S::kModeDeviation << IDS_SIGNAL_ANGLE_RANGE << S::kNominalEdit;
        // A lower limit of 20 lies above the upper limit of 10 from fillNewStep. This gives the
        // order message rather than a range message.
        QTest::newRow("order") << Entries{{S::kLowerEdit, "20"}} << 0 << IDS_SIGNAL_ANGLE_ORDER
                               << S::kLowerEdit;
    }
    void eachRangeMessageFocusesItsControl()
    {
        QFETCH(Entries, edits);
        QFETCH(int, click);
        QFETCH(int, message);
        QFETCH(int, focus);
        DialogHarness h;
        QVERIFY(h.Open("ANGL"));
        angldialogtest::fillNewStep(h);
        if (click)
            h.Click(click);
        ApplyEntries(h, edits);
        // The step line from before OK is handed to expectRefused together with the expected
        // message and focus.
        const std::string before = h.StepLine();
        // OK has to be enabled, so the refusal comes from checks made on pressing OK and not from
        // a disabled button.
        QVERIFY(h.OkEnabled());
        dialogchecks::expectRefused(h, message, focus, before);
    }

    void offsetMessageShowsTheDegreeSign()
    {
        DialogHarness h;
        QVERIFY(h.Open("ANGL"));
        angldialogtest::fillNewStep(h);
        h.Click(CTesselCommonDialog::kOffsetCheck);
        h.Type(CTesselCommonDialog::kOffsetEdit, "400");
        QVERIFY(!h.PressOk());
        const auto &shown = h.messages.Messages().at(0);
        // The first shown message is rebuilt from its id and extra text. For the offset range it
        // must end in the degree sign.
        QCOMPARE(MessageText(shown.id, shown.extra).back(), '\xB0');
    }

    void trialPutsTheReadingIntoTheModesEntries_data()
    {
        using namespace angldialogtest;
        QTest::addColumn<int>("mode");
        QTest::addColumn<QList<int>>("filled");
        QTest::newRow("V") << S::kModeLowerUpper << QList<int>{S::kLowerEdit, S::kUpperEdit};
        QTest::newRow("D") << S::kModeDeviation << QList<int>{S::kNominalEdit};
    }
    void trialPutsTheReadingIntoTheModesEntries()
    {
        QFETCH(int, mode);
        QFETCH(QList<int>, filled);
        angldialogtest::Trial t;
        DialogHarness &h = t.h;
        SimSession &sim = t.sim;
        // The queued result carries -12.3, which the trial must copy into the entries of the
        // chosen mode.
        sim.Result("1,ANGL,P,0,-12.3,D");
        QVERIFY(h.Open("ANGL"));
        angldialogtest::fillNewStep(h);
        h.Click(mode);
        h.Click(CTestDialog::kMeasure);
        // The trial line carries the drive letter, the level and frequency in engineering form
        // (100.00m and 1.0000k), speed M, and the high and low choices as 1,2.
        QCOMPARE(sim.TrialLines(), std::vector<std::string>{"ANGL,V,100.00m,1.0000k,M,1,2"});
        QCOMPARE(h.messages.Ids(), std::vector<int>{});
        // In mode V the reading fills both the lower and the upper entry. In mode D it fills only
        // the nominal.
        for (int id : filled)
            QCOMPARE(h.Text(id), QStringLiteral("-12.3"));
        QVERIFY(h.OkEnabled());
    }

    // A zero level goes as "*" and comes back as the instrument reported
    // it; a zero frequency is never left to the instrument.
    void trialWithZeroLevelOrFrequency()
    {
        angldialogtest::Trial t;
        DialogHarness &h = t.h;
        SimSession &sim = t.sim;
        // The second argument supplies the readings that come back with the result. Its first
        // value, 1.5, is what later shows up in the level entry.
        sim.Result("1,ANGL,P,0,5,D", "1.5, 2500, 0.002");
        QVERIFY(h.Open("ANGL"));
        angldialogtest::fillNewStep(h);
        h.Type(CTesselCommonDialog::kLevelEdit, "0");
        h.Click(CTestDialog::kMeasure);
        QCOMPARE(sim.TrialLines(), std::vector<std::string>{"ANGL,V,*,1.0000k,M,1,2"});
        QCOMPARE(h.Text(CTesselCommonDialog::kLevelEdit), QStringLiteral("1.5"));
        // The reported level is in volts, so the units switch from mV to volts.
        QVERIFY(h.IsChecked(angldialogtest::S::kLevelVolts));
        h.Type(CTesselCommonDialog::kFrequencyEdit, "0");
        h.Click(CTestDialog::kMeasure);
        QCOMPARE(h.messages.Ids(), std::vector<int>{IDS_DLG_FREQUENCY_REQUIRED});
        // The zero frequency is refused before anything is sent, so the simulator still holds only
        // the first trial line.
        QCOMPARE(sim.TrialLines().size(), size_t(1));
        h.Snap("ANGL", "measured");
    }

    void trialWithCurrentDrive()
    {
        angldialogtest::Trial t;
        DialogHarness &h = t.h;
        SimSession &sim = t.sim;
        sim.Result("1,ANGL,P,0,1,D");
        QVERIFY(h.Open("ANGL"));
        angldialogtest::fillNewStep(h);
        h.Type(CTesselCommonDialog::kLevelEdit, "5");
        h.Click(angldialogtest::S::kLevelCurrentCheck);
        h.Click(CTestDialog::kMeasure);
        // A current drive of 5 mA is sent with C in place of V and the level as 5.0000m.
        QCOMPARE(sim.TrialLines(), std::vector<std::string>{"ANGL,C,5.0000m,1.0000k,M,1,2"});
    }
};

TESSEL_QTEST_MAIN(ANGLDialogTest)
#include "ANGLDialogTest.moc"
