// Keywords: RLOS THDN
// The RLOS and THDN parameter dialogs on the fixture document, their trial
// measurements against the instrument simulator.
#include "DialogChecks.h"
#include "MessageService.h"
#include "QtTestMain.h"
#include "RLOSTestObject.h"
#include "SignalDialogTesting.h"
#include "SignalLimitDialog.h"
#include "StringIds.h"
#include "THDNTestObject.h"

#include <QtTest>

namespace decibellimitdialogtest {
using namespace signaltest;
using S = CSignalLimitDialog;

// A complete new RLOS step: 1 V, 1 kHz, values 50 and -20, P1-P2, -30..-10 dB.
void fillRLOS(DialogHarness &h)
{
    // Frequency entries carry a unit radio as a third element, so "1" here means 1 kHz; the limit
    // mode is left as the dialog opens it, lower and upper, which newRLOSStep checks.
    ApplyEntries(h,
                 {{S::kLevelEdit, "1"},
                  {S::kFrequencyEdit, "1", S::kFrequencyKilohertz},
                  {S::kValueEdit1, "50"},
                  {S::kValueEdit2, "-20"},
                  {S::kLowerEdit, "-30"},
                  {S::kUpperEdit, "-10"}});
    // Distinct terminals make the step complete; the "same terminal" row of checksOfOk later picks
    // P1 in the low list as well to provoke its refusal.
    h.Choose(S::kHighCombo, "P1");
    h.Choose(S::kLowCombo, "P2");
}

// A complete new THDN step: input P1-P2, output S1-S2, -80..-40 dB.
void fillTHDN(DialogHarness &h)
{
    // No value entries are filled here, unlike fillRLOS.
    ApplyEntries(h,
                 {{S::kLevelEdit, "1"},
                  {S::kFrequencyEdit, "1", S::kFrequencyKilohertz},
                  {S::kLowerEdit, "-80"},
                  {S::kUpperEdit, "-40"}});
    // A and B are the input pair and C and D the output pair: newTHDNStep finds S1 stored as
    // m_strHighOutputTerminal, and thdnTerminalChecksDiffer repeats P1/P2 in C and D to make
    // output equal input.
    h.Choose(S::kTerminalA, "P1");
    h.Choose(S::kTerminalB, "P2");
    h.Choose(S::kTerminalC, "S1");
    h.Choose(S::kTerminalD, "S2");
}
} // namespace decibellimitdialogtest

// Each private slot is a test function, and a slot ending in _data supplies the rows that QFETCH
// reads in the slot of the same name.
class DecibelLimitDialogTest : public QObject
{
    Q_OBJECT

private slots:
    // Builds a step from an empty dialog and accepts it, then reopens the stored line to show that
    // Cancel leaves the line exactly as it was.
    void newRLOSStep()
    {
        using namespace decibellimitdialogtest;
        DialogHarness h;
        QVERIFY(h.Open("RLOS"));
        QVERIFY(h.IsChecked(S::kLevelVolts)); // V
        QVERIFY(h.IsChecked(S::kModeLowerUpper));
        // A new step starts with OK greyed until every required entry holds a value.
        QVERIFY(!h.OkEnabled());
        h.Snap("RLOS", "new");
        fillRLOS(h);
        QVERIFY(h.OkEnabled());
        // A negative first value fails the entry rule; the second may be negative.
        h.Type(S::kValueEdit1, "-50");
        // With "-50" OK greys again; typing 50 back re-enables it before OK is pressed.
        QVERIFY(!h.OkEnabled());
        h.Type(S::kValueEdit1, "50");
        h.Snap("RLOS", "mode-V");
        QVERIFY(h.PressOk());
        // The cast holds only because the harness builds an RLOS test object for the "RLOS"
        // keyword.
        const auto &s = static_cast<CRLOSTestObject &>(*h.step);
        QCOMPARE(s.m_fLevel, 1.0f);
        QCOMPARE(s.m_fImpedance1, 50.0f);
        QCOMPARE(s.m_fImpedance2, -20.0f);
        QCOMPARE(s.m_fLowerLimit, -30.0f);
        // Rewriting the stored line must reproduce it, so what OK writes reads back unchanged.
        QCOMPARE(signaltest::Rewritten("RLOS", h.StepLine()), h.StepLine());

        DialogHarness again;
        QVERIFY(again.Open("RLOS", h.StepLine()));
        // The negative second value survives the round trip as typed.
        QCOMPARE(again.Text(S::kValueEdit2), QStringLiteral("-20"));
        QVERIFY(again.OkEnabled());
        again.Type(S::kValueEdit1, "7");
        again.Click(S::kModeDeviation);
        QVERIFY(again.PressCancel());
        // The value and mode changes were cancelled, so the line of the new harness still equals
        // the first one.
        QCOMPARE(again.StepLine(), h.StepLine());
    }

    // Modes G and L keep both limit entries; D stores nominal and deviations.
    void limitModes_data()
    {
        using namespace decibellimitdialogtest;
        // Each row names the radio to click, the entries that radio shows, and the letter
        // m_cLimitMode must hold afterwards.
        QTest::addColumn<int>("mode");
        QTest::addColumn<Entries>("edits");
        QTest::addColumn<char>("letter");
        QTest::newRow("G") << S::kModeLowerOnly << Entries{{S::kLowerEdit, "-25"}} << 'G';
        QTest::newRow("L") << S::kModeUpperOnly << Entries{{S::kUpperEdit, "-5"}} << 'L';
        QTest::newRow("D") << S::kModeDeviation
                           << Entries{{S::kNominalEdit, "-20"},
                                      {S::kMinusEdit, "3"},
                                      {S::kPlusEdit, "4"}}
                           << 'D';
    }
    void limitModes()
    {
        QFETCH(int, mode);
        QFETCH(Entries, edits);
        QFETCH(char, letter);
        DialogHarness h;
        QVERIFY(h.Open("RLOS"));
        decibellimitdialogtest::fillRLOS(h);
        // The mode is clicked only after a complete lower/upper fill, so the mode's own entries
        // are shown before ApplyEntries types into them.
        h.Click(mode);
        ApplyEntries(h, edits);
        h.Snap("RLOS", QStringLiteral("mode-") + QLatin1Char(letter));
        QVERIFY(h.PressOk());
        const auto &s = static_cast<CRLOSTestObject &>(*h.step);
        QCOMPARE(s.m_cLimitMode, letter);
        if (letter == 'G')
            QCOMPARE(s.m_fLowerLimit, -25.0f);
        if (letter == 'L')
            QCOMPARE(s.m_fUpperLimit, -5.0f);
        // Worked example for D: nominal -20 with minus 3 and plus 4 must store 4 as
        // m_fPlusTolerance.
        if (letter == 'D') {
            QCOMPARE(s.m_fNominal, -20.0f);
            QCOMPARE(s.m_fPlusTolerance, 4.0f);
        }
        QCOMPARE(signaltest::Rewritten("RLOS", h.StepLine()), h.StepLine());
    }

    // Each row spoils one thing of an otherwise valid fillRLOS step and names the message and the
    // control that must take the focus; "click" is a radio or check box to press first, 0 for
    // none.
    void checksOfOk_data()
    {
        using namespace decibellimitdialogtest;
        QTest::addColumn<Entries>("edits");
        QTest::addColumn<int>("click");
        QTest::addColumn<int>("message");
        QTest::addColumn<int>("focus");
        QTest::newRow("lower") << Entries{{S::kLowerEdit, "-101"}} << 0 << IDS_SIGNAL_DB_RANGE
                               << S::kLowerEdit;
        // Lower 0 above the filled upper -10 breaks the order of the limits rather than their
        // range.
        QTest::newRow("order") << Entries{{S::kLowerEdit, "0"}} << 0 << IDS_SIGNAL_DB_ORDER
                               << S::kLowerEdit;
        QTest::newRow("deviation")
            << Entries{{S::kNominalEdit, "-3"}, {S::kMinusEdit, "21"}, {S::kPlusEdit, "1"}}
            << S::kModeDeviation << IDS_SIGNAL_DB_RANGE << S::kMinusEdit;
        QTest::newRow("level") << Entries{{S::kLevelEdit, "6"}} << 0 << IDS_DLG_LEVEL_VOLTAGE_RANGE
                               << S::kLevelEdit;
        QTest::newRow("frequency") << Entries{{S::kFrequencyEdit, "4", S::kFrequencyMegahertz}} << 0
                                   << IDS_DLG_FREQUENCY_RANGE << S::kFrequencyEdit;
        // The offset entry needs its check box ticked before 150 can be judged.
        QTest::newRow("offset") << Entries{{S::kOffsetEdit, "150"}} << S::kOffsetCheck
                                << IDS_DLG_OFFSET_RANGE << S::kOffsetEdit;
        // Zero is refused for the first value, just as -50 was in newRLOSStep.
        QTest::newRow("first value")
            << Entries{{S::kValueEdit1, "0"}} << 0 << IDS_SIGNAL_VALUE_RANGE << S::kValueEdit1;
        QTest::newRow("second value")
            << Entries{{S::kValueEdit2, "-2e6"}} << 0 << IDS_SIGNAL_VALUE_RANGE << S::kValueEdit2;
        QTest::newRow("same terminal") << Entries{} << 0 << IDS_DLG_SAME_TERMINAL << S::kLowCombo;
    }
    void checksOfOk()
    {
        QFETCH(Entries, edits);
        QFETCH(int, click);
        QFETCH(int, message);
        QFETCH(int, focus);
        DialogHarness h;
        QVERIFY(h.Open("RLOS"));
        decibellimitdialogtest::fillRLOS(h);
        if (click)
            h.Click(click);
        ApplyEntries(h, edits);
        // This row types nothing; matching the low terminal to the high P1 is its only fault.
        if (message == IDS_DLG_SAME_TERMINAL)
            h.Choose(decibellimitdialogtest::S::kLowCombo, "P1");
        dialogchecks::expectRefused(h, message, focus);
    }

    // The two values go into the line exactly as typed, prefix letters too;
    // a text the instrument could not read, or one that makes the line too
    // long, is refused before anything is sent.
    void rlosTrial()
    {
        using namespace decibellimitdialogtest;
        // The simulator is given its reply before Measure is clicked; after the trial the compares
        // below expect -18.25 in the upper entry and 0 in the lower.
        Trial t;
        t.sim.Result("1,RLOS,P,0,-18.25,B");
        QVERIFY(t.h.Open("RLOS"));
        fillRLOS(t.h);
        t.h.Click(S::kModeUpperOnly);
        // Prefix letters are kept as typed: the sent line carries "1k" and "-20m" where level and
        // frequency appear reformatted as 1.0000 and 1.0000k.
        t.h.Type(S::kValueEdit1, "1k");
        t.h.Type(S::kValueEdit2, "-20m");
        t.h.Click(CTestDialog::kMeasure);
        // An empty message list means the trial went through without a refusal.
        QCOMPARE(t.h.messages.Ids(), std::vector<int>{});
        QCOMPARE(t.sim.TrialLines(), std::vector<std::string>{"RLOS,1.0000,1.0000k,1k,-20m,M,1,2"});
        QCOMPARE(t.h.Text(S::kUpperEdit), QStringLiteral("-18.25"));
        QCOMPARE(t.h.Text(S::kLowerEdit), QStringLiteral("0"));

        t.h.Type(S::kValueEdit1, "1kk");
        t.h.Click(CTestDialog::kMeasure);
        QCOMPARE(t.h.messages.Ids(), std::vector<int>{IDS_SIGNAL_VALUE_FORM});
        QCOMPARE(t.h.FocusId(), S::kValueEdit1);
        // Clearing the messages makes each later compare see only the refusal of its own Measure.
        t.h.messages.Clear();
        // A well-formed number padded with 80 zeros passes the form check but makes the line too
        // long.
        t.h.Type(S::kValueEdit1, "50." + QString(80, QLatin1Char('0')));
        t.h.Click(CTestDialog::kMeasure);
        QCOMPARE(t.h.messages.Ids(), std::vector<int>{IDS_SIGNAL_LINE_TOO_LONG});
        t.h.messages.Clear();
        t.h.Type(S::kValueEdit1, "50");
        t.h.Click(CTesselCommonDialog::kOffsetCheck);
        t.h.Type(CTesselCommonDialog::kOffsetEdit, "150");
        t.h.Click(CTestDialog::kMeasure);
        QCOMPARE(t.h.messages.Ids(), std::vector<int>{IDS_DLG_OFFSET_RANGE});
        // Only the first trial reached the simulator; all three refusals were raised before
        // sending.
        QCOMPARE(t.sim.TrialLines().size(), size_t(1));
    }

    // The entered level is always sent: over range is refused, not repeated.
    void overRangeIsNotRepeated()
    {
        // The reply is refused as over range, and only one line is sent, so the trial is not
        // repeated at another level.
        decibellimitdialogtest::Trial t;
        t.sim.Result("1,RLOS,P,32,0,B");
        QVERIFY(t.h.Open("RLOS"));
        decibellimitdialogtest::fillRLOS(t.h);
        t.h.Click(CTestDialog::kMeasure);
        QCOMPARE(t.h.messages.Ids(), std::vector<int>{IDS_DLG_MEASURE_REJECTED});
        QCOMPARE(t.sim.TrialLines().size(), size_t(1));
        // The lower entry keeps fillRLOS's -30: nothing from the refused reply is written back.
        QCOMPARE(t.h.Text(decibellimitdialogtest::S::kLowerEdit), QStringLiteral("-30"));
    }

    void newTHDNStep()
    {
        DialogHarness h;
        QVERIFY(h.Open("THDN"));
        // THDN hides the offset check box that RLOS offers.
        QVERIFY(!h.IsShown(CTesselCommonDialog::kOffsetCheck));
        QVERIFY(!h.OkEnabled());
        h.Snap("THDN", "new");
        decibellimitdialogtest::fillTHDN(h);
        QVERIFY(h.OkEnabled());
        h.Snap("THDN", "mode-V");
        QVERIFY(h.PressOk());
        const auto &s = static_cast<CTHDNTestObject &>(*h.step);
        QCOMPARE(s.m_strHighOutputTerminal, std::string("S1"));
        QCOMPARE(s.m_fUpperLimit, -40.0f);
        QCOMPARE(signaltest::Rewritten("THDN", h.StepLine()), h.StepLine());
        DialogHarness again;
        QVERIFY(again.Open("THDN", h.StepLine()));
        QVERIFY(again.OkEnabled());
        // The changed lower limit is cancelled, so the stored line must not change.
        again.Type(decibellimitdialogtest::S::kLowerEdit, "-90");
        QVERIFY(again.PressCancel());
        QCOMPARE(again.StepLine(), h.StepLine());
    }

    // OK judges input and output; a trial only the two pairs.
    void thdnTerminalChecksDiffer()
    {
        using namespace decibellimitdialogtest;
        Trial t;
        t.sim.Result("1,THDN,P,0,-60,B");
        QVERIFY(t.h.Open("THDN"));
        fillTHDN(t.h);
        // Output pair set equal to the input pair.
        t.h.Choose(S::kTerminalC, "P1");
        t.h.Choose(S::kTerminalD, "P2");
        // The harness's message service is given IDYES as its planned answer before OK is checked,
        // and expectRefused then expects IDS_DLG_INPUT_IS_OUTPUT.
        t.h.messages.Plan({IDYES});
        dialogchecks::expectRefused(t.h, IDS_DLG_INPUT_IS_OUTPUT);
        t.h.messages.Clear();
        // Measure checks only the pairs themselves, so it refuses on the repeated first terminal
        // instead of on input equalling output.
        t.h.Click(CTestDialog::kMeasure);
        QCOMPARE(t.h.messages.Ids(), std::vector<int>{IDS_DLG_FIRST_TERMINAL_REPEATED});
        t.h.messages.Clear();
        t.h.Choose(S::kTerminalC, "S1");
        t.h.Choose(S::kTerminalD, "S2");
        // Lower-only mode makes the measured -60 land in the lower entry, as compared below.
        t.h.Click(S::kModeLowerOnly);
        t.h.Click(CTestDialog::kMeasure);
        QCOMPARE(t.sim.TrialLines(), std::vector<std::string>{"THDN,1.0000,1.0000k,M,1,2,3,4"});
        QCOMPARE(t.h.Text(S::kLowerEdit), QStringLiteral("-60"));
        t.h.Snap("THDN", "measured");
    }
};

// The test class carries Q_OBJECT inside this .cpp, so the .moc generated for it is included after
// the class.
TESSEL_QTEST_MAIN(DecibelLimitDialogTest)
#include "DecibelLimitDialogTest.moc"
