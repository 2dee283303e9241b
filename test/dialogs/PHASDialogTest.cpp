// Keywords: PHAS
// The PHAS parameter dialog on the fixture document, its trial measurement
// against the instrument simulator.
#include "PHASDialog.h"
#include "DialogChecks.h"
#include "MessageService.h"
#include "PHASTestObject.h"
#include "QtTestMain.h"
#include "SignalDialogTesting.h"
#include "StringIds.h"

#include <QtTest>

namespace phasdialogtest {
using namespace signaltest;
using S = CSignalLimitDialog;
using P = CPHASDialog;

// Fills a new step so that OK enables: 100 mV, 1 kHz, P1-P2 driven, S1-S2
// and T1-T2 measured, -10..10 degrees.
void fillNewStep(DialogHarness &h)
{
    // The third element of an entry picks the unit radio for its text, so the 1 in the frequency
    // edit reads as 1 kHz and the trial line later writes it as 1.0000k.
    ApplyEntries(h,
                 {{S::kLevelEdit, "100"},
                  {S::kFrequencyEdit, "1", S::kFrequencyKilohertz},
                  {S::kLowerEdit, "-10"},
                  {S::kUpperEdit, "10"}});
    // names and combos are parallel arrays: names[i] goes into combos[i], and the trials send the
    // six chosen terminals as 1 to 6 in this order.
    const char *names[] = {"P1", "P2", "S1", "S2", "T1", "T2"};
    const int combos[] = {P::kPair1High,
                          P::kPair1Low,
                          P::kFirstPairHigh,
                          P::kFirstPairLow,
                          P::kSecondPairHigh,
                          P::kSecondPairLow};
    // The count 6 must match the length of both arrays.
    for (int i = 0; i < 6; ++i)
        h.Choose(combos[i], names[i]);
}
} // namespace phasdialogtest

class PHASDialogTest : public QObject
{
    Q_OBJECT

private slots:
    // A new step refuses OK until it is filled, stores lower/upper mode as 'V', and writes a line
    // that reads back unchanged; reopening that line then tests deviation mode and Cancel.
    void newStepOkAndReopen()
    {
        using namespace phasdialogtest;
        DialogHarness h;
        QVERIFY(h.Open("PHAS"));
        QVERIFY(h.IsChecked(S::kVoltageUnits) && h.IsChecked(S::kFrequencyUnits)
                && h.IsChecked(S::kSpeedMedium) && h.IsChecked(S::kModeLowerUpper));
        // The fresh dialog has no level, frequency, limits or terminals, so OK starts disabled.
        QVERIFY(!h.OkEnabled());
        h.Snap("PHAS", "new");
        fillNewStep(h);
        QVERIFY(h.OkEnabled());
        h.Snap("PHAS", "mode-V");
        QVERIFY(h.PressOk());
        // The cast relies on the PHAS keyword giving the step a CPHASTestObject.
        const auto &s = static_cast<CPHASTestObject &>(*h.step);
        // Index 3 is the fourth terminal in fill order, the low side of S1-S2.
        QCOMPARE(s.m_strTerminals[3], std::string("S2"));
        QCOMPARE(s.m_Limits.m_cMode, 'V');
        // Reading the stored line and writing it again must give the same text.
        QCOMPARE(signaltest::Rewritten("PHAS", h.StepLine()), h.StepLine());

        // Mode D keeps the earlier lower and upper values.
        DialogHarness again;
        QVERIFY(again.Open("PHAS", h.StepLine()));
        QVERIFY(again.OkEnabled());
        again.Click(S::kModeDeviation);
        // Deviation mode with nominal 30, minus 5 and plus 5; the checks below show that the lower
        // -10 and upper 10 of the first step stay stored.
        ApplyEntries(again, {{S::kNominalEdit, "30"}, {S::kMinusEdit, "5"}, {S::kPlusEdit, "5"}});
        again.Snap("PHAS", "mode-D");
        QVERIFY(again.PressOk());
        const auto &d = static_cast<CPHASTestObject &>(*again.step);
        QCOMPARE(d.m_Limits.m_cMode, 'D');
        QCOMPARE(d.m_Limits.m_fNominal, 30.0f);
        QCOMPARE(d.m_Limits.m_fLower, -10.0f);
        QCOMPARE(d.m_Limits.m_fUpper, 10.0f);
        DialogHarness third;
        QVERIFY(third.Open("PHAS", again.StepLine()));
        QVERIFY(third.IsChecked(S::kModeDeviation));
        QCOMPARE(third.Text(S::kNominalEdit), QStringLiteral("30"));
        // The line is taken before the edits, so the comparison after Cancel proves that the typed
        // nominal and the mode click were dropped.
        const std::string line = again.StepLine();
        third.Type(S::kNominalEdit, "1");
        third.Click(S::kModeLowerUpper);
        QVERIFY(third.PressCancel());
        QCOMPARE(third.StepLine(), line);
    }

    // Each row gives entries that spoil one field, a control clicked before them (0 for none), the
    // message expected and the control that should get focus.
    void checksOfOk_data()
    {
        using namespace phasdialogtest;
        QTest::addColumn<Entries>("edits");
        QTest::addColumn<int>("click");
        QTest::addColumn<int>("message");
        QTest::addColumn<int>("focus");
        QTest::newRow("level") << Entries{{S::kLevelEdit, "6", S::kLevelVolts}} << 0
                               << IDS_DLG_LEVEL_VOLTAGE_RANGE << S::kLevelEdit;
        // 10 with the plain frequency unit replaces the valid 1 kHz and is outside the frequency
        // range.
        QTest::newRow("frequency") << Entries{{S::kFrequencyEdit, "10", S::kFrequencyUnits}} << 0
                                   << IDS_DLG_FREQUENCY_RANGE << S::kFrequencyEdit;
        // Deviation mode must be clicked first; nominal 1 and minus 1 pass, so only plus 91 is
        // refused as an angle.
        QTest::newRow("plus deviation")
            << Entries{{S::kNominalEdit, "1"}, {S::kMinusEdit, "1"}, {S::kPlusEdit, "91"}}
            << S::kModeDeviation << IDS_SIGNAL_ANGLE_RANGE << S::kPlusEdit;
        QTest::newRow("upper") << Entries{{S::kUpperEdit, "361"}} << 0 << IDS_SIGNAL_ANGLE_RANGE
                               << S::kUpperEdit;
        // The offset check is clicked first so that the offset edit takes part in the checks.
        QTest::newRow("offset") << Entries{{S::kOffsetEdit, "-361"}} << S::kOffsetCheck
                                << IDS_DLG_OFFSET_RANGE << S::kOffsetEdit;
    }
    // The valid fill comes first, so each row's entries are the only fault that OK meets.
    void checksOfOk()
    {
        QFETCH(Entries, edits);
        QFETCH(int, click);
        QFETCH(int, message);
        QFETCH(int, focus);
        DialogHarness h;
        QVERIFY(h.Open("PHAS"));
        phasdialogtest::fillNewStep(h);
        if (click)
            h.Click(click);
        ApplyEntries(h, edits);
        dialogchecks::expectRefused(h, message, focus);
    }

    // P1 is already driven on the first pair; naming it again as a measured terminal makes OK show
    // exactly one message, answered Yes, and the dialog still stays open.
    void sameNameInTwoPairsIsRefused()
    {
        DialogHarness h;
        QVERIFY(h.Open("PHAS"));
        phasdialogtest::fillNewStep(h);
        h.Choose(phasdialogtest::P::kFirstPairHigh, "P1");
        h.messages.Plan({IDYES});
        QVERIFY(!h.PressOk());
        QCOMPARE(h.messages.Ids().size(), size_t(1));
    }

    // The instrument may choose the level, and then the frequency too.
    void trialLines_data()
    {
        // Columns: the typed level and frequency, the one line expected at the simulator, and the
        // edit texts afterwards.
        QTest::addColumn<QString>("level");
        QTest::addColumn<QString>("frequency");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("levelShown");
        QTest::addColumn<QString>("frequencyShown");
        QTest::newRow("as entered") << "100"
                                    << "1"
                                    << "PHAS,100.00m,1.0000k,M,1,2,3,4,5,6"
                                    << "100"
                                    << "1";
        // A level and frequency of 0 are both sent as "*"; the reply's 1.5 and 2500 then show as
        // 1.5 and 2.5 in the edits.
        QTest::newRow("both chosen") << "0"
                                     << "0"
                                     << "PHAS,*,*,M,1,2,3,4,5,6"
                                     << "1.5"
                                     << "2.5";
        // Only the level is chosen here; the typed 1 kHz is sent and kept.
        QTest::newRow("level chosen") << "0"
                                      << "1"
                                      << "PHAS,*,1.0000k,M,1,2,3,4,5,6"
                                      << "1.5"
                                      << "1";
    }
    void trialLines()
    {
        using namespace phasdialogtest;
        QFETCH(QString, level);
        QFETCH(QString, frequency);
        QFETCH(QString, line);
        QFETCH(QString, levelShown);
        QFETCH(QString, frequencyShown);
        Trial t;
        // The value -12.3 in the first reply lands in both limits; the second string gives the
        // level and frequency that the chosen fields show.
        t.sim.Result("1,PHAS,P,0,-12.3,D", "1.5, 2500, 0.002");
        QVERIFY(t.h.Open("PHAS"));
        fillNewStep(t.h);
        t.h.Type(CTesselCommonDialog::kLevelEdit, level);
        t.h.Type(CTesselCommonDialog::kFrequencyEdit, frequency);
        t.h.Click(CTestDialog::kMeasure);
        // A successful trial records no message.
        QCOMPARE(t.h.messages.Ids(), std::vector<int>{});
        QCOMPARE(t.sim.TrialLines(), std::vector<std::string>{line.toStdString()});
        QCOMPARE(t.h.Text(CTesselCommonDialog::kLevelEdit), levelShown);
        QCOMPARE(t.h.Text(CTesselCommonDialog::kFrequencyEdit), frequencyShown);
        // One measured value fills both the lower and the upper limit.
        QCOMPARE(t.h.Text(S::kLowerEdit), QStringLiteral("-12.3"));
        QCOMPARE(t.h.Text(S::kUpperEdit), QStringLiteral("-12.3"));
    }

    // Over range: the repeat lets the instrument choose the level and keeps
    // the frequency as entered.
    void overRangeRepeatsWithTheInstrumentsLevel()
    {
        phasdialogtest::Trial t;
        // The queued reply is answered first and makes the dialog ask IDS_DLG_ASK_AUTO_LEVEL; the
        // Result reply answers the repeat.
        t.sim.sim.QueueMeasurements({"1,PHAS,P,32,0,D"});
        t.sim.Result("1,PHAS,P,0,7.5,D", "0.25, 2500, 0.001");
        QVERIFY(t.h.Open("PHAS"));
        phasdialogtest::fillNewStep(t.h);
        // Yes to that question makes the dialog send a second line with the level as "*".
        t.h.messages.Plan({IDYES});
        t.h.Click(CTestDialog::kMeasure);
        QCOMPARE(t.h.messages.Ids(), std::vector<int>{IDS_DLG_ASK_AUTO_LEVEL});
        QCOMPARE(t.sim.TrialLines(),
                 (std::vector<std::string>{"PHAS,100.00m,1.0000k,M,1,2,3,4,5,6",
                                           "PHAS,*,1.0000k,M,1,2,3,4,5,6"}));
        // The repeat's level 0.25 shows as 250 in the level unit left by the fill, while the
        // frequency stays 1.
        QCOMPARE(t.h.Text(CTesselCommonDialog::kLevelEdit), QStringLiteral("250"));
        QCOMPARE(t.h.Text(CTesselCommonDialog::kFrequencyEdit), QStringLiteral("1"));
        QCOMPARE(t.h.Text(phasdialogtest::S::kLowerEdit), QStringLiteral("7.5"));
    }

    // Frequency 0 with a typed level of 2 V is refused, unlike the trialLines row where level and
    // frequency are both 0; a blank measured terminal is refused next, and neither attempt sends a
    // line.
    void trialStopsWithoutSending()
    {
        using namespace phasdialogtest;
        Trial t;
        QVERIFY(t.h.Open("PHAS"));
        fillNewStep(t.h);
        t.h.Type(CTesselCommonDialog::kLevelEdit, "2");
        t.h.Click(S::kLevelVolts);
        t.h.Type(CTesselCommonDialog::kFrequencyEdit, "0");
        t.h.Click(CTestDialog::kMeasure);
        QCOMPARE(t.h.messages.Ids(), std::vector<int>{IDS_DLG_FREQUENCY_NEEDED});
        t.h.messages.Clear();
        t.h.Type(CTesselCommonDialog::kFrequencyEdit, "1");
        t.h.Choose(P::kFirstPairHigh, QString());
        t.h.Click(CTestDialog::kMeasure);
        QCOMPARE(t.h.messages.Ids(), std::vector<int>{IDS_DLG_CHOOSE_TERMINAL_IN});
        QVERIFY(t.sim.TrialLines().empty());
    }
};

// Q_OBJECT sits in this .cpp, so the moc output is included after the main macro.
TESSEL_QTEST_MAIN(PHASDialogTest)
#include "PHASDialogTest.moc"
