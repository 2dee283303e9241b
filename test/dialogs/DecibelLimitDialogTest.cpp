// Keywords: RLOS THDN
// The RLOS and THDN parameter dialogs on the fixture document, their trial
// measurements against the instrument simulator.
#include "MessageService.h"
#include "RLOSTestObject.h"
#include "SignalDialogTesting.h"
#include "StringIds.h"
#include "THDNTestObject.h"

#include <QtTest>

namespace {
using namespace signaltest;

// A complete new RLOS step: 1 V, 1 kHz, values 50 and -20, P1-P2, -30..-10 dB.
void fillRLOS(DialogHarness &h)
{
    ApplyEntryTexts(h, {"1054=1", "1082=1@1084", "1213=50", "1214=-20", "1300=-30", "1210=-10"});
    h.Choose(1023, "P1");
    h.Choose(1024, "P2");
}

// A complete new THDN step: input P1-P2, output S1-S2, -80..-40 dB.
void fillTHDN(DialogHarness &h)
{
    ApplyEntryTexts(h, {"1054=1", "1082=1@1084", "1300=-80", "1210=-40"});
    h.Choose(1439, "P1");
    h.Choose(1440, "P2");
    h.Choose(1441, "S1");
    h.Choose(1442, "S2");
}
} // namespace

class DecibelLimitDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void newRLOSStep()
    {
        DialogHarness h;
        QVERIFY(h.Open("RLOS"));
        QVERIFY(h.IsChecked(1076)); // V
        QVERIFY(h.IsChecked(1260));
        QVERIFY(!h.OkEnabled());
        h.Snap("RLOS", "new");
        fillRLOS(h);
        QVERIFY(h.OkEnabled());
        // A negative first value fails the entry rule; the second may be negative.
        h.Type(1213, "-50");
        QVERIFY(!h.OkEnabled());
        h.Type(1213, "50");
        h.Snap("RLOS", "mode-V");
        QVERIFY(h.PressOk());
        const auto &s = static_cast<CRLOSTestObject &>(*h.step);
        QCOMPARE(s.m_fLevel, 1.0f);
        QCOMPARE(s.m_fImpedance1, 50.0f);
        QCOMPARE(s.m_fImpedance2, -20.0f);
        QCOMPARE(s.m_fLowerLimit, -30.0f);
        QCOMPARE(Rewritten("RLOS", h.StepLine()), h.StepLine());

        DialogHarness again;
        QVERIFY(again.Open("RLOS", h.StepLine()));
        QCOMPARE(again.Text(1214), QStringLiteral("-20"));
        QVERIFY(again.OkEnabled());
        again.Type(1213, "7");
        again.Click(1438);
        QVERIFY(again.PressCancel());
        QCOMPARE(again.StepLine(), h.StepLine());
    }

    // Modes G and L keep both limit entries; D stores nominal and deviations.
    void limitModes_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("edits");
        QTest::addColumn<char>("letter");
        QTest::newRow("G") << 1261 << QStringList{"1300=-25"} << 'G';
        QTest::newRow("L") << 1262 << QStringList{"1210=-5"} << 'L';
        QTest::newRow("D") << 1438 << QStringList{"1303=-20", "1211=3", "1212=4"} << 'D';
    }
    void limitModes()
    {
        QFETCH(int, mode);
        QFETCH(QStringList, edits);
        QFETCH(char, letter);
        DialogHarness h;
        QVERIFY(h.Open("RLOS"));
        fillRLOS(h);
        h.Click(mode);
        ApplyEntryTexts(h, edits);
        h.Snap("RLOS", QStringLiteral("mode-") + QLatin1Char(letter));
        QVERIFY(h.PressOk());
        const auto &s = static_cast<CRLOSTestObject &>(*h.step);
        QCOMPARE(s.m_cLimitMode, letter);
        if (letter == 'G')
            QCOMPARE(s.m_fLowerLimit, -25.0f);
        if (letter == 'L')
            QCOMPARE(s.m_fUpperLimit, -5.0f);
        if (letter == 'D') {
            QCOMPARE(s.m_fNominal, -20.0f);
            QCOMPARE(s.m_fPlusTolerance, 4.0f);
        }
        QCOMPARE(Rewritten("RLOS", h.StepLine()), h.StepLine());
    }

    void checksOfOk_data()
    {
        QTest::addColumn<QStringList>("edits");
        QTest::addColumn<int>("click");
        QTest::addColumn<int>("message");
        QTest::addColumn<int>("focus");
        QTest::newRow("lower") << QStringList{"1300=-101"} << 0 << IDS_SIGNAL_DB_RANGE << 1300;
        QTest::newRow("order") << QStringList{"1300=0"} << 0 << IDS_SIGNAL_DB_ORDER << 1300;
        QTest::newRow("deviation")
            << QStringList{"1303=-3", "1211=21", "1212=1"} << 1438 << IDS_SIGNAL_DB_RANGE << 1211;
        QTest::newRow("level") << QStringList{"1054=6"} << 0 << IDS_DLG_LEVEL_VOLTAGE_RANGE << 1054;
        QTest::newRow("frequency")
            << QStringList{"1082=4@1085"} << 0 << IDS_DLG_FREQUENCY_RANGE << 1082;
        QTest::newRow("offset") << QStringList{"1529=150"} << 1416 << IDS_DLG_OFFSET_RANGE << 1529;
        QTest::newRow("first value")
            << QStringList{"1213=0"} << 0 << IDS_SIGNAL_VALUE_RANGE << 1213;
        QTest::newRow("second value")
            << QStringList{"1214=-2e6"} << 0 << IDS_SIGNAL_VALUE_RANGE << 1214;
        QTest::newRow("same terminal") << QStringList{} << 0 << IDS_DLG_SAME_TERMINAL << 1024;
    }
    void checksOfOk()
    {
        QFETCH(QStringList, edits);
        QFETCH(int, click);
        QFETCH(int, message);
        QFETCH(int, focus);
        DialogHarness h;
        QVERIFY(h.Open("RLOS"));
        fillRLOS(h);
        if (click)
            h.Click(click);
        ApplyEntryTexts(h, edits);
        if (message == IDS_DLG_SAME_TERMINAL)
            h.Choose(1024, "P1");
        QVERIFY(!h.PressOk());
        QCOMPARE(h.messages.Ids(), std::vector<int>{message});
        QCOMPARE(h.FocusId(), focus);
    }

    // The two values go into the line exactly as typed, prefix letters too;
    // a text the instrument could not read, or one that makes the line too
    // long, is refused before anything is sent.
    void rlosTrial()
    {
        Trial t;
        t.sim.Result("1,RLOS,P,0,-18.25,B");
        QVERIFY(t.h.Open("RLOS"));
        fillRLOS(t.h);
        t.h.Click(1262);
        t.h.Type(1213, "1k");
        t.h.Type(1214, "-20m");
        t.h.Click(CTestDialog::kMeasure);
        QCOMPARE(t.h.messages.Ids(), std::vector<int>{});
        QCOMPARE(t.sim.TrialLines(), std::vector<std::string>{"RLOS,1.0000,1.0000k,1k,-20m,M,1,2"});
        QCOMPARE(t.h.Text(1210), QStringLiteral("-18.25"));
        QCOMPARE(t.h.Text(1300), QStringLiteral("0"));

        t.h.Type(1213, "1kk");
        t.h.Click(CTestDialog::kMeasure);
        QCOMPARE(t.h.messages.Ids(), std::vector<int>{IDS_SIGNAL_VALUE_FORM});
        QCOMPARE(t.h.FocusId(), 1213);
        t.h.messages.Clear();
        t.h.Type(1213, "50." + QString(80, QLatin1Char('0')));
        t.h.Click(CTestDialog::kMeasure);
        QCOMPARE(t.h.messages.Ids(), std::vector<int>{IDS_SIGNAL_LINE_TOO_LONG});
        t.h.messages.Clear();
        t.h.Type(1213, "50");
        t.h.Click(CTesselCommonDialog::kOffsetCheck);
        t.h.Type(CTesselCommonDialog::kOffsetEdit, "150");
        t.h.Click(CTestDialog::kMeasure);
        QCOMPARE(t.h.messages.Ids(), std::vector<int>{IDS_DLG_OFFSET_RANGE});
        QCOMPARE(t.sim.TrialLines().size(), size_t(1));
    }

    // The entered level is always sent: over range is refused, not repeated.
    void overRangeIsNotRepeated()
    {
        Trial t;
        t.sim.Result("1,RLOS,P,32,0,B");
        QVERIFY(t.h.Open("RLOS"));
        fillRLOS(t.h);
        t.h.Click(CTestDialog::kMeasure);
        QCOMPARE(t.h.messages.Ids(), std::vector<int>{IDS_DLG_MEASURE_REJECTED});
        QCOMPARE(t.sim.TrialLines().size(), size_t(1));
        QCOMPARE(t.h.Text(1300), QStringLiteral("-30"));
    }

    void newTHDNStep()
    {
        DialogHarness h;
        QVERIFY(h.Open("THDN"));
        QVERIFY(!h.IsShown(CTesselCommonDialog::kOffsetCheck));
        QVERIFY(!h.OkEnabled());
        h.Snap("THDN", "new");
        fillTHDN(h);
        QVERIFY(h.OkEnabled());
        h.Snap("THDN", "mode-V");
        QVERIFY(h.PressOk());
        const auto &s = static_cast<CTHDNTestObject &>(*h.step);
        QCOMPARE(s.m_strHighOutputTerminal, std::string("S1"));
        QCOMPARE(s.m_fUpperLimit, -40.0f);
        QCOMPARE(Rewritten("THDN", h.StepLine()), h.StepLine());
        DialogHarness again;
        QVERIFY(again.Open("THDN", h.StepLine()));
        QVERIFY(again.OkEnabled());
        again.Type(1300, "-90");
        QVERIFY(again.PressCancel());
        QCOMPARE(again.StepLine(), h.StepLine());
    }

    // OK judges input and output; a trial only the two pairs.
    void thdnTerminalChecksDiffer()
    {
        Trial t;
        t.sim.Result("1,THDN,P,0,-60,B");
        QVERIFY(t.h.Open("THDN"));
        fillTHDN(t.h);
        t.h.Choose(1441, "P1");
        t.h.Choose(1442, "P2");
        t.h.messages.Plan({IDYES});
        QVERIFY(!t.h.PressOk());
        QCOMPARE(t.h.messages.Ids(), std::vector<int>{IDS_DLG_INPUT_IS_OUTPUT});
        t.h.messages.Clear();
        t.h.Click(CTestDialog::kMeasure);
        QCOMPARE(t.h.messages.Ids(), std::vector<int>{IDS_DLG_FIRST_TERMINAL_REPEATED});
        t.h.messages.Clear();
        t.h.Choose(1441, "S1");
        t.h.Choose(1442, "S2");
        t.h.Click(1261);
        t.h.Click(CTestDialog::kMeasure);
        QCOMPARE(t.sim.TrialLines(), std::vector<std::string>{"THDN,1.0000,1.0000k,M,1,2,3,4"});
        QCOMPARE(t.h.Text(1300), QStringLiteral("-60"));
        t.h.Snap("THDN", "measured");
    }
};

QTEST_MAIN(DecibelLimitDialogTest)
#include "DecibelLimitDialogTest.moc"
